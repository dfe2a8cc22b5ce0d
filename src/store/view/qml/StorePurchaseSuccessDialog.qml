import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The server's text for a finished purchase. The button rattles through its
// six idle frames until pressed, then plays its pressed frames once and
// closes the dialog.
DravoDialog {
    id: root

    property QtObject controller
    property bool pressed: false
    property int frame: 0
    readonly property int idleFrames: 6
    readonly property int lastPressedFrame: 12
    readonly property int lastSlowPressedFrame: 6

    function press() {
        if (root.pressed)
            return
        root.pressed = true
        root.frame = 0
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_BUY)
    }

    caption: qsTrId("store_purchase_success")
    dragonHeader: true
    width: 350
    height: topHeight + contentMargin + content.implicitHeight + contentMargin
    initialFocusItem: confirmButton
    onReturnPressedFunction: function() { root.press() }
    onCancelPressedFunction: function() { root.controller.requestClose() }
    Component.onCompleted: SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)

    Timer {
        id: animation
        running: root.visible
        repeat: true
        interval: root.pressed && root.frame >= root.lastSlowPressedFrame ? 100 : 150
        onTriggered: {
            if (!root.pressed) {
                root.frame = (root.frame + 1) % root.idleFrames
                if (root.frame === 0)
                    SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
            } else if (root.frame < root.lastPressedFrame) {
                ++root.frame
            } else {
                stop()
                root.controller.requestClose()
            }
        }
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            TextArea {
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
                    source: (root.pressed ? "image://purchasecomplete-pressed-animation/"
                                          : "image://purchasecomplete-idle-animation/") + root.frame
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
