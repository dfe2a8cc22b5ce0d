import QtQuick 2.15
import "qrc:/qmlcomponents"

// The text of every tooltip, never wider nor taller than the room its window
// leaves it: a long text wraps at the width a reader's eye follows (or the
// tooltip's own), and one taller than the window ends on its last whole line
// with an elision mark below, as a tooltip cannot be scrolled.
Item {
    id: root

    property alias text: label.text
    // Plain unless the tooltip's owner says its text is the client's markup.
    property int textFormat: Text.PlainText
    property alias font: label.font
    property alias color: label.color
    // A width of the tooltip's own; 0 for the reading width.
    property real preferredWidth: 0
    // The room the window leaves the text.
    property real availableWidth: 0
    property real availableHeight: 0

    readonly property real maximumWidth: Math.max(0, Math.min(
        preferredWidth > 0 ? preferredWidth : DravoStyle.tooltipTextWidth, availableWidth))
    readonly property bool cut: label.implicitHeight > availableHeight
    // Whole lines of the text, as many as fit above the mark, at least one.
    readonly property real shownHeight: !cut ? label.implicitHeight
        : Math.max(1, Math.floor((availableHeight - mark.implicitHeight) / line.implicitHeight)) * line.implicitHeight

    implicitWidth: Math.min(label.implicitWidth, maximumWidth)
    implicitHeight: shownHeight + (cut ? mark.implicitHeight : 0)

    Item {
        id: shown

        width: root.width
        height: root.shownHeight
        clip: root.cut

        Text {
            id: label

            width: root.width
            wrapMode: Text.Wrap
            textFormat: root.textFormat
        }
    }
    // One line in the text's format and font: each of the text's lines is as
    // high, unless its markup says otherwise.
    Text {
        id: line

        visible: false
        text: "x"
        textFormat: label.textFormat
        font: label.font
    }
    Text {
        id: mark

        objectName: "tooltipElisionMark"
        anchors.top: shown.bottom
        visible: root.cut
        text: "\u2026"
        textFormat: Text.PlainText
        font: label.font
        color: label.color
    }
}
