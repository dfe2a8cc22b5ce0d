import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object of the forge in a frame with its tier written below, as the
// corner's colour alone does not tell one tier from the next: what a fusion
// makes, what it consumes, what a transfer takes and gives. A question mark
// stands in while nothing is chosen.
Column {
    id: root

    property int typeId: 0
    property int upgradeTier: 0
    property bool large: false
    property bool smoothTextureFiltering: false
    // On a button the tier is written in the button's colour.
    property color tierColor: DravoStyle.secondaryTextColor
    readonly property bool hovered: hover.hovered

    spacing: DravoStyle.marginNarrow

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.large ? 56 : 38
        height: width
        color: DravoStyle.insetBackgroundColor
        border.color: DravoStyle.frameColor

        SingleObjecAppearanceInstanceRenderer {
            objectName: root.objectName + "Object"
            anchors.fill: parent
            anchors.margins: root.large ? 4 : 3
            visible: root.typeId !== 0
            typeid: root.typeId
            cumulativeCount: 1
            smoothTextureFiltering: root.smoothTextureFiltering
        }
        DravoUpgradeTierIcon {
            anchors.margins: 2
            tier: root.typeId !== 0 ? root.upgradeTier : 0
            large: root.large
        }
        Image {
            objectName: root.objectName + "Unknown"
            anchors.centerIn: parent
            visible: root.typeId === 0
            source: visible ? "/images/icon-forge-unknown-object.png" : ""
            sourceSize: Qt.size(parent.width / 2, parent.height / 2)
        }
        HoverHandler {
            id: hover
        }
    }
    Label {
        objectName: root.objectName + "Tier"
        anchors.horizontalCenter: parent.horizontalCenter
        // Kept in the layout while nothing is chosen, so that the page does not jump.
        opacity: root.typeId !== 0 ? 1 : 0
        textFormat: Text.PlainText
        text: qsTrId("exaltation_forge_object_tier").arg(root.upgradeTier)
        color: root.tierColor
        font.pixelSize: DravoStyle.fontSizeCompact
    }
}
