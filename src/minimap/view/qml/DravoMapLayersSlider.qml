import QtQuick 2.15
import "qrc:/qmlcomponents"
import QtQuick.Controls 2.15

// The floors 0 to 15 as rows of 4 pixels, the shown one marked. A click
// above the ground row moves one floor up, below it one floor down; dragging
// picks the row under the mouse; the wheel moves one floor per turn.
Rectangle {
    id: root

    readonly property int groundLayer: 7
    readonly property int rowHeight: 4
    property int currentLayer: groundLayer
    property string tooltip

    signal moveUp
    signal moveDown
    signal layerSelected(int layer)

    width: 18
    height: 16 * rowHeight + 2
    color: DravoStyle.floorSliderColor
    border.color: DravoStyle.panelFrameColor

    function layerAt(y) {
        return Math.max(0, Math.min(15, Math.floor((y - 1) / rowHeight)))
    }

    Rectangle {
        x: 1
        y: 1 + root.groundLayer * root.rowHeight
        width: root.width - 2
        height: root.rowHeight
        color: DravoStyle.groundFloorColor
    }

    Rectangle {
        objectName: "currentLayerMark"

        x: 1
        y: 1 + root.currentLayer * root.rowHeight
        width: root.width - 2
        height: root.rowHeight
        color: DravoStyle.currentFloorColor
    }

    MouseArea {
        id: area

        property bool dragged: false

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: dragged = false
        onPositionChanged: {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            dragged = true
            const layer = root.layerAt(mouse.y)
            if (layer !== root.currentLayer)
                root.layerSelected(layer)
        }
        onClicked: {
            if (dragged)
                return
            const layer = root.layerAt(mouse.y)
            if (layer < root.groundLayer)
                root.moveUp()
            else if (layer > root.groundLayer)
                root.moveDown()
        }
        onWheel: {
            if (wheel.angleDelta.y > 0)
                root.moveUp()
            else if (wheel.angleDelta.y < 0)
                root.moveDown()
        }
    }

    ToolTip.visible: area.containsMouse && root.tooltip !== ""
    ToolTip.delay: 1000
    ToolTip.text: root.tooltip
}
