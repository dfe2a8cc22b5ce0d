import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The worn objects, soul points, capacity, blessings, the player's states, the
// stop button and the combat controls, in a 176-pixel sidebar. The warning
// about capacity is timed by the controller.
//
// Beside the slots (108 pixels) the combat controls, the states bar and the
// stop button share one column. Folded, the panel is a box of capacity and
// soul points, a status row and a row of combat controls; in expert mode a
// second row holds the PvP modes, and the panel grows by it.
DravoSidebarPanel {
    id: root

    readonly property bool minimized: panelController ? panelController.inventoryMinimized : false

    implicitHeight: minimized ? combatControls.y + combatControls.height + 2 : 142

    // The panel's slot entries, by slot id (set by the controller).
    property var inventoryContainerSlotsModel: []

    signal slotClicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal slotEntered(int SlotID)
    signal slotExited(int SlotID)
    signal slotStartDrag(int SlotID, QtObject Source)
    signal slotDragDropped(int SlotID)
    signal slotTargetSelected(int SlotID)

    // The three slot columns start at x 3 with 32-pixel slots 2 apart; the
    // column beside them takes the rest of the width.
    readonly property int slotPitch: 34
    readonly property int sideColumnX: 3 + 3 * slotPitch + 2
    readonly property int sideColumnWidth: width - sideColumnX - 2
    // Folded: the box of capacity and soul points, then the rows.
    readonly property int foldedRowsX: 52
    readonly property int foldedRowsWidth: width - foldedRowsX - 2

    function capacityColour() {
        if (!panelController)
            return DravoStyle.activeTextColor
        // Zero, boosted and plain capacity (text styles ModifierZero,
        // ModifierPositive and InventoryOverlay).
        return panelController.hasZeroCapacity ? DravoStyle.alertTextColor : panelController.hasCapacityBoost ? DravoStyle.favourableTextColor : DravoStyle.activeTextColor
    }

    component InventorySlot: ContainerSlot {
        required property int inventorySlotID
        readonly property QtObject info: root.inventoryContainerSlotsModel.length > inventorySlotID
                                         ? root.inventoryContainerSlotsModel[inventorySlotID] : null

        objectName: "inventorySlot" + inventorySlotID
        width: 32
        height: 32
        slotID: inventorySlotID
        slotText: info ? info.text : ""
        slotBackgroundImageSource: info ? info.backgroundImage : ""
        showGoldenBorder: root.panelController ? root.panelController.adventurersBlessing : false
        tutorialMarkerID: info ? info.tutorialMarkerID : 0
        objectAppearanceInstanceTypeId: info ? info.objectID : 0
        objectAppearanceInstanceUpgradeTier: info ? info.upgradeTier : 0
        objectAppearanceInstanceCumulativeCount: info ? info.objectCount : 0
        objectAppearanceInstanceLiquidType: info ? info.liquidType : 0
        objectAppearanceInstanceHookDirection: info ? info.hookDirection : 0
        objectAppearanceInstanceDecoItemObjectID: info ? info.decoItemObjectID : 0
        managedContainerTooltipText: info ? info.managedContainerTooltip : ""
        acceptsDrop: info ? info.acceptsDrop : false
        isUpdatable: info ? info.isUpdatable : true
        onClicked: root.slotClicked(SlotID, MouseButton, KeyboardModifier)
        onEntered: root.slotEntered(SlotID)
        onExited: root.slotExited(SlotID)
        onStartDrag: root.slotStartDrag(SlotID, Source)
        onDragDropped: root.slotDragDropped(SlotID)
        onTargetSelected: root.slotTargetSelected(SlotID)
    }

    component PanelButton: Button {
        property string tip
        padding: 0
        horizontalPadding: 0
        font.pixelSize: DravoStyle.fontSizeSmall
        ToolTip.visible: hovered && tip !== ""
        ToolTip.delay: 500
        ToolTip.text: tip
    }

    // A caption over its number: soul points and capacity beside the slots.
    component ValueBox: Column {
        property alias caption: captionText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        property alias valueColour: valueText.color

        width: 32
        height: 20
        Text {
            id: captionText
            textFormat: Text.PlainText
            width: parent.width
            height: 9
            color: DravoStyle.dimTextColor
            font.pixelSize: DravoStyle.fontSizeTiny
        }
        Text {
            id: valueText
            textFormat: Text.PlainText
            width: parent.width
            height: 11
            color: DravoStyle.activeTextColor
            font.pixelSize: DravoStyle.fontSizeSmall
            horizontalAlignment: Text.AlignRight
        }
    }

    // A caption and its number on one line, folded.
    component ValueLine: Item {
        property alias caption: captionText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        property alias valueColour: valueText.color

        width: parent.width
        height: 11
        Text {
            id: captionText
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: DravoStyle.dimTextColor
            font.pixelSize: DravoStyle.fontSizeTiny
        }
        Text {
            id: valueText
            textFormat: Text.PlainText
            anchors.right: parent.right
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: DravoStyle.activeTextColor
            font.pixelSize: DravoStyle.fontSizeSmall
        }
    }

    // Above the left column.
    PanelButton {
        objectName: "minimizeInventoryButton"
        visible: !root.minimized
        x: 3
        y: 2
        width: 12
        height: 14
        text: "\u2212"
        onClicked: root.panelController.inventoryMinimized = true
    }
    // Above the left column beside the minimise button; folded, first in the
    // status row.
    AbstractButton {
        id: blessingsButton

        objectName: "blessingsButton"
        readonly property string colour: root.panelController ? root.panelController.blessingButtonColor : "grey"
        x: root.minimized ? root.foldedRowsX : 17
        y: root.minimized ? 5 : 2
        width: 18
        height: 14
        contentItem: Image {
            source: "/images/blessings/button-blessings-" + blessingsButton.colour
                    + (blessingsButton.pressed ? "-pressed.png" : "-idle.png")
            smooth: false
        }
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: root.panelController ? root.panelController.blessings : ""
        onClicked: root.panelController.onBlessingsButtonClicked()
    }
    // Above the right column. Slot 11, the store inbox, opens from here
    // instead of a slot of its own.
    PanelButton {
        objectName: "storeInboxButton"
        visible: !root.minimized
        x: 3 + 2 * root.slotPitch
        y: 2
        width: 32
        height: 14
        font.pixelSize: DravoStyle.fontSizeNormal
        text: "\u2709"
        onClicked: root.panelController.onStoreInboxButtonClicked()
    }

    // The side columns start under the buttons, the middle column (head,
    // torso, legs, feet) at the top.
    Repeater {
        model: [{ x: 3, y: 18, slots: [2, 6, 9] },
                { x: 3 + root.slotPitch, y: 4, slots: [1, 4, 7, 8] },
                { x: 3 + 2 * root.slotPitch, y: 18, slots: [3, 5, 10] }]
        Column {
            required property var modelData
            visible: !root.minimized
            x: modelData.x
            y: modelData.y
            spacing: DravoStyle.marginNarrow
            Repeater {
                model: parent.modelData.slots
                InventorySlot {
                    required property var modelData
                    inventorySlotID: modelData
                }
            }
        }
    }
    ValueBox {
        objectName: "soulpointsBox"
        visible: !root.minimized
        x: 3
        y: 18 + 3 * root.slotPitch
        caption: qsTrId("inventory_soulpoints")
        valueName: "soulpointsValue"
        value: root.panelController ? root.panelController.soulpoints : 0
    }
    ValueBox {
        id: capacityBox

        objectName: "capacityBox"
        visible: !root.minimized
        x: 3 + 2 * root.slotPitch
        y: 18 + 3 * root.slotPitch
        caption: qsTrId("inventory_capacity")
        valueName: "capacityValue"
        value: root.panelController ? root.panelController.capacity : 0
        valueColour: root.capacityColour()
    }

    // Folded: the maximise and expert buttons over capacity and soul points.
    PanelButton {
        objectName: "maximizeInventoryButton"
        visible: root.minimized
        x: 3
        y: 2
        width: 14
        height: 14
        text: "+"
        onClicked: root.panelController.inventoryMinimized = false
    }
    PanelButton {
        objectName: "minimizedExpertButton"
        visible: root.minimized
        x: 19
        y: 2
        width: 14
        height: 14
        checkable: true
        text: "E"
        tip: qsTrId("inventory_expert_button_tooltip")
        enabled: combatControls.expertEnabled
        checked: combatControls.expertMode
        onClicked: combatControls.expertMode = !combatControls.expertMode
    }
    Column {
        id: minimizedValues

        objectName: "minimizedValues"
        visible: root.minimized
        x: 3
        y: 18
        width: root.foldedRowsX - 6
        ValueLine {
            caption: qsTrId("inventory_capacity")
            valueName: "capacityText"
            value: root.panelController ? root.panelController.capacity : 0
            valueColour: root.capacityColour()
        }
        ValueLine {
            caption: qsTrId("inventory_soulpoints")
            valueName: "soulpointsText"
            value: root.panelController ? root.panelController.soulpoints : 0
        }
    }
    // Folded, an object dropped on the box goes to whichever slot fits it.
    DropArea {
        objectName: "minimizedDropArea"
        enabled: root.minimized
        x: 0
        y: 0
        width: root.foldedRowsX
        height: root.height
        keys: ["application/x-move-dravo-object"]
        onDropped: {
            drop.accept()
            root.slotDragDropped(0)
        }
    }

    // As many state icons as fit, 9 pixels each, 1 apart, in a 1-pixel
    // border; the rest are left out.
    Rectangle {
        id: playerStatesBar

        objectName: "playerStatesBar"
        readonly property var states: root.panelController ? root.panelController.playerStates : []
        readonly property int shownCount: Math.max(0, Math.floor((width - 1) / 10))
                                          * Math.max(0, Math.floor((height - 1) / 10))
        x: root.minimized ? root.foldedRowsX + blessingsButton.width + 2 : root.sideColumnX
        y: root.minimized ? 2 : combatControls.y + combatControls.height + 2
        width: root.minimized ? stopButton.x - 2 - x : root.sideColumnWidth
        height: root.minimized ? 21 : stopButton.y - 2 - y
        color: "transparent"
        border.color: DravoStyle.panelFrameColor
        border.width: 1

        Grid {
            x: 1
            y: 1
            width: parent.width - 2
            columns: Math.max(1, Math.floor((parent.width - 1) / 10))
            spacing: 1
            Repeater {
                model: playerStatesBar.states
                delegate: Image {
                    required property var modelData
                    required property int index
                    visible: index < playerStatesBar.shownCount
                    width: 9
                    height: 9
                    source: modelData.imageSource
                    smooth: false

                    HoverHandler {
                        id: stateHover
                    }
                    // The resting area's text comes from the server: the
                    // tooltip shows it as plain text, in the tooltips' colours.
                    DravoToolTip {
                        visible: stateHover.hovered && modelData.tooltip !== ""
                        delay: 500
                        text: modelData.tooltip
                    }
                }
            }
        }
    }
    PanelButton {
        id: stopButton

        objectName: "stopButton"
        x: root.minimized ? root.width - 2 - width : root.sideColumnX
        y: root.minimized ? 2 : 140 - height
        width: root.minimized ? 34 : root.sideColumnWidth
        height: root.minimized ? 21 : 16
        text: qsTrId("inventory_stop_button")
        onClicked: root.panelController.onStopButtonClicked()
    }
    CombatControls {
        id: combatControls

        objectName: "combatControls"
        x: root.minimized ? root.foldedRowsX : root.sideColumnX
        y: root.minimized ? 25 : 2
        width: root.minimized ? root.foldedRowsWidth : root.sideColumnWidth
        buttonHeight: root.minimized ? 15 : 16
        panelController: root.panelController
        minimized: root.minimized
    }

    // Under whichever box shows the capacity. The controller says when to
    // warn; a click moves on to the second text, the next one closes it, and
    // a lost session takes it away.
    ToolTip {
        id: capacityWarning

        property int step: 0
        objectName: "capacityWarning"
        parent: root.minimized ? minimizedValues : capacityBox
        x: parent ? parent.width - width : 0
        y: parent ? parent.height : 0
        width: 150
        closePolicy: Popup.NoAutoClose
        contentItem: Text {
            textFormat: Text.PlainText
            text: capacityWarning.step === 0 ? qsTrId("inventory_capacity_warning1")
                                             : qsTrId("inventory_capacity_warning2")
            color: DravoStyle.textColor
            wrapMode: Text.WordWrap
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (capacityWarning.step === 0)
                    capacityWarning.step = 1
                else
                    capacityWarning.close()
            }
        }
    }
    Connections {
        target: root.panelController
        function onShowCapacityWarning() {
            capacityWarning.step = 0
            capacityWarning.open()
        }
        function onGamesessionDisconnected() { capacityWarning.close() }
    }
}
