import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Opens the store; blinks while the server points at something in it, and
// marks new and discounted offers.
DravoButton {
    id: root

    property QtObject controller

    objectName: "storeButton"

    text: qsTrId("store")
    font.bold: true
    icon.source: "/images/icon-dravostore.png"
    palette.button: DravoStyle.storeButtonColor
    palette.buttonText: DravoStyle.captionTextColor
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("store_button_tooltip")
    onClicked: if (root.controller) root.controller.onOpenStoreButtonClicked()

    Rectangle {
        objectName: "storeButtonHighlight"
        anchors.fill: parent
        color: "transparent"
        border.color: DravoStyle.attentionColor
        border.width: 2
        visible: root.controller !== null && root.controller.highlighted
        SequentialAnimation on opacity {
            running: parent.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.2; duration: 600 }
            NumberAnimation { from: 0.2; to: 1; duration: 600 }
        }
    }
    Image {
        objectName: "storeButtonNewMark"
        anchors.left: parent.left
        anchors.top: parent.top
        source: "/images/button-store-new.png"
        visible: root.controller !== null && root.controller.newFlag
    }
    Image {
        objectName: "storeButtonSaleMark"
        anchors.right: parent.right
        anchors.top: parent.top
        source: "/images/button-store-sale.png"
        visible: root.controller !== null && root.controller.saleFlag
    }
}
