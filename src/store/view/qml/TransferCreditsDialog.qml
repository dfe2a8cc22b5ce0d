import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Gives coins to another character, in whole packets up to what may be given.
DravoDialog {
    objectName: "storeTransferCoinsDialog"
    id: root

    property QtObject controller
    readonly property int packetSize: controller ? controller.creditPacketSize : 0
    readonly property int transferable: controller ? controller.transferableCredits : 0

    function send() {
        if (sendButton.enabled)
            root.controller.requestTransfer(nameField.text, amountSlider.value)
    }

    caption: qsTrId("store_gift_coins_caption")
    width: 280
    fittedContent: content
    initialFocusItem: nameField
    onReturnPressedFunction: function() { root.send() }
    onCancelPressedFunction: function() { root.controller.requestCancel() }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 6

        Text {
            Layout.fillWidth: true
            text: qsTrId("store_gift_coins_description")
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        RowLayout {
            Label {
                text: qsTrId("store_gift_coins_recipient")
                color: DravoStyle.textColor
            }
            TextField {
                id: nameField
                objectName: "storeTransferRecipient"
                Layout.fillWidth: true
                maximumLength: root.controller ? root.controller.maximumNameLength : 0
                onAccepted: root.send()
            }
        }
        RowLayout {
            Label {
                text: qsTrId("store_gift_dravo_coins_transferable_amount")
                color: DravoStyle.textColor
            }
            Label {
                objectName: "storeTransferTransferable"
                textFormat: Text.PlainText
                text: root.controller ? root.controller.formatCreditNumber(root.transferable) : "0"
                color: DravoStyle.textColor
            }
            Image { source: "/images/icon-dravocointransferable.png" }
        }
        RowLayout {
            Label {
                text: qsTrId("store_gift_amount")
                color: DravoStyle.textColor
            }
            Label {
                objectName: "storeTransferAmount"
                textFormat: Text.PlainText
                text: root.controller ? root.controller.formatCreditNumber(amountSlider.value) : "-"
                color: DravoStyle.textColor
            }
            Image { source: "/images/icon-dravocointransferable.png" }
        }
        Slider {
            id: amountSlider
            objectName: "storeTransferSlider"
            Layout.fillWidth: true
            from: root.packetSize
            to: root.packetSize > 0 ? root.transferable - root.transferable % root.packetSize : 0
            stepSize: root.packetSize > 0 ? root.packetSize : 1
            snapMode: Slider.SnapAlways
            value: from
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.innerFrameColor
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                id: sendButton
                objectName: "storeTransferSendButton"
                text: qsTrId("store_gift_button")
                enabled: nameField.text.length > 0 && amountSlider.value > 0
                onClicked: root.send()
            }
            Button {
                objectName: "storeTransferCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.requestCancel()
            }
        }
    }
}
