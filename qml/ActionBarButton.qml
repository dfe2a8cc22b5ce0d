import QtQuick 2.15

// One action button: what it holds, its hotkey, and its cooldown overlay.
Item {
    id: root

    property QtObject button
    readonly property bool cooldownRunning: root.button && root.button.cooldownRemainingPercent > 0

    Rectangle {
        anchors.fill: parent
        color: "#202830"
        border.color: "#506070"
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        source: root.button ? (root.button.spellIconUrl || root.button.passiveAbilityIconUrl) : ""
        visible: source !== ""
    }
    Text {
        anchors.fill: parent
        anchors.margins: 2
        text: root.button ? root.button.text : ""
        textFormat: Text.StyledText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: 9
        color: "white"
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        source: root.cooldownRunning ? "image://action-bar-cooldown/" + root.button.cooldownRemainingPercent : ""
        visible: root.cooldownRunning
        smooth: false
    }
    Text {
        anchors.centerIn: parent
        text: root.button ? root.button.cooldownText : ""
        visible: root.cooldownRunning && text !== "0.0"
        color: "white"
    }
    Text {
        anchors.top: parent.top
        anchors.right: parent.right
        text: root.button ? root.button.hotkeyShort : ""
        textFormat: Text.PlainText
        font.pixelSize: 8
        color: "#d0d0d0"
    }
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        visible: root.button !== null && !root.button.isEnabled
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                root.button.contextMenuRequested()
            else
                root.button.onTriggered()
        }
    }
}
