import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Controls.impl 2.15

// A control's picture and text, laid out as the style's own label lays them
// out but with the text read as plain text: the style's label reads a text
// that looks like markup as markup, and a name from a server may hold tags.
Item {
    id: root

    property T.AbstractButton control
    property color color
    // Where picture and text stand within the room the control gives them.
    property int alignment: Qt.AlignCenter

    // The control is set after the label's own bindings are first read.
    readonly property bool showsIcon: control !== null && control.display !== AbstractButton.TextOnly
                                      && (control.icon.source.toString() !== "" || control.icon.name !== "")
    readonly property bool showsText: control !== null && control.display !== AbstractButton.IconOnly
                                      && control.text !== ""
    readonly property bool textUnderIcon: control !== null && control.display === AbstractButton.TextUnderIcon
    readonly property real iconWidth: showsIcon ? icon.width : 0
    readonly property real iconHeight: showsIcon ? icon.height : 0
    readonly property real textWidth: showsText ? label.width : 0
    readonly property real textHeight: showsText ? label.height : 0
    readonly property real gap: showsIcon && showsText ? control.spacing : 0
    readonly property real contentWidth: textUnderIcon ? Math.max(iconWidth, textWidth) : iconWidth + gap + textWidth
    readonly property real contentHeight: textUnderIcon ? iconHeight + gap + textHeight : Math.max(iconHeight, textHeight)
    readonly property real contentX: (alignment & Qt.AlignLeft) ? 0 : (width - contentWidth) / 2

    implicitWidth: textUnderIcon ? Math.max(iconWidth, showsText ? label.implicitWidth : 0)
                                 : iconWidth + gap + (showsText ? label.implicitWidth : 0)
    implicitHeight: textUnderIcon ? iconHeight + gap + (showsText ? label.implicitHeight : 0)
                                  : Math.max(iconHeight, showsText ? label.implicitHeight : 0)

    IconImage {
        id: icon

        visible: root.showsIcon
        x: root.textUnderIcon ? root.contentX + (root.contentWidth - width) / 2 : root.contentX
        y: root.textUnderIcon ? (root.height - root.contentHeight) / 2 : (root.height - height) / 2
        name: root.control ? root.control.icon.name : ""
        source: root.control ? root.control.icon.source : ""
        sourceSize: root.control ? Qt.size(root.control.icon.width, root.control.icon.height) : Qt.size(0, 0)
        color: root.control ? root.control.icon.color : "transparent"
        cache: root.control ? root.control.icon.cache : true
    }

    Text {
        id: label

        visible: root.showsText
        width: Math.min(implicitWidth, Math.max(0, root.textUnderIcon ? root.width : root.width - root.iconWidth - root.gap))
        x: root.textUnderIcon ? root.contentX + (root.contentWidth - width) / 2 : root.contentX + root.iconWidth + root.gap
        y: root.textUnderIcon ? (root.height - root.contentHeight) / 2 + root.iconHeight + root.gap : (root.height - height) / 2
        text: root.control ? root.control.text : ""
        textFormat: Text.PlainText
        font: root.control ? root.control.font : Qt.application.font
        color: root.color
        elide: Text.ElideRight
        horizontalAlignment: (root.alignment & Qt.AlignLeft) ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
