import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Stance, chase, secure mode and, in expert mode, the four PvP modes. Expert
// mode is the item's own state.
//
// Beside the slots the stances and the chase buttons stand in two columns,
// the secure-mode button across both and the PvP modes below it. Folded, the
// stances, the chase buttons and a small secure-mode button form one row and
// the PvP modes a second one.
Item {
    id: root

    property QtObject panelController: null
    property bool minimized: false
    property bool expertMode: false
    readonly property bool expertEnabled: panelController ? panelController.exportModeButtonEnable : false
    // The width is the owner's; the buttons share it.
    property int buttonHeight: 16
    readonly property int buttonWidth: minimized ? Math.floor((width - 5) / 6) : Math.floor((width - 1) / 2)

    onExpertEnabledChanged: expertMode = false
    onExpertModeChanged: if (!expertMode && panelController) panelController.onPvPModeDoveRequested()

    implicitHeight: pvpModes.visible ? pvpModes.y + pvpModes.height : secureModeButton.y + secureModeButton.height

    component ModeButton: Button {
        property string tip
        width: root.buttonWidth
        height: root.buttonHeight
        padding: 0
        horizontalPadding: 0
        checkable: true
        font.pixelSize: DravoStyle.fontSizeSmall
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: tip
    }

    // Top to bottom: the stances, then stand still, chase and expert mode.
    Grid {
        id: tactics

        flow: Grid.TopToBottom
        rows: root.minimized ? 1 : 3
        rowSpacing: 1
        columnSpacing: 1

        ModeButton {
            objectName: "offensiveButton"; text: "O"; tip: qsTrId("combatpanel_offensive_stance")
            checked: root.panelController ? root.panelController.combatOffensive : false
            onClicked: root.panelController.onCombatModeOffensiveRequested()
        }
        ModeButton {
            objectName: "balancedButton"; text: "B"; tip: qsTrId("combatpanel_balanced_stance")
            checked: root.panelController ? root.panelController.combatBalanced : false
            onClicked: root.panelController.onCombatModeBalancedRequested()
        }
        ModeButton {
            objectName: "defensiveButton"; text: "D"; tip: qsTrId("combatpanel_defensive_stance")
            checked: root.panelController ? root.panelController.combatDefensive : false
            onClicked: root.panelController.onCombatModeDefensiveRequested()
        }
        ModeButton {
            objectName: "standStillButton"; text: "S"; tip: qsTrId("combatpanel_stand_still")
            checked: root.panelController ? !root.panelController.chaseEnabled : false
            onClicked: root.panelController.onChaseModeChangeRequested(false)
        }
        ModeButton {
            objectName: "chaseButton"; text: "C"; tip: qsTrId("combatpanel_chase_opponent")
            checked: root.panelController ? root.panelController.chaseEnabled : false
            onClicked: root.panelController.onChaseModeChangeRequested(true)
        }
        ModeButton {
            objectName: "expertButton"; text: "E"; tip: qsTrId("combatpanel_expert_mode")
            visible: !root.minimized
            enabled: root.expertEnabled
            checked: root.expertMode
            onClicked: root.expertMode = !root.expertMode
        }
    }
    ModeButton {
        id: secureModeButton

        objectName: "secureModeButton"
        x: root.minimized ? tactics.width + 1 : 0
        y: root.minimized ? 0 : tactics.height + 1
        width: root.minimized ? root.buttonWidth : root.width
        text: "pvp"
        tip: checked ? qsTrId("combatpanel_secure_mode_off") : qsTrId("combatpanel_secure_mode_on")
        checked: root.panelController ? !root.panelController.secureModeEnabled : false
        onClicked: root.panelController.onSecureModeEnabledRequested(!root.panelController.secureModeEnabled)
    }
    // Two columns filled top to bottom; folded, one row.
    Grid {
        id: pvpModes

        visible: root.expertMode
        y: root.minimized ? root.buttonHeight + 1 : secureModeButton.y + secureModeButton.height + 1
        flow: Grid.TopToBottom
        rows: root.minimized ? 1 : 2
        rowSpacing: 1
        columnSpacing: 1

        ModeButton {
            objectName: "doveModeButton"; text: "d"; tip: qsTrId("combatpanel_dove_mode")
            checked: root.panelController ? root.panelController.pvpModeDove : false
            onClicked: root.panelController.onPvPModeDoveRequested()
        }
        ModeButton {
            objectName: "yellowHandModeButton"; text: "y"; tip: qsTrId("combatpanel_yellowhand_mode")
            checked: root.panelController ? root.panelController.pvpModeYellowHand : false
            onClicked: root.panelController.onPvPModeYellowHandRequested()
        }
        ModeButton {
            objectName: "whiteHandModeButton"; text: "w"; tip: qsTrId("combatpanel_whitehand_mode")
            checked: root.panelController ? root.panelController.pvpModeWhiteHand : false
            onClicked: root.panelController.onPvPModeWhiteHandRequested()
        }
        ModeButton {
            objectName: "redFistModeButton"; text: "r"; tip: qsTrId("combatpanel_redfist_mode")
            checked: root.panelController ? root.panelController.pvpModeRedFist : false
            onClicked: root.panelController.onPvPModeRedFistRequested()
        }
    }
}
