import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Stance, chase, secure mode and, in expert mode, the four PvP modes. Expert
// mode is the item's own state.
GridLayout {
    id: root

    property QtObject panelController: null
    property bool minimized: false
    property bool expertMode: false
    readonly property bool expertEnabled: panelController ? panelController.exportModeButtonEnable : false

    onExpertEnabledChanged: expertMode = false
    onExpertModeChanged: if (!expertMode && panelController) panelController.onPvPModeDoveRequested()

    columns: minimized ? 3 : 2
    rowSpacing: 1
    columnSpacing: 1

    component ModeButton: Button {
        property string tip
        implicitWidth: 20
        implicitHeight: 20
        checkable: true
        font.pixelSize: 9
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: tip
    }

    ModeButton {
        objectName: "offensiveButton"; text: "O"; tip: qsTrId("combatpanel_offensive_stance")
        checked: root.panelController ? root.panelController.combatOffensive : false
        onClicked: root.panelController.onCombatModeOffensiveRequested()
    }
    ModeButton {
        objectName: "standStillButton"; text: "S"; tip: qsTrId("combatpanel_stand_still")
        checked: root.panelController ? !root.panelController.chaseEnabled : false
        onClicked: root.panelController.onChaseModeChangeRequested(false)
    }
    ModeButton {
        objectName: "balancedButton"; text: "B"; tip: qsTrId("combatpanel_balanced_stance")
        checked: root.panelController ? root.panelController.combatBalanced : false
        onClicked: root.panelController.onCombatModeBalancedRequested()
    }
    ModeButton {
        objectName: "chaseButton"; text: "C"; tip: qsTrId("combatpanel_chase_opponent")
        checked: root.panelController ? root.panelController.chaseEnabled : false
        onClicked: root.panelController.onChaseModeChangeRequested(true)
    }
    ModeButton {
        objectName: "defensiveButton"; text: "D"; tip: qsTrId("combatpanel_defensive_stance")
        checked: root.panelController ? root.panelController.combatDefensive : false
        onClicked: root.panelController.onCombatModeDefensiveRequested()
    }
    ModeButton {
        objectName: "expertButton"; text: "E"; tip: qsTrId("combatpanel_expert_mode")
        visible: !root.minimized
        enabled: root.expertEnabled
        checked: root.expertMode
        onClicked: root.expertMode = !root.expertMode
    }
    ModeButton {
        objectName: "secureModeButton"
        Layout.columnSpan: root.minimized ? 1 : 2
        Layout.fillWidth: !root.minimized
        text: "pvp"
        tip: checked ? qsTrId("combatpanel_secure_mode_off") : qsTrId("combatpanel_secure_mode_on")
        checked: root.panelController ? !root.panelController.secureModeEnabled : false
        onClicked: root.panelController.onSecureModeEnabledRequested(!root.panelController.secureModeEnabled)
    }
    ModeButton {
        visible: root.expertMode; text: "d"; tip: qsTrId("combatpanel_dove_mode")
        checked: root.panelController ? root.panelController.pvpModeDove : false
        onClicked: root.panelController.onPvPModeDoveRequested()
    }
    ModeButton {
        visible: root.expertMode; text: "w"; tip: qsTrId("combatpanel_whitehand_mode")
        checked: root.panelController ? root.panelController.pvpModeWhiteHand : false
        onClicked: root.panelController.onPvPModeWhiteHandRequested()
    }
    ModeButton {
        visible: root.expertMode; text: "y"; tip: qsTrId("combatpanel_yellowhand_mode")
        checked: root.panelController ? root.panelController.pvpModeYellowHand : false
        onClicked: root.panelController.onPvPModeYellowHandRequested()
    }
    ModeButton {
        visible: root.expertMode; text: "r"; tip: qsTrId("combatpanel_redfist_mode")
        checked: root.panelController ? root.panelController.pvpModeRedFist : false
        onClicked: root.panelController.onPvPModeRedFistRequested()
    }
}
