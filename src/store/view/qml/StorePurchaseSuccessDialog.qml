import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The server's text for a finished purchase. The button rattles through its
// six idle frames; pressed, it closes the dialog at once, so that the next
// click finds the store the player sees.
DravoDialog {
    id: root

    property QtObject controller
    property int frame: 0
    readonly property int idleFrames: 6

    function press() {
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_BUY)
        root.controller.requestClose()
    }

    objectName: "storePurchaseSuccessDialog"
    caption: qsTrId("store_purchase_success")
    dragonHeader: true
    width: 350
    height: topHeight + contentMargin + content.implicitHeight + contentMargin
    initialFocusItem: confirmButton
    onReturnPressedFunction: function() { root.press() }
    onCancelPressedFunction: function() { root.controller.requestClose() }
    Component.onCompleted: SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)

    Timer {
        running: root.visible
        repeat: true
        interval: 150
        onTriggered: {
            root.frame = (root.frame + 1) % root.idleFrames
            if (root.frame === 0)
                SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
        }
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        // As tall as the button, or as the server's text up to a limit past
        // which it scrolls, so that a message of a few lines is read whole.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(80, Math.min(message.implicitHeight, 200))
            TextArea {
                id: message
                objectName: "storePurchaseSuccessMessage"
                readOnly: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.controller ? root.controller.message : ""
                color: DravoStyle.textColor
            }
        }
        Button {
            id: confirmButton
            objectName: "storePurchaseSuccessButton"
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            highlighted: true
            onClicked: root.press()
            // The animation alone reads as a picture: the caption tells the
            // player that it closes the dialog.
            contentItem: ColumnLayout {
                spacing: 0
                Image {
                    objectName: "storePurchaseSuccessAnimation"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    fillMode: Image.PreserveAspectFit
                    source: "image://purchasecomplete-idle-animation/" + root.frame
                }
                Label {
                    objectName: "storePurchaseSuccessButtonCaption"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("ok")
                    font.bold: true
                    color: DravoStyle.textColor
                }
            }
        }
    }
}
