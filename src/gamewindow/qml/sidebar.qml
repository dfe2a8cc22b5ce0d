import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One sidebar: the fixed panels above, the widgets below in the order of
// their identifiers, and the room that is left. When the widgets no longer
// fit, the lowest ones shrink down to their least heights, which show their
// first rows whole and that the rest scrolls; where even that does not fit,
// the lowest ones close, and the sidebar says which. A widget folded to its
// header in its place would show nothing of what it holds.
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

    // The visible widgets from the bottom up.
    function widgetsBottomUp() {
        const widgets = []
        for (let i = 0; i < lowerPane.children.length; ++i) {
            const child = lowerPane.children[i]
            if (child.visible && child.widgetController !== undefined)
                widgets.push(child)
        }
        widgets.sort(function (a, b) { return b.identifier - a.identifier })
        return widgets
    }

    // Shrinks the widgets from the bottom up, the kept one aside, until the
    // room needed is freed; returns what is still missing.
    function shrinkOthers(needed, kept) {
        const widgets = widgetsBottomUp().filter(function (widget) { return widget !== kept })
        for (let i = 0; i < widgets.length && needed > 0; ++i) {
            const widget = widgets[i]
            const taken = Math.min(possibleShrink(widget), needed)
            widget.currentHeight -= taken
            needed -= taken
        }
        return needed
    }

    // Shrinks the widgets from the bottom up, then closes them, until the
    // room needed is freed; the kept widget is left as it is. Only what
    // cannot stay closes: a widget below one whose closing alone made the
    // room stays, as a battle list squeezed to its least height beside a
    // window that was closed above it. The widgets the player works from,
    // the container windows, close last of all, after every other: the
    // backpack closed for a trade beside a VIP list left nothing to sell
    // from and nowhere for what was bought. Returns what is still missing,
    // less than zero when a closed widget freed more.
    function freeRoom(needed, kept) {
        needed = shrinkOthers(needed, kept)
        const others = widgetsBottomUp().filter(function (widget) { return widget !== kept })
        const widgets = others.filter(function (widget) { return !widget.closedLast })
            .concat(others.filter(function (widget) { return widget.closedLast }))
        const closing = []
        for (let i = 0; i < widgets.length && needed > 0; ++i) {
            needed -= widgets[i].currentHeight
            closing.push(widgets[i])
        }
        const closed = closing.filter(function (widget) {
            if (needed + widget.currentHeight > 0)
                return true
            needed += widget.currentHeight
            return false
        })
        for (let j = 0; j < closed.length; ++j) {
            if (closed[j].widgetController)
                closed[j].widgetController.onRequestClose()
        }
        if (closed.length > 0 && controller)
            controller.onWidgetsClosedToMakeRoom(closed.map(function (widget) { return widget.title }))
        return needed
    }

    function possibleShrink(widget) {
        return widget.maximized ? widget.currentHeight - widget.minHeight : 0
    }

    // A widget just added keeps its place: it shrinks itself when that makes
    // the room, down to the height it opens with; then the others shrink, it
    // shrinks down to its least height, the others close, and it
    // shrinks by what is still missing. The bounds check alone would close
    // the newest widget, the lowest one, as soon as it came.
    function fitAddedWidget(widget, overflow) {
        const ownShrink = possibleShrink(widget)
        const spare = Math.min(ownShrink, Math.max(0, widget.currentHeight - widget.openingHeight))
        if (spare >= overflow) {
            widget.currentHeight -= overflow
            return
        }
        const beyondSpare = shrinkOthers(overflow - spare, widget)
        const belowOpening = ownShrink - spare
        if (beyondSpare <= belowOpening) {
            widget.currentHeight -= spare + Math.max(0, beyondSpare)
            return
        }
        const missing = freeRoom(beyondSpare - belowOpening, widget) + belowOpening + spare
        widget.currentHeight -= Math.max(0, Math.min(ownShrink, missing))
    }

    function overflow() {
        return upperPane.height + lowerPane.implicitHeight - root.height
    }

    // The lower pane's widgets as last seen, to tell a new one, which takes
    // its initial height, and the newest, which the next bounds check fits in.
    property var knownWidgets: []
    property Item addedWidget: null

    function noteAddedWidget() {
        const current = []
        for (let i = 0; i < lowerPane.children.length; ++i) {
            const child = lowerPane.children[i]
            if (child.widgetController === undefined)
                continue
            current.push(child)
            if (knownWidgets.indexOf(child) < 0) {
                child.applyInitialHeightInSidebar()
                child.neededHeightApplied.connect(root.keepWidgetAtItsNeededHeight)
                if (checkBoundsEnabled)
                    addedWidget = child
            }
        }
        for (let j = 0; j < knownWidgets.length; ++j) {
            const gone = knownWidgets[j]
            if (gone && current.indexOf(gone) < 0)
                gone.neededHeightApplied.disconnect(root.keepWidgetAtItsNeededHeight)
        }
        if (addedWidget && current.indexOf(addedWidget) < 0)
            addedWidget = null
        knownWidgets = current
    }

    // A widget whose least height grew, or that took its initial height
    // again, keeps its place as an added one does: the bounds check alone
    // would close it if it is the lowest.
    function keepWidgetAtItsNeededHeight(widget) {
        if (!checkBoundsEnabled || knownWidgets.indexOf(widget) < 0)
            return
        addedWidget = widget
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
    color: "#1b1e23"

    Timer {
        id: boundsTimer

        interval: 1
        onTriggered: {
            const added = root.addedWidget
            root.addedWidget = null
            if (!root.checkBoundsEnabled)
                return
            const missing = root.overflow()
            if (missing <= 0)
                return
            if (added && added.visible)
                root.fitAddedWidget(added, missing)
            else
                root.freeRoom(missing, null)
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
                root.noteAddedWidget()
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
