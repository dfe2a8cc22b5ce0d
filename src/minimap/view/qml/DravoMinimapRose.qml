import QtQuick 2.15
import QtQuick.Controls 2.15

// The compass rose beside the minimap: a click on an edge scrolls that way,
// a click in the middle centres the map on the player. The picture shows
// the direction under the mouse.
Item {
    id: root

    property string tooltip
    readonly property string direction: area.containsMouse ? directionAt(area.mouseX, area.mouseY) : "idle"

    signal mouseButtonClicked(int offsetX, int offsetY)

    // The mouse position over the rose, from 0 to 1 on each axis.
    function normalised(x, y) {
        return Qt.point(x / Math.max(1, width - 1), y / Math.max(1, height - 1))
    }

    function offsetsAt(x, y) {
        const p = normalised(x, y)
        if (Math.sqrt(Math.pow(2 * p.x - 1, 2) + Math.pow(2 * p.y - 1, 2)) < 0.33)
            return Qt.point(0, 0)
        return Qt.point(p.x >= 0.66 ? 1 : (p.x <= 0.33 ? -1 : 0), p.y >= 0.66 ? 1 : (p.y <= 0.33 ? -1 : 0))
    }

    function directionAt(x, y) {
        const o = offsetsAt(x, y)
        const names = [["nw", "n", "ne"], ["w", "idle", "e"], ["sw", "s", "se"]]
        return names[o.y + 1][o.x + 1]
    }

    Image {
        anchors.fill: parent
        source: "/images/automap-rose-" + root.direction + ".png"
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onClicked: {
            const o = root.offsetsAt(mouse.x, mouse.y)
            root.mouseButtonClicked(o.x, o.y)
        }
    }

    ToolTip.visible: area.containsMouse && root.tooltip !== ""
    ToolTip.delay: 1000
    ToolTip.text: root.tooltip
}
