import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Hit points and mana of the status bar: side by side, the mana filling from
// the far end, or (parallel) on top of each other; upright on the side strips.
Item {
    id: root

    property QtObject statusController: null
    property bool vertical: false
    property bool parallel: false
    property bool rightSide: false
    property bool showStates: false

    readonly property bool large: statusController !== null
                                  && statusController.dialogStyle === StatusBarController.Large
    readonly property int thickness: large ? 27 : 14
    readonly property string sizeWord: large ? "large" : "small"
    readonly property string verticalSuffix: vertical ? "-vertical" : ""
    readonly property real hitpointsPercent: statusController ? statusController.hitpointsPercent : 1.0
    readonly property real manaPercent: statusController ? statusController.manaPercent : 1.0

    function threshold(percent) {
        if (percent < 0.04) return "4"
        if (percent < 0.10) return "10"
        if (percent < 0.30) return "30"
        if (percent < 0.60) return "60"
        if (percent < 0.95) return "95"
        return "100"
    }

    function manaText() {
        if (!statusController)
            return ""
        let text = statusController.currentMana + "/" + statusController.maxMana
        if (statusController.showManaShield)
            text += " (" + statusController.manaShield + "/" + statusController.maxManaShield + ")"
        return text
    }

    implicitWidth: vertical ? (parallel ? 2 * thickness + 2 : thickness) : 300
    implicitHeight: vertical ? 300 : (parallel ? 2 * thickness + 2 : thickness)

    Grid {
        anchors.fill: parent
        columns: root.vertical === root.parallel ? 2 : 1
        spacing: DravoStyle.marginNarrow

        StatusBarBar {
            objectName: "statusBarHitpoints"
            width: root.vertical ? root.thickness : (root.parallel ? root.width : (root.width - 2) / 2)
            height: root.vertical ? (root.parallel ? root.height : (root.height - 2) / 2) : root.thickness
            vertical: root.vertical
            fraction: root.hitpointsPercent
            fillColor: DravoStyle.hitPointsStatusBarColor
            fillSource: "/images/progressbar-" + root.sizeWord + "-" + root.threshold(root.hitpointsPercent)
                        + root.verticalSuffix + ".png"
            text: root.statusController ? root.statusController.currentHitpoints + "/"
                                          + root.statusController.maxHitpoints : ""
            textRotation: root.vertical ? (root.rightSide ? 90 : 270) : 0
        }

        StatusBarBar {
            objectName: "statusBarMana"
            width: root.vertical ? root.thickness : (root.parallel ? root.width : (root.width - 2) / 2)
            height: root.vertical ? (root.parallel ? root.height : (root.height - 2) / 2) : root.thickness
            vertical: root.vertical
            fromEnd: !root.parallel
            fraction: root.manaPercent
            fillColor: DravoStyle.manaStatusBarColor
            fillSource: "/images/progressbar-blue-" + root.sizeWord + root.verticalSuffix + ".png"
            text: root.manaText()
            textRotation: root.vertical ? (root.rightSide ? 90 : 270) : 0
        }
    }
}
