import QtQuick 2.15
import "qrc:/qmlcomponents"

// A sidebar widget whose content comes with its own feature: the frame with
// its title, so it can be placed, resized and stored already.
DravoSidebarWidget {
    id: root

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.standInColor
    }
}
