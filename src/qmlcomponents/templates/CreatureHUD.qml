import QtQuick 2.15
import "qrc:/qmlcomponents"

// The head-up display over one creature: name, bars and marks hang from the
// middle of the item's top edge, which sits over the creature's field. Every
// part is pushed back inside the map when it would leave it.
Item {
    id: root

    width: 32
    height: 32

    property QtObject creatureHUDInfo: null
    // How far the name rises above its bars, clear of a neighbour's name;
    // the overlay sets it.
    property real nameLift: 0

    readonly property string creatureName: creatureHUDInfo ? creatureHUDInfo.name : ""
    readonly property real healthPercent: creatureHUDInfo ? creatureHUDInfo.healthPercent : 0
    readonly property real manaPercent: creatureHUDInfo ? creatureHUDInfo.manaPercent : 0
    readonly property real manaShieldPercent: creatureHUDInfo ? creatureHUDInfo.manaShieldPercent : 0
    readonly property color healthColor: creatureHUDInfo ? creatureHUDInfo.healthColor : DravoStyle.healthBarDefaultColor
    readonly property real scaleFactor: creatureHUDInfo ? creatureHUDInfo.scaleFactor : 1
    readonly property bool showCreatureName: creatureHUDInfo ? creatureHUDInfo.showCreatureName : false
    readonly property bool showHealthBar: creatureHUDInfo ? creatureHUDInfo.showHealthBar : false
    readonly property bool showManaBar: creatureHUDInfo ? creatureHUDInfo.showManaBar : false
    readonly property bool showManaShieldBar: creatureHUDInfo ? creatureHUDInfo.showManaShieldBar : false
    readonly property bool showBars: creatureHUDInfo ? creatureHUDInfo.showBars : false
    readonly property bool isFiendishMonster: creatureHUDInfo ? creatureHUDInfo.isFiendishMonster : false
    readonly property bool showArcs: creatureHUDInfo ? creatureHUDInfo.showArcs : false
    readonly property real arcBarsOpacity: creatureHUDInfo ? creatureHUDInfo.arcOpacity : 0.5
    readonly property real horizontalArcDistancePercent: creatureHUDInfo ? creatureHUDInfo.arcDistance : 1.0
    readonly property real arcBarsHeightPercentage: creatureHUDInfo ? creatureHUDInfo.arcHeight : 1.0
    readonly property real arcBaseWidth: creatureHUDInfo ? creatureHUDInfo.arcWidth : 10
    readonly property var horizontalCreatureIconsDataModel: creatureHUDInfo ? creatureHUDInfo.horizontalCreatureIcons : []
    readonly property var verticalCreatureIconsDataModel: creatureHUDInfo ? creatureHUDInfo.verticalCreatureIcons : []
    readonly property var creatureOtherIconsModel: creatureHUDInfo ? creatureHUDInfo.creatureOtherIcons : null

    readonly property int barWidth: 27
    readonly property int barHeight: 4
    readonly property int upperMargins: 1
    readonly property bool showShieldLine: showBars && showManaShieldBar && showManaBar
    readonly property int barsHeight: !showBars ? 0
        : (showHealthBar ? barHeight : 0) + (showManaBar ? barHeight : 0) + 1
    // Half the unscaled map at least, so that a small pane does not squeeze the HUD.
    readonly property real mapWidth: Math.max(parent ? parent.width : 0, 240)
    readonly property real mapHeight: Math.max(parent ? parent.height : 0, 176)

    // How far a part at (px, py) of this size must move to lie inside the map;
    // the item's parent is the map's HUD layer.
    function shiftInside(px, py, w, h) {
        var left = root.x + px
        var top = root.y + py
        var dx = 0
        var dy = 0
        if (left < 0)
            dx = -left
        else if (left + w > mapWidth)
            dx = mapWidth - w - left
        if (top < 0)
            dy = -top
        else if (top + h > mapHeight)
            dy = mapHeight - h - top
        return Qt.point(dx, dy)
    }

    // The character's arcs, behind its name, centred a little below the anchor;
    // eleven fields of 32 pixels make the map's unscaled height.
    Loader {
        id: arcs

        objectName: "creatureHUDArcs"
        readonly property real wantedX: 16 - width / 2
        readonly property real wantedY: Math.ceil(10 * root.scaleFactor) - height / 2
        readonly property point shift: root.shiftInside(wantedX, wantedY, width, height)
        x: wantedX + shift.x
        y: wantedY + shift.y
        z: -1
        active: root.showArcs
        source: "qrc:/qml/HitpointsManaArcHud.qml"
        onLoaded: {
            item.height = Qt.binding(function() {
                return Math.max(60, Math.ceil(root.arcBarsHeightPercentage * root.scaleFactor * 352))
            })
            item.fillRateHitpoints = Qt.binding(function() { return root.healthPercent })
            item.hitpointsBaseColor = Qt.binding(function() { return root.healthColor })
            item.hitpointsHudVisible = Qt.binding(function() { return root.showHealthBar })
            item.fillRateMana = Qt.binding(function() { return root.manaPercent })
            item.manaHudVisible = Qt.binding(function() { return root.showManaBar })
            item.fillRateManaShield = Qt.binding(function() { return root.manaShieldPercent })
            item.manaShieldVisible = Qt.binding(function() { return root.showManaShieldBar })
            item.opacity = Qt.binding(function() { return root.arcBarsOpacity })
            item.scaleFactor = Qt.binding(function() { return root.scaleFactor })
            item.arcBaseWidth = Qt.binding(function() { return root.arcBaseWidth })
            item.horizontalArcDistancePercent = Qt.binding(function() { return root.horizontalArcDistancePercent })
        }
    }

    Item {
        id: nameAndBars

        readonly property real wantedX: 16 - width / 2
        readonly property real wantedY: -height
        readonly property point shift: root.shiftInside(wantedX, wantedY, width, height)
        x: wantedX + shift.x
        y: wantedY + shift.y
        width: Math.max(nameText.visible ? nameText.width : 0, root.showBars ? root.barWidth : 0)
        height: (nameText.visible ? nameText.height + root.upperMargins : 0) + root.barsHeight

        Text {
            id: nameText
            objectName: "creatureHUDName"
            x: (nameAndBars.width - width) / 2
            // Risen no further than the map's top edge.
            y: -Math.min(root.nameLift, Math.max(0, root.y + nameAndBars.y))
            visible: root.showCreatureName
            text: root.creatureName
            textFormat: Text.PlainText
            color: root.healthColor
            font.pixelSize: DravoStyle.fontSizeNormal
            font.bold: true
            style: Text.Outline
            styleColor: root.isFiendishMonster ? DravoStyle.fiendishNameOutlineColor : DravoStyle.textOutlineColor
        }

        Column {
            id: bars
            objectName: "creatureHUDBars"
            visible: root.showBars
            x: (nameAndBars.width - width) / 2
            y: nameAndBars.height - height
            width: root.barWidth

            Rectangle {
                id: healthBar
                objectName: "creatureHUDHealthBar"
                visible: root.showHealthBar
                width: root.barWidth
                height: root.barHeight
                color: DravoStyle.hudBarTroughColor
                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: Math.round(root.healthPercent * (parent.width - 2))
                    color: root.healthColor
                }
            }
            Rectangle {
                objectName: "creatureHUDManaShieldLine"
                visible: root.showShieldLine
                height: 1
                width: root.manaShieldPercent > 0 ? Math.max(3, Math.round(root.barWidth * root.manaShieldPercent)) : 0
                color: DravoStyle.manaShieldBarColor
            }
            Rectangle {
                objectName: "creatureHUDManaBar"
                visible: root.showManaBar
                width: root.barWidth
                height: root.barHeight
                color: DravoStyle.hudBarTroughColor
                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: Math.round(root.manaPercent * (parent.width - 2))
                    color: DravoStyle.manaBarColor
                }
            }
        }
    }

    Column {
        id: icons
        objectName: "creatureHUDIcons"
        spacing: DravoStyle.marginNarrow
        readonly property point shift: root.shiftInside(16, 0, width, height)
        x: 16 + shift.x
        y: shift.y

        Column {
            spacing: DravoStyle.marginNarrow
            Row {
                spacing: DravoStyle.marginNarrow
                Repeater {
                    model: root.horizontalCreatureIconsDataModel
                    Image { source: modelData; smooth: false }
                }
            }
            Column {
                spacing: DravoStyle.marginNarrow
                Repeater {
                    model: root.verticalCreatureIconsDataModel
                    Image { source: modelData; smooth: false }
                }
            }
        }
        Column {
            spacing: DravoStyle.marginNarrow
            Repeater {
                model: root.creatureOtherIconsModel
                Row {
                    spacing: DravoStyle.marginNarrow
                    Image { source: model.image; smooth: false }
                    Text {
                        visible: model.showValue
                        textFormat: Text.PlainText
                        text: model.value
                        color: DravoStyle.textColor
                        font.pixelSize: DravoStyle.fontSizeSmall
                        style: Text.Outline
                        styleColor: DravoStyle.textOutlineColor
                    }
                }
            }
        }
    }
}
