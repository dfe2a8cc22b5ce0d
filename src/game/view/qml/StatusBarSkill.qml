import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One skill of the status bar: value, icon and a slim bar with quarter marks.
Item {
    id: root

    property QtObject entry: null
    property bool showValue: true
    property bool useAdditionalValue: false
    property bool showStoreButton: false

    signal storeClicked

    implicitHeight: 14

    Text {
        id: value

        objectName: "skillValue"
        visible: root.showValue
        anchors.left: root.left
        width: visible ? 30 : 0
        textFormat: Text.PlainText
        text: root.entry ? (root.useAdditionalValue ? root.entry.additionalValueString : root.entry.valueString) : ""
        color: {
            switch (root.entry ? root.entry.valueStringColor : 0) {
            case SkillsWidgetEntryData.MODIFIER_POSITIVE: return DravoStyle.positiveColor
            case SkillsWidgetEntryData.MODIFIER_NEGATIVE: return DravoStyle.negativeColor
            case SkillsWidgetEntryData.MODIFIER_ZERO: return DravoStyle.neutralColor
            default: return DravoStyle.secondaryTextColor
            }
        }
        font.pixelSize: DravoStyle.fontSizeCompact
    }

    Image {
        id: icon

        anchors.left: value.right
        anchors.verticalCenter: root.verticalCenter
        width: 11
        height: 11
        source: root.entry ? root.entry.iconSource : ""
        ToolTip.text: root.entry ? root.entry.iconTooltip : ""
    }

    Rectangle {
        id: bar

        objectName: "skillBar"
        anchors.left: icon.right
        anchors.leftMargin: 2
        anchors.right: storeButton.left
        anchors.verticalCenter: root.verticalCenter
        height: 5
        color: DravoStyle.insetBackgroundColor

        Rectangle {
            objectName: "skillBarFill"
            height: parent.height
            width: Math.round(parent.width * Math.max(0, Math.min(1, root.entry ? root.entry.progressBarValue : 0)))
            color: root.entry ? root.entry.progressBarColor : "transparent"
        }

        Repeater {
            model: 3
            Rectangle {
                x: Math.round(bar.width * (index + 1) / 4)
                width: 1
                height: bar.height
                color: DravoStyle.separatorColor
            }
        }

        MouseArea {
            id: barHover

            anchors.fill: parent
            hoverEnabled: true
        }

        ToolTip.text: root.entry ? root.entry.tooltip : ""
        ToolTip.visible: barHover.containsMouse && ToolTip.text !== ""
    }

    Button {
        id: storeButton

        objectName: "storeXpBoostButton"
        visible: root.showStoreButton
        anchors.right: root.right
        width: visible ? 14 : 0
        height: 14
        ToolTip.text: qsTrId("store_xp_boost_tooltip")
        ToolTip.visible: hovered
        onClicked: root.storeClicked()
    }
}
