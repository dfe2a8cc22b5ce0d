import QtQuick 2.15
import QtQuick.Controls 2.15

// A text area the player writes into, framed as a text field is, so that
// the player sees where to write; its text is plain text.
TextArea {
    id: root

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    background: Rectangle {
        color: root.palette.base
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? root.palette.highlight : root.palette.mid
    }
}
