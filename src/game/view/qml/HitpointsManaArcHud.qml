import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's hit points and mana as two arcs around its creature: hit
// points on the left, mana on the right with the mana shield inside it. The
// arcs stand as far apart as the share of the map's width asks.
Item {
    id: root

    readonly property real fillColorAlpha: 0.75
    property real fillRateHitpoints: 1.0
    property color hitpointsBaseColor: DravoStyle.hitPointsArcColor
    property bool hitpointsHudVisible: true
    property real fillRateMana: 1.0
    property color manaBaseColor: DravoStyle.manaBarColor
    property bool manaHudVisible: true
    property real fillRateManaShield: 1.0
    property color manaShieldBaseColor: DravoStyle.manaShieldArcColor
    property bool manaShieldVisible: true
    property real arcBaseWidth: 10
    readonly property int arcWidth: Math.ceil(arcBaseWidth * scaleFactor)
    property real arcBorderWidth: 1.25
    property real scaleFactor: 1.0
    property real horizontalArcDistancePercent: 1.0
    // Fifteen fields of 32 pixels.
    readonly property int mapWindowUnscaledWidth: 480
    // Without a shield the mana takes the whole width of its arc.
    readonly property bool showsManaShield: manaShieldVisible && fillRateManaShield !== 0

    function fillColor(base) {
        return Qt.rgba(base.r, base.g, base.b, fillColorAlpha)
    }

    implicitWidth: hitpointsArc.width + spacer.width + manaArc.width
    width: implicitWidth

    Row {
        height: root.height

        ArcProgressBar {
            id: hitpointsArc

            objectName: "hitpointsArc"
            height: parent.height
            opacity: root.hitpointsHudVisible ? 1 : 0
            arcWidth: root.arcWidth
            borderWidth: root.arcBorderWidth
            progressBarsFillRates: [root.fillRateHitpoints]
            progressBarsColors: [root.fillColor(root.hitpointsBaseColor)]
        }
        Item {
            id: spacer

            height: 1
            width: Math.max(0, (Math.ceil(root.mapWindowUnscaledWidth * root.scaleFactor) - hitpointsArc.width
                                - manaArc.width) * root.horizontalArcDistancePercent)
        }
        ArcProgressBar {
            id: manaArc

            objectName: "manaArc"
            height: parent.height
            rightArc: true
            opacity: root.manaHudVisible ? 1 : 0
            arcWidth: root.showsManaShield ? root.arcWidth / 2 : root.arcWidth
            borderWidth: root.arcBorderWidth
            progressBarsFillRates: root.showsManaShield ? [root.fillRateMana, root.fillRateManaShield]
                                                        : [root.fillRateMana]
            progressBarsColors: root.showsManaShield
                                ? [root.fillColor(root.manaBaseColor), root.fillColor(root.manaShieldBaseColor)]
                                : [root.fillColor(root.manaBaseColor)]
        }
    }
}
