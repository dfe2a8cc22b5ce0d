import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One creature of a battle list: its frames, name, status icons and bars.
Item {
    id: root

    required property int creatureID
    required property string creatureName
    required property real healthProgressbarPercent
    required property color healthProgressbarColor
    required property real manaProgressbarPercent
    required property bool showMana
    required property var frameColorsOuterToInner
    required property var statusIcons
    required property int tutorialMarkerID
    required property bool isTemporarySelected
    required property bool isInViewport
    required property bool isInSharedXPDistance
    required property bool isFiendishMonster
    required property int creatureOutfitId
    required property bool creatureOutfitIsObject
    required property color creatureHeadColor
    required property color creatureTorsoColor
    required property color creatureLegsColor
    required property color creatureDetailColor
    required property bool creatureFirstAddOn
    required property bool creatureSecondAddOn
    property bool partyView: false
    // The list tells the row that the pointer rests on it.
    property bool hovered: false
    readonly property bool greyBars: partyView && !isInSharedXPDistance

    objectName: "battleListEntry" + creatureID

    Item {
        id: outfit

        x: 1
        y: 1
        width: root.height - 2
        height: root.height - 2

        Rectangle {
            anchors.fill: parent
            color: DravoStyle.pictureBackgroundColor
        }
        // The creature as it looks, standing still; an object outfit shows its object.
        AppearanceInstanceRenderer {
            objectName: "battleListEntryOutfit"
            anchors.fill: parent
            anchors.margins: 1
            visible: root.creatureOutfitId !== 0
            animated: false
            center: true
            shrinkToFit: true
            appearanceInstances: [root.creatureOutfitIsObject ? objectOutfit : creatureOutfit]
        }
        OutfitAppearanceInstance {
            id: creatureOutfit

            typeid: root.creatureOutfitIsObject ? 0 : root.creatureOutfitId
            headColor: root.creatureHeadColor
            torsoColor: root.creatureTorsoColor
            legsColor: root.creatureLegsColor
            detailColor: root.creatureDetailColor
            firstAddOn: root.creatureFirstAddOn
            secondAddOn: root.creatureSecondAddOn
        }
        ObjectAppearanceInstance {
            id: objectOutfit

            typeid: root.creatureOutfitIsObject ? root.creatureOutfitId : 0
        }
        // One frame per mark, the outermost first, each a pixel further in.
        Repeater {
            model: root.frameColorsOuterToInner

            Rectangle {
                required property string modelData
                required property int index

                anchors.fill: parent
                anchors.margins: index
                color: "transparent"
                border.color: modelData
                border.width: 1
            }
        }
    }

    Text {
        id: nameText

        objectName: "battleListEntryName"
        anchors.left: outfit.right
        anchors.leftMargin: 3
        anchors.right: icons.left
        anchors.top: parent.top
        text: root.creatureName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: DravoStyle.fontSizeCompact
        color: root.isTemporarySelected ? DravoStyle.temporarySelectedTextColor : (root.isInViewport ? DravoStyle.secondaryTextColor : DravoStyle.disabledTextColor)
        style: root.isFiendishMonster ? Text.Outline : Text.Normal
        styleColor: DravoStyle.fiendishListOutlineColor

        // A name cut short shows in full after a moment, as plain text; a
        // long one in lines no wider than a tooltip is.
        DravoToolTip {
            id: nameTooltip

            objectName: "battleListEntryNameTooltip"
            visible: root.hovered && nameText.truncated
            delay: 500
            width: Math.min(implicitWidth, 320)
            contentItem: Text {
                objectName: "battleListEntryNameTooltipText"
                text: root.creatureName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                // The tooltip's own, on its light ground.
                color: nameTooltip.palette.toolTipText
                font.pixelSize: DravoStyle.fontSizeNormal
            }
        }
    }

    Row {
        id: icons

        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 1

        Repeater {
            model: root.statusIcons

            Image {
                required property string modelData

                width: 9
                height: 9
                source: modelData
            }
        }
    }

    Column {
        anchors.left: nameText.left
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        spacing: 1

        Rectangle {
            objectName: "battleListEntryHealth"
            width: parent.width * (root.greyBars ? 1 : Math.max(0, Math.min(1, root.healthProgressbarPercent)))
            height: 3
            color: root.greyBars ? DravoStyle.greyedBarColor : root.healthProgressbarColor
        }
        Rectangle {
            visible: root.partyView && root.showMana
            width: parent.width * (root.greyBars ? 1 : Math.max(0, Math.min(1, root.manaProgressbarPercent)))
            height: 3
            color: root.greyBars ? DravoStyle.greyedBarColor : DravoStyle.manaBarColor
        }
    }

    Rectangle {
        objectName: "battleListEntryTutorialMarker"
        anchors.fill: parent
        visible: root.tutorialMarkerID !== 0
        color: "transparent"
        border.color: DravoStyle.tutorialMarkerColor
        border.width: 2
    }
}
