import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Soul points, capacity, blessings, the player's states, the stop button and
// the combat controls. The warning about capacity is timed by the controller.
DravoSidebarPanel {
    id: root

    readonly property bool minimized: panelController ? panelController.inventoryMinimized : false

    implicitHeight: minimized ? 42 : 142

    // The panel's slot entries, by slot id (set by the controller).
    property var inventoryContainerSlotsModel: []

    signal slotClicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal slotEntered(int SlotID)
    signal slotExited(int SlotID)
    signal slotStartDrag(int SlotID, QtObject Source)
    signal slotDragDropped(int SlotID)
    signal slotTargetSelected(int SlotID)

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
        acceptsDrop: info ? info.acceptsDrop : false
        isUpdatable: info ? info.isUpdatable : true
        onClicked: root.slotClicked(SlotID, MouseButton, KeyboardModifier)
        onEntered: root.slotEntered(SlotID)
        onExited: root.slotExited(SlotID)
        onStartDrag: root.slotStartDrag(SlotID, Source)
        onDragDropped: root.slotDragDropped(SlotID)
        onTargetSelected: root.slotTargetSelected(SlotID)
    }

    // The worn objects in three columns; slot 11, the store inbox, opens
    // from its button instead.
    Row {
        id: slotColumns

        objectName: "inventorySlots"
        visible: !root.minimized
        x: 4
        y: 4
        spacing: 2

        Repeater {
            model: [[2, 6, 9], [1, 4, 7, 8], [3, 5, 10]]
            Column {
                required property var modelData
                spacing: 2
                Repeater {
                    model: parent.modelData
                    InventorySlot {
                        required property var modelData
                        inventorySlotID: modelData
                    }
                }
            }
        }
    }
    // Under the left column the store inbox and the soul points, under the
    // right column the capacity.
    Column {
        visible: !root.minimized
        x: slotColumns.x
        y: slotColumns.y + 3 * 34
        width: 32
        spacing: 1

        Button {
            objectName: "storeInboxButton"
            width: 32
            height: 11
            padding: 0
            font.pixelSize: 8
            text: "\u2709"
            onClicked: root.panelController.onStoreInboxButtonClicked()
        }
        Text {
            text: qsTrId("inventory_soulpoints")
            color: "#a0a0a0"
            font.pixelSize: 8
        }
        Text {
            objectName: "soulpointsValue"
            text: root.panelController ? root.panelController.soulpoints : 0
            color: "#e0e0e0"
            font.pixelSize: 9
        }
    }
    Column {
        visible: !root.minimized
        x: slotColumns.x + 2 * 34
        y: slotColumns.y + 3 * 34 + 12
        width: 32

        Text {
            text: qsTrId("inventory_capacity")
            color: "#a0a0a0"
            font.pixelSize: 8
        }
        Text {
            objectName: "capacityValue"
            text: root.panelController ? root.panelController.capacity : 0
            color: root.panelController && root.panelController.hasZeroCapacity ? "#f86060"
                 : root.panelController && root.panelController.hasCapacityBoost ? "#60f860" : "#e0e0e0"
            font.pixelSize: 9
        }
    }
    // Folded, a drop anywhere on the panel goes to whichever slot fits.
    DropArea {
        anchors.fill: parent
        enabled: root.minimized
        keys: ["application/x-move-dravo-object"]
        onDropped: {
            drop.accept()
            root.slotDragDropped(0)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 5
        anchors.leftMargin: root.minimized ? 5 : slotColumns.x + slotColumns.width + 4
        spacing: 3

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            // Beside the slots the column takes what the combat controls leave.
            Layout.minimumWidth: 0
            clip: true
            spacing: 2

            Text {
                objectName: "soulpointsText"
                // Beside the slots the soul points stand under the left column.
                visible: root.minimized
                text: qsTrId("inventory_soulpoints") + " " + (root.panelController ? root.panelController.soulpoints : 0)
                color: "#e0e0e0"
                font.pixelSize: 10
            }
            Text {
                id: capacityText

                objectName: "capacityText"
                visible: root.minimized
                text: qsTrId("inventory_capacity") + " " + (root.panelController ? root.panelController.capacity : 0)
                color: root.panelController && root.panelController.hasZeroCapacity ? "#f86060"
                     : root.panelController && root.panelController.hasCapacityBoost ? "#60f860" : "#e0e0e0"
                font.pixelSize: 10

                ToolTip {
                    id: capacityWarning

                    property int step: 0
                    objectName: "capacityWarning"
                    y: capacityText.height
                    contentItem: Text {
                        text: capacityWarning.step === 0 ? qsTrId("inventory_capacity_warning1")
                                                         : qsTrId("inventory_capacity_warning2")
                        color: "white"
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
                // The controller says when to warn; a lost session takes the warning away.
                Connections {
                    target: root.panelController
                    function onShowCapacityWarning() {
                        capacityWarning.step = 0
                        capacityWarning.open()
                    }
                    function onGamesessionDisconnected() { capacityWarning.close() }
                }
            }
            Button {
                objectName: "blessingsButton"
                visible: !root.minimized
                implicitHeight: 18
                text: "+"
                palette.button: root.panelController ? root.panelController.blessingButtonColor : "grey"
                ToolTip.visible: hovered
                ToolTip.text: root.panelController ? root.panelController.blessings : ""
            }
            Flow {
                objectName: "playerStatesBar"
                Layout.fillWidth: true
                spacing: 1
                Repeater {
                    model: root.panelController ? root.panelController.playerStates : []
                    delegate: Image {
                        width: 9
                        height: 9
                        source: modelData.imageSource

                        HoverHandler {
                            id: stateHover
                        }
                        // The resting area's text comes from the server: plain text.
                        ToolTip {
                            visible: stateHover.hovered && modelData.tooltip !== ""
                            delay: 500
                            contentItem: Text {
                                text: modelData.tooltip
                                textFormat: Text.PlainText
                                color: "white"
                            }
                        }
                    }
                }
            }
            Button {
                objectName: "minimizeInventoryButton"
                implicitHeight: 14
                text: root.minimized ? "+" : "-"
                onClicked: root.panelController.inventoryMinimized = !root.minimized
            }
            Button {
                objectName: "stopButton"
                visible: !root.minimized
                implicitHeight: 18
                text: qsTrId("inventory_stop_button")
                onClicked: root.panelController.onStopButtonClicked()
            }
        }
        CombatControls {
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            panelController: root.panelController
            minimized: root.minimized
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
