import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0

// One object slot: the empty slot's picture or the object in it, its text,
// and what the mouse does on it. Clicks, drags, drops and target picks are
// reported with the slot id; the owner decides what they mean.
Item {
    id: root

    property int slotID: 0
    property string slotText: ""
    property string slotBackgroundImageSource: ""
    property bool showGoldenBorder: false
    property int tutorialMarkerID: 0
    property int objectAppearanceInstanceTypeId: 0
    property int objectAppearanceInstanceUpgradeTier: 0
    property int objectAppearanceInstanceCumulativeCount: 0
    property int objectAppearanceInstanceLiquidType: 0
    property int objectAppearanceInstanceHookDirection: 0
    property bool acceptsDrop: false
    property bool isUpdatable: true
    readonly property bool containsDrag: dropArea.containsDrag

    signal clicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal entered(int SlotID)
    signal exited(int SlotID)
    signal targetSelected(int SlotID)
    signal startDrag(int SlotID, QtObject Source)
    signal dragDropped(int SlotID)

    implicitWidth: 34
    implicitHeight: 34

    BorderImage {
        anchors.fill: parent
        source: "/images/containerslot.png"
        border { left: 1; top: 1; right: 1; bottom: 1 }
    }
    BorderImage {
        anchors.fill: parent
        visible: root.showGoldenBorder
        source: "/images/containerslot-goldenborder.png"
        border { left: 1; top: 1; right: 1; bottom: 1 }
        smooth: false
    }
    Item {
        id: inner

        anchors.fill: parent
        anchors.margins: 1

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
            objectName: "slotText"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -1
            text: root.slotText
            color: "#f0f0f0"
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 10
            elide: Text.ElideRight
        }
        Image {
            anchors.top: parent.top
            anchors.right: parent.right
            visible: root.objectAppearanceInstanceUpgradeTier > 0
            source: visible ? "image://upgrade-tiers/" + (root.objectAppearanceInstanceUpgradeTier - 1) : ""
        }
    }
    // Shown while a drag is over the slot: white where the drop is taken, red where not.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: root.isUpdatable ? "white" : "red"
        visible: root.containsDrag
    }
    DravoTutorialMarker {
        anchors.fill: parent
        visible: root.tutorialMarkerID !== 0
        markerID: root.tutorialMarkerID
    }
    DravoObjectDragArea {
        id: mouseArea

        property bool bothButtonsHeld: false

        objectName: "slotMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressedButtonsChanged: {
            if (pressedButtons === (Qt.LeftButton | Qt.RightButton))
                bothButtonsHeld = true
        }
        onEntered: root.entered(root.slotID)
        onExited: root.exited(root.slotID)
        onObjectClicked: {
            if (bothButtonsHeld)
                root.clicked(root.slotID, Qt.MiddleButton, Qt.NoModifier)
            else
                root.clicked(root.slotID, mouse.button, mouse.modifiers)
            bothButtonsHeld = false
        }
        onObjectDragStarted: root.startDrag(root.slotID, grabbingItem)
    }
    DropArea {
        id: dropArea

        anchors.fill: parent
        enabled: root.acceptsDrop
        keys: ["application/x-move-dravo-object"]
        onEntered: root.entered(root.slotID)
        onExited: root.exited(root.slotID)
        onDropped: {
            drop.accept()
            if (root.isUpdatable)
                root.dragDropped(root.slotID)
        }
    }
    DravoTargetSelection {
        anchors.fill: parent
        onTargetSelected: root.targetSelected(root.slotID)
    }
}
