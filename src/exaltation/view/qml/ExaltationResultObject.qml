import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object of the result dialog with a colour laid over it. The software
// renderer has no shader effects: a rounded frame in the colour stands in.
Item {
    id: root

    property alias typeId: object.typeid
    property alias cumulativeCount: object.cumulativeCount
    property alias smoothTextureFiltering: object.smoothTextureFiltering
    property int upgradeTier: 0
    property color overlayColor: "transparent"
    property real overlayOpacity: 1

    implicitWidth: 64
    implicitHeight: 64

    // Objects are drawn at their own size, in the middle of the frame.
    SingleObjecAppearanceInstanceRenderer {
        id: object
        anchors.centerIn: parent
        width: 32
        height: 32
    }
    ColorOverlay {
        objectName: root.objectName + "Overlay"
        anchors.fill: object
        visible: !GlobalConstants.isSoftwareRenderer
        source: object
        color: root.overlayColor
        opacity: root.overlayOpacity
    }
    Rectangle {
        objectName: root.objectName + "Frame"
        anchors.fill: parent
        anchors.margins: -4
        visible: GlobalConstants.isSoftwareRenderer
        radius: 8
        color: "transparent"
        border.width: 3
        border.color: root.overlayColor
        opacity: root.overlayOpacity
    }
    DravoUpgradeTierIcon {
        tier: root.upgradeTier
    }
}
