import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Hour and minute of a team's start; a change is handed to the manager a
// moment after the last turn of either box, so that scrolling through the
// hours does not filter at every step.
RowLayout {
    id: root

    property QtObject manager
    property int delay: 250

    spacing: 2

    SpinBox {
        id: hour

        objectName: "teamStartHour"
        from: 0
        to: 23
        editable: true
        value: root.manager && root.manager.hour >= 0 ? root.manager.hour : 0
        onValueModified: commit.restart()
    }
    Label { text: ":"; color: "white" }
    SpinBox {
        id: minute

        objectName: "teamStartMinute"
        from: 0
        to: 59
        editable: true
        value: root.manager && root.manager.minute >= 0 ? root.manager.minute : 0
        onValueModified: commit.restart()
    }
    Timer {
        id: commit

        interval: root.delay
        onTriggered: root.manager.setTime(hour.value, minute.value)
    }
    Label {
        objectName: "teamStartDate"
        text: root.manager ? root.manager.localDateString : ""
        color: "#a0a8b0"
        ToolTip.visible: dateHover.containsMouse
        ToolTip.text: root.manager ? root.manager.serverTimeString : ""

        MouseArea {
            id: dateHover

            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
