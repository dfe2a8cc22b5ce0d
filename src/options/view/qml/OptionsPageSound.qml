import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The master volume and the volumes of music, ambience, objects and events.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.soundOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        enabled: root.optionsSet !== null && root.optionsSet.soundEngineInitialized

        // Its colour stays while the page is disabled.
        OptionsSoundDisabledWarning {
            Layout.fillWidth: true
            visible: root.optionsSet !== null && !root.optionsSet.soundEngineInitialized
            soundOptions: root.optionsSet
        }
        OptionVolumeLine {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            name: "masterVolume"
            text: qsTrId("optionsmenu_sound_master_volume")
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.optionsSet !== null && root.optionsSet.soundEnabled

            OptionVolumeLine {
                Layout.fillWidth: true
                optionsSet: root.optionsSet
                name: "musicVolume"
                text: qsTrId("optionsmenu_sound_music_volume")
            }
            OptionCheckBoxLines {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                enabled: root.optionsSet !== null && root.optionsSet.musicVolume > 0
                optionsSet: root.optionsSet
                lines: [ { name: "anthemEnabled", text: "optionsmenu_sound_anthem_enabled" } ]
            }
            OptionVolumeLine {
                Layout.fillWidth: true
                optionsSet: root.optionsSet
                name: "ambienceVolume"
                text: qsTrId("optionsmenu_sound_ambience_volume")
            }
            OptionVolumeLine {
                Layout.fillWidth: true
                optionsSet: root.optionsSet
                name: "itemsVolume"
                text: qsTrId("optionsmenu_sound_items_volume")
            }
            OptionCheckBoxLines {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                enabled: root.optionsSet !== null && root.optionsSet.itemsVolume > 0
                optionsSet: root.optionsSet
                lines: [ { name: "eatingEnabled", text: "optionsmenu_sound_eating_enabled" },
                    { name: "moveItemEnabled", text: "optionsmenu_sound_move_item_enabled" } ]
            }
            OptionVolumeLine {
                Layout.fillWidth: true
                optionsSet: root.optionsSet
                name: "eventsVolume"
                text: qsTrId("optionsmenu_sound_events_volume")
                helpText: qsTrId("optionsmenu_sound_events_volume_info")
            }
        }
        Item { Layout.fillHeight: true }
    }
}
