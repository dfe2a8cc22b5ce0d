import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One corner of the wheel: the large perk with its level and its progress
// towards the next level, and the vessel's socket with its gem.
Item {
    id: root

    property int position: 0
    property int level: 0
    property int largePerkId: -1
    property real fillPercent: 0
    property url gemImageSource
    property url socketBezelSource

    signal perkClicked()
    signal perkHovered(bool hovered)
    signal vesselClicked()
    signal vesselHovered(bool hovered)

    objectName: "skillWheelCorner_" + position

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.skillCornerLevelColors[root.level]
        border.color: DravoStyle.skillWheelFrameColor
    }
    Image {
        anchors { left: parent.left; top: parent.top; margins: 4 }
        width: 32
        height: 32
        source: root.largePerkId >= 0 ? "image://icons-skillwheel-largeperks/" + root.largePerkId : ""

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.perkClicked()
            onContainsMouseChanged: root.perkHovered(containsMouse)
        }
    }
    Rectangle {
        objectName: "skillWheelCornerProgress_" + root.position
        anchors { left: parent.left; bottom: parent.bottom; margins: 4 }
        width: (parent.width - 8) * root.fillPercent
        height: 4
        color: DravoStyle.highlightColor
    }
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        width: 22
        height: 22

        // An empty vessel has neither gem nor bezel to show.
        Image {
            anchors.fill: parent
            visible: source != ""
            source: root.gemImageSource
        }
        Image {
            anchors.fill: parent
            visible: source != ""
            source: root.socketBezelSource
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.vesselClicked()
            onContainsMouseChanged: root.vesselHovered(containsMouse)
        }
    }
}
