import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One sidebar: the fixed panels above, the widgets below in the order of
// their identifiers, and the room that is left. When the widgets no longer
// fit, the lowest ones shrink down to their least heights, which show their
// first rows whole and that the rest scrolls; where even that does not fit,
// the fewest that make the room close, and the sidebar says which. A widget
// folded to its header in its place would show nothing of what it holds.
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
            if (taken > 0 && kept)
                noteSqueezed(widget, kept)
            widget.currentHeight -= taken
            needed -= taken
        }
        return needed
    }

    // Shrinks the widgets from the bottom up, then closes the fewest that make
    // the room still needed, the kept widget aside; among as many, those that
    // free the least. Closing from the bottom up shut a quest tracker, a VIP
    // list and a battle list where fewer made the room. The widgets the
    // player works from, the container windows and the trade, close only for
    // a sidebar made lower, once every other is closed, and never for a
    // widget kept in its place, which stands at its least height instead:
    // the backpack closed for a trade beside a VIP list left nothing to sell
    // from and nowhere for what was bought. Only a window that holds nothing
    // gives way to it, where it would stand cut by the sidebar's edge else:
    // Alma's trade stood with its OK button below the window beside an
    // empty store inbox. Returns what is still missing, less than zero when
    // the closed widgets freed more.
    function freeRoom(needed, kept) {
        needed = shrinkOthers(needed, kept)
        if (needed <= 0)
            return needed
        const others = widgetsBottomUp().filter(function (widget) { return widget !== kept })
        const rest = others.filter(function (widget) { return !widget.closedLast })
        let closed = fewestSparingThoseInUse(rest, needed)
        if (closed === null) {
            const worked = others.filter(function (widget) {
                return widget.closedLast && (!kept || widget.holdsNothing)
            })
            closed = rest.concat(fewestSparingThoseInUse(worked, needed - heightOf(rest)) || [])
        }
        needed -= heightOf(closed)
        // Told while they still stand where they are: what closes for a
        // widget kept in its place comes back once that one has left.
        if (kept && closed.length > 0 && controller) {
            controller.onClosingWidgetsToMakeRoom(closed.map(function (widget) { return widget.widgetController }),
                                                  closed.map(function (widget) { return heightBefore(widget, kept) }),
                                                  kept.widgetController)
        }
        closedForRoom = closedForRoom.concat(closed)
        for (let i = 0; i < closed.length; ++i) {
            if (closed[i].widgetController)
                closed[i].widgetController.onRequestClose()
        }
        if (closed.length > 0 && controller)
            controller.onWidgetsClosedToMakeRoom(closed.map(function (widget) { return widget.title }))
        return needed
    }

    // The fewest of the widgets that make the room, as fewestFreeing finds
    // them, sparing those the player is using where as few others make it:
    // Alma's trade closed the battle list of a player fighting by her shop,
    // where the VIP list and the spell list made the room as well.
    function fewestSparingThoseInUse(widgets, needed) {
        const fewest = fewestFreeing(widgets, needed)
        if (fewest === null || !fewest.some(function (widget) { return widget.inUse }))
            return fewest
        const spared = fewestFreeing(widgets.filter(function (widget) { return !widget.inUse }), needed)
        return spared !== null && spared.length === fewest.length ? spared : fewest
    }

    // The height a widget stood at before the sidebar shrank it for the one kept.
    function heightBefore(widget, kept) {
        const entry = squeezed.find(function (entry) { return entry.widget === widget && entry.keptFor === kept })
        return entry ? entry.height : widget.currentHeight
    }

    function heightOf(widgets) {
        return widgets.reduce(function (sum, widget) { return sum + widget.currentHeight }, 0)
    }

    // The fewest of the widgets whose heights make at least the room needed,
    // and of those the set that frees the least; null where all of them do
    // not make it. A set that frees the needed room and the height of a
    // widget more is never the least, as one widget fewer would do, so the
    // sums looked at stay below that.
    function fewestFreeing(widgets, needed) {
        if (needed <= 0)
            return []
        if (heightOf(widgets) < needed)
            return null
        const heights = widgets.map(function (widget) { return Math.max(0, Math.ceil(widget.currentHeight)) })
        const limit = needed + Math.max.apply(null, heights)
        // reached[count][sum]: the last of the first widgets found that make
        // that sum with that count, -1 while none do. Each count and sum is
        // kept as first found, so following them back stays on earlier widgets.
        const reached = []
        for (let count = 0; count <= widgets.length; ++count)
            reached.push(new Array(limit).fill(-1))
        reached[0][0] = widgets.length
        for (let i = 0; i < widgets.length; ++i) {
            for (let count = i + 1; count >= 1; --count) {
                for (let sum = limit - 1 - heights[i]; sum >= 0; --sum) {
                    if (reached[count - 1][sum] >= 0 && reached[count][sum + heights[i]] < 0)
                        reached[count][sum + heights[i]] = i
                }
            }
        }
        for (let count = 1; count <= widgets.length; ++count) {
            for (let sum = needed; sum < limit; ++sum) {
                if (reached[count][sum] < 0)
                    continue
                const chosen = []
                for (let left = count, rest = sum; left > 0; --left) {
                    const widget = reached[left][rest]
                    chosen.push(widgets[widget])
                    rest -= heights[widget]
                }
                return chosen
            }
        }
        return null
    }

    // The widgets the sidebar shrank for the room of one kept in its place,
    // each with the height it had before and the one it shrank for.
    property var squeezed: []
    // Those whose widget they shrank for has left, until the next bounds
    // check gives them the room back.
    property var growing: []
    // The widgets the sidebar closed for room, until they have left: the
    // room they leave is what was wanted, and nothing grows into it.
    property var closedForRoom: []

    function noteSqueezed(widget, kept) {
        if (!squeezed.some(function (entry) { return entry.widget === widget && entry.keptFor === kept }))
            squeezed.push({ widget: widget, height: widget.currentHeight, keptFor: kept })
    }

    // Gives the room a widget left to the widgets the sidebar shrank for it,
    // from the bottom up as they shrank, each back up to the height it had
    // before it came and no higher than the one it remembers, which the
    // player may have made lower since: the backpack squeezed to a row for
    // Alma's trade stayed at that row once the trade had closed, beside the
    // room it left.
    function growBack(room) {
        const widgets = widgetsBottomUp()
        for (let i = 0; i < widgets.length && room > 0; ++i) {
            const widget = widgets[i]
            const entry = growing.find(function (entry) { return entry.widget === widget })
            if (!entry || !widget.maximized)
                continue
            const before = Math.min(entry.height, widget.maxHeight, widget.maximizedContentHeight + widget.frameHeight)
            const taken = Math.min(Math.max(0, before - widget.currentHeight), room)
            widget.currentHeight += taken
            room -= taken
        }
        growing = []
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
        if (missing > ownShrink)
            standingOut = widget
    }

    // From the heights the panes ask for, as the room left is: the height
    // the column has given the upper pane so far is known only once the
    // column has been laid out again.
    function overflow() {
        return upperPane.implicitHeight + lowerPane.implicitHeight - root.height
    }

    // The lower pane's widgets as last seen, to tell a new one, which takes
    // its initial height, and the newest, which the next bounds check fits in.
    property var knownWidgets: []
    property Item addedWidget: null
    // A widget kept in its place that found too little room even at its
    // least height: the bounds checks after keep it too, rather than close
    // it for the room it takes.
    property Item standingOut: null
    // A widget left the sidebar since the last bounds check: the room it
    // freed goes back to the widgets that shrank.
    property bool widgetLeft: false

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
            if (gone && current.indexOf(gone) < 0) {
                gone.neededHeightApplied.disconnect(root.keepWidgetAtItsNeededHeight)
                if (closedForRoom.indexOf(gone) < 0) {
                    growing = growing.concat(squeezed.filter(function (entry) { return entry.keptFor === gone }))
                    widgetLeft = true
                }
                squeezed = squeezed.filter(function (entry) { return entry.keptFor !== gone })
            }
        }
        if (addedWidget && current.indexOf(addedWidget) < 0)
            addedWidget = null
        const standing = function (entry) {
            return current.indexOf(entry.widget) >= 0 && current.indexOf(entry.keptFor) >= 0
        }
        squeezed = squeezed.filter(standing)
        closedForRoom = closedForRoom.filter(function (widget) { return current.indexOf(widget) >= 0 })
        growing = growing.filter(function (entry) { return current.indexOf(entry.widget) >= 0 })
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
            const left = root.widgetLeft
            root.addedWidget = null
            root.widgetLeft = false
            if (!root.checkBoundsEnabled)
                return
            const missing = root.overflow()
            // What closed for the widget that left comes back first, where
            // it stood and as high, as far as the room it left holds it.
            if (left && root.controller)
                root.controller.onRoomLeftByAWidget(Math.max(0, -missing))
            if (missing <= 0) {
                root.standingOut = null
                if (left) {
                    // The rest of the room goes to those that shrank for it,
                    // once the next check has laid out those that came back.
                    if (root.addedWidget)
                        root.widgetLeft = true
                    else
                        root.growBack(-missing)
                }
                return
            }
            if (added && added.visible)
                root.fitAddedWidget(added, missing)
            else
                root.freeRoom(missing, root.standingOut && root.standingOut.visible ? root.standingOut : null)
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
