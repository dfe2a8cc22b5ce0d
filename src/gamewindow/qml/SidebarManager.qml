import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The two buttons that add a sidebar next to the map or remove the one
// closest to it, on one side of the window.
Column {
    id: root

    property QtObject controller: null
    property string position: "right"
    readonly property bool canRemove: controller !== null
                                      && (position === "left" ? controller.canCloseLeftSidebar
                                                              : controller.canCloseRightSidebar)

    spacing: DravoStyle.marginNarrow

    Button {
        objectName: root.position + "SidebarAddButton"
        width: 16
        height: 16
        text: "+"
        enabled: root.controller !== null && root.controller.canOpenSidebar
        ToolTip.visible: hovered
        ToolTip.text: enabled ? qsTrId("sidebar_manager_add_tooltip") : qsTrId("sidebar_manager_add_not_possible_tooltip")
        onClicked: root.controller.openAdditionalSidebar(root.position)
    }
    Button {
        objectName: root.position + "SidebarRemoveButton"
        width: 16
        height: 16
        text: "-"
        enabled: root.canRemove
        ToolTip.visible: hovered
        ToolTip.text: enabled ? qsTrId("sidebar_manager_remove_tooltip")
                              : qsTrId("sidebar_manager_remove_not_possible_tooltip")
        onClicked: root.controller.closeSidebarClosestToGamewindow(root.position)
    }
}
