import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// A button whose help text shows on hover also while it is disabled: Qt Quick
// Controls give a disabled control no hover, so the item around the button,
// which stays enabled, takes it.
Item {
    id: root

    property alias buttonName: button.objectName
    property alias text: button.text
    property bool buttonEnabled: true
    readonly property bool hovered: button.hovered || hover.hovered

    signal clicked()
    // The pointer came over the button, enabled or not.
    signal entered()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    onHoveredChanged: if (hovered) root.entered()

    DravoButton {
        id: button

        anchors.fill: parent
        enabled: root.buttonEnabled
        onClicked: root.clicked()
    }
    HoverHandler {
        id: hover
    }
}
