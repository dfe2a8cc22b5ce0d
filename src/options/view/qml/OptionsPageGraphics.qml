import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The renderer for the next start, antialiasing, the window and the frame rate.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.graphicsOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        RowLayout {
            Label {
                text: qsTrId("optionsmenu_engine")
                color: DravoStyle.textColor
                ToolTip.text: qsTrId("optionsmenu_engine_tooltip")
            }
            DravoComboBox {
                objectName: "options_rendererIndex"
                Layout.fillWidth: true
                model: root.optionsSet ? root.optionsSet.rendererListModel : []
                currentIndex: root.optionsSet ? root.optionsSet.rendererIndex : 0
                onActivated: root.optionsSet.rendererIndex = index
                ToolTip.visible: hovered
                ToolTip.text: root.optionsSet ? root.optionsSet.tooltipTextDisabledRenderers : ""
            }
        }
        OptionsAntialiasingLine {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
        }
        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "borderlessWindow", text: "optionsmenu_fullscreen" },
                { name: "scaleOnlyByEvenMultiples", text: "optionsmenu_game_window_scale_only_by_even_multiples" } ]
        }
        GroupBox {
            Layout.fillWidth: true

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                DravoMenuOptionCheckBox {
                    objectName: "options_vSync"
                    enabled: root.optionsSet !== null && !root.optionsSet.rendererLimitationsActive
                    text: qsTrId("optionsmenu_vsync")
                    helpText: (root.optionsSet && root.optionsSet.rendererLimitationsActive
                        ? qsTrId("optionsmenu_option_not_available_for_active_renderer") + " " : "") + qsTrId("optionsmenu_vsync_help")
                    checked: root.optionsSet ? root.optionsSet.vSync : false
                    onToggled: root.optionsSet.vSync = checked
                }
                DravoMenuOptionCheckBox {
                    objectName: "options_noFpsLimitEnabled"
                    enabled: root.optionsSet !== null && root.optionsSet.canChangeFpsLimitCheckbox
                    text: qsTrId("optionsmenu_disable_fps_limit")
                    helpText: qsTrId("optionsmenu_disable_fps_limit_help")
                    checked: root.optionsSet ? root.optionsSet.noFpsLimitEnabled : false
                    onToggled: root.optionsSet.noFpsLimitEnabled = checked
                }
                RowLayout {
                    enabled: root.optionsSet !== null && !root.optionsSet.noFpsLimitEnabled

                    Label {
                        Layout.preferredWidth: 200
                        textFormat: Text.PlainText
                        text: qsTrId("optionsmenu_framerate_limit") + " " + fpsLimit.value
                        color: DravoStyle.textColor
                        ToolTip.text: qsTrId("optionsmenu_framerate_limit_help")
                    }
                    Slider {
                        id: fpsLimit

                        objectName: "options_fpsLimit"
                        Layout.fillWidth: true
                        from: 10
                        to: 200
                        stepSize: 1
                        value: root.optionsSet ? root.optionsSet.fpsLimit : 60
                        onMoved: root.optionsSet.fpsLimit = Math.round(value)
                    }
                }
                Label {
                    objectName: "options_currentFrameRate"
                    textFormat: Text.PlainText
                    text: qsTrId("optionsmenu_fps_display").arg(root.controller ? root.controller.currentFrameRate : "-")
                    color: DravoStyle.textColor
                    ToolTip.text: qsTrId("optionsmenu_fps_display_help")
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
