import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The interface sounds and the sounds of arriving messages.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.uiSoundsOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        OptionsSoundDisabledWarning {
            Layout.fillWidth: true
            soundOptions: root.controller ? root.controller.soundOptions : null
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.controller !== null && root.controller.soundOptions.soundEnabled

            OptionVolumeLine {
                Layout.fillWidth: true
                optionsSet: root.optionsSet
                name: "uiVolume"
                text: qsTrId("optionsmenu_sound_ui_volume")
            }
            ColumnLayout {
                Layout.fillWidth: true
                enabled: root.optionsSet !== null && root.optionsSet.uiVolume > 0

                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.optionsSet
                    lines: [ { name: "uiInteractionsEnabled", text: "optionsmenu_sound_ui_interactions_enabled" },
                        { name: "partyEnabled", text: "optionsmenu_sound_party_enabled" },
                        { name: "vipEnabled", text: "optionsmenu_sound_vip_enabled" },
                        { name: "chatEnabled", text: "optionsmenu_sound_chat_enabled" } ]
                }
                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    enabled: root.optionsSet !== null && root.optionsSet.chatEnabled
                    optionsSet: root.optionsSet
                    lines: [ { name: "partyMessagesEnabled", text: "optionsmenu_sound_party_messages_enabled" },
                        { name: "guildMessagesEnabled", text: "optionsmenu_sound_guild_messages_enabled" },
                        { name: "privateMessagesEnabled", text: "optionsmenu_sound_private_messages_enabled" },
                        { name: "npcMessageseEnabled", text: "chat_channel_name_npcs" },
                        { name: "globalMessagesEnabled", text: "optionsmenu_sound_global_messages_enabled" },
                        { name: "teamFinderMessagesEnabled", text: "optionsmenu_sound_team_finder_messages_enabled" },
                        { name: "raidMessagesEnabled", text: "optionsmenu_sound_raid_messages_enabled" },
                        { name: "systemMessagesEnabled", text: "optionsmenu_sound_system_messages_enabled" } ]
                }
                DravoMenuOptionCheckBox {
                    objectName: "options_privateMessagesWithoutTabEnabled"
                    Layout.leftMargin: 20
                    enabled: root.optionsSet !== null && root.optionsSet.chatEnabled
                    text: qsTrId("optionsmenu_sound_private_messages_without_tab_enabled").arg(qsTrId("chat_channel_name_local_chat"))
                    helpText: qsTrId("optionsmenu_sound_private_messages_without_tab_enabled_help")
                    checked: root.optionsSet ? root.optionsSet.privateMessagesWithoutTabEnabled : false
                    onToggled: root.optionsSet.privateMessagesWithoutTabEnabled = checked
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
