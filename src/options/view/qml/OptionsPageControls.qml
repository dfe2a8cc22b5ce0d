import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The mouse and keyboard controls.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.controlsOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom

        OptionsSchemeComboBoxes {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
        }
        GroupBox {
            Layout.fillWidth: true

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                DravoMenuOptionCheckBox {
                    objectName: "options_useDefaultKeyboardDelay"
                    text: qsTrId("optionsmenu_use_default_keyboarddelay").arg(root.optionsSet ? root.optionsSet.defaultKeyboardDelayMillis : 250)
                    helpText: qsTrId("optionsmenu_keyboarddelay_tooltip")
                    checked: root.optionsSet ? root.optionsSet.useDefaultKeyboardDelay : true
                    onToggled: root.optionsSet.useDefaultKeyboardDelay = checked
                }
                RowLayout {
                    Layout.leftMargin: 20
                    enabled: root.optionsSet !== null && !root.optionsSet.useDefaultKeyboardDelay

                    Label {
                        Layout.preferredWidth: 200
                        textFormat: Text.PlainText
                        text: qsTrId("optionsmenu_keyboarddelay") + " " + delay.value + " ms"
                        color: delay.value < 50 ? DravoStyle.warningColor : (delay.value < 250 ? DravoStyle.cautionTextColor : DravoStyle.textColor)
                    }
                    Slider {
                        id: delay

                        objectName: "options_keyboardDelayMillis"
                        Layout.fillWidth: true
                        from: 0
                        to: 1000
                        stepSize: 1
                        value: root.optionsSet ? root.optionsSet.keyboardDelayMillis : 250
                        onMoved: root.optionsSet.keyboardDelayMillis = Math.round(value)
                    }
                    Label {
                        visible: root.optionsSet !== null && !root.optionsSet.useDefaultKeyboardDelay && delay.value < 250
                        text: "?"
                        color: delay.value < 50 ? DravoStyle.warningColor : DravoStyle.cautionTextColor
                        ToolTip.visible: hoverArea.containsMouse
                        ToolTip.text: qsTrId(delay.value < 50 ? "optionsmenu_use_keyboarddelay_critical" : "optionsmenu_use_keyboarddelay_warning")

                        MouseArea {
                            id: hoverArea

                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                }
            }
        }
        RowLayout {
            Label {
                text: qsTrId("optionsmenu_keys_for_rotation_caption")
                color: DravoStyle.textColor
                ToolTip.text: qsTrId("optionsmenu_keys_for_rotation_tooltip")
            }
            Repeater {
                model: [ { name: "rotateWithCtrl", text: "optionsmenu_rotation_key_ctrl" },
                    { name: "rotateWithShift", text: "optionsmenu_rotation_key_shift" },
                    { name: "rotateWithAlt", text: "optionsmenu_rotation_key_alt" } ]
                delegate: DravoServerStateCheckBox {
                    objectName: "options_" + modelData.name
                    text: qsTrId(modelData.text)
                    serverChecked: root.optionsSet ? root.optionsSet[modelData.name] : false
                    onChangeRequested: root.optionsSet[modelData.name] = checked
                }
            }
        }
        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "ctrlToDragStacks", text: "optionsmenu_drag_and_drop_default_action_is_ask_for_amount" } ]
        }
        Item { Layout.fillHeight: true }
    }
}
