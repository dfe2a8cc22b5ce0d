import QtQuick 2.15
import QtQuick.Controls 2.15

// The interface's radio button; its text is plain text.
RadioButton {
    id: root

    contentItem: DravoCheckLabel {
        control: root
    }
}
