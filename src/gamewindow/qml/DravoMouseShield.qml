import QtQuick 2.15

// Covers its parent and swallows every mouse event, so nothing below can be
// clicked while it is visible. Dialogs and the context menu live in its
// "placeholder" child.
MouseArea {
    id: root

    property alias mouseShieldVisible: darkening.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onClicked: root.anyButtonClicked()
    onWheel: wheel.accepted = true

    Rectangle {
        id: darkening
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
