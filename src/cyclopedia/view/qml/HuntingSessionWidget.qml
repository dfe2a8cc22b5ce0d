import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hunting session at a glance. Monster and item names come from the
// server and are shown as plain text.
DravoSidebarWidget {
    id: root

    hasContextMenuButton: true
    contextMenuButtonTooltip: qsTrId("huntinganalyser_options_tooltip")
    onContextMenuButtonClicked: if (widgetController) widgetController.requestConfigurationContextMenu()

    readonly property QtObject c: widgetController

    function first(text) {
        return text !== undefined && text !== null ? text.split("\u009c")[0] : qsTrId("dummy_unknown")
    }

    title: qsTrId("huntinganalyser_caption")
    iconSource: "/images/skin/classic/icon-huntingsessionanalyser-widget.png"
    // The session's length and its experience whole; the rest scrolls.
    minContentHeight: 2 * 3 + heightOfFirstRows(column, 3)
    initialContentHeight: column.height + 6

    Flickable {
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: scrollBar }

        MouseArea {
            width: parent.width
            height: column.implicitHeight
            acceptedButtons: Qt.RightButton
            onClicked: if (root.c) root.c.requestConfigurationContextMenu()
        }

        ColumnLayout {
            id: column

            width: parent.width - scrollBar.room
            spacing: 1

            GridLayout {
                objectName: "valueGrid"
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 1

                Repeater {
                    model: [
                        { label: "huntinganalyser_sessionlength", value: "sessionLengthString", base: false },
                        { label: "huntinganalyser_base_xpgain", value: "baseAccumulatedXpString", base: true },
                        { label: "huntinganalyser_xpgain", value: "accumulatedXpString", base: false },
                        { label: "huntinganalyser_base_xp_per_hour", value: "baseXpPerHourString", base: true },
                        { label: "huntinganalyser_xp_per_hour", value: "xpPerHourString", base: false },
                        { label: "huntinganalyser_gain", value: "gainString", base: false },
                        { label: "huntinganalyser_waste", value: "wasteString", base: false },
                        { label: "huntinganalyser_gain_waste_sum", value: "gainWasteSumString", base: false },
                        { label: "damage", value: "damageString", base: false },
                        { label: "huntinganalyser_dph", value: "damagePerHourString", base: false },
                        { label: "healing", value: "healingString", base: false },
                        { label: "huntinganalyser_hph", value: "healingPerHourString", base: false }
                    ]
                    delegate: Text {
                        readonly property bool shown: !modelData.base || (root.c && root.c.showBaseXp)
                        Layout.row: index
                        Layout.column: 0
                        visible: shown
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.label) + ":"
                        color: DravoStyle.secondaryTextColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                    }
                }
                Repeater {
                    model: [
                        { value: "sessionLengthString", base: false },
                        { value: "baseAccumulatedXpString", base: true },
                        { value: "accumulatedXpString", base: false },
                        { value: "baseXpPerHourString", base: true },
                        { value: "xpPerHourString", base: false },
                        { value: "gainString", base: false },
                        { value: "wasteString", base: false },
                        { value: "gainWasteSumString", base: false },
                        { value: "damageString", base: false },
                        { value: "damagePerHourString", base: false },
                        { value: "healingString", base: false },
                        { value: "healingPerHourString", base: false }
                    ]
                    delegate: Text {
                        objectName: modelData.value
                        Layout.row: index
                        Layout.column: 1
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        visible: !modelData.base || (root.c && root.c.showBaseXp)
                        textFormat: Text.PlainText
                        color: modelData.value === "gainWasteSumString" && root.c
                               ? (root.c.gainWasteSum >= 0 ? DravoStyle.positiveColor : DravoStyle.lossTextColor) : DravoStyle.textColor
                        font.pixelSize: DravoStyle.fontSizeCompact
                        text: root.c ? root.first(root.c[modelData.value]) : qsTrId("dummy_unknown")
                    }
                }
            }
            Text { text: qsTrId("huntinganalyser_killed_monsters") + ":"; color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
            // A kill redraws its own line: the rows follow the model's changes.
            Repeater {
                id: killedMonsters

                objectName: "killedMonsters"
                model: root.c ? root.c.killedMonstersModel : null
                delegate: Text { text: model.line; textFormat: Text.PlainText; color: DravoStyle.textColor; font.pixelSize: DravoStyle.fontSizeCompact }
            }
            Text {
                objectName: "killedMonstersNone"
                visible: killedMonsters.count === 0
                text: qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_kills"))
                textFormat: Text.PlainText
                color: DravoStyle.textColor
                font.pixelSize: DravoStyle.fontSizeCompact
            }
            Text { text: qsTrId("huntinganalyser_looted_items") + ":"; color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
            Repeater {
                objectName: "lootedItems"
                model: root.c && root.c.lootedItems.length > 0
                       ? root.c.lootedItems : [qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_loot"))]
                delegate: Text { text: modelData; textFormat: Text.PlainText; color: DravoStyle.textColor; font.pixelSize: DravoStyle.fontSizeCompact }
            }
        }
    }

    Lenshelp {
        objectName: "huntingSessionLenshelp"
        anchors.fill: parent
        caption: qsTrId("huntinganalyser_lenshelp_caption")
        content: qsTrId("huntinganalyser_lenshelp")
    }
}
