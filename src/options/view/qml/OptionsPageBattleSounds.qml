import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The combat sounds: the player's own, other players' and creatures'.
DravoOptionsPage {
    id: root

    implicitHeight: pageContent.implicitHeight + 30
    optionsSet: controller ? controller.battleSoundsOptions : null

    ColumnLayout {
        id: pageContent

        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        OptionsSoundDisabledWarning {
            Layout.fillWidth: true
            soundOptions: root.controller ? root.controller.soundOptions : null
        }
        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.controller !== null && root.controller.soundOptions.soundEnabled

            GroupBox {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right

                    OptionVolumeLine {
                        Layout.fillWidth: true
                        optionsSet: root.optionsSet
                        name: "ownVolume"
                        text: qsTrId("optionsmenu_sound_own_volume")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        enabled: root.optionsSet !== null && root.optionsSet.ownVolume > 0

                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            optionsSet: root.optionsSet
                            lines: [ { name: "ownSpellsEnabled", text: "optionsmenu_sound_spells_enabled" } ]
                        }
                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            Layout.leftMargin: 20
                            enabled: root.optionsSet !== null && root.optionsSet.ownSpellsEnabled
                            optionsSet: root.optionsSet
                            lines: [ { name: "ownAttackSpellsEnabled", text: "spell_attack" },
                                { name: "ownHealingSpellsEnabled", text: "spell_healing" },
                                { name: "ownSupportSpellsEnabled", text: "spell_support" } ]
                        }
                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            optionsSet: root.optionsSet
                            lines: [ { name: "ownWeaponsEnabled", text: "optionsmenu_sound_weapons_enabled" } ]
                        }
                    }
                }
            }
            GroupBox {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right

                    OptionVolumeLine {
                        Layout.fillWidth: true
                        optionsSet: root.optionsSet
                        name: "othersVolume"
                        text: qsTrId("optionsmenu_sound_others_volume")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        enabled: root.optionsSet !== null && root.optionsSet.othersVolume > 0

                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            optionsSet: root.optionsSet
                            lines: [ { name: "othersSpellsEnabled", text: "optionsmenu_sound_spells_enabled" } ]
                        }
                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            Layout.leftMargin: 20
                            enabled: root.optionsSet !== null && root.optionsSet.othersSpellsEnabled
                            optionsSet: root.optionsSet
                            lines: [ { name: "othersAttackSpellsEnabled", text: "spell_attack" },
                                { name: "othersHealingSpellsEnabled", text: "spell_healing" },
                                { name: "othersSupportSpellsEnabled", text: "spell_support" } ]
                        }
                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            optionsSet: root.optionsSet
                            lines: [ { name: "othersWeaponsEnabled", text: "optionsmenu_sound_weapons_enabled" } ]
                        }
                    }
                }
            }
            GroupBox {
                Layout.fillWidth: true

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right

                    OptionVolumeLine {
                        Layout.fillWidth: true
                        optionsSet: root.optionsSet
                        name: "creaturesVolume"
                        text: qsTrId("optionsmenu_sound_creatures_volume")
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        enabled: root.optionsSet !== null && root.optionsSet.creaturesVolume > 0

                        OptionCheckBoxLines {
                            Layout.fillWidth: true
                            optionsSet: root.optionsSet
                            lines: [ { name: "creaturesNoisesEnabled", text: "optionsmenu_sound_creatures_noises_enabled" }, { name: "creaturesDeathEnabled", text: "optionsmenu_sound_creatures_death_enabled" }, { name: "creaturesAttacksEnabled", text: "optionsmenu_sound_creatures_attacks_enabled" } ]
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
