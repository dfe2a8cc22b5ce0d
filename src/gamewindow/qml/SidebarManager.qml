import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The two buttons that add a sidebar next to the map or remove the one
// closest to it, on one side of the window. Their signs fill the small
// buttons, without the style's padding, which leaves them no room to draw.
Column {
    id: root

    property QtObject controller: null
    property string position: "right"
    readonly property bool canRemove: controller !== null
                                      && (position === "left" ? controller.canCloseLeftSidebar
                                                              : controller.canCloseRightSidebar)

    spacing: DravoStyle.marginNarrow

    // A button whose tooltip shows also while it is disabled: a disabled
    // control is not hovered, and the player would not learn why the button
    // does nothing.
    component SidebarButton: Item {
        id: button

        property alias name: face.objectName
        property alias sign: face.text
        property bool possible: false
        property string tooltip
        property string notPossibleTooltip
        signal clicked()

        width: 16
        height: 16
        DravoButton {
            id: face

            anchors.fill: parent
            padding: 0
            font.bold: true
            font.pixelSize: DravoStyle.fontSizeLarge
            enabled: button.possible
            onClicked: button.clicked()
        }
        HoverHandler {
            id: hover
        }
        ToolTip.visible: hover.hovered
        ToolTip.text: possible ? tooltip : notPossibleTooltip
    }

    SidebarButton {
        name: root.position + "SidebarAddButton"
        sign: "+"
        possible: root.controller !== null && root.controller.canOpenSidebar
        tooltip: qsTrId("sidebar_manager_add_tooltip")
        notPossibleTooltip: qsTrId("sidebar_manager_add_not_possible_tooltip")
        onClicked: root.controller.openAdditionalSidebar(root.position)
    }
    SidebarButton {
        name: root.position + "SidebarRemoveButton"
        sign: "\u2212"
        possible: root.canRemove
        tooltip: qsTrId("sidebar_manager_remove_tooltip")
        notPossibleTooltip: qsTrId("sidebar_manager_remove_not_possible_tooltip")
        onClicked: root.controller.closeSidebarClosestToGamewindow(root.position)
    }
}
