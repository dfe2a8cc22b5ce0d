import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Character-trade payments that are due, with the choice to be reminded tomorrow.
DravoDialog {
    id: root

    property QtObject controller

    width: 460
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("character_trade_due_payment_caption")
    onReturnPressedFunction: function() { root.controller.onCloseClicked(remindLater.checked) }
    onCancelPressedFunction: function() { root.controller.onCloseClicked(remindLater.checked) }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTrId("character_trade_due_payment_text")
            wrapMode: Text.WordWrap
            color: "white"
        }
        Repeater {
            model: root.controller ? root.controller.duePayments : null

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                }
                Label {
                    text: model.dueAmount
                    color: "white"
                }
                Label {
                    text: Qt.formatDateTime(model.dueTime, "yyyy-MM-dd hh:mm")
                    color: "white"
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            CheckBox {
                id: remindLater
                text: qsTrId("character_trade_due_payment_remind_tomorrow")
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTrId("close")
                highlighted: true
                onClicked: root.controller.onCloseClicked(remindLater.checked)
            }
        }
    }
}
