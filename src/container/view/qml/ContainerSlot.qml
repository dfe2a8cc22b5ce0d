import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One object slot: the empty slot's picture or the object in it, its text,
// and what the mouse does on it. Clicks, drags, drops and target picks are
// reported with the slot id; the owner decides what they mean.
Item {
    id: root

    property int slotID: 0
    property string slotText: ""
    property string slotTooltip: ""
    property string managedContainerTooltipText: ""
    property string slotBackgroundImageSource: ""
    property bool showGoldenBorder: false
    property bool showSelectionBorder: false
    property bool isInManualSortMode: false
    property bool slotBackgroundVisible: true
    property bool mouseAreaEnabled: true
    property int tutorialMarkerID: 0
    property string lootvalueImageSourceUnderItem: ""
    property string lootvalueImageSourceOverItem: ""
    property int objectAppearanceInstanceTypeId: 0
    property int objectAppearanceInstanceUpgradeTier: 0
    property int objectAppearanceInstanceCumulativeCount: 0
    property int objectAppearanceInstanceLiquidType: 0
    property int objectAppearanceInstanceHookDirection: 0
    property int objectAppearanceInstanceDecoItemObjectID: 0
    property bool acceptsDrop: false
    property bool isUpdatable: true
    property bool showPointingHandCursor: false
    property bool forceShowDropMarker: false
    property bool containsMouse: false
    readonly property bool containsDrag: dropLoader.item ? dropLoader.item.containsDrag : false
    // Hovering explains the slot instead while the lens help is on.
    readonly property bool lenshelpActive: lenshelpProbe.visible

    signal clicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal doubleClicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal entered(int SlotID)
    signal exited(int SlotID)
    signal targetSelected(int SlotID)
    signal startDrag(int SlotID, QtObject Source)
    signal dragDropped(int SlotID)

    implicitWidth: 34
    implicitHeight: 34

    function enterSlot() {
        if (root.showPointingHandCursor && typeof dravoMouseCursorController !== "undefined"
                && dravoMouseCursorController) {
            dravoMouseCursorController.setPointingHand(true)
            root.containsMouse = true
        }
        root.entered(root.slotID)
    }
    function exitSlot() {
        if (root.containsMouse && typeof dravoMouseCursorController !== "undefined"
                && dravoMouseCursorController) {
            dravoMouseCursorController.setPointingHand(false)
            root.containsMouse = false
        }
        root.exited(root.slotID)
    }

    BorderImage {
        id: border

        anchors.fill: parent
        visible: root.slotBackgroundVisible
        source: "/images/containerslot.png"
        border { left: 1; top: 1; right: 1; bottom: 1 }
    }
    BorderImage {
        anchors.fill: parent
        visible: root.showGoldenBorder
        source: visible ? "/images/containerslot-goldenborder.png" : ""
        border { left: 1; top: 1; right: 1; bottom: 1 }
        smooth: false
    }
    Item {
        id: inner

        anchors.fill: parent
        anchors.margins: border.visible ? 1 : 0

        Image {
            anchors.fill: parent
            visible: source != ""
            source: root.lootvalueImageSourceUnderItem
        }
        Image {
            objectName: "slotBackground"
            anchors.fill: parent
            source: root.slotBackgroundImageSource
            smooth: false
            visible: root.objectAppearanceInstanceTypeId === 0 && source != ""
        }
        SingleObjecAppearanceInstanceRenderer {
            objectName: "slotObject"
            anchors.fill: parent
            visible: root.objectAppearanceInstanceTypeId !== 0
            animated: true
            typeid: root.objectAppearanceInstanceTypeId
            cumulativeCount: root.objectAppearanceInstanceCumulativeCount
            liquidType: root.objectAppearanceInstanceLiquidType
            hookDirection: root.objectAppearanceInstanceHookDirection
        }
        Text {
            id: slotText

            objectName: "slotText"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -1
            textFormat: Text.PlainText
            text: root.slotText
            color: DravoStyle.captionTextColor
            style: Text.Outline
            styleColor: DravoStyle.textOutlineColor
            font.pixelSize: DravoStyle.fontSizeCompact
            // The tight font when the default one does not fit; measured
            // apart, since the text's own width follows its spacing.
            font.letterSpacing: defaultSpacingWidth.advanceWidth > inner.width ? -1 : 0
            elide: Text.ElideRight
        }
        TextMetrics {
            id: defaultSpacingWidth

            font.family: slotText.font.family
            font.pixelSize: slotText.font.pixelSize
            text: slotText.text
        }
        ToolTip.visible: root.slotTooltip !== "" && mouseArea.containsMouse && !root.lenshelpActive
        ToolTip.text: root.slotTooltip
        Image {
            objectName: "lootContainerIcon"
            anchors.right: parent.right
            anchors.rightMargin: 1
            anchors.bottom: root.slotText === "" ? parent.bottom : undefined
            anchors.bottomMargin: 1
            anchors.top: root.slotText === "" ? undefined : parent.top
            anchors.topMargin: 1
            visible: root.managedContainerTooltipText !== "" || root.objectAppearanceInstanceDecoItemObjectID > 0
            source: !visible ? "" : (root.objectAppearanceInstanceDecoItemObjectID > 0
                                     ? "/images/icon-boxed.png" : "/images/icon-loot-container.png")
            ToolTip.visible: lootIconHover.hovered && root.managedContainerTooltipText !== ""
            ToolTip.text: root.managedContainerTooltipText
            // The client's captions and category names, a line each.
            SharedToolTip.textFormat: Text.StyledText
            HoverHandler { id: lootIconHover }
        }
        Image {
            anchors.fill: parent
            visible: source != ""
            source: root.lootvalueImageSourceOverItem
        }
        DravoUpgradeTierIcon {
            tier: root.objectAppearanceInstanceUpgradeTier
        }
    }
    // Shown while a drag is over the slot: white where the drop is taken, red where not.
    Rectangle {
        objectName: "slotHighlight"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: root.isUpdatable ? DravoStyle.selectedFrameColor : DravoStyle.warningColor
        visible: root.forceShowDropMarker || root.showSelectionBorder || root.containsDrag
    }
    Loader {
        anchors.fill: parent
        active: root.tutorialMarkerID !== 0
        sourceComponent: DravoTutorialMarker { markerID: root.tutorialMarkerID }
    }
    DravoObjectDragArea {
        id: mouseArea

        property bool bothButtonsHeld: false

        objectName: "slotMouseArea"
        anchors.fill: parent
        enabled: root.mouseAreaEnabled
        hoverEnabled: !root.lenshelpActive
        onPressedButtonsChanged: {
            if (pressedButtons === (Qt.LeftButton | Qt.RightButton))
                bothButtonsHeld = true
        }
        onEntered: root.enterSlot()
        onExited: root.exitSlot()
        onObjectClicked: {
            // A click counts once every button is up.
            if (mouse.buttons !== Qt.NoButton)
                return
            if (bothButtonsHeld)
                root.clicked(root.slotID, Qt.MiddleButton, Qt.NoModifier)
            else
                root.clicked(root.slotID, mouse.button, mouse.modifiers)
            bothButtonsHeld = false
        }
        onReleased: {
            if (mouse.buttons === Qt.NoButton && !containsMouse)
                bothButtonsHeld = false
        }
        onDoubleClicked: root.doubleClicked(root.slotID, mouse.button, mouse.modifiers)
        onObjectDragStarted: root.startDrag(root.slotID, grabbingItem)
    }
    // Only a slot that takes drops has a drop area; it reaches into the gap
    // before the slot so that no drop falls between two slots.
    Loader {
        id: dropLoader

        anchors.fill: parent
        anchors.leftMargin: -3
        anchors.topMargin: -3
        active: root.acceptsDrop
        sourceComponent: DropArea {
            keys: ["application/x-move-dravo-object"]
            onEntered: root.enterSlot()
            onExited: root.exitSlot()
            onDropped: {
                drop.accept()
                if (root.isUpdatable)
                    root.dragDropped(root.slotID)
            }
        }
    }
    DravoTargetSelection {
        anchors.fill: parent
        onTargetSelected: root.targetSelected(root.slotID)
    }
    Lenshelp {
        id: lenshelpProbe

        width: 0
        height: 0
    }
}
