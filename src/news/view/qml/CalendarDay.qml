import QtQuick 2.15
import QtQuick.Controls 2.15

// One day of the calendar: its number, the seasonal icon with its tooltip,
// and a bar per event as long as they fit. Titles are plain text made rich
// by the controller's tooltips only.
Rectangle {
    id: root

    property string dayKey
    property bool isToday: false
    property bool isSelected: false
    property bool inShownMonth: true
    property int dayOfMonth: 0
    property var events: []
    property string tooltip
    property string seasonalTooltip
    readonly property int entryHeight: 14
    readonly property int spacing: 2
    readonly property int fittingBars: Math.max(0, Math.floor((height + spacing - 2 - (topRow.height + spacing))
                                                              / (entryHeight + spacing)))

    objectName: "calendarDay" + dayKey
    color: isSelected ? "#3a5a80" : isToday ? "#4a6040" : inShownMonth ? "#1c2632" : "#10161e"
    border.color: "#2a3440"

    Row {
        id: topRow

        x: 2
        y: 2
        spacing: 4

        Text {
            text: root.dayOfMonth
            color: root.isToday ? "#f0c040" : root.inShownMonth ? "white" : "#808890"
        }
        Image {
            objectName: "seasonalIcon"
            visible: root.seasonalTooltip !== ""
            source: visible ? "/images/news/icon-seasonalevent.png" : ""
            width: 12
            height: 12

            ToolTip.visible: seasonalArea.containsMouse
            ToolTip.text: root.seasonalTooltip

            MouseArea {
                id: seasonalArea

                anchors.fill: parent
                hoverEnabled: true
            }
        }
    }

    Column {
        anchors.top: topRow.bottom
        anchors.topMargin: root.spacing
        x: 2
        width: root.width - 4
        spacing: root.spacing

        Repeater {
            model: root.events

            Rectangle {
                objectName: "eventBar"
                visible: index < root.fittingBars
                width: parent.width
                height: root.entryHeight
                color: root.inShownMonth ? modelData.primaryColor : modelData.secondaryColor

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: root.inShownMonth ? "white" : "#c0c8d0"
                    text: (modelData.startsOrEndsThatDay ? "*" : "") + modelData.title
                }
                ToolTip.visible: barArea.containsMouse && root.tooltip !== ""
                ToolTip.text: root.tooltip

                MouseArea {
                    id: barArea

                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
        }
    }
}
