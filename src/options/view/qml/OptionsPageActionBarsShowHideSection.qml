import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Which action bars show: per side the whole side and its three bars. The
// captions form the first column, as wide as the widest, and the boxes the
// columns after it, so that no caption runs into a box.
GroupBox {
    id: root

    property QtObject optionsSet
    readonly property var sides: [ { side: "Bottom", text: qsTrId("bottom") }, { side: "Left", text: qsTrId("left") },
        { side: "Right", text: qsTrId("right") } ]

    ToolTip.text: qsTrId("optionsmenu_show_action_bar_help")

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        rows: root.sides.length
        flow: GridLayout.TopToBottom
        columnSpacing: DravoStyle.marginRelated

        Repeater {
            model: root.sides
            delegate: Label {
                objectName: "options_show" + modelData.side + "ActionBarsCaption"
                Layout.minimumWidth: implicitWidth
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTrId("optionsmenu_show_action_bar").arg(modelData.text)
                color: DravoStyle.textColor
            }
        }
        // Column by column: the "all" boxes, then those of bar 1, 2 and 3.
        Repeater {
            model: 4 * root.sides.length
            delegate: DravoServerStateCheckBox {
                readonly property int bar: Math.floor(index / root.sides.length)
                readonly property string option: "show" + root.sides[index % root.sides.length].side
                                                 + (bar === 0 ? "ActionBars" : "ActionBar" + bar)

                objectName: "options_" + option
                // As compact as the option lines, so that four fit beside the caption.
                padding: 0
                indicator.width: 18
                indicator.height: 18
                text: bar === 0 ? qsTrId("all") : qsTrId("optionsmenu_bar").arg(bar)
                serverChecked: root.optionsSet ? root.optionsSet[option] : false
                onChangeRequested: root.optionsSet[option] = checked
            }
        }
    }
}
