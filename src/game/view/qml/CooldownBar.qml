import QtQuick 2.15
import QtQuick.Controls 2.15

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

    component CooldownIcon: Item {
        id: icon

        property QtObject data: null

        width: 22
        height: 24

        Rectangle {
            id: frame

            width: 22
            height: 22
            color: "#101010"
            border.color: "#404040"

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: icon.data ? icon.data.sourceURL : ""
            }

            Rectangle {
                objectName: "idleOverlay"
                anchors.fill: parent
                color: "black"
                opacity: 0.7
                visible: icon.data === null || icon.data.remainingDurationMilliseconds === 0
            }
        }

        Rectangle {
            y: 22
            width: frame.width
            height: 2
            color: "black"

            Rectangle {
                id: progress

                height: parent.height
                color: "white"
                width: icon.data ? parent.width * Math.min(icon.data.remainingDurationMilliseconds
                                                           / icon.data.totalDurationMilliseconds, 1.0) : 0

                NumberAnimation on width {
                    running: icon.data !== null && icon.data.remainingDurationMilliseconds > 0
                    to: 0
                    duration: icon.data ? icon.data.remainingDurationMilliseconds : 0
                }
            }
        }

        MouseArea {
            id: hover

            anchors.fill: parent
            hoverEnabled: true
        }

        ToolTip.text: icon.data ? icon.data.tooltip : ""
        ToolTip.visible: hover.containsMouse && ToolTip.text !== ""
    }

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
            color: "#606060"
        }

        Repeater {
            objectName: "spellIcons"
            model: root.shown && root.spellCooldowns ? root.spellCooldowns : []
            delegate: CooldownIcon { data: modelData }
        }
    }
}
