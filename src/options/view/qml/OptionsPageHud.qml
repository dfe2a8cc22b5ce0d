import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The heads-up display over the player and over creatures, the status bar and the status panel.
DravoOptionsPage {
    id: root

    implicitHeight: pageContent.implicitHeight + 30
    optionsSet: controller ? controller.hudOptions : null

    ColumnLayout {
        id: pageContent

        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        GroupBox {
            Layout.fillWidth: true
            ToolTip.text: qsTrId("optionsmenu_player_hud_help")

            ColumnLayout {
                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.optionsSet
                    lines: [ { name: "playerHudEnabled", text: "optionsmenu_player_hud_enabled", help: "optionsmenu_player_hud_help" },
                    { name: "playerHudShowBars", text: "optionsmenu_show_bars", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" },
                    { name: "playerHudShowArcs", text: "optionsmenu_show_arcs", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" } ]
                }
                // Under the arcs box that switches them on.
                OptionsHudArcSettings {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    enabled: root.optionsSet !== null && root.optionsSet.playerHudEnabled && root.optionsSet.playerHudShowArcs
                    optionsSet: root.optionsSet
                }
                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.optionsSet
                    lines: [ { name: "playerShowName", text: "optionsmenu_show_name", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" },
                    { name: "playerShowHealth", text: "optionsmenu_show_health", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" },
                    { name: "playerShowMana", text: "optionsmenu_show_mana", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" },
                    { name: "playerShowMarks", text: "optionsmenu_show_marks", help: "optionsmenu_player_hud_help", enabledBy: "playerHudEnabled" } ]
                }
            }
        }
        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "creatureHudEnabled", text: "optionsmenu_creatures_hud_enabled", help: "optionsmenu_creatures_hud_help" },
            { name: "creatureShowName", text: "optionsmenu_show_name", help: "optionsmenu_creatures_hud_help", enabledBy: "creatureHudEnabled" },
            { name: "creatureShowHealth", text: "optionsmenu_show_health", help: "optionsmenu_creatures_hud_help", enabledBy: "creatureHudEnabled" },
            { name: "creatureShowMarks", text: "optionsmenu_show_marks", help: "optionsmenu_creatures_hud_help", enabledBy: "creatureHudEnabled" },
            { name: "creatureNpcShowIcon", text: "optionsmenu_npc_show_icon", help: "optionsmenu_creatures_hud_help", enabledBy: "creatureHudEnabled" },
            { name: "statusBarEnabled", text: "optionsmenu_statusbar_enabled", help: "optionsmenu_statusbar_help" },
            { name: "statusPanelEnabled", text: "optionsmenu_statuspanel_enabled", help: "optionsmenu_statuspanel_help" } ]
        }
        Item { Layout.fillHeight: true }
    }
}
