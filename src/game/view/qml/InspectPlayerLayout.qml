import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The ten equipment slots of an inspected player around the middle column, as
// the server's eleven-entry list gives them (entry n is slot n + 1, entry 10
// the player). A click on a filled slot selects it.
Item {
    id: root

    property var entries: []
    property int selectedIndex: 10
    property bool interactive: false
    property bool smoothFiltering: false
    readonly property bool complete: entries.length === 11

    signal slotClicked(int index)

    implicitWidth: 3 * 36
    implicitHeight: 4 * 36

    // Entry indices per column, top down.
    readonly property var leftColumn: [1, 5, 8]
    readonly property var middleColumn: [0, 3, 6, 7]
    readonly property var rightColumn: [2, 4, 9]

    // Not a required property: a delegate with one gets no modelData, and
    // each slot must read the entry of its own index.
    component SlotView: Rectangle {
        property int entryIndex: -1
        readonly property QtObject entry: root.complete && entryIndex >= 0 ? root.entries[entryIndex] : null
        readonly property bool filled: entry !== null && entry.appearanceID !== 0
        readonly property int shownTypeId: filled ? entry.appearanceID : 0

        objectName: "inspectedSlot_" + entryIndex
        width: 34
        height: 34
        color: DravoStyle.insetBackgroundColor
        border.color: root.selectedIndex === entryIndex ? DravoStyle.selectedFrameColor : DravoStyle.unselectedFrameColor

        Image {
            anchors.centerIn: parent
            visible: !parent.filled && parent.entry !== null
            source: parent.entry ? parent.entry.backgroundImageUrl : ""
        }
        SingleObjecAppearanceInstanceRenderer {
            anchors.fill: parent
            anchors.margins: 1
            visible: parent.filled
            animated: true
            typeid: parent.entry ? parent.entry.appearanceID : 0
            cumulativeCount: parent.entry ? parent.entry.objectCount : 1
            liquidType: parent.entry ? parent.entry.liquidType : 0
        }
        DravoUpgradeTierIcon {
            objectName: "inspectedSlotTier_" + parent.entryIndex
            tier: parent.filled ? parent.entry.objectUpgradeTier : 0
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: parent.entry ? parent.entry.textOnSprite : ""
            textFormat: Text.PlainText
            color: DravoStyle.textColor
            font.pixelSize: DravoStyle.fontSizeCompact
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.interactive && parent.filled
            hoverEnabled: enabled
            onEntered: if (typeof dravoMouseCursorController !== "undefined") dravoMouseCursorController.setPointingHand(true)
            onExited: if (typeof dravoMouseCursorController !== "undefined") dravoMouseCursorController.setPointingHand(false)
            onClicked: root.slotClicked(parent.entryIndex)
        }
    }

    Row {
        visible: root.complete
        spacing: DravoStyle.marginNarrow

        Column {
            spacing: DravoStyle.marginNarrow
            Repeater { model: root.leftColumn; SlotView { entryIndex: modelData } }
        }
        Column {
            spacing: DravoStyle.marginNarrow
            Repeater { model: root.middleColumn; SlotView { entryIndex: modelData } }
        }
        Column {
            spacing: DravoStyle.marginNarrow
            Repeater { model: root.rightColumn; SlotView { entryIndex: modelData } }
        }
    }
}
