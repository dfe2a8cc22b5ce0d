import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Character-trade payments that are due, with the choice not to be reminded
// again for a day.
DravoDialog {
    id: root

    property QtObject controller

    function close() {
        if (root.controller)
            root.controller.onClosePressed(doNotRemindAgain.checked)
    }

    width: 450
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("chartrade_duepayment_caption")
    onReturnPressedFunction: function() { root.close() }
    onCancelPressedFunction: function() { root.close() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        Label {
            Layout.fillWidth: true
            text: qsTrId("chartrade_duepayment_info")
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        Repeater {
            objectName: "duePaymentEntries"
            model: root.controller ? root.controller.duePayments : null

            Label {
                Layout.fillWidth: true
                // The character's name is the login service's text, no markup.
                text: qsTrId("chartrade_duepayment_entry").arg(model.characterName).arg(model.dueAmountString)
                      .arg(model.dueDateString)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: DravoStyle.textColor
            }
        }
        RowLayout {
            Layout.fillWidth: true

            CheckBox {
                id: doNotRemindAgain

                objectName: "duePaymentDoNotRemindAgain"
                text: qsTrId("chartrade_duepayment_donotremindagain")
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "duePaymentCloseButton"
                text: qsTrId("close")
                highlighted: true
                onClicked: root.close()
            }
        }
    }
}
