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
        anchors.bottomMargin: root.resetRoom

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

            // Captions in the first column, as wide as the widest; the
            // buttons of bar 1, 2 and 3 in the columns after it.
            GridLayout {
                id: clearSection

                readonly property var sides: [ { side: "Bottom", text: qsTrId("bottom") },
                    { side: "Left", text: qsTrId("left") }, { side: "Right", text: qsTrId("right") } ]

                anchors.left: parent.left
                anchors.right: parent.right
                rows: sides.length
                flow: GridLayout.TopToBottom
                columnSpacing: DravoStyle.marginUnrelated

                Repeater {
                    model: clearSection.sides
                    delegate: Label {
                        objectName: "options_clear" + modelData.side + "ActionBarCaption"
                        Layout.minimumWidth: implicitWidth
                        textFormat: Text.PlainText
                        text: qsTrId("optionsmenu_clear_action_bar").arg(modelData.text)
                        color: DravoStyle.textColor
                    }
                }
                Repeater {
                    model: 3 * clearSection.sides.length
                    delegate: DravoButton {
                        readonly property string request: "clear" + clearSection.sides[index % clearSection.sides.length].side
                                                          + "ActionBar" + (Math.floor(index / clearSection.sides.length) + 1)

                        objectName: "options_" + request
                        Layout.fillWidth: true
                        checkable: true
                        checked: root.optionsSet ? root.optionsSet[request] : false
                        text: qsTrId("optionsmenu_bar").arg(Math.floor(index / clearSection.sides.length) + 1)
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
