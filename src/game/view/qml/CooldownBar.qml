import QtQuick 2.15
import "qrc:/qmlcomponents"

// The spell groups and the spells cooling down. Each icon's bar runs down by
// itself from the remaining time it was made with; idle icons are dimmed.
Item {
    id: root

    property var spellGroupCooldowns: null
    property var spellCooldowns: null
    // Whether the bar's place is on the screen; the icons are made only then,
    // so that a screen without the bar does not build them.
    property bool shown: true

    objectName: "cooldownBar"
    implicitHeight: 24
    visible: false

    Row {
        x: 3
        spacing: 3

        Repeater {
            objectName: "spellGroupIcons"
            model: root.shown && root.spellGroupCooldowns ? root.spellGroupCooldowns : []
            delegate: CooldownIcon { data: modelData }
        }

        Rectangle {
            width: 1
            height: 22
            color: DravoStyle.separatorColor
        }

        Repeater {
            objectName: "spellIcons"
            model: root.shown && root.spellCooldowns ? root.spellCooldowns : []
            delegate: CooldownIcon { data: modelData }
        }
    }
}
