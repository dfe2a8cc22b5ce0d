import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One row of the skills widget: a value row, a heading, a line, a space or
// the store button.
Item {
    id: root

    property QtObject entry: null
    readonly property int separatorType: entry ? entry.separatorType : SkillsWidgetEntryData.NONE
    readonly property bool valueRow: separatorType === SkillsWidgetEntryData.NONE

    signal tooltipWanted
    signal storeClicked

    function valueColor(colorType) {
        switch (colorType) {
        case SkillsWidgetEntryData.MODIFIER_POSITIVE: return DravoStyle.positiveColor
        case SkillsWidgetEntryData.MODIFIER_NEGATIVE: return DravoStyle.negativeColor
        case SkillsWidgetEntryData.MODIFIER_ZERO: return DravoStyle.neutralColor
        default: return DravoStyle.secondaryTextColor
        }
    }

    visible: entry !== null && entry.entryVisible
    height: {
        if (!visible)
            return 0
        switch (separatorType) {
        case SkillsWidgetEntryData.SEPARATOR: return 10
        case SkillsWidgetEntryData.BIGGER_SPACE: return 8
        case SkillsWidgetEntryData.XP_BOOST_BUTTON: return entry.showButton ? 16 : 10
        case SkillsWidgetEntryData.CAPTION: return 14
        // The skill's icon beside the bar is taller than the bar: below the
        // caption's line, not over its letters.
        default: return !entry.progressBarVisible ? 14 : icon.visible ? Math.ceil(caption.implicitHeight) + icon.height : 19
        }
    }

    Text {
        id: caption

        objectName: "caption"
        visible: root.valueRow || root.separatorType === SkillsWidgetEntryData.CAPTION
        anchors.left: root.left
        anchors.right: value.left
        textFormat: Text.PlainText
        text: root.entry ? root.entry.caption.split("\u009c")[0] : ""
        color: DravoStyle.secondaryTextColor
        elide: Text.ElideRight
        font.pixelSize: DravoStyle.fontSizeNormal

        SequentialAnimation on color {
            running: root.entry !== null && root.entry.changeHighlight
            loops: 5
            ColorAnimation { from: DravoStyle.textColor; to: DravoStyle.secondaryTextColor; duration: 1500 }
        }
    }

    Text {
        id: value

        objectName: "value"
        visible: root.valueRow
        anchors.right: root.right
        textFormat: Text.PlainText
        text: root.entry ? root.entry.valueString : ""
        color: root.valueColor(root.entry ? root.entry.valueStringColor : 0)
        font.pixelSize: DravoStyle.fontSizeNormal
    }

    Image {
        id: icon

        visible: root.valueRow && root.entry.progressBarVisible && root.entry.iconSource !== ""
        anchors.left: root.left
        anchors.bottom: root.bottom
        width: visible ? 9 : 0
        height: 9
        source: visible ? root.entry.iconSource : ""
    }

    Rectangle {
        objectName: "progressBar"
        visible: root.valueRow && root.entry.progressBarVisible
        anchors.left: icon.right
        anchors.leftMargin: icon.visible ? 2 : 0
        anchors.right: root.right
        anchors.bottom: root.bottom
        height: 4
        color: "transparent"
        border.color: DravoStyle.skillBarFrameColor

        Rectangle {
            objectName: "progressFill"
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.round((parent.width - 2) * Math.max(0, Math.min(1, root.entry ? root.entry.progressBarValue : 0)))
            color: root.entry ? root.entry.progressBarColor : "transparent"
        }
    }

    Rectangle {
        visible: root.separatorType === SkillsWidgetEntryData.SEPARATOR
                 || root.separatorType === SkillsWidgetEntryData.XP_BOOST_BUTTON
        anchors.verticalCenter: root.verticalCenter
        width: root.width
        height: 1
        color: DravoStyle.innerFrameColor
    }

    Button {
        objectName: "storeXpBoostButton"
        visible: root.separatorType === SkillsWidgetEntryData.XP_BOOST_BUTTON && root.entry.showButton
        anchors.centerIn: root
        height: 16
        ToolTip.text: qsTrId("store_xp_boost_tooltip")
        ToolTip.visible: hovered
        onClicked: root.storeClicked()
    }

    MouseArea {
        id: hover

        anchors.fill: root
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: root.tooltipWanted()
    }

    ToolTip.text: entry ? entry.tooltip : ""
    ToolTip.visible: hover.containsMouse && ToolTip.text !== ""
}
