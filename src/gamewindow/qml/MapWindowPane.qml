import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.veltrak.qmlcomponents 1.0

// The map pane: the framed map window, as large as the pane's height allows
// at the map's aspect, with the world, its light and the overlays above it.
// The controller (set from C++) does everything the mouse asks for; the pane
// only reports where and how it was used.
Item {
    id: root

    property QtObject mapWindowController: null

    readonly property int mapWindowWidthInFields: 15
    readonly property int mapWindowHeightInFields: 11
    readonly property int mapWindowPixelPerField: 32
    readonly property int mapWindowUnscaledWidth: mapWindowWidthInFields * mapWindowPixelPerField
    readonly property int mapWindowUnscaledHeight: mapWindowHeightInFields * mapWindowPixelPerField
    readonly property int mapWindowMargins: 4
    readonly property int frameBorder: 1
    readonly property int margin: mapWindowMargins + frameBorder
    readonly property int dragThreshold: 4

    readonly property real mapWindowScaleFactor: mapWindow.height / mapWindowUnscaledHeight
    readonly property int unusedWidth: width - frame.width - 2 * margin
    readonly property int minimumHeight: mapWindowUnscaledHeight / 2 + 2 * margin
    readonly property int minimumWidth: mapWindowUnscaledWidth / 2 + 2 * margin

    readonly property bool useLightMap: mapWindowController !== null && mapWindowController.useLightMap
    readonly property bool showNumericalEffects: mapWindowController === null
                                                 || mapWindowController.showNumericalEffects
    readonly property int antialiasingMode: mapWindowController !== null ? mapWindowController.antialiasingMode : 0

    // The tallest pane whose map still fits the pane's width; with even
    // multiples only, also cut down to a whole multiple of the map's height.
    function maximumHeight(desiredHeight) {
        let mapHeight = Math.floor((width - 2 * margin) * mapWindowHeightInFields / mapWindowWidthInFields)
        if (mapWindowController !== null && mapWindowController.mapWindowScaleOnlyByEvenMultiples) {
            mapHeight = Math.min(mapHeight, desiredHeight - 2 * margin)
            mapHeight = Math.floor(mapHeight / mapWindowUnscaledHeight) * mapWindowUnscaledHeight
        }
        return Math.max(mapHeight, mapWindowUnscaledHeight / 2) + 2 * margin
    }

    // A height close to a whole multiple of the map snaps to it.
    function constrainedHeight(desiredHeight) {
        let height = desiredHeight
        const multiple = (desiredHeight - 2 * margin) / mapWindowUnscaledHeight
        const nearest = Math.round(multiple)
        if (nearest >= 1 && Math.abs(multiple - nearest) <= 0.05)
            height = nearest * mapWindowUnscaledHeight + 2 * margin
        return Math.min(Math.max(height, minimumHeight), maximumHeight(desiredHeight))
    }

    clip: true

    Rectangle {
        id: frame

        objectName: "mapWindowFrame"
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.margins: root.mapWindowMargins
        width: Math.ceil((root.height - 2 * root.margin) * root.mapWindowWidthInFields
                         / root.mapWindowHeightInFields) + 2 * root.frameBorder
        color: "transparent"
        border.width: root.frameBorder
        border.color: DravoStyle.mapFrameColor

        Rectangle {
            id: mapWindow

            signal mapWindowClicked(int MouseX, int MouseY, int MouseButton, int KeyboardModifiers)
            signal mapWindowStartDrag(int MouseX, int MouseY, QtObject Source)
            signal mapWindowDragDropped(int MouseX, int MouseY)
            signal mapWindowTargetSelected(int MouseX, int MouseY)

            objectName: "mapWindow"
            anchors.fill: frame
            anchors.margins: root.frameBorder
            color: DravoStyle.mapBackgroundColor
            clip: true

            // The world at one pixel per sub-field; scaled below when the
            // map window is larger or smaller than that.
            Item {
                id: worldMapContainer

                width: root.mapWindowUnscaledWidth
                height: root.mapWindowUnscaledHeight

                Item {
                    id: lightMapContainer

                    anchors.fill: worldMapContainer
                    visible: false

                    LightMap {
                        objectName: "lightmap"
                        scale: root.mapWindowPixelPerField
                    }
                }
                WorldMap {
                    id: worldMap

                    objectName: "worldmap"
                    anchors.fill: worldMapContainer
                    // The blend reads the world through this layer, drawn at
                    // the scaling's texture multiple and read unfiltered. Its
                    // own copy would hold one pixel per sub-field and be read
                    // smoothed, so that the larger texture of retro mode
                    // would spread every sprite's edge over its neighbour.
                    layer.enabled: root.useLightMap
                    layer.smooth: false
                    layer.textureSize: Qt.size(root.mapWindowUnscaledWidth * scaledWorldMap.textureMultiple,
                                               root.mapWindowUnscaledHeight * scaledWorldMap.textureMultiple)
                }
                // Shader effects exist only where the light map is used, never
                // under the software scene graph, and only once the pane is
                // shown: the start screen has it hidden.
                Loader {
                    objectName: "lightMapBlendLoader"
                    anchors.fill: worldMapContainer
                    active: root.useLightMap && root.visible
                    source: "LightMapBlend.qml"
                    onLoaded: {
                        item.source = worldMap
                        item.foregroundSource = lightMapContainer
                    }
                }
            }

            ShaderEffectSource {
                id: scaledWorldMap

                property bool smoothScaling: false
                property int textureMultiple: 1

                objectName: "scaledWorldMap"
                anchors.fill: mapWindow
                sourceItem: worldMapContainer
                hideSource: visible
                visible: root.mapWindowScaleFactor !== 1
                smooth: smoothScaling
                textureSize: Qt.size(root.mapWindowUnscaledWidth * textureMultiple,
                                     root.mapWindowUnscaledHeight * textureMultiple)
            }

            // Antialiasing smooths every scaled map; retro mode first renders
            // at the next whole multiple so that the pixels stay crisp.
            Timer {
                id: scalingDecision

                interval: 0
                onTriggered: {
                    const scale = root.mapWindowScaleFactor
                    scaledWorldMap.smoothScaling = root.antialiasingMode !== 0
                    scaledWorldMap.textureMultiple = root.antialiasingMode === 2 && scale > 1 ? Math.ceil(scale) : 1
                }
            }
            Connections {
                target: root

                function onWidthChanged() {
                    scalingDecision.restart()
                }
                function onHeightChanged() {
                    scalingDecision.restart()
                }
                function onAntialiasingModeChanged() {
                    scalingDecision.restart()
                }
            }

            Item {
                objectName: "worldmapCreatureHUDOverlay"
                anchors.fill: mapWindow
            }
            SpeechBubbleOvelay {
                objectName: "speechBubbleOvelay"
                anchors.fill: mapWindow
                // A creature's name (CreatureHUD.qml), its margin and the
                // health and mana bars of the own character, the most bars
                // a display shows. Measured once the map shows: its font is
                // made for the measure, and the start screen, which hides the
                // map, has no use for it.
                creatureHudHeight: root.visible ? Math.ceil(creatureHudNameMetrics.height) + 1 + 9 : 0
            }
            FontMetrics {
                id: creatureHudNameMetrics

                font.pixelSize: 11
                font.bold: true
            }
            NumericalEffectOverlay {
                objectName: "numericalEffectOverlay"
                anchors.fill: mapWindow
                visible: root.showNumericalEffects
                clip: true
            }

            MouseArea {
                id: mouseArea

                property point pressPoint
                property bool dragStarted: false
                property bool bothButtonsHeld: false

                objectName: "mapWindowMouseArea"
                anchors.fill: mapWindow
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true

                onEntered: {
                    if (root.mapWindowController)
                        root.mapWindowController.onMapWindowEntered()
                }
                onExited: {
                    if (root.mapWindowController)
                        root.mapWindowController.onMapWindowExited()
                }
                onPressed: {
                    if (mouse.buttons === mouse.button) {
                        pressPoint = Qt.point(mouse.x, mouse.y)
                        dragStarted = false
                        bothButtonsHeld = false
                    }
                    if ((mouse.buttons & (Qt.LeftButton | Qt.RightButton)) === (Qt.LeftButton | Qt.RightButton))
                        bothButtonsHeld = true
                }
                onPositionChanged: {
                    if (dragStarted || mouse.buttons !== Qt.LeftButton || bothButtonsHeld)
                        return
                    const dx = mouse.x - pressPoint.x
                    const dy = mouse.y - pressPoint.y
                    if (Math.sqrt(dx * dx + dy * dy) >= root.dragThreshold) {
                        dragStarted = true
                        mapWindow.mapWindowStartDrag(pressPoint.x, pressPoint.y, mouseArea)
                    }
                }
                onReleased: {
                    if (mouse.buttons !== 0 || dragStarted)
                        return
                    if (bothButtonsHeld)
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, Qt.MiddleButton, Qt.NoModifier)
                    else
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
            }

            DropArea {
                objectName: "mapWindowDropArea"
                anchors.fill: mapWindow
                keys: ["application/x-move-dravo-object"]
                onDropped: {
                    if (root.mapWindowController === null)
                        return
                    drop.accept()
                    mapWindow.mapWindowDragDropped(drop.x, drop.y)
                }
            }

            // Where a running target selection may pick on the map; the
            // selection's filter finds it under the click.
            DravoTargetSelection {
                objectName: "mapWindowTargetSelection"
                anchors.fill: mapWindow
                onTargetSelected: mapWindow.mapWindowTargetSelected(MouseX, MouseY)
            }

            Item {
                objectName: "tutorialMarkerOverlay"
                anchors.fill: mapWindow
            }
        }
    }
}
