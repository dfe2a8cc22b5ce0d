import QtQuick 2.15
import "qrc:/qmlcomponents"

// One bar of the hit-point and mana panel: the fill is cut to the share of
// the maximum, empty for a maximum of 0 or less, full above it; the text
// shows the value as it is.
Item {
    id: root

    property int currentValue: 0
    property int maxValue: 0
    property color fillColor: DravoStyle.barDefaultFillColor
    readonly property real fraction: maxValue > 0 ? Math.min(1, Math.max(0, currentValue / maxValue)) : 0

    implicitHeight: 12

    Rectangle {
        id: border

        objectName: "barBorder"
        anchors.left: parent.left
        anchors.right: valueText.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        height: 10
        color: DravoStyle.barTroughColor
        border.color: DravoStyle.energyBarFrameColor
        border.width: 1

        Rectangle {
            objectName: "barFill"
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.round((parent.width - 2) * root.fraction)
            color: root.fillColor
        }
    }
    Text {
        id: valueText

        objectName: "barValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: root.currentValue
        color: DravoStyle.activeTextColor
        font.pixelSize: DravoStyle.fontSizeCompact
    }
}
