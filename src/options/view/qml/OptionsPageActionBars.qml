import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The action bars: which show, how their buttons are drawn, and which the
// player wants emptied when the options are applied.
DravoOptionsPage {
    id: root

    implicitHeight: pageContent.implicitHeight + 30
    optionsSet: controller ? controller.actionBarsOptions : null

    ColumnLayout {
        id: pageContent

        anchors.fill: parent
        anchors.bottomMargin: 30

        OptionsPageActionBarsShowHideSection {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
        }
        OptionCheckBoxLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
            lines: [ { name: "showHotkey", text: "optionsmenu_show_hotkey" },
                { name: "showAmount", text: "optionsmenu_show_amount" },
                { name: "showSpellParameters", text: "optionsmenu_show_spell_parameters" },
                { name: "showCooldown", text: "optionsmenu_show_coldown" },
                { name: "showCooldownNumber", text: "optionsmenu_show_cooldown_number" },
                { name: "allowTooltip", text: "optionsmenu_allow_tooltip" } ]
        }
        GroupBox {
            Layout.fillWidth: true
            ToolTip.text: qsTrId("optionsmenu_clear_actionbar_help")

            ColumnLayout {
                Repeater {
                    model: [ { side: "Bottom", text: qsTrId("bottom") }, { side: "Left", text: qsTrId("left") },
                        { side: "Right", text: qsTrId("right") } ]
                    delegate: RowLayout {
                        readonly property string side: modelData.side

                        Label {
                            Layout.preferredWidth: 150
                            text: qsTrId("optionsmenu_clear_action_bar").arg(modelData.text)
                            color: "white"
                        }
                        Repeater {
                            model: 3
                            delegate: DravoButton {
                                readonly property string request: "clear" + side + "ActionBar" + (index + 1)

                                objectName: "options_" + request
                                checkable: true
                                checked: root.optionsSet ? root.optionsSet[request] : false
                                text: qsTrId("optionsmenu_bar").arg(index + 1)
                                onClicked: {
                                    root.optionsSet["on" + request.charAt(0).toUpperCase() + request.slice(1) + "Clicked"]()
                                    checked = Qt.binding(function() { return root.optionsSet ? root.optionsSet[request] : false })
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
