import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One option line: a click anywhere on it toggles the box; the help text
// shows while the pointer rests on it.
Rectangle {
    id: root

    property alias text: box.text
    property string helpText
    property bool checked

    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitHeight: 24
    color: hover.hovered ? DravoStyle.hoverColor : "transparent"

    DravoServerStateCheckBox {
        id: box

        // As high as its line, its text centred in it, so that the lines do
        // not overlap.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        padding: 0
        indicator.width: 18
        indicator.height: 18
        serverChecked: root.checked
        onChangeRequested: root.toggled(checked)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled(!root.checked)
    }
    // Hovered by the pointer's moves alone. A hovering mouse area shown under
    // a resting pointer marks itself hovered behind the window's back; when
    // the dialog is then placed elsewhere no leave ever reaches it, and its
    // tooltip stays.
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && root.helpText.length > 0
    ToolTip.text: root.helpText
    ToolTip.delay: 500
}
