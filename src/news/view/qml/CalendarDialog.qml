import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The event calendar: a month of day cells with the events' bars, the
// seasonal events' icon and the days' tooltips, pageable from this month to
// the eleventh month after it.
DravoDialog {
    id: root

    property QtObject controller
    readonly property date today: controller ? controller.todayDateServer : new Date()
    readonly property var locale: Qt.locale("en_GB")

    objectName: "calendarDialog"
    width: 780
    // Where the window is lower, the month's grid gives up height first.
    layoutHeight: 560 + captionBarHeight + 2 * contentMargin
    minimumContentHeight: navigation.implicitHeight + calendar.Layout.minimumHeight + explanation.implicitHeight
                          + closeButton.implicitHeight + 3 * content.spacing
    caption: qsTrId("calendar_caption")
    onCancelPressedFunction: function() { root.controller.closeButtonClicked() }
    onReturnPressedFunction: function() { }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        DravoCalendarNavigationBar {
            id: navigation

            Layout.fillWidth: true
            calendar: calendar

            Label {
                objectName: "calendarServerTime"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.controller ? root.controller.currentTimeServer : ""
            }
        }

        Controls1.Calendar {
            id: calendar

            objectName: "calendarGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 300
            Layout.preferredHeight: 426
            locale: root.locale
            minimumDate: root.controller ? root.controller.minimumDate : root.today
            maximumDate: root.controller ? root.controller.maximumDate : root.today
            selectedDate: root.today
            navigationBarVisible: false
            frameVisible: false
            dayOfWeekFormat: Locale.LongFormat
            // Paging to another month selects its first day; the month the
            // calendar opens on keeps today selected.
            onVisibleMonthChanged: Qt.callLater(function() {
                if (calendar.selectedDate.getMonth() !== calendar.visibleMonth
                        || calendar.selectedDate.getFullYear() !== calendar.visibleYear)
                    calendar.selectedDate = new Date(calendar.visibleYear, calendar.visibleMonth, 1)
            })

            style: CalendarStyle {
                gridVisible: false
                dayOfWeekDelegate: DravoCalendarDayCaption {
                    objectName: "calendarWeekday" + styleData.dayOfWeek
                    caption: root.locale.dayName(styleData.dayOfWeek, Locale.LongFormat)
                    showSeparator: styleData.dayOfWeek !== Locale.Sunday
                }
                dayDelegate: DravoCalendarDay {
                    dayKey: Qt.formatDate(styleData.date, "yyyy-MM-dd")
                    isToday: styleData.today
                    isSelected: styleData.selected
                    isValid: styleData.valid
                    inShownMonth: styleData.visibleMonth
                    dayOfMonth: styleData.date.getDate()
                    events: root.controller ? (root.controller.eventsMap[dayKey] || []) : []
                    tooltip: root.controller ? root.controller.getTooltipForDay(dayKey) : ""
                    seasonalTooltip: root.controller ? root.controller.getSeasonalTooltipForDay(dayKey) : ""
                    showSeparator: styleData.date.getDay() !== Locale.Sunday
                }
            }
        }

        Label {
            id: explanation

            Layout.fillWidth: true
            color: DravoStyle.textColor
            wrapMode: Text.WordWrap
            text: qsTrId("calendar_serversave_explanation")
        }

        Button {
            id: closeButton

            objectName: "calendarCloseButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: root.controller.closeButtonClicked()
        }
    }
}
