import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The wheel: 36 tiles in a 6 x 6 board, each filled as far as its points go,
// and the four corners with their large perks and vessels around it.
Item {
    id: root

    property QtObject controller
    readonly property int tileSize: 44
    readonly property int cornerSize: 56
    readonly property int boardSize: 6 * tileSize

    implicitWidth: boardSize + 2 * cornerSize
    implicitHeight: boardSize + 2 * cornerSize

    Rectangle {
        id: board

        x: root.cornerSize
        y: root.cornerSize
        width: root.boardSize
        height: root.boardSize
        color: DravoStyle.skillWheelBoardColor
        border.color: DravoStyle.skillWheelFrameColor

        Repeater {
            model: root.controller ? root.controller.board.skillParameters : null

            Rectangle {
                id: tile

                readonly property int tileId: model.id
                readonly property real fill: model.fillPercent

                objectName: "skillWheelTile_" + tileId
                x: (tileId % 6) * root.tileSize
                y: Math.floor(tileId / 6) * root.tileSize
                width: root.tileSize
                height: root.tileSize
                color: model.unlocked ? DravoStyle.skillTileUnlockedColor : DravoStyle.skillTileLockedColor
                border.color: tileMouse.containsMouse ? DravoStyle.highlightColor : DravoStyle.skillTileFrameColor

                Rectangle {
                    objectName: "skillWheelTileFill_" + tile.tileId
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
                    height: (parent.height - 2) * model.fillPercent
                    color: model.fillPercent >= 1 ? DravoStyle.skillTileFullColor : DravoStyle.skillTileFillColor
                }
                Image {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    source: model.largeImage
                    opacity: model.unlocked ? 1 : 0.35
                }
                Image {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                    width: 12
                    height: 12
                    source: model.smallPerkId >= 0 ? "image://icons-skillwheel-smallperks/" + model.smallPerkId : ""
                }
                MouseArea {
                    id: tileMouse

                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            root.controller.onGridTileRightClicked(tile.tileId, mouse.modifiers)
                        else
                            root.controller.board.onGridTileSelected(tile.tileId)
                    }
                    onContainsMouseChanged: root.controller.board.onGridTileHovered(containsMouse ? tile.tileId : -1)
                }
            }
        }
    }

    Repeater {
        model: root.controller ? root.controller.board.cornerParameters : null

        SkillWheelCorner {
            readonly property int far: root.cornerSize + root.boardSize

            x: position === SkillWheelEnums.TopRight || position === SkillWheelEnums.BottomRight ? far : 0
            y: position === SkillWheelEnums.BottomLeft || position === SkillWheelEnums.BottomRight ? far : 0
            width: root.cornerSize
            height: root.cornerSize
            position: model.id
            level: model.level
            largePerkId: model.largePerkId
            fillPercent: model.fillPercent
            gemImageSource: model.gemImageSource
            socketBezelSource: model.socketBezelSource
            onPerkClicked: root.controller.board.onLargePerkSelected(position)
            onPerkHovered: root.controller.board.onLargePerkHovered(hovered ? position : -1)
            onVesselClicked: root.controller.board.onVesselSelected(position)
            onVesselHovered: root.controller.board.onVesselHovered(hovered ? position : -1)
        }
    }
}
