import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The minimap panel: the map around the player with the crosshair and the
// markers, the compass rose over the time of day, the zoom and map buttons
// and the floor slider. Every intent goes to the panel's controller; without
// one the panel only shows itself.
DravoSidebarPanel {
    id: root

    implicitHeight: 120

    Rectangle {
        id: viewport

        x: 2
        y: 2
        width: 108
        height: 111
        color: DravoStyle.mapBackgroundColor
        border.color: DravoStyle.panelFrameColor

        Minimap {
            id: minimap
            objectName: "minimap"

            property int crosshairX: 0
            property int crosshairY: 0
            property bool crosshairVisible: false
            property bool crosshairIsDark: false

            anchors.fill: parent
            anchors.margins: 1
            clip: true

            // Under the markers, so that a marker's hover wins; presses pass
            // through the markers to here.
            MouseArea {
                id: mouseArea
                objectName: "minimapMouseArea"

                property point pressPoint
                property point previousPoint
                property bool dragging: false

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true

                onPressed: {
                    pressPoint = Qt.point(mouse.x, mouse.y)
                    previousPoint = pressPoint
                    dragging = false
                }
                onPositionChanged: {
                    if (!root.panelController)
                        return
                    root.panelController.onMinimapMouseMoved(mouse.x, mouse.y)
                    if (!dragging && (mouse.buttons & Qt.LeftButton)
                            && Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y)
                               >= Qt.styleHints.startDragDistance)
                        dragging = true
                    if (dragging)
                        root.panelController.onMinimapDragged(previousPoint.x - mouse.x, previousPoint.y - mouse.y)
                    previousPoint = Qt.point(mouse.x, mouse.y)
                }
                onReleased: {
                    const wasDragging = dragging
                    dragging = false
                    if (!root.panelController || wasDragging)
                        return
                    const hovered = markerOverlay.infoOfCurrentlyHoveredMinimapMarker
                    if (hovered)
                        root.panelController.onMinimapMarkerClick(hovered, mouse.button, mouse.modifiers)
                    else
                        root.panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
                onWheel: {
                    if (!root.panelController)
                        return
                    if (wheel.angleDelta.y > 0)
                        root.panelController.onZoomInButtonClicked()
                    else if (wheel.angleDelta.y < 0)
                        root.panelController.onZoomOutButtonClicked()
                }
            }

            Image {
                objectName: "minimapCrosshair"
                visible: minimap.crosshairVisible
                source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png"
                                                : "/images/automap-crosshair-light.png"
                x: minimap.crosshairX - Math.floor(width / 2)
                y: minimap.crosshairY - Math.floor(height / 2)
            }

            Item {
                id: markerOverlay
                objectName: "minimapMarkerOverlay"

                property QtObject infoOfCurrentlyHoveredMinimapMarker: null
                property bool highlightsVisible: false

                anchors.fill: parent

                Timer {
                    interval: 500
                    repeat: true
                    running: true
                    onTriggered: markerOverlay.highlightsVisible = !markerOverlay.highlightsVisible
                }
            }
        }
    }

    // The time of day slides behind the rose: the strip starts at noon and
    // the rose has a 6-pixel border.
    Item {
        id: timedisplay
        objectName: "timedisplay"

        x: rose.x
        y: rose.y
        width: rose.width
        height: rose.height
        clip: true

        Row {
            x: -((timeStrip.width * (((root.panelController ? root.panelController.timeOfDayNormalized : 0) + 0.5) % 1))
                 + 6)

            Image {
                id: timeStrip
                source: "/images/timedisplay-scroll.png"
            }
            Image {
                source: "/images/timedisplay-scroll.png"
            }
        }
    }

    DravoMinimapRose {
        id: rose
        objectName: "minimapRose"

        x: 114
        y: 2
        width: 54
        height: 54
        tooltip: qsTrId("minimap_scroll_tooltip")
        onMouseButtonClicked: if (root.panelController) root.panelController.onMinimapRoseButtonClicked(offsetX, offsetY)
    }

    Column {
        x: 114
        y: 60
        spacing: DravoStyle.marginNarrow

        DravoMinimapButton {
            objectName: "minimapZoomOutButton"
            label: "-"
            tooltip: qsTrId("minimap_zoom_out_tooltip")
            onClicked: if (root.panelController) root.panelController.onZoomOutButtonClicked()
        }
        DravoMinimapButton {
            objectName: "minimapZoomInButton"
            label: "+"
            tooltip: qsTrId("minimap_zoom_in_tooltip")
            onClicked: if (root.panelController) root.panelController.onZoomInButtonClicked()
        }
        DravoMinimapButton {
            objectName: "minimapCyclopediaMapButton"
            label: "M"
            tooltip: qsTrId("minimap_cyclopedia_map_tooltip")
            onClicked: if (root.panelController) root.panelController.onCyclopediaMapButtonClicked()
        }
    }

    DravoMapLayersSlider {
        objectName: "minimapLayersSlider"

        x: 142
        y: 60
        currentLayer: root.panelController ? root.panelController.currentLayer : 7
        tooltip: qsTrId("minimap_change_layer_tooltip")
        onMoveUp: if (root.panelController) root.panelController.onMoveUpButtonClicked()
        onMoveDown: if (root.panelController) root.panelController.onMoveDownButtonClicked()
        onLayerSelected: if (root.panelController) root.panelController.currentLayer = layer
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("minimap_lenshelp_caption")
        content: qsTrId("minimap_lenshelp")
    }
}
