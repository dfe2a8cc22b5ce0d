import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// How screenshots are taken and the game events that take one by themselves.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.screenshotsOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "onlyGameWindow", text: "optionsmenu_only_game_window" }, { name: "useBacklog", text: "optionsmenu_use_backlog" } ]
        }
        GroupBox {
            Layout.fillWidth: true
            ToolTip.text: qsTrId("optionsmenu_auto_screenshots_help") + " " + qsTrId("optionsmenu_auto_screenshots_help_events")

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.optionsSet
                    lines: [ { name: "autoScreenshotsEnabled", text: "optionsmenu_auto_screenshots_enabled" } ]
                }
                Label {
                    enabled: root.optionsSet !== null && root.optionsSet.autoScreenshotsEnabled
                    text: qsTrId("optionsmenu_auto_screenshots_select_events_caption")
                    color: enabled ? DravoStyle.textColor : DravoStyle.disabledLabelColor
                }
                RowLayout {
                    Layout.fillWidth: true
                    enabled: root.optionsSet !== null && root.optionsSet.autoScreenshotsEnabled

                    OptionCheckBoxLines {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        optionsSet: root.optionsSet
                        lines: [ { name: "levelUpEnabled", text: "optionsmenu_auto_screenshots_level_up", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "skillUpEnabled", text: "optionsmenu_auto_screenshots_skill_up", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "achievementEnabled", text: "optionsmenu_auto_screenshots_achievement", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "bestiaryPartlyEnabled", text: "optionsmenu_auto_screenshots_bestiary_partly", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "bestiaryFullEnabled", text: "optionsmenu_auto_screenshots_bestiary_full", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "rewardChestEnabled", text: "optionsmenu_auto_screenshots_reward_chest", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "trackedLootEnabled", text: "optionsmenu_auto_screenshots_tracked_loot", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "bossKillEnabled", text: "optionsmenu_auto_screenshots_boss_kill", help: "optionsmenu_auto_screenshots_help_events" } ]
                    }
                    OptionCheckBoxLines {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        optionsSet: root.optionsSet
                        lines: [ { name: "deathPvEEnabled", text: "optionsmenu_auto_screenshots_death_pve", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "deathPvPEnabled", text: "optionsmenu_auto_screenshots_death_pvp", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "playerKillFullEnabled", text: "optionsmenu_auto_screenshots_player_kill_full", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "playerKillAssistEnabled", text: "optionsmenu_auto_screenshots_player_kill_assist", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "pvPAttackEnabled", text: "optionsmenu_auto_screenshots_pvp_attack", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "newMaxDamageEnabled", text: "optionsmenu_auto_screenshots_new_max_damage", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "newMaxHealingEnabled", text: "optionsmenu_auto_screenshots_new_max_healing", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "lowHitPointsEnabled", text: "optionsmenu_auto_screenshots_low_hit_points", help: "optionsmenu_auto_screenshots_help_events" },
                        { name: "giftOfLifeEnabled", text: "optionsmenu_auto_screenshots_gift_of_life", help: "optionsmenu_auto_screenshots_help_events" } ]
                    }
                }
            }
        }
        DravoButton {
            objectName: "optionsOpenScreenshotDirectory"
            text: qsTrId("optionsmenu_open_screenshot_directory")
            onClicked: root.controller.openScreenshotDirectory()
        }
        Item { Layout.fillHeight: true }
    }
}
