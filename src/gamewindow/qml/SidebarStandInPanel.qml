import QtQuick 2.15
import "qrc:/qmlcomponents"

// A fixed panel whose content comes with its own feature: its frame and title.
DravoSidebarPanel {
    id: root

    property string title

    implicitHeight: 60

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.title
        color: DravoStyle.panelTextColor
        font.pixelSize: DravoStyle.fontSizeNormal
    }
}
