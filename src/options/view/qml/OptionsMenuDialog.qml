import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The options: the categories on the left, the chosen one's page on the
// right, the short or the full menu, and OK, Apply and Cancel.
DravoDialog {
    id: root

    objectName: "optionsDialog"

    property QtObject controller

    readonly property var basicMenu: [
        [ { category: OptionsMenuDialogController.Basic, text: qsTrId("optionsmenu_basic_options"), icon: "/images/icon-options.png" } ],
        [ { category: OptionsMenuDialogController.DefaultHotkeys, text: qsTrId("optionsmenu_default_hotkeys_basic_name"), icon: "/images/icon-controls.png" } ],
        [ { category: OptionsMenuDialogController.ButtonBar, text: qsTrId("optionsmenu_button_bar"), icon: "/images/icon-interface.png" } ],
        [ { category: OptionsMenuDialogController.Help, text: qsTrId("optionsmenu_help"), icon: "/images/icon-help.png" } ]
    ]
    readonly property var advancedMenu: [
        [ { category: OptionsMenuDialogController.Controls, text: qsTrId("optionsmenu_controls"), icon: "/images/icon-controls.png" },
          { category: OptionsMenuDialogController.DefaultHotkeys, text: qsTrId("optionsmenu_default_hotkeys") },
          { category: OptionsMenuDialogController.ActionButtonsHotkeys, text: qsTrId("optionsmenu_action_buttons_hotkeys") },
          { category: OptionsMenuDialogController.CustomHotkeys, text: qsTrId("optionsmenu_individual_hotkeys") } ],
        [ { category: OptionsMenuDialogController.Interface, text: qsTrId("optionsmenu_interface"), icon: "/images/icon-interface.png" },
          { category: OptionsMenuDialogController.HUD, text: qsTrId("optionsmenu_hud") },
          { category: OptionsMenuDialogController.Console, text: qsTrId("optionsmenu_console") },
          { category: OptionsMenuDialogController.GameWindow, text: qsTrId("optionsmenu_game_window") },
          { category: OptionsMenuDialogController.ActionBars, text: qsTrId("optionsmenu_action_bars") },
          { category: OptionsMenuDialogController.ButtonBar, text: qsTrId("optionsmenu_button_bar") } ],
        [ { category: OptionsMenuDialogController.Graphics, text: qsTrId("optionsmenu_graphics"), icon: "/images/icon-graphics.png" },
          { category: OptionsMenuDialogController.Effects, text: qsTrId("optionsmenu_effects") } ],
        [ { category: OptionsMenuDialogController.Sound, text: qsTrId("optionsmenu_sound"), icon: "/images/icon-sound.png" },
          { category: OptionsMenuDialogController.BattleSounds, text: qsTrId("optionsmenu_battle_sounds") },
          { category: OptionsMenuDialogController.UISounds, text: qsTrId("optionsmenu_ui_sounds") } ],
        [ { category: OptionsMenuDialogController.Misc, text: qsTrId("optionsmenu_misc"), icon: "/images/icon-misc.png" },
          { category: OptionsMenuDialogController.Gameplay, text: qsTrId("optionsmenu_gameplay") },
          { category: OptionsMenuDialogController.Screenshots, text: qsTrId("optionsmenu_screenshots") },
          { category: OptionsMenuDialogController.Help, text: qsTrId("optionsmenu_help") } ]
    ]
    readonly property var pageFiles: [
        "", "OptionsPageBasic.qml", "OptionsPageControls.qml", "OptionsPageHotkeys.qml", "OptionsPageHotkeys.qml",
        "OptionsPageHotkeys.qml", "OptionsPageInterface.qml", "OptionsPageHud.qml", "OptionsPageConsole.qml",
        "OptionsPageGameWindow.qml", "OptionsPageActionBars.qml", "OptionsPageGraphics.qml",
        "OptionsPageEffects.qml", "OptionsPageMisc.qml", "OptionsPageGameplay.qml", "OptionsPageHelp.qml",
        "OptionsPageScreenshots.qml", "OptionsPageButtonBar.qml", "OptionsPageSound.qml",
        "OptionsPageBattleSounds.qml", "OptionsPageUISounds.qml"
    ]

    width: 685
    // No taller than the map: a page taller than its area scrolls.
    height: boundedHeight(content.implicitHeight + captionBarHeight + 2 * contentMargin)
    caption: qsTrId("options")
    onReturnPressedFunction: function() { }
    onCancelPressedFunction: function() { root.controller.cancelButtonClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        RowLayout {
            Layout.fillHeight: true
            spacing: DravoStyle.marginUnrelated

            ColumnLayout {
                Layout.preferredWidth: 115
                Layout.alignment: Qt.AlignTop
                spacing: DravoStyle.marginRelated

                Repeater {
                    model: root.controller && root.controller.showAdvancedOptions ? root.advancedMenu : root.basicMenu
                    delegate: MenuWithSubMenu {
                        Layout.fillWidth: true
                        entries: modelData
                        activeCategory: root.controller ? root.controller.dialogCategory : 0
                        onCategoryClicked: root.controller.setDialogCategory(category)
                    }
                }
                Item { Layout.fillHeight: true }
            }
            // A page taller than its area scrolls by its bar and the wheel only:
            // dragging the area would take the presses of the pages' sliders.
            Flickable {
                id: pageArea

                readonly property bool scrolls: contentHeight > height

                objectName: "optionsPageScroller"
                implicitWidth: page.implicitWidth
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 442
                clip: true
                interactive: false
                contentWidth: width
                contentHeight: page.height
                ScrollBar.vertical: ScrollBar {
                    id: pageScrollBar

                    objectName: "optionsPageScrollBar"
                    policy: pageArea.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    onWheel: {
                        const step = wheel.angleDelta.y / 120 * 40
                        pageArea.contentY = Math.max(0, Math.min(pageArea.contentHeight - pageArea.height,
                                                                 pageArea.contentY - step))
                    }
                }
                Loader {
                    id: page

                    objectName: "optionsPageArea"
                    width: pageArea.width - (pageArea.scrolls ? pageScrollBar.width + 4 : 0)
                    height: Math.max(pageArea.height, item ? item.implicitHeight : 0)
                    source: root.controller ? root.pageFiles[root.controller.dialogCategory] : ""
                    onLoaded: {
                        item.controller = root.controller
                        pageArea.contentY = 0
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: DravoStyle.separatorColor
        }
        RowLayout {
            DravoServerStateCheckBox {
                objectName: "optionsShowAdvancedOptions"
                text: qsTrId("optionsmenu_show_advanced_options")
                serverChecked: root.controller && root.controller.showAdvancedOptions
                onChangeRequested: root.controller.setShowAdvancedOptions(checked)
            }
            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "optionsOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: root.controller.okButtonClicked()
            }
            DravoButton {
                objectName: "optionsApplyButton"
                text: qsTrId("apply")
                onClicked: root.controller.applyButtonClicked()
            }
            DravoButton {
                objectName: "optionsCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.cancelButtonClicked()
            }
        }
    }
}
