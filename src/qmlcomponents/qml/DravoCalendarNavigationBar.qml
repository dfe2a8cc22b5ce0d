import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The month navigation over a QtQuick Controls 1 calendar: back and forth by
// a month as far as the calendar's range allows, and the shown month's name
// and year. Whatever the bar is given as children stands at its right end.
// The name takes the width of the widest month of the calendar's years, so
// that the buttons stay where the pointer left them while it pages. A quick
// second click reaches a button as a double click, not as a click: it pages
// once more all the same.
RowLayout {
    id: root

    property var calendar
    // The buttons and the month are named after it, for the tests.
    property string namePrefix: "calendar"
    default property alias rightEnd: rightEndRow.data
    readonly property var locale: Qt.locale("en_GB")
    readonly property date firstOfShownMonth: new Date(calendar.visibleYear, calendar.visibleMonth, 1)
    readonly property real widestMonth: {
        var widest = 0
        for (var year of [calendar.minimumDate.getFullYear(), calendar.maximumDate.getFullYear()]) {
            for (var m = 0; m < 12; ++m)
                widest = Math.max(widest, monthMetrics.advanceWidth(locale.standaloneMonthName(m) + " " + year))
        }
        return Math.ceil(widest) + month.leftPadding + month.rightPadding
    }

    FontMetrics {
        id: monthMetrics

        font: month.font
    }

    Button {
        objectName: root.namePrefix + "PreviousMonth"
        text: "<"
        enabled: root.calendar.minimumDate < root.firstOfShownMonth
        onClicked: root.calendar.showPreviousMonth()
        onDoubleClicked: root.calendar.showPreviousMonth()
    }
    Label {
        id: month

        objectName: root.namePrefix + "Month"
        Layout.preferredWidth: root.widestMonth
        horizontalAlignment: Text.AlignHCenter
        color: DravoStyle.textColor
        textFormat: Text.PlainText
        text: root.locale.standaloneMonthName(root.calendar.visibleMonth) + " " + root.calendar.visibleYear
    }
    Button {
        objectName: root.namePrefix + "NextMonth"
        text: ">"
        enabled: root.firstOfShownMonth
                 < new Date(root.calendar.maximumDate.getFullYear(), root.calendar.maximumDate.getMonth(), 1)
        onClicked: root.calendar.showNextMonth()
        onDoubleClicked: root.calendar.showNextMonth()
    }
    Item {
        Layout.fillWidth: true
    }
    Row {
        id: rightEndRow
    }
}
