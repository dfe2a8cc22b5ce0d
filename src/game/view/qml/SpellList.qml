import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A list of spells to pick from; a row can be dragged onto an action bar,
// and a double click or Return on it asks for the spell to be cast.
ListView {
    id: root

    property int externalSelectedIndex: -1
    property bool patternedBackground: false
    property bool allowDrag: false
    property Item parentWhileDragging: null
    property bool showOnlyKnownSpells: false

    signal spellSelected(int enumId)
    signal spellActivated(int enumId)

    function resetSelection() {
        currentIndex = Math.min(externalSelectedIndex, count - 1)
    }

    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: DravoScrollBar { id: scrollBar }
    onCountChanged: resetSelection()
    onModelChanged: resetSelection()
    onExternalSelectedIndexChanged: resetSelection()
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
    Keys.onUpPressed: moveSelection(-1)
    Keys.onDownPressed: moveSelection(1)
    Keys.onReturnPressed: if (currentIndex >= 0) spellActivated(model.getDataWithRoleName(currentIndex, "enumId"))

    function moveSelection(step) {
        const row = currentIndex + step
        if (row < 0 || row >= count)
            return
        currentIndex = row
        spellSelected(model.getDataWithRoleName(row, "enumId"))
    }

    delegate: Item {
        id: row

        width: root.width - scrollBar.room
        height: 36

        Rectangle {
            anchors.fill: parent
            color: row.ListView.isCurrentItem ? DravoStyle.spellCurrentRowColor : "transparent"
        }

        Image {
            id: rowIcon

            x: 2
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            source: model.iconUrl
            opacity: model.castPossible ? 1.0 : 0.5
        }
        // What the player carries while dragging, in place of the row's own
        // icon, which stays with its texts: it leaves the list, which clips
        // it, for the item given, and comes back once dropped.
        Image {
            id: spellIcon

            objectName: "spellIcon"
            readonly property int enumId: model.enumId
            width: rowIcon.width
            height: rowIcon.height
            source: model.iconUrl
            visible: dragArea.drag.active
            Drag.active: dragArea.drag.active
            Drag.keys: ["application/x-spell"]
            Drag.source: spellIcon
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
            states: State {
                when: dragArea.drag.active && root.parentWhileDragging !== null

                ParentChange {
                    target: spellIcon
                    parent: root.parentWhileDragging
                }
            }
        }

        Column {
            anchors.left: rowIcon.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter

            Text {
                textFormat: Text.PlainText
                text: model.name
                color: row.ListView.isCurrentItem ? DravoStyle.captionTextColor : DravoStyle.secondaryTextColor
                font.pixelSize: DravoStyle.fontSizeNormal
            }
            Text {
                textFormat: Text.PlainText
                text: model.formulaRaw
                color: row.ListView.isCurrentItem ? DravoStyle.captionTextColor : DravoStyle.hintTextColor
                font.pixelSize: DravoStyle.fontSizeCompact
            }
        }

        MouseArea {
            id: dragArea

            // A second press soon after a click is a double click, though
            // the player may be grabbing the row to drag it: the spell is
            // cast when that press ends where it began.
            property bool activationPending: false

            anchors.fill: parent
            drag.target: root.allowDrag ? spellIcon : null
            drag.threshold: 4
            // The icon follows the pointer from the press on: smoothed, it
            // would lag by the whole first step of the move, and a hand
            // moves a mouse in steps far wider than the threshold.
            drag.smoothed: false
            // The list would take a drag downwards for a flick of its own.
            preventStealing: root.allowDrag
            // What is carried has its hot spot under the pointer wherever
            // the row was grabbed, so that it is dropped where it is let go.
            onPressed: {
                spellIcon.x = mouse.x - spellIcon.width / 2
                spellIcon.y = mouse.y - spellIcon.height / 2
            }
            onReleased: {
                const dragged = spellIcon.Drag.active
                if (dragged)
                    spellIcon.Drag.drop()
                else if (activationPending)
                    root.spellActivated(model.enumId)
                activationPending = false
            }
            onCanceled: activationPending = false
            onClicked: {
                root.currentIndex = index
                root.forceActiveFocus()
                root.spellSelected(model.enumId)
            }
            onDoubleClicked: activationPending = true
        }
    }
}
