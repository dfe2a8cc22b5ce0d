import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Which action bars show: per side the whole side and its three bars.
GroupBox {
    id: root

    property QtObject optionsSet

    ToolTip.text: qsTrId("optionsmenu_show_action_bar_help")

    ColumnLayout {
        Repeater {
            model: [ { side: "Bottom", text: qsTrId("bottom") }, { side: "Left", text: qsTrId("left") },
                { side: "Right", text: qsTrId("right") } ]
            delegate: RowLayout {
                readonly property string side: modelData.side

                Label {
                    Layout.preferredWidth: 150
                    text: qsTrId("optionsmenu_show_action_bar").arg(modelData.text)
                    color: "white"
                }
                Repeater {
                    model: [ "show" + side + "ActionBars", "show" + side + "ActionBar1", "show" + side + "ActionBar2",
                        "show" + side + "ActionBar3" ]
                    delegate: CheckBox {
                        objectName: "options_" + modelData
                        text: index === 0 ? qsTrId("all") : qsTrId("optionsmenu_bar").arg(index)
                        checked: root.optionsSet ? root.optionsSet[modelData] : false
                        onToggled: {
                            root.optionsSet[modelData] = checked
                            checked = Qt.binding(function() { return root.optionsSet ? root.optionsSet[modelData] : false })
                        }
                    }
                }
            }
        }
    }
}
