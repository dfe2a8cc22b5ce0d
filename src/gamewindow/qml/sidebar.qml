import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One sidebar: the fixed panels above, the widgets below in the order of
// their identifiers, and the room that is left. The controller decides what
// shrinks, closes and grows back when the room changes; the sidebar tells it
// when that is and how much room is missing.
Rectangle {
    id: root

    property QtObject controller: null
    property bool triggerCheckBoundsEnabled: true
    property bool checkBoundsEnabled: true
    // The height less what the panes need, the fill area's room.
    // Assigned when a height changes rather than bound: reading a layout's
    // implicit height lets it lay out its children first, which reports a
    // new implicit height while the binding is still being evaluated.
    property int remainingHeight: 0

    function updateRemainingHeight() {
        remainingHeight = Math.max(0, height - upperPane.implicitHeight - lowerPane.implicitHeight)
    }

    // The lower pane's height follows its widgets a turn later: its implicit
    // height changes while the pane lays itself out after a widget left it,
    // and a binding changed then does not lay the sidebar out again, which
    // left the room of a closed widget standing empty between the others.
    function fitLowerPane() {
        lowerPane.Layout.preferredHeight = lowerPane.implicitHeight
    }

    function onApplyWindowBounds() {
        boundsTimer.restart()
    }

    // From the heights the panes ask for, as the room left is: the height
    // the column has given the upper pane so far is known only once the
    // column has been laid out again.
    function overflow() {
        return upperPane.implicitHeight + lowerPane.implicitHeight - root.height
    }

    // The lower pane's widgets as last seen, to tell a new one, which takes
    // its initial height and is kept in its place by the next bounds check.
    property var knownWidgets: []

    function noteWidgets() {
        const current = []
        for (let i = 0; i < lowerPane.children.length; ++i) {
            const child = lowerPane.children[i]
            if (child.widgetController === undefined)
                continue
            current.push(child)
            if (knownWidgets.indexOf(child) < 0) {
                child.applyInitialHeightInSidebar()
                child.neededHeightApplied.connect(root.keepWidgetAtItsNeededHeight)
                if (checkBoundsEnabled && controller)
                    controller.onWidgetNeedsItsPlace(child)
            }
        }
        for (let j = 0; j < knownWidgets.length; ++j) {
            const gone = knownWidgets[j]
            if (gone && current.indexOf(gone) < 0)
                gone.neededHeightApplied.disconnect(root.keepWidgetAtItsNeededHeight)
        }
        knownWidgets = current
        if (controller)
            controller.onWidgetsChanged()
    }

    // A widget whose least height grew, or that took its initial height
    // again, keeps its place as an added one does: the bounds check alone
    // would close it if it is the lowest.
    function keepWidgetAtItsNeededHeight(widget) {
        if (!checkBoundsEnabled || knownWidgets.indexOf(widget) < 0 || !controller)
            return
        controller.onWidgetNeedsItsPlace(widget)
        onApplyWindowBounds()
    }

    onTriggerCheckBoundsEnabledChanged: {
        if (!triggerCheckBoundsEnabled)
            checkBoundsEnabled = false
        else
            enableTimer.restart()
    }

    // A window made lower takes the room from the widgets, from the bottom
    // up, as the bounds check does; left alone they reached out of it.
    onHeightChanged: {
        updateRemainingHeight()
        root.onApplyWindowBounds()
    }
    Component.onCompleted: updateRemainingHeight()

    Layout.fillHeight: true
    Layout.preferredWidth: 176
    implicitWidth: 176
    color: DravoStyle.sidebarColor

    Timer {
        id: boundsTimer

        interval: 1
        onTriggered: {
            if (!root.controller)
                return
            if (root.checkBoundsEnabled)
                root.controller.onBoundsCheck(root.overflow())
            else
                root.controller.onBoundsCheckSkipped()
        }
    }

    Timer {
        id: enableTimer

        interval: 50
        onTriggered: {
            root.checkBoundsEnabled = true
            boundsTimer.restart()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GridLayout {
            id: upperPane

            objectName: "sidebarUpperPane"
            Layout.fillWidth: true
            // Only as high as its panels: a layout stretches by default, and
            // an empty one without limit, which took half the room of a
            // sidebar without panels that the sidebar reported as left, and
            // a widget put there for that room was squeezed into the rest.
            Layout.fillHeight: false
            columns: 1
            rowSpacing: 0
            onImplicitHeightChanged: {
                root.updateRemainingHeight()
                root.onApplyWindowBounds()
            }
        }
        GridLayout {
            id: lowerPane

            objectName: "sidebarLowerPane"
            Layout.fillWidth: true
            Layout.preferredHeight: 0
            columns: 1
            rowSpacing: 0
            onImplicitHeightChanged: {
                root.updateRemainingHeight()
                Qt.callLater(root.fitLowerPane)
                root.onApplyWindowBounds()
            }
            onChildrenChanged: {
                root.noteWidgets()
                root.onApplyWindowBounds()
            }
        }
        Item {
            id: fillArea

            objectName: "sidebarFillArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    DropArea {
        id: dropArea

        anchors.fill: parent
        enabled: root.controller !== null && root.controller.acceptsWidgetDrops
        keys: ["application/x-widget-to-sidebar"]
        onDropped: drop.source.requestMoveToSidebar(root.controller.sidebarId)
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: DravoStyle.selectedFrameColor
        border.width: 2
        visible: dropArea.containsDrag
    }
}
