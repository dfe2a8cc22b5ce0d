import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame every dialog is built on. It starts hidden: the dialog stack
// shows the topmost dialog only. Shown, it takes the keyboard focus and hands
// Return, Escape and every other key to the functions its dialog gives it.
// The content goes below the caption bar, whose drag moves the dialog.
Rectangle {
    id: root

    property string caption
    property bool showCaption: true
    property Item initialFocusItem: null
    property var onReturnPressedFunction: null
    property var onCancelPressedFunction: null
    property var onKeyPressedFunction: null
    property Item centerAtElement: parent
    // A few dialogs wear an animated dragon on their top edge.
    property bool dragonHeader: false
    readonly property int captionBarHeight: showCaption ? captionBar.height : 0
    readonly property int contentMargin: 16
    default property alias content: contentArea.data

    visible: false
    color: "#1c2a3c"
    border.color: "#5a7290"
    focus: true

    // Centred on its element, never beyond the parent's top or left edge.
    x: placedX()
    y: placedY()

    function placedX() {
        if (!parent)
            return 0
        const centre = centerAtElement ? centerAtElement.mapToItem(parent, centerAtElement.width / 2, 0).x
                                       : parent.width / 2
        return Math.max(0, Math.round(centre - width / 2))
    }

    function placedY() {
        if (!parent)
            return 0
        const centre = centerAtElement ? centerAtElement.mapToItem(parent, 0, centerAtElement.height / 2).y
                                       : parent.height / 2
        return Math.max(0, Math.round(centre - height / 2))
    }

    // A dialog that grows after it was moved stays inside its parent.
    onHeightChanged: {
        if (parent && y + height > parent.height)
            y = Math.max(0, parent.height - height)
    }

    onVisibleChanged: {
        if (visible)
            (initialFocusItem ? initialFocusItem : root).forceActiveFocus()
        if (typeof dravoMouseCursorController !== "undefined" && dravoMouseCursorController)
            dravoMouseCursorController.setDefaultCursor()
    }

    Keys.onReturnPressed: if (root.onReturnPressedFunction) root.onReturnPressedFunction()
    Keys.onEnterPressed: if (root.onReturnPressedFunction) root.onReturnPressedFunction()
    Keys.onEscapePressed: if (root.onCancelPressedFunction) root.onCancelPressedFunction()
    Keys.onPressed: {
        if (event.key === Qt.Key_Cancel) {
            if (root.onCancelPressedFunction)
                root.onCancelPressedFunction()
            event.accepted = true
        } else if (root.onKeyPressedFunction && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter
                   && event.key !== Qt.Key_Escape) {
            root.onKeyPressedFunction(event.key, event.modifiers)
            event.accepted = true
        }
    }

    Rectangle {
        id: captionBar
        objectName: "dialogCaptionBar"

        visible: root.showCaption
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        height: 26
        color: "#2a3d55"

        Label {
            anchors.fill: parent
            anchors.leftMargin: root.contentMargin
            anchors.rightMargin: root.contentMargin
            verticalAlignment: Text.AlignVCenter
            text: root.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            color: "white"
        }

        MouseArea {
            anchors.fill: parent
            drag.target: root
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: root.parent ? Math.max(0, root.parent.width - root.width) : 0
            drag.maximumY: root.parent ? Math.max(0, root.parent.height - root.height) : 0
        }
    }

    Image {
        id: dragon

        property int frame: 0

        objectName: "dialogDragonHeader"
        visible: root.dragonHeader
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        source: visible ? "image://dragonheader-animation/" + frame : ""

        Timer {
            running: dragon.visible && root.visible
            repeat: true
            interval: 120
            onTriggered: dragon.frame = (dragon.frame + 1) % 8
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent
        anchors.topMargin: root.captionBarHeight + root.contentMargin
        anchors.leftMargin: root.contentMargin
        anchors.rightMargin: root.contentMargin
        anchors.bottomMargin: root.contentMargin
    }
}
