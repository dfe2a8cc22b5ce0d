import QtQuick 2.15
import QtQuick.Controls 2.15

// The interface's check box; its text is plain text.
CheckBox {
    id: root

    contentItem: DravoCheckLabel {
        control: root
    }
}
