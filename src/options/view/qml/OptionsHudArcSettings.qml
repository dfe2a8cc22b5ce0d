import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The player's arcs in percent and in three sizes. Percent values are
// rounded both ways, so that a value written reads back the same. While the
// arcs are off the whole group fades, its labels as its controls, so that it
// reads as switched off rather than as one broken combo box.
ColumnLayout {
    id: root

    property QtObject optionsSet
    // Width and the height's share of the default height, by entry.
    readonly property var arcSizes: [ { width: 6, height: 0.35 * 0.6 }, { width: 10, height: 0.35 },
        { width: 16, height: 0.35 * 1.6 } ]

    function percent(value) {
        return Math.round(value * 100)
    }

    RowLayout {
        Label {
            Layout.preferredWidth: 200
            textFormat: Text.PlainText
            text: qsTrId("optionsmenu_hud_arc_distance") + " " + distance.value + " %"
            color: enabled ? DravoStyle.textColor : DravoStyle.disabledLabelColor
        }
        Slider {
            id: distance

            opacity: enabled ? 1 : 0.4
            objectName: "options_playerHudArcDistance"
            Layout.fillWidth: true
            from: 0
            to: 100
            stepSize: 1
            value: root.optionsSet ? root.percent(root.optionsSet.playerHudArcDistance) : 0
            onMoved: root.optionsSet.playerHudArcDistance = value / 100
        }
    }
    RowLayout {
        Label {
            Layout.preferredWidth: 200
            textFormat: Text.PlainText
            text: qsTrId("optionsmenu_hud_arc_opacity") + " " + arcOpacity.value + " %"
            color: enabled ? DravoStyle.textColor : DravoStyle.disabledLabelColor
        }
        Slider {
            id: arcOpacity

            opacity: enabled ? 1 : 0.4
            objectName: "options_playerHudArcOpacity"
            Layout.fillWidth: true
            from: 20
            to: 100
            stepSize: 1
            value: root.optionsSet ? root.percent(root.optionsSet.playerHudArcOpacity) : 100
            onMoved: {
                if (value !== root.percent(root.optionsSet.playerHudArcOpacity))
                    root.optionsSet.playerHudArcOpacity = value / 100
            }
        }
    }
    RowLayout {
        Label {
            text: qsTrId("optionsmenu_hud_arc_size_caption")
            color: enabled ? DravoStyle.textColor : DravoStyle.disabledLabelColor
        }
        ComboBox {
            objectName: "options_playerHudArcWidth"
            Layout.fillWidth: true
            model: [ qsTrId("optionsmenu_hud_arc_size_small"), qsTrId("optionsmenu_hud_arc_size_default"),
                qsTrId("optionsmenu_hud_arc_size_large") ]
            currentIndex: {
                var width = root.optionsSet ? root.optionsSet.playerHudArcWidth : 10
                for (var i = 0; i < root.arcSizes.length; ++i) {
                    if (root.arcSizes[i].width === width)
                        return i
                }
                return 0
            }
            onActivated: {
                root.optionsSet.playerHudArcWidth = root.arcSizes[index].width
                root.optionsSet.playerHudArcHeight = root.arcSizes[index].height
            }
        }
    }
}
