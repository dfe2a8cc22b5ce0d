import QtQuick 2.15
import com.veltrak.qmlcomponents 1.0

// An outfit preset drawn as it would stand or walk: a floor, a socket, the
// mount under the outfit and the summon beside it.
Item {
    id: root

    property QtObject preset
    property bool showFloor: true
    property bool showSocket: false
    property bool moving: false
    property int socketTypeId: 35973
    property int lookDirection: 2
    property int scaleFactor: 2
    property bool smoothFiltering: false
    readonly property int walkMillisecondsPerField: 600

    implicitWidth: 64 * scaleFactor + 32
    implicitHeight: 64 * scaleFactor + 32
    clip: true

    AppearanceInstanceRenderer {
        id: renderer
        objectName: "outfitPreviewRenderer"

        anchors.centerIn: parent
        smooth: root.smoothFiltering
        width: 64 * root.scaleFactor
        height: 64 * root.scaleFactor
        center: true
        appearanceInstances: {
            var list = []
            if (root.showFloor)
                list.push(floor)
            if (root.showSocket && !root.moving)
                list.push(socket)
            if (root.preset && root.preset.mountID !== 0)
                list.push(mount)
            if (root.preset && root.preset.outfitID !== 0)
                list.push(root.preset.isObjectOutfit ? objectOutfit : outfit)
            if (root.preset && root.preset.summonID !== 0)
                list.push(summon)
            return list
        }
    }
    ObjectAppearanceInstance {
        id: floor
        typeid: 429
    }
    ObjectAppearanceInstance {
        id: socket
        typeid: root.socketTypeId
    }
    ObjectAppearanceInstance {
        id: objectOutfit
        typeid: root.preset && root.preset.isObjectOutfit ? root.preset.outfitID : 0
        position: Qt.point(32, 32)
    }
    OutfitAppearanceInstance {
        id: mount
        typeid: root.preset ? root.preset.mountID : 0
        headColor: root.preset ? root.preset.mountColor.headColor : "white"
        torsoColor: root.preset ? root.preset.mountColor.torsoColor : "white"
        legsColor: root.preset ? root.preset.mountColor.legsColor : "white"
        detailColor: root.preset ? root.preset.mountColor.detailColor : "white"
        lookDirection: root.lookDirection
        moving: root.moving
        movementSpeedInMillisecondsPerField: root.walkMillisecondsPerField
        position: Qt.point(root.preset && root.preset.summonID !== 0 ? -32 : 0, 0)
    }
    OutfitAppearanceInstance {
        id: outfit
        typeid: root.preset && !root.preset.isObjectOutfit ? root.preset.outfitID : 0
        headColor: root.preset ? root.preset.outfitColor.headColor : "white"
        torsoColor: root.preset ? root.preset.outfitColor.torsoColor : "white"
        legsColor: root.preset ? root.preset.outfitColor.legsColor : "white"
        detailColor: root.preset ? root.preset.outfitColor.detailColor : "white"
        firstAddOn: root.preset ? root.preset.outfitFirstAddOn : false
        secondAddOn: root.preset ? root.preset.outfitSecondAddOn : false
        mounted: root.preset ? root.preset.mountID !== 0 : false
        lookDirection: root.lookDirection
        moving: root.moving
        movementSpeedInMillisecondsPerField: root.walkMillisecondsPerField
        position: Qt.point(root.preset && root.preset.summonID !== 0 ? -32 : 0, 0)
    }
    OutfitAppearanceInstance {
        id: summon
        typeid: root.preset ? root.preset.summonID : 0
        headColor: root.preset ? root.preset.mountColor.headColor : "white"
        torsoColor: root.preset ? root.preset.mountColor.torsoColor : "white"
        legsColor: root.preset ? root.preset.mountColor.legsColor : "white"
        detailColor: root.preset ? root.preset.mountColor.detailColor : "white"
        lookDirection: root.lookDirection
        moving: root.moving
        movementSpeedInMillisecondsPerField: root.walkMillisecondsPerField
        position: Qt.point(32, 0)
    }
}
