import QtQuick 2.15
import "qrc:/qmlcomponents"
import QtQuick.Controls 2.15

// One icon of the cooldown bar: the spell or group picture, dimmed while idle,
// and a bar that runs down by itself from the remaining time it was made with.
Item {
    id: icon

    property QtObject data: null

    width: 22
    height: 24

    Rectangle {
        id: frame

        width: 22
        height: 22
        color: DravoStyle.cooldownIconBackgroundColor
        border.color: DravoStyle.cooldownIconFrameColor

        Image {
            anchors.fill: parent
            anchors.margins: 1
            source: icon.data ? icon.data.sourceURL : ""
        }

        Rectangle {
            objectName: "idleOverlay"
            anchors.fill: parent
            color: DravoStyle.shadeColor
            opacity: 0.7
            visible: icon.data === null || icon.data.remainingDurationMilliseconds === 0
        }
    }

    Rectangle {
        y: 22
        width: frame.width
        height: 2
        color: DravoStyle.cooldownTroughColor

        Rectangle {
            id: progress

            height: parent.height
            color: DravoStyle.cooldownProgressColor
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
