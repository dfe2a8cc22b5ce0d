import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The two buttons that add a sidebar next to the map or remove the one
// closest to it, on one side of the window. Their signs fill the small
// buttons: within the style's padding there was no room to draw them, and
// the buttons showed as blank squares.
Column {
    id: root

    property QtObject controller: null
    property string position: "right"
    readonly property bool canRemove: controller !== null
                                      && (position === "left" ? controller.canCloseLeftSidebar
                                                              : controller.canCloseRightSidebar)

    spacing: DravoStyle.marginNarrow

    DravoButton {
        objectName: root.position + "SidebarAddButton"
        width: 16
        height: 16
        padding: 0
        font.bold: true
        font.pixelSize: DravoStyle.fontSizeLarge
        text: "+"
        enabled: root.controller !== null && root.controller.canOpenSidebar
        ToolTip.visible: hovered
        ToolTip.text: enabled ? qsTrId("sidebar_manager_add_tooltip") : qsTrId("sidebar_manager_add_not_possible_tooltip")
        onClicked: root.controller.openAdditionalSidebar(root.position)
    }
    DravoButton {
        objectName: root.position + "SidebarRemoveButton"
        width: 16
        height: 16
        padding: 0
        font.bold: true
        font.pixelSize: DravoStyle.fontSizeLarge
        text: "\u2212"
        enabled: root.canRemove
        ToolTip.visible: hovered
        ToolTip.text: enabled ? qsTrId("sidebar_manager_remove_tooltip")
                              : qsTrId("sidebar_manager_remove_not_possible_tooltip")
        onClicked: root.controller.closeSidebarClosestToGamewindow(root.position)
    }
}
