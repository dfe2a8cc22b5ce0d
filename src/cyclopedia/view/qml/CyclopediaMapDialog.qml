import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The world map of the cyclopedia, centred on the player: the sub-area under
// the mouse pulses, and what lies under it names itself after a moment. The
// wheel zooms, with Shift it changes the floor; dragging moves the map. A
// click runs what the player's mouse bindings give it, which selects an area
// for the panel on the left.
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
        color: DravoStyle.mapBackgroundColor
    }
    // A panel of the left column whose caption opens and closes it.
    component Panel: Column {
        id: panel

        property string caption
        property bool expanded: true
        default property alias content: body.data
        signal toggled(bool expanded)

        width: parent.width
        spacing: DravoStyle.marginNarrow
        DravoButton {
            objectName: panel.objectName + "Caption"
            width: parent.width
            text: (panel.expanded ? "- " : "+ ") + panel.caption
            onClicked: panel.toggled(!panel.expanded)
        }
        Column {
            id: body

            width: parent.width
            spacing: DravoStyle.marginNarrow
            visible: panel.expanded
        }
    }

    component CreatureGrid: Column {
        property QtObject controller
        property string caption
        property var creatures: []

        width: parent.width
        visible: creatures.length > 0
        Label { textFormat: Text.PlainText; text: caption; color: DravoStyle.textColor }
        Grid {
            columns: 4
            Repeater {
                model: creatures
                DravoButton {
                    width: 34
                    height: 34
                    enabled: !modelData.isUnknown
                    text: modelData.raceName.substring(0, 2)
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.raceName
                    onClicked: controller.onCreatureClicked(modelData.raceID)
                }
            }
        }
    }

    component Occurrences: Column {
        property QtObject controller
        property QtObject occurrences

        width: parent.width
        CreatureGrid {
            controller: parent.controller
            caption: qsTrId("cyclopedia_map_creature_occurrence_common")
            creatures: occurrences ? occurrences.commonCreatures : []
        }
        CreatureGrid {
            controller: parent.controller
            caption: qsTrId("cyclopedia_map_creature_occurrence_rare")
            creatures: occurrences ? occurrences.rareCreatures : []
        }
        CreatureGrid {
            controller: parent.controller
            caption: qsTrId("cyclopedia_map_creature_occurrence_dynamic")
            creatures: occurrences ? occurrences.dynamicCreatures : []
        }
    }

    Flickable {
        id: informationColumn

        objectName: "cyclopediaMapInformation"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 170
        contentHeight: panels.height
        clip: true
        // With every panel open they are taller than a low window's map.
        ScrollBar.vertical: DravoScrollBar { id: informationBar }

        Column {
            id: panels

            width: informationColumn.width - informationBar.room
            spacing: DravoStyle.marginRelated

            Panel {
                objectName: "cyclopediaMapDisplayPanel"
                caption: qsTrId("cyclopedia_map_information_panel_display_caption")
                expanded: root.controller ? root.controller.showMapMarkerPanel : true
                onToggled: if (root.controller) root.controller.showMapMarkerPanel = expanded
                CheckBox {
                    text: qsTrId("cyclopedia_map_npc_marker")
                    checked: map.showNPCMarkers
                    onToggled: map.showNPCMarkers = checked
                }
                CheckBox {
                    text: qsTrId("cyclopedia_map_passage_marker")
                    checked: map.showPassages
                    onToggled: map.showPassages = checked
                }
                CheckBox {
                    objectName: "cyclopediaMapShowHouses"
                    text: qsTrId("cyclopedia_map_house_marker")
                    checked: map.showHouses
                    onToggled: map.showHouses = checked
                }
                // The player's own marks, by symbol: each symbol shown or not.
                Grid {
                    id: markerFilters

                    readonly property int count: 20

                    function allShown() {
                        const filter = []
                        for (let symbol = 0; symbol < count; ++symbol)
                            filter.push(true)
                        return filter
                    }

                    // Two rows of ten, as the mark dialog offers them.
                    readonly property real cell: Math.floor((width - (columns - 1) * spacing) / columns)

                    width: parent.width
                    columns: 10
                    spacing: 1
                    Repeater {
                        model: markerFilters.count
                        Rectangle {
                            objectName: "cyclopediaMapMarkerFilter" + index

                            readonly property bool checked: map.minimapMarkersFilter[index] === true

                            width: markerFilters.cell
                            height: markerFilters.cell
                            color: checked ? DravoStyle.frameColor : DravoStyle.toggleFaceColor
                            border.color: checked ? DravoStyle.chosenFrameColor : DravoStyle.frameColor
                            Image {
                                anchors.fill: parent
                                anchors.margins: 1
                                source: "image://minimap-markers/" + index
                                smooth: false
                                opacity: parent.checked ? 1 : 0.4
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    const filter = map.minimapMarkersFilter
                                    filter[index] = !parent.checked
                                    map.minimapMarkersFilter = filter
                                }
                            }
                        }
                    }
                }
                Button {
                    objectName: "cyclopediaMapShowAll"
                    width: parent.width
                    text: qsTrId("cyclopedia_map_information_panel_show_all")
                    onClicked: {
                        map.showNPCMarkers = true
                        map.showPassages = true
                        map.showHouses = true
                        map.minimapMarkersFilter = markerFilters.allShown()
                    }
                }
                Slider {
                    objectName: "cyclopediaMapLevelSeparator"
                    width: parent.width
                    from: 0
                    to: 100
                    value: map.levelSeparator
                    onMoved: map.levelSeparator = value
                }
            }

            Panel {
                objectName: "cyclopediaMapNavigationPanel"
                caption: qsTrId("cyclopedia_map_navigation_panel_caption")
                expanded: root.controller ? root.controller.showNavigationPanel : true
                onToggled: if (root.controller) root.controller.showNavigationPanel = expanded
                Label {
                    objectName: "cyclopediaMapPlayerArea"
                    width: parent.width
                    visible: root.controller !== null && root.controller.currentPlayerArea !== 0
                    color: DravoStyle.textColor
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.controller ? qsTrId("player_area_headline_text") + " " + root.controller.currentPlayerAreaName : ""
                }
                // The compass turns with the time of day; its arrows move the
                // map, its centre brings the player back.
                Item {
                    id: compass

                    objectName: "cyclopediaMapCompass"
                    width: 96
                    height: 96
                    anchors.horizontalCenter: parent.horizontalCenter
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: DravoStyle.rowColor
                        border.color: DravoStyle.clockFrameColor
                        rotation: root.controller ? root.controller.timeOfDayNormalized * 360 : 0
                        Rectangle { width: 4; height: parent.height / 2; x: parent.width / 2 - 2; color: DravoStyle.clockHandColor }
                    }
                    Repeater {
                        model: [ { "x": 0, "y": -1, "text": "N" }, { "x": 1, "y": 0, "text": "E" },
                                 { "x": 0, "y": 1, "text": "S" }, { "x": -1, "y": 0, "text": "W" } ]
                        DravoButton {
                            width: 24
                            height: 24
                            // The style's padding leaves a 24-pixel button no room for its letter.
                            padding: 0
                            x: compass.width / 2 - 12 + modelData.x * 36
                            y: compass.height / 2 - 12 + modelData.y * 36
                            text: modelData.text
                            onClicked: root.moveView(modelData.x * 10, modelData.y * 10)
                        }
                    }
                    Button {
                        objectName: "cyclopediaMapCentreToPlayer"
                        width: 24
                        height: 24
                        padding: 0
                        anchors.centerIn: parent
                        text: "o"
                        onClicked: root.controller.centerToPlayer()
                    }
                }
                Row {
                    spacing: DravoStyle.marginRelated
                    Button { width: 40; text: "+"; onClicked: root.zoom(2) }
                    Button { width: 40; text: "-"; onClicked: root.zoom(0.5) }
                }
                Slider {
                    objectName: "cyclopediaMapFloor"
                    width: parent.width
                    from: 0
                    to: 15
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: map.camera.topLeftSubfieldCoordinate.z
                    onMoved: root.setFloor(value)
                }
            }

            Panel {
                id: selectionPanel

                objectName: "cyclopediaMapSelectionPanel"
                readonly property QtObject item: root.controller ? root.controller.selectedItem : null
                readonly property int kind: item ? item.selectionType : -1

                visible: item !== null
                caption: kind === 0 ? qsTrId("cyclopedia_map_area")
                                    : kind === 1 ? qsTrId("cyclopedia_map_subarea") : qsTrId("cyclopedia_map_passage")
                expanded: root.controller ? root.controller.showAreaAndSubAreaInfoPanel : true
                onToggled: if (root.controller) root.controller.showAreaAndSubAreaInfoPanel = expanded

                Label {
                    objectName: "cyclopediaMapSelectionName"
                    width: parent.width
                    color: DravoStyle.textColor
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    visible: selectionPanel.kind !== 2
                    text: !selectionPanel.item ? ""
                          : selectionPanel.kind === 1 ? selectionPanel.item.subAreaName : selectionPanel.item.areaName
                }
                // The exploration of an area.
                Column {
                    readonly property QtObject item: selectionPanel.item
                    width: parent.width
                    visible: selectionPanel.kind === 0 && item && item.percentExplored <= 1
                    ProgressBar { width: parent.width; value: parent.item ? parent.item.percentExplored : 0 }
                    Label {
                        color: DravoStyle.textColor
                        textFormat: Text.PlainText
                        text: parent.item ? qsTrId("cyclopedia_map_area_progress_caption").arg(Math.floor(parent.item.percentExplored * 100)) : ""
                    }
                }
                // The viewpoints of a sub-area, or the button that has them made.
                Column {
                    readonly property QtObject item: selectionPanel.kind === 1 ? selectionPanel.item : null
                    width: parent.width
                    visible: item !== null
                    Button {
                        objectName: "cyclopediaMapStartExploring"
                        width: parent.width
                        visible: parent.item !== null && parent.item.viewpointsCount === 0
                        enabled: parent.item !== null && parent.item.unlockable
                        text: qsTrId("cyclopedia_map_start_exploring_button")
                        onClicked: root.controller.startExploring(parent.item.subAreaID)
                    }
                    ProgressBar {
                        width: parent.width
                        visible: parent.item !== null && parent.item.viewpointsCount > 0
                        value: parent.item && parent.item.viewpointsCount > 0 ? parent.item.viewpointsFound / parent.item.viewpointsCount : 0
                    }
                    Label {
                        color: DravoStyle.textColor
                        visible: parent.item !== null && parent.item.viewpointsCount > 0
                        textFormat: Text.PlainText
                        text: !parent.item ? ""
                              : parent.item.viewpointsFound === parent.item.viewpointsCount ? qsTrId("cyclopedia_map_subarea_complete_caption")
                              : qsTrId("count_slash_total").arg(parent.item.viewpointsFound).arg(parent.item.viewpointsCount)
                    }
                    Button {
                        objectName: "cyclopediaMapResetPointsOfInterest"
                        width: parent.width
                        visible: parent.item !== null && parent.item.viewpointsCount > 0 && parent.item.unlockable
                        text: qsTrId("cyclopedia_map_reset_points_of_interest")
                        onClicked: root.controller.startExploring(parent.item.subAreaID)
                    }
                    Occurrences { controller: root.controller; occurrences: parent.item ? parent.item.creatureOccurrences : null }
                }
                // Donations to an area, also shown for its sub-areas.
                Column {
                    readonly property QtObject item: selectionPanel.kind === 0 || selectionPanel.kind === 1 ? selectionPanel.item : null
                    width: parent.width
                    visible: item !== null && !item.rejectDonations
                    Label {
                        color: DravoStyle.textColor
                        text: qsTrId("area_donation_text")
                        ToolTip.visible: donationTextArea.containsMouse
                        ToolTip.text: parent.item ? parent.item.areaDonationsTooltip : ""
                        // A table of the escaped area names and their sums.
                        SharedToolTip.textFormat: Text.RichText
                        MouseArea { id: donationTextArea; anchors.fill: parent; hoverEnabled: true }
                    }
                    ProgressBar {
                        width: parent.width
                        value: parent.item ? parent.item.percentUnlockedImprovedRespawn : 0
                        ToolTip.visible: donationBarArea.containsMouse
                        ToolTip.text: parent.item ? qsTrId("donation_progress_tooltip").arg(parent.item.areaDonationString)
                                                    .arg(parent.item.areaDonationThreshold).arg(parent.item.areaDonationThreshold) : ""
                        MouseArea { id: donationBarArea; anchors.fill: parent; hoverEnabled: true }
                    }
                    Label { color: DravoStyle.textColor; textFormat: Text.PlainText; text: parent.item ? parent.item.areaDonationString : "" }
                    Row {
                        spacing: DravoStyle.marginNarrow
                        TextField {
                            id: donation

                            objectName: "cyclopediaMapDonationInput"
                            width: 100
                            maximumLength: 9
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                        }
                        Button {
                            objectName: "cyclopediaMapDonate"
                            readonly property real amount: Number(donation.text)
                            enabled: amount > 0 && root.controller && amount <= root.controller.totalGoldBalance
                            text: qsTrId("donation_button_text")
                            onClicked: {
                                root.controller.donateMoneyForArea(selectionPanel.item.areaID, amount)
                                donation.text = ""
                            }
                        }
                    }
                }
                // Where a passage leads, and who lives there.
                Repeater {
                    model: selectionPanel.kind === 2 ? selectionPanel.item.reachableCreatureOccurrences : []
                    Column {
                        width: parent.width
                        Label { color: DravoStyle.textColor; textFormat: Text.PlainText; text: modelData.subAreaName }
                        Occurrences { controller: root.controller; occurrences: modelData }
                    }
                }
            }
        }
    }

    function zoom(factor) {
        map.camera.scaleFactor = Math.min(0.5, Math.max(1 / 64, map.camera.scaleFactor * factor))
    }
    function moveView(dx, dy) {
        map.camera.moveSubfieldCoordinateToPoint(map.camera.topLeftSubfieldCoordinate, Qt.point(-dx, -dy))
    }
    function setFloor(z) {
        const at = map.camera.topLeftSubfieldCoordinate
        map.camera.moveSubfieldCoordinateToPoint(
            DravoObjects.worldMapSubfieldCoordinate(at.subfieldX, at.subfieldY, Math.max(0, Math.min(15, z))),
            Qt.point(0, 0))
    }

    MinimapRenderer {
        id: map

        objectName: "cyclopediaMap"
        anchors.left: informationColumn.right
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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
        anchors.fill: map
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
        onReleased: {
            if (dragged)
                root.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
            else
                root.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers)
        }
        onExited: root.controller.onMouseExited()
        onWheel: {
            if (wheel.modifiers & Qt.ShiftModifier) {
                root.setFloor(map.camera.topLeftSubfieldCoordinate.z + (wheel.angleDelta.y > 0 ? -1 : 1))
            } else {
                map.camera.referencePoint = Qt.point(wheel.x, wheel.y)
                root.zoom(wheel.angleDelta.y > 0 ? 2 : 0.5)
            }
            root.controller.hoverAtPixelCoordinate(wheel.x, wheel.y)
        }
    }
    DravoToolTip {
        id: tooltip

        objectName: "cyclopediaMapTooltip"
        x: mapArea.mouseX + 12
        y: mapArea.mouseY + 12
        text: root.controller ? root.controller.currentTooltip : ""
    }
}
