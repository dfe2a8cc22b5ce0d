import QtQuick 2.15
import "qrc:/qmlcomponents"

// A caption cell over calendar days: a weekday's name, or the start screen's
// caption of the current events.
Rectangle {
    id: root

    property string caption: qsTrId("calendar_current_events_caption")
    property bool showSeparator: false

    implicitHeight: 22
    color: DravoStyle.calendarCaptionColor

    Text {
        objectName: "calendarDayCaptionText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 4)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: DravoStyle.textColor
        text: root.caption
    }
    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: DravoStyle.calendarCaptionLineColor
        visible: root.showSeparator
    }
}
