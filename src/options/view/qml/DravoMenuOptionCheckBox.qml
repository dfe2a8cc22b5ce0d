import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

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
    color: area.containsMouse ? "#30ffffff" : "transparent"

    CheckBox {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        // As high as its line, so that the lines do not overlap.
        padding: 0
        indicator.width: 18
        indicator.height: 18
        checked: root.checked
        onToggled: {
            root.toggled(checked)
            checked = Qt.binding(function() { return root.checked })
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.toggled(!root.checked)
    }
    ToolTip.visible: area.containsMouse && root.helpText.length > 0
    ToolTip.text: root.helpText
    ToolTip.delay: 500
}
