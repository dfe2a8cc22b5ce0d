import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The short menu's one page: the most asked-for options of several pages,
// each control writing the same page object as on its full page.
DravoOptionsPage {
    id: root

    ColumnLayout {
        id: pageContent

        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        GroupBox {
            Layout.fillWidth: true
            title: qsTrId("optionsmenu_gameplay")

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                OptionsSchemeComboBoxes {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.controlsOptions : null
                }
                OptionsGameplayLines {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.gameplayOptions : null
                }
            }
        }
        GroupBox {
            Layout.fillWidth: true
            title: qsTrId("optionsmenu_interface")

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                Label {
                    text: qsTrId("optionsmenu_hud_style")
                    color: DravoStyle.textColor
                }
                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.hudOptions : null
                    lines: [ { name: "playerHudShowBars", text: "optionsmenu_show_bars", help: "optionsmenu_player_hud_besict_help" },
                        { name: "playerHudShowArcs", text: "optionsmenu_show_arcs", help: "optionsmenu_player_hud_besict_help" } ]
                }
                // Without a frame of its own inside the interface's: its lines
                // need the whole width.
                OptionsPageActionBarsShowHideSection {
                    Layout.fillWidth: true
                    padding: 0
                    background: null
                    label: null
                    optionsSet: root.controller ? root.controller.actionBarsOptions : null
                }
                OptionsLootColouringLine {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.interfaceOptions : null
                }
            }
        }
        GroupBox {
            Layout.fillWidth: true
            title: qsTrId("optionsmenu_graphics")

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                OptionsAntialiasingLine {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.graphicsOptions : null
                }
                OptionCheckBoxLines {
                    Layout.fillWidth: true
                    optionsSet: root.controller ? root.controller.graphicsOptions : null
                    lines: [ { name: "borderlessWindow", text: "optionsmenu_fullscreen" } ]
                }
            }
        }
        GroupBox {
            Layout.fillWidth: true
            title: qsTrId("optionsmenu_sound")

            OptionVolumeLine {
                anchors.left: parent.left
                anchors.right: parent.right
                optionsSet: root.controller ? root.controller.soundOptions : null
                name: "masterVolume"
                text: qsTrId("optionsmenu_sound_master_volume")
            }
        }
        Item { Layout.fillHeight: true }
    }
}
