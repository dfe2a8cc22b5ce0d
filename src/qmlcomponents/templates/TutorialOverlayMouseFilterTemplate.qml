import QtQuick 2.15
import "qrc:/qmlcomponents"

// Swallows every mouse input inside its rectangle, so that the player can
// only use what the tutorial has marked.
MouseArea {
    id: root

    property bool showDebugOverlay: false

    z: 999
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onPressed: {}
    onReleased: {}
    onClicked: {}
    onDoubleClicked: {}
    onWheel: {}

    Rectangle {
        anchors.fill: parent
        visible: root.showDebugOverlay
        color: Qt.rgba(0.7 + Math.random() * 0.3, 0.7 + Math.random() * 0.3, 0.7 + Math.random() * 0.3, 1)
        opacity: 0.3
        border.color: DravoStyle.selectedFrameColor
        border.width: 1
    }
}
