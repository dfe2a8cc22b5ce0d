import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Character-trade payments that are due, with the choice to be reminded tomorrow.
Rectangle {
    id: root

    property QtObject controller

    width: 460
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    Keys.onReturnPressed: root.controller.onCloseClicked(remindLater.checked)
    Keys.onEscapePressed: root.controller.onCloseClicked(remindLater.checked)

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            text: qsTrId("character_trade_due_payment_caption")
            font.bold: true
            color: "white"
        }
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
