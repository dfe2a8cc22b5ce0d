import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One imbuement slot of a worn item: the imbuement's icon with its remaining
// time on top, coloured by how much is left; an empty slot shows its frame.
Item {
    id: root

    property int iconID: 0
    property string name
    property string remainingTime
    property int visualization: DravoEnums.AlmostNew
    readonly property bool used: iconID > 0
    // The long form of the time when it fits, else the short one.
    readonly property string shownTime: {
        const forms = remainingTime.split("\u009c")
        return timeMetrics.advanceWidth <= width - 2 || forms.length < 2 ? forms[0] : forms[forms.length - 1]
    }

    implicitWidth: 34
    implicitHeight: 34

    TextMetrics {
        id: timeMetrics
        font.pixelSize: DravoStyle.fontSizeSmall
        text: root.remainingTime.split("\u009c")[0]
    }
    Image {
        anchors.fill: parent
        source: root.used ? "/images/1pixel-down-frame.png" : "/images/1pixel-up-frame.png"
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        visible: root.used
        source: root.used ? "image://imbuement-icons/" + root.iconID : ""
    }
    Text {
        objectName: "imbuementRemainingTime"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.used
        textFormat: Text.PlainText
        text: root.shownTime
        font.pixelSize: DravoStyle.fontSizeSmall
        style: Text.Outline
        color: root.visualization === DravoEnums.AlmostGone ? DravoStyle.imbuementAlmostGoneColor
             : root.visualization === DravoEnums.Used ? DravoStyle.imbuementUsedColor : DravoStyle.imbuementFreshColor
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.text: root.used ? "%1\n\n%2 %3".arg(root.name).arg(qsTrId("imbuing_time_remaining")).arg(root.shownTime)
                            : qsTrId("imbuement_tracker_empty_slot")
}
