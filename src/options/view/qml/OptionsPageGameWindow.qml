import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// What the game window shows; the target's frame and highlight as one choice.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.gameWindowOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "showTextualEffects", text: "optionsmenu_show_text_effects" },
            { name: "showMessages", text: "optionsmenu_show_messages" },
            { name: "showPrivateMessages", text: "optionsmenu_show_private_messages", enabledBy: "showMessages" },
            { name: "showPotionMessages", text: "optionsmenu_show_potion_messages", enabledBy: "showMessages" },
            { name: "showOwnSpells", text: "optionsmenu_show_own_spells", enabledBy: "showMessages" },
            { name: "showOthersSpells", text: "optionsmenu_show_others_spells", enabledBy: "showMessages" },
            { name: "showHotkeyUsageMessages", text: "optionsmenu_show_hotkey_usage", enabledBy: "showMessages" },
            { name: "showLootMessages", text: "optionsmenu_show_loot_messages", enabledBy: "showMessages" },
            { name: "showBoostedCreatureMessages", text: "optionsmenu_show_boosted_creature_messages", enabledBy: "showMessages" },
            { name: "showOfflineTrainingMessages", text: "optionsmenu_show_offline_training_messages", enabledBy: "showMessages" },
            { name: "showStoreMessages", text: "optionsmenu_show_store_messages", enabledBy: "showMessages" },
            { name: "showLootHighlighting", text: "optionsmenu_show_loot_highlighting" },
            { name: "showFrames", text: "optionsmenu_show_frames" },
            { name: "showFramesPvp", text: "optionsmenu_show_frames_pvp" } ]
        }
        RowLayout {
            Label {
                text: qsTrId("optionsmenu_show_target_frame")
                color: DravoStyle.textColor
                ToolTip.text: qsTrId("optionsmenu_show_target_frame_help")
            }
            ComboBox {
                // The entries by position: frame and highlight, frame, highlight, nothing.
                readonly property var targetChoices: [ [ true, true ], [ true, false ], [ false, true ], [ false, false ] ]

                objectName: "options_showTargetFrame"
                Layout.fillWidth: true
                model: [ qsTrId("optionsmenu_show_target_frame_and_highlight"), qsTrId("optionsmenu_show_target_frame_only"),
                    qsTrId("optionsmenu_show_target_highlight_only"), qsTrId("optionsmenu_show_target_nothing") ]
                currentIndex: !root.optionsSet ? 0 : (root.optionsSet.showTargetFrame ? (root.optionsSet.showTargetHighlight ? 0 : 1)
                    : (root.optionsSet.showTargetHighlight ? 2 : 3))
                onActivated: root.optionsSet.setShowTargetFrameHighlight(targetChoices[index][0], targetChoices[index][1])
            }
        }
        Item { Layout.fillHeight: true }
    }
}
