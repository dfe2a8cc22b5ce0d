import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0

// The world map of the cyclopedia, centred on the player: the sub-area under
// the mouse pulses, and what lies under it names itself after a moment. The
// wheel zooms, with Shift it changes the floor; dragging moves the map.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: mapArea

    objectName: "cyclopediaMapDialog"

    onControllerChanged: if (controller) controller.setMinimapRendererQuickItem(map)

    Connections {
        target: root.controller
        function onCurrentTooltipChanged() { tooltip.close() }
        function onShowTooltip() { if (root.controller.currentTooltip !== "") tooltip.open() }
        function onRequestSetScaleFactor(ScaleFactor) { map.camera.scaleFactor = ScaleFactor }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    MinimapRenderer {
        id: map

        objectName: "cyclopediaMap"
        anchors.fill: parent
        clip: true
        showZones: true
        // The static pictures of the world show the surface; below it only
        // what the player has seen.
        tileType: camera.topLeftSubfieldCoordinate.z > 7 ? MinimapRenderer.LocalMinimap : MinimapRenderer.Satellite
        Component.onCompleted: camera.scaleFactor = 1 / 16
    }
    MouseArea {
        id: mapArea

        property point pressedAt
        property bool dragged: false

        objectName: "cyclopediaMapMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragged = false
            root.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (pressed && (dragged || Math.abs(mouse.x - pressedAt.x) > 3 || Math.abs(mouse.y - pressedAt.y) > 3)) {
                dragged = true
                // What lay at the top-left corner follows the mouse.
                map.camera.moveSubfieldCoordinateToPoint(map.camera.topLeftSubfieldCoordinate,
                    Qt.point(mouse.x - pressedAt.x, mouse.y - pressedAt.y))
                pressedAt = Qt.point(mouse.x, mouse.y)
            }
            root.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
        }
        onExited: root.controller.onMouseExited()
        onWheel: {
            map.camera.referencePoint = Qt.point(wheel.x, wheel.y)
            const factor = wheel.angleDelta.y > 0 ? 2 : 0.5
            map.camera.scaleFactor = Math.min(0.5, Math.max(1 / 64, map.camera.scaleFactor * factor))
            root.controller.hoverAtPixelCoordinate(wheel.x, wheel.y)
        }
    }
    Label {
        objectName: "cyclopediaMapPlayerArea"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 6
        visible: root.controller !== null && root.controller.currentPlayerArea !== 0
        color: "white"
        textFormat: Text.PlainText
        text: root.controller ? qsTrId("player_area_headline_text") + " " + root.controller.currentPlayerAreaName : ""
    }
    ToolTip {
        id: tooltip

        objectName: "cyclopediaMapTooltip"
        x: mapArea.mouseX + 12
        y: mapArea.mouseY + 12
        text: root.controller ? root.controller.currentTooltip : ""
    }
}
