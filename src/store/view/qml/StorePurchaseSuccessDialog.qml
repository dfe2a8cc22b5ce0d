import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The server's text for a finished purchase. The button idles through its
// six frames until pressed, then plays its pressed frames once and closes.
DravoDialog {
    id: root

    property QtObject controller
    property bool pressed: false
    property int frame: 0
    readonly property int lastPressedFrame: 12

    function press() {
        if (root.pressed)
            return
        root.pressed = true
        root.frame = 0
    }

    caption: qsTrId("store_purchase_success")
    width: 350
    height: captionBarHeight + contentMargin + content.implicitHeight + contentMargin
    initialFocusItem: confirmButton
    onReturnPressedFunction: function() { root.press() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    Timer {
        running: root.visible
        repeat: true
        interval: root.pressed && root.frame >= 6 ? 100 : 150
        onTriggered: {
            if (!root.pressed) {
                root.frame = (root.frame + 1) % 6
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
        spacing: 8

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            TextArea {
                objectName: "storePurchaseSuccessMessage"
                readOnly: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.controller ? root.controller.message : ""
                color: "white"
            }
        }
        Button {
            id: confirmButton
            objectName: "storePurchaseSuccessButton"
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            highlighted: true
            text: String(root.frame)
            onClicked: root.press()
        }
    }
}
