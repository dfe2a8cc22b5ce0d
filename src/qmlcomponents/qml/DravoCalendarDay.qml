import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One day of a calendar: its number, the seasonal events' icon with their
// tooltip, and a bar per event as long as they fit, each bar carrying the
// whole day's tooltip. Titles are shown as plain text; the tooltips are the
// controller's rich text, shown by the client's own tooltip, whose QML is one
// of the client's resources. The start screen uses the cell without a day
// number.
Rectangle {
    id: root

    property string dayKey
    property bool isToday: false
    property bool isSelected: false
    property bool isValid: true
    property bool inShownMonth: true
    // 0 shows no number.
    property int dayOfMonth: 0
    property var events: []
    property string tooltip
    property string seasonalTooltip
    property bool showSeparator: false
    // Outside the calendar the seasonal icon gets a little room around it.
    property bool usedInCalendar: true
    // Kept apart from the items' own visibility, which also follows the row's.
    readonly property bool showsNumber: dayOfMonth > 0
    readonly property bool showsSeasonalIcon: seasonalTooltip !== ""
    readonly property bool showsTopRow: showsNumber || showsSeasonalIcon
    readonly property int entryHeight: 14
    readonly property int spacing: 2
    readonly property int topMargin: 2
    readonly property int fittingBars: Math.max(0, Math.floor((height + spacing - topMargin
                                                               - (showsTopRow ? topRow.height + spacing : 0))
                                                              / (entryHeight + spacing)))

    objectName: "calendarDay" + dayKey
    color: isSelected ? DravoStyle.calendarSelectedDayColor : isToday ? DravoStyle.calendarTodayColor : inShownMonth ? DravoStyle.calendarDayColor : DravoStyle.calendarOtherMonthDayColor

    Rectangle {
        objectName: "calendarDaySeparator"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: DravoStyle.calendarDayLineColor
        visible: root.showSeparator
    }

    Row {
        id: topRow

        x: 2
        y: root.topMargin
        spacing: DravoStyle.marginRelated
        padding: root.usedInCalendar ? 0 : 2
        visible: root.showsTopRow

        Text {
            objectName: "calendarDayNumber"
            visible: root.showsNumber
            textFormat: Text.PlainText
            text: root.dayOfMonth
            // The styles "CalendarDateCurrent", "CalendarDateInvalid" and "Dialog".
            color: root.isToday ? DravoStyle.attentionColor : !root.isValid ? DravoStyle.calendarInvalidDateColor : DravoStyle.textColor
        }
        Image {
            objectName: "seasonalIcon"
            visible: root.showsSeasonalIcon
            source: root.showsSeasonalIcon ? "/images/news/icon-seasonalevent.png" : ""
            width: 12
            height: 12

            Tooltip {
                objectName: "seasonalTooltipArea"
                anchors.fill: parent
                text: root.seasonalTooltip
                useRichText: true
            }
        }
    }

    Column {
        y: root.showsTopRow ? topRow.y + topRow.height + root.spacing : root.topMargin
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
                    objectName: "eventBarText"
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: DravoStyle.fontSizeCompact
                    // The styles "Dialog" and "Caption".
                    color: root.inShownMonth ? DravoStyle.textColor : DravoStyle.calendarOtherMonthTextColor
                    text: (modelData.startsOrEndsThatDay ? "*" : "") + modelData.title
                }
                Tooltip {
                    objectName: "eventBarTooltipArea"
                    anchors.fill: parent
                    text: root.tooltip
                    useRichText: true
                }
            }
        }
    }
}
