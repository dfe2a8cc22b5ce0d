import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Hour and minute of a team's start; a change is handed to the manager a
// moment after the last turn of either box, so that scrolling through the
// hours does not filter at every step.
RowLayout {
    id: root

    property QtObject manager
    property int delay: 250

    spacing: DravoStyle.marginNarrow

    component Arrow: Canvas {
        property bool pointsUp

        anchors.centerIn: parent
        width: 7
        height: 4
        onPaint: {
            var painter = getContext("2d")
            var tip = pointsUp ? 0 : height
            painter.fillStyle = DravoStyle.listTextColor
            painter.beginPath()
            painter.moveTo(0, height - tip)
            painter.lineTo(width / 2, tip)
            painter.lineTo(width, height - tip)
            painter.fill()
        }
    }

    // Two digits and the arrows stacked beside them, as a clock's fields: the
    // wide boxes with an arrow at either end do not fit beside the date.
    component TimeBox: SpinBox {
        id: box

        implicitWidth: 46
        implicitHeight: 26
        editable: true
        leftPadding: 4
        rightPadding: 16
        topPadding: 0
        bottomPadding: 0
        textFromValue: function(value) { return (value < 10 ? "0" : "") + value }
        valueFromText: function(text) { return parseInt(text, 10) || 0 }

        background: Rectangle {
            color: box.palette.base
            border.color: box.activeFocus ? box.palette.highlight : DravoStyle.spinBoxFrameColor
        }
        up.indicator: Rectangle {
            x: box.width - width - 1
            y: 1
            width: 14
            height: box.height / 2 - 1
            color: box.up.pressed ? DravoStyle.spinButtonPressedColor : DravoStyle.spinButtonColor

            Arrow { pointsUp: true }
        }
        down.indicator: Rectangle {
            x: box.width - width - 1
            y: box.height / 2
            width: 14
            height: box.height / 2 - 1
            color: box.down.pressed ? DravoStyle.spinButtonPressedColor : DravoStyle.spinButtonColor

            Arrow { pointsUp: false }
        }
    }

    TimeBox {
        id: hour

        objectName: "teamStartHour"
        from: 0
        to: 23
        value: root.manager && root.manager.hour >= 0 ? root.manager.hour : 0
        onValueModified: commit.restart()
    }
    Label { text: ":"; color: DravoStyle.textColor }
    TimeBox {
        id: minute

        objectName: "teamStartMinute"
        from: 0
        to: 59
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
        Layout.leftMargin: 4
        textFormat: Text.PlainText
        text: root.manager ? root.manager.localDateString : ""
        color: DravoStyle.noteTextColor
    }
    // The same moment as the server counts it, for a player in another time zone.
    Label {
        objectName: "teamStartServerTime"
        Layout.leftMargin: 2
        text: "?"
        color: DravoStyle.helpMarkColor
        ToolTip.visible: serverTimeHover.containsMouse
        ToolTip.text: root.manager ? root.manager.serverTimeString : ""

        MouseArea {
            id: serverTimeHover

            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
