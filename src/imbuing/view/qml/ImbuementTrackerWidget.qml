import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbued items the character wears, each with up to three imbuements and
// their remaining times. Names come from the server: shown as plain text.
DravoSidebarWidget {
    id: root

    readonly property QtObject controller: widgetController
    readonly property int rowHeight: 38
    // An item of each of the six slots that take imbuements.
    readonly property int imbueableSlots: 6

    objectName: "imbuementTrackerWidget"
    title: qsTrId("imbuement_tracker_widget_caption")
    iconSource: "/images/skin/classic/icon-imbuementtracker-widget.png"
    // An item's row whole inside the list's margins; the others scroll. No
    // higher than the rows of the items it shows.
    minContentHeight: rowHeight + 2 * listMargins
    maxContentHeight: Math.max(1, Math.min(imbueableSlots, controller ? controller.imbuedObjectsCount : 0))
                      * rowHeight + 2 * listMargins
    readonly property int listMargins: 2
    initialContentHeight: 200

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("imbuementtrackerwidget_configure_tooltip")
    onContextMenuButtonClicked: if (controller) controller.optionsContextMenu()

    ListView {
        objectName: "imbuementTrackerList"
        anchors.fill: parent
        anchors.margins: root.listMargins
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { }
        model: root.controller ? root.controller.imbuedObjectsModel : null
        delegate: RowLayout {
            id: row

            spacing: 3
            height: root.rowHeight

            ContainerSlot {
                objectName: "imbuementTrackerItem_" + index
                slotID: model.inventoryPosition
                objectAppearanceInstanceTypeId: model.typeID || 0
                objectAppearanceInstanceUpgradeTier: model.upgradeTier || 0
                objectAppearanceInstanceCumulativeCount: model.cumulativeCount || 0
                objectAppearanceInstanceLiquidType: model.liquideType || 0
                objectAppearanceInstanceHookDirection: model.hookDirection || 0
                managedContainerTooltipText: model.managedContainerTooltip || ""
                slotText: model.alternativeSlotString ? model.alternativeSlotString
                          : (model.cumulativeCount > 1 ? String(model.cumulativeCount) : "")
                onClicked: if (root.controller) root.controller.onObjectClicked(SlotID, MouseButton, KeyboardModifier)
            }
            ImbuementInfoLayout {
                objectName: "imbuementTrackerEntry_" + index + "_1"
                visible: model.slotCount >= 1
                enabled: visible
                iconID: model.imbuement1IconID
                name: model.imbuement1Name
                remainingTime: model.imbuement1RemainingTimeString
                visualization: model.imbuement1Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementTrackerEntry_" + index + "_2"
                visible: model.slotCount >= 2
                enabled: visible
                iconID: model.imbuement2IconID
                name: model.imbuement2Name
                remainingTime: model.imbuement2RemainingTimeString
                visualization: model.imbuement2Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementTrackerEntry_" + index + "_3"
                visible: model.slotCount >= 3
                enabled: visible
                iconID: model.imbuement3IconID
                name: model.imbuement3Name
                remainingTime: model.imbuement3RemainingTimeString
                visualization: model.imbuement3Visualization
            }
        }
    }
    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("imbuementtrackerwidget_lenshelp_caption")
        content: qsTrId("imbuementtrackerwidget_lenshelp")
    }
}
