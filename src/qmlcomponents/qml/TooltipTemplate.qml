import QtQuick 2.15
import "qrc:/qmlcomponents"

// The look of every text tooltip; the Tooltip item fills its three properties.
Rectangle {
    id: root

    property string text
    property int tooltipMaxWidth: 0
    property bool useRichText: false

    readonly property int padding: 4
    // The window's width: a text without a width of its own wraps there, so
    // that a server's long text is no line across and beyond the screen.
    readonly property real clientWidth: parent ? parent.width : 0

    objectName: "textTooltip"
    width: label.width + 2 * padding
    height: label.height + 2 * padding
    color: "#e6202020"
    border.color: "#808080"
    radius: 2

    Text {
        id: label

        x: root.padding
        y: root.padding
        width: Math.min(implicitWidth,
                        root.tooltipMaxWidth > 0 ? root.tooltipMaxWidth : Math.max(0, root.clientWidth - 2 * root.padding))
        text: root.text
        textFormat: root.useRichText ? Text.RichText : Text.PlainText
        wrapMode: Text.Wrap
        color: DravoStyle.captionTextColor
        font.pixelSize: DravoStyle.fontSizeNormal
    }
}
