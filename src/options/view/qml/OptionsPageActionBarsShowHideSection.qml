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

    // A bar shows while its own option and its side's "all" option are both set; the "all" option
    // is the side's switch, which the toggle hotkey flips and which keeps the choice of bars. Each
    // box shows what the game shows, so "all" is ticked only while all three bars of its side show.
    function barShown(side, bar) {
        return !!optionsSet && optionsSet["show" + side + "ActionBars"] && optionsSet["show" + side + "ActionBar" + bar]
    }
    function allShown(side) {
        return barShown(side, 1) && barShown(side, 2) && barShown(side, 3)
    }
    function showAll(side, shown) {
        if (shown)
            optionsSet["show" + side + "ActionBars"] = true
        for (var bar = 1; bar <= 3; ++bar)
            optionsSet["show" + side + "ActionBar" + bar] = shown
    }
    function showBar(side, bar, shown) {
        // On a hidden side no bar shows ticked: ticking one shows that bar alone.
        if (shown && !optionsSet["show" + side + "ActionBars"]) {
            for (var other = 1; other <= 3; ++other)
                optionsSet["show" + side + "ActionBar" + other] = other === bar
            optionsSet["show" + side + "ActionBars"] = true
            return
        }
        optionsSet["show" + side + "ActionBar" + bar] = shown
    }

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
                readonly property string side: root.sides[index % root.sides.length].side
                readonly property string option: "show" + side + (bar === 0 ? "ActionBars" : "ActionBar" + bar)

                objectName: "options_" + option
                // As compact as the option lines, so that four fit beside the caption.
                padding: 0
                indicator.width: 18
                indicator.height: 18
                text: bar === 0 ? qsTrId("all") : qsTrId("optionsmenu_bar").arg(bar)
                serverChecked: bar === 0 ? root.allShown(side) : root.barShown(side, bar)
                onChangeRequested: {
                    if (bar === 0)
                        root.showAll(side, checked)
                    else
                        root.showBar(side, bar, checked)
                }
            }
        }
    }
}
