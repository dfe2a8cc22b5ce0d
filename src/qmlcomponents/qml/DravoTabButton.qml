import QtQuick 2.15
import QtQuick.Controls 2.15

// The interface's tab button; its text is plain text.
TabButton {
    id: root

    contentItem: DravoControlLabel {
        control: root
        color: root.checked ? root.palette.windowText : root.palette.brightText
    }
}
