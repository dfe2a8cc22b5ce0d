import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A date picker of calendar day cells under a month navigation bar, for a
// dialog that asks for a day within a range.
ColumnLayout {
    id: root

    property alias selectedDate: calendar.selectedDate
    property alias minimumDate: calendar.minimumDate
    property alias maximumDate: calendar.maximumDate
    property string namePrefix: "datePicker"
    readonly property var locale: Qt.locale("en_GB")

    signal dateClicked(date chosenDate)

    spacing: DravoStyle.marginRelated

    DravoCalendarNavigationBar {
        Layout.fillWidth: true
        calendar: calendar
        namePrefix: root.namePrefix
    }
    Controls1.Calendar {
        id: calendar

        objectName: root.namePrefix + "Grid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        locale: root.locale
        navigationBarVisible: false
        frameVisible: false
        dayOfWeekFormat: Locale.ShortFormat
        onClicked: root.dateClicked(date)

        style: CalendarStyle {
            gridVisible: false
            dayOfWeekDelegate: DravoCalendarDayCaption {
                caption: root.locale.dayName(styleData.dayOfWeek, Locale.ShortFormat)
                showSeparator: styleData.dayOfWeek !== Locale.Sunday
            }
            dayDelegate: DravoCalendarDay {
                objectName: root.namePrefix + "Day" + dayKey
                dayKey: Qt.formatDate(styleData.date, "yyyy-MM-dd")
                isToday: styleData.today
                isSelected: styleData.selected
                isValid: styleData.valid
                inShownMonth: styleData.visibleMonth
                dayOfMonth: styleData.date.getDate()
                showSeparator: styleData.date.getDay() !== Locale.Sunday
            }
        }
    }
}
