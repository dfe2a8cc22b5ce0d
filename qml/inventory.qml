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

    RowLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 3

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2

            Text {
                objectName: "soulpointsText"
                text: qsTrId("inventory_soulpoints") + " " + (root.panelController ? root.panelController.soulpoints : 0)
                color: "#e0e0e0"
                font.pixelSize: 10
            }
            Text {
                id: capacityText

                objectName: "capacityText"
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
