import QtQuick 2.15
import QtQuick.Controls 2.15

// The interface's list entry; its text is plain text.
ItemDelegate {
    id: root

    contentItem: DravoControlLabel {
        control: root
        alignment: root.display === AbstractButton.IconOnly || root.display === AbstractButton.TextUnderIcon
                   ? Qt.AlignCenter : Qt.AlignLeft
        color: root.highlighted ? root.palette.highlightedText : root.palette.text
    }
}
