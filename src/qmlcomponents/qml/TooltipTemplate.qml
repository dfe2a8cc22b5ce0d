import QtQuick 2.15
import "qrc:/qmlcomponents"

// The look of every text tooltip; the Tooltip item fills its three properties.
Rectangle {
    id: root

    property string text
    property int tooltipMaxWidth: 0
    property bool useRichText: false

    readonly property int padding: 4
    // The window, which the tooltip lies in with a margin all round.
    readonly property real clientWidth: parent ? parent.width : 0
    readonly property real clientHeight: parent ? parent.height : 0

    objectName: "textTooltip"
    width: label.width + 2 * padding
    height: label.height + 2 * padding
    color: DravoStyle.tooltipColor
    border.color: DravoStyle.tooltipFrameColor
    radius: 2

    TooltipText {
        id: label

        x: root.padding
        y: root.padding
        width: implicitWidth
        height: implicitHeight
        preferredWidth: root.tooltipMaxWidth
        availableWidth: root.clientWidth - 2 * (root.padding + DravoStyle.marginUnrelated)
        availableHeight: root.clientHeight - 2 * (root.padding + DravoStyle.marginUnrelated)
        text: root.text
        textFormat: root.useRichText ? Text.RichText : Text.PlainText
        color: DravoStyle.captionTextColor
        font.pixelSize: DravoStyle.fontSizeNormal
    }
}
