import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The auction's end: a day between the earliest and the latest end, and a
// quarter of an hour on it. A chosen time outside the allowed span becomes
// its nearest allowed end.
RowLayout {
    id: root

    // Seconds since the epoch.
    property int auctionEnd: 0
    property int earliestEnd: 0
    property int latestEnd: 0
    property int selectedEnd: 0

    // Set while calendar and boxes follow an end, so that this is no choice.
    property bool showingEnd: false

    spacing: 12

    onAuctionEndChanged: showEnd(auctionEnd)
    Component.onCompleted: showEnd(auctionEnd)

    function showEnd(seconds) {
        clamping.stop()
        root.showingEnd = true
        const end = new Date(seconds * 1000)
        calendar.selectedDate = end
        hourBox.currentIndex = end.getHours()
        minuteBox.currentIndex = Math.floor(end.getMinutes() / 15)
        root.selectedEnd = seconds
        root.showingEnd = false
    }

    function chosenEnd() {
        const day = calendar.selectedDate
        return Math.floor(new Date(day.getFullYear(), day.getMonth(), day.getDate(), hourBox.currentIndex,
                                   minuteBox.currentIndex * 15, 0).getTime() / 1000)
    }

    function choiceChanged() {
        if (!root.showingEnd && root.chosenEnd() !== root.selectedEnd)
            clamping.restart()
    }

    // After the calendar and both boxes have taken the player's change.
    Timer {
        id: clamping

        interval: 0
        onTriggered: root.showEnd(Math.min(Math.max(root.chosenEnd(), root.earliestEnd), root.latestEnd))
    }

    Controls1.Calendar {
        id: calendar

        objectName: "characterTradeEndCalendar"
        Layout.preferredWidth: 250
        Layout.fillHeight: true
        minimumDate: new Date(root.earliestEnd * 1000)
        maximumDate: new Date(root.latestEnd * 1000)
        onSelectedDateChanged: root.choiceChanged()
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: DravoStyle.marginUnrelated

        Label {
            objectName: "characterTradeEndSpan"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("charactertrade_change_auction_end_time").arg(TextHelper.formatDateTime(root.earliestEnd))
                  .arg(TextHelper.formatDateTime(root.latestEnd))
            color: DravoStyle.textColor
        }
        RowLayout {
            Label {
                text: qsTrId("charactertrade_end_time")
                color: DravoStyle.textColor
            }
            DravoComboBox {
                id: hourBox

                objectName: "characterTradeEndHour"
                Layout.preferredWidth: 50
                model: Array.from({ length: 24 }, (value, hour) => (hour < 10 ? "0" : "") + hour)
                onCurrentIndexChanged: root.choiceChanged()
            }
            Label {
                text: ":"
                color: DravoStyle.textColor
            }
            ComboBox {
                id: minuteBox

                objectName: "characterTradeEndMinute"
                Layout.preferredWidth: 50
                model: ["00", "15", "30", "45"]
                onCurrentIndexChanged: root.choiceChanged()
            }
        }
    }
}
