import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An open container in a sidebar: its slots, four to a row, its page buttons
// and its header buttons. Slot ids are positions in the whole container.
DravoSidebarWidget {
    id: root

    objectName: "containerWindow"
    readonly property int slotsPerRow: 4
    readonly property int cellSize: 34 + 3
    readonly property int footerHeight: controller && controller.numberOfPages > 0 ? 24 : 0
    readonly property QtObject controller: widgetController
    readonly property bool updatable: controller ? controller.isUpdatable : false
    readonly property int firstIndex: controller ? controller.indexOfFirstVisibleObject : 0
    readonly property bool dragOverSlot: slotGrid.slotsHoldingDrag > 0

    signal slotClicked(int slotID, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotID)
    signal slotExited(int slotID)
    signal slotStartDrag(int slotID, QtObject source)
    signal slotDragDropped(int slotID)
    signal slotTargetSelected(int slotID)
    signal nextPageClicked
    signal previousPageClicked
    signal searchButtonClicked

    function resetScrollView() {
        slotGrid.contentY = 0
    }

    // What the filled slots need: the window starts at it.
    readonly property int contentsHeight: Math.ceil((controller ? controller.numberOfFilledContainerSlots : 0)
                                                    / slotsPerRow) * cellSize + footerHeight + 4 + 6

    // A window put into its sidebar before its container comes stands at an
    // empty one's height; it takes the height of the first contents as
    // though it had come with them.
    function applyInitialHeightOfContents() {
        initialContentHeight = contentsHeight
        applyInitialHeightInSidebarAgain()
    }

    title: controller ? controller.caption : qsTrId("container_caption")
    titleColor: controller && controller.isInManualSortMode ? DravoStyle.highlightColor : DravoStyle.labelTextColor
    iconSource: controller && controller.objectID !== 0 ? "" : "/images/skin/classic/icon-trade.png"
    ownIconShown: containerIcon.visible
    // A row of slots whole between the margins around them.
    minContentHeight: cellSize + footerHeight + 4 + 6
    maxContentHeight: Math.ceil((controller ? controller.numberOfContainerSlots : 0) / slotsPerRow) * cellSize
                      + footerHeight + 4 + 6
    initialContentHeight: contentsHeight
    // Opened into a full sidebar, the window shows its first contents while
    // the other widgets can shrink: squeezed to one row, it hid them.
    openingHeight: initialHeight
    // The player loots into it and trades from it.
    closedLast: true
    holdsNothing: controller ? controller.numberOfFilledContainerSlots === 0 && controller.numberOfPages <= 1 : false

    // The container's own object stands in the header's icon place.
    SingleObjecAppearanceInstanceRenderer {
        id: containerIcon

        objectName: "containerIcon"
        parent: root
        x: 2
        y: 1
        width: 13
        height: 13
        visible: root.controller && root.controller.objectID !== 0
        typeid: root.controller ? root.controller.objectID : 0
        cumulativeCount: root.controller ? root.controller.objectCount : 0
        liquidType: root.controller ? root.controller.liquidType : 0
        hookDirection: root.controller ? root.controller.hookDirection : 0
    }
    Row {
        objectName: "containerHeaderButtons"
        parent: root
        anchors.right: parent.right
        anchors.rightMargin: 17
        y: 1
        spacing: DravoStyle.marginNarrow

        Image {
            objectName: "searchButton"
            visible: root.controller ? root.controller.searchButtonVisible : false
            source: "/images/icon-search-tiny.png"
            width: 13
            height: 13
            ToolTip.visible: searchArea.containsMouse
            ToolTip.text: qsTrId("container_depot_search_tooltip")
            MouseArea {
                id: searchArea

                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.searchButtonClicked()
            }
        }
        Rectangle {
            objectName: "configButton"
            visible: root.controller ? root.controller.configButtonVisible : false
            width: 13
            height: 13
            color: DravoStyle.containerButtonColor
            ToolTip.visible: configArea.containsMouse && root.controller && root.controller.hasViewFilterOptions
            ToolTip.text: qsTrId("container_filteroptions_tooltip")
            MouseArea {
                id: configArea

                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.controller.onShowConfigurationMenu()
            }
        }
        Image {
            objectName: "levelUpButton"
            visible: root.controller ? root.controller.levelUpButtonVisible : false
            source: "/images/icon-container-up.png"
            width: 13
            height: 13
            ToolTip.visible: levelUpArea.containsMouse
            ToolTip.text: qsTrId("context_open_parent_container")
            MouseArea {
                id: levelUpArea

                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.controller.onLevelUpClicked()
            }
        }
    }

    // The whole window takes drops; one that misses every slot goes to the
    // container as a whole.
    DropArea {
        id: windowDropArea

        anchors.fill: parent
        keys: ["application/x-move-dravo-object"]
        onEntered: root.slotEntered(-1)
        onExited: root.slotExited(-1)
        onDropped: {
            drop.accept()
            if (!root.dragOverSlot && root.updatable)
                root.slotDragDropped(-1)
        }
    }
    Rectangle {
        objectName: "windowDropMarker"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: root.updatable ? DravoStyle.selectedFrameColor : DravoStyle.warningColor
        visible: windowDropArea.containsDrag
    }

    GridView {
        id: slotGrid

        property int slotsHoldingDrag: 0
        // Where a drop that misses every slot would land.
        readonly property int dropMarkerRow: {
            if (!root.controller || !root.controller.isInManualSortMode)
                return 0
            for (let row = 0; row < count; ++row) {
                if (model.data(model.index(row, 0), 257) === 0)
                    return row
            }
            return 0
        }

        objectName: "containerSlots"
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 6 + root.footerHeight
        anchors.leftMargin: 7
        clip: true
        cellWidth: root.cellSize
        cellHeight: root.cellSize
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar {}
        model: root.controller ? root.controller.appearanceTypeListModel : null

        // The wheel steps one row a notch: a flick by the wheel ran past the
        // next row, so that a window one row high never showed it.
        MouseArea {
            property real wheelRest: 0

            width: slotGrid.width
            height: slotGrid.contentHeight
            acceptedButtons: Qt.NoButton
            enabled: slotGrid.contentHeight > slotGrid.height
            onWheel: {
                wheelRest += wheel.angleDelta.y
                const notches = wheelRest > 0 ? Math.floor(wheelRest / 120) : Math.ceil(wheelRest / 120)
                wheelRest -= notches * 120
                const lowest = slotGrid.contentHeight - slotGrid.height
                const row = Math.round((slotGrid.contentY - slotGrid.originY) / slotGrid.cellHeight) - notches
                slotGrid.contentY = slotGrid.originY + Math.max(0, Math.min(row * slotGrid.cellHeight, lowest))
            }
        }

        delegate: ContainerSlot {
            objectName: "containerSlot" + slotID
            slotID: index + root.firstIndex
            slotText: model.alternativeSlotString !== "" ? model.alternativeSlotString
                      : (model.cumulativeCount > 1 ? model.cumulativeCount : "")
            managedContainerTooltipText: model.managedContainerTooltip !== "" ? model.managedContainerTooltip
                                         : (model.decoItemObjectID > 0
                                            ? qsTrId("container_slot_wrappeditem_marker_tooltip") : "")
            acceptsDrop: model.typeID !== 0
            isUpdatable: root.updatable
            isInManualSortMode: root.controller ? root.controller.isInManualSortMode : false
            tutorialMarkerID: {
                const markers = root.controller ? root.controller.tutorialMarkerIDs : []
                return index >= 0 && index < markers.length ? markers[index] : 0
            }
            forceShowDropMarker: windowDropArea.containsDrag && !root.dragOverSlot
                                 && index === slotGrid.dropMarkerRow
            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
            objectAppearanceInstanceTypeId: model.typeID
            objectAppearanceInstanceCumulativeCount: model.cumulativeCount
            objectAppearanceInstanceUpgradeTier: model.upgradeTier
            objectAppearanceInstanceLiquidType: model.liquideType
            objectAppearanceInstanceHookDirection: model.hookDirection
            objectAppearanceInstanceDecoItemObjectID: model.decoItemObjectID
            onContainsDragChanged: slotGrid.slotsHoldingDrag += containsDrag ? 1 : -1
            onClicked: root.slotClicked(SlotID, MouseButton, KeyboardModifier)
            onEntered: root.slotEntered(SlotID)
            onExited: root.slotExited(SlotID)
            onStartDrag: root.slotStartDrag(SlotID, Source)
            onDragDropped: root.slotDragDropped(SlotID)
            onTargetSelected: root.slotTargetSelected(SlotID)
        }
    }

    Item {
        objectName: "containerFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.footerHeight
        visible: root.footerHeight > 0

        Rectangle {
            objectName: "previousPageButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            color: DravoStyle.containerButtonColor
            visible: root.controller ? root.controller.currentPage > 1 : false
            MouseArea {
                anchors.fill: parent
                onClicked: root.previousPageClicked()
            }
        }
        Text {
            objectName: "pageInformation"
            anchors.centerIn: parent
            color: DravoStyle.labelTextColor
            font.pixelSize: DravoStyle.fontSizeCompact
            textFormat: Text.PlainText
            text: root.controller ? qsTrId("container_page_information").arg(root.controller.currentPage)
                                    .arg(root.controller.numberOfPages)
                                    + (root.controller.hasPossiblyMorePages ? "+" : "") : ""
            ToolTip.visible: pageArea.containsMouse && root.controller && root.controller.hasPossiblyMorePages
            ToolTip.text: root.controller ? qsTrId("container_more_pages_tooltip").arg(root.controller.numberOfPages)
                                          : ""
            MouseArea {
                id: pageArea

                anchors.fill: parent
                hoverEnabled: true
            }
        }
        Rectangle {
            objectName: "nextPageButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            color: DravoStyle.containerButtonColor
            visible: root.controller ? root.controller.currentPage < root.controller.numberOfPages : false
            MouseArea {
                anchors.fill: parent
                onClicked: root.nextPageClicked()
            }
        }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("container_lenshelp_caption")
        content: qsTrId("container_lenshelp")
    }
}
