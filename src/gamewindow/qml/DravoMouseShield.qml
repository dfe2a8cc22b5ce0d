import QtQuick 2.15
import "qrc:/qmlcomponents"

// Covers its parent and swallows every mouse event, so nothing below can be
// clicked while it is visible, unless it lets them pass to what lies below,
// as it does under a dialog that stands beside the game. Dialogs and the
// context menu live in its "placeholder" child.
MouseArea {
    id: root

    property alias mouseShieldVisible: darkening.visible
    property bool passesInputThrough: false

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: passesInputThrough ? Qt.NoButton : Qt.AllButtons
    hoverEnabled: !passesInputThrough
    preventStealing: true

    onClicked: root.anyButtonClicked()
    onWheel: wheel.accepted = !root.passesInputThrough

    Rectangle {
        id: darkening
        anchors.fill: parent
        color: DravoStyle.shadeColor
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
