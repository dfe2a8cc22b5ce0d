import QtQuick 2.15
import "qrc:/qmlcomponents"
import QtQuick.Layouts 1.15

// The frame of a fixed panel in the upper pane of the first right sidebar.
// The panel's content reads its controller from "controller".
Item {
    id: root

    property QtObject panelController: null
    property int identifier: 0
    default property alias content: contentArea.data

    signal positionInSidebarChanged

    Layout.row: identifier
    Layout.fillWidth: true
    Layout.preferredHeight: visible ? implicitHeight : 0
    implicitWidth: 176
    implicitHeight: 40

    Rectangle {
        id: contentArea

        anchors.fill: parent
        color: DravoStyle.sidebarPanelColor
        border.color: DravoStyle.panelFrameColor
        border.width: 1
    }
}
