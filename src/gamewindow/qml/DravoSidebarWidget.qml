import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The frame of every optional sidebar widget: a 15-pixel header with the
// title and the close button, a 4-pixel border, the content, and a handle at
// the bottom edge to resize it. The controller reads and writes the sizes.
Rectangle {
    id: root

    property QtObject widgetController: null
    property string title
    property int titleTextFormat: Text.PlainText
    // A small picture before the title, and the title's colour.
    property url iconSource
    // A widget that draws its own 13-pixel picture in the icon's place keeps
    // the title clear of it.
    property bool ownIconShown: false
    property color titleColor: DravoStyle.labelTextColor
    property int identifier: 0
    property int minContentHeight: 38
    property int maxContentHeight: 100000
    property int initialContentHeight: 38
    property bool maximized: true
    // The content height the widget comes back to when it is maximised again.
    property int maximizedContentHeight: initialContentHeight
    readonly property int frameHeight: 19
    readonly property int minHeight: minContentHeight + frameHeight
    readonly property int maxHeight: maxContentHeight + frameHeight
    // The content height the widget opens with at least, whatever height it
    // was given: its least height, unless it opens showing more than that.
    property int leastInitialContentHeight: minContentHeight
    readonly property int initialHeight: Math.max(minContentHeight, leastInitialContentHeight, initialContentHeight)
                                         + frameHeight
    property int currentHeight: minHeight
    // What it holds needs, at least its least height: maximised, it stands no
    // higher than that, whatever height it was given, its initial one, a
    // stored one or the player's, which it keeps for when it holds more.
    readonly property int heldHeight: Math.max(minHeight, maxHeight)
    // The height a widget just put into its sidebar keeps while the others
    // can shrink to make room for it; below it, it gives way to the room
    // there is. Most widgets give way down to their least height.
    property int openingHeight: minHeight
    // A widget the player works from, a container window or a trade, which
    // its sidebar closes for room only when it is made lower and every other
    // widget is closed; never for a widget opened or unfolded beside it.
    property bool closedLast: false
    // Such a widget that shows nothing, a container window with nothing in
    // it, gives way to one kept in its place that would stand cut else.
    property bool holdsNothing: false
    // A widget the player works with right now, the battle list while the
    // character fights a creature it shows: where as few other widgets make
    // the room, its sidebar closes those.
    property bool inUse: false
    default property alias content: contentArea.data
    // A widget with options shows a menu button beside the close button.
    property bool hasContextMenuButton: false
    property string contextMenuButtonTooltip

    // Where the first `count` shown rows of a column (a Column or a column
    // layout of rows, in a scrolling area) end, from its top: a widget's
    // least content height shows them whole, and its scroll bar that there
    // is more. Only the rows it counts are read: one below them may follow
    // the widget's own height. The rows are summed as the column will stack
    // them, each at its own height, not read where the column has put them
    // so far: that is known only once it has been laid out, which a loaded
    // machine does after the sidebar fitted the widget in, by a least height
    // that was not the widget's.
    function heightOfFirstRows(column, count) {
        let bottom = 0
        for (let i = 0, shown = 0; i < column.children.length && shown < count; ++i) {
            const row = column.children[i]
            const rowHeight = row.implicitHeight > 0 ? row.implicitHeight : row.height
            if (!row.visible || rowHeight <= 0)
                continue
            bottom += (shown > 0 ? column.spacing : 0) + rowHeight
            ++shown
        }
        return bottom
    }

    signal manuallyResizing
    signal contextMenuButtonClicked
    signal positionInSidebarChanged
    // The widget took a height it needs, its least height after that grew or
    // its initial height again; its sidebar makes the room as for a widget
    // just added.
    signal neededHeightApplied(Item widget)

    // A least height bound to a layout's implicit height is known only once
    // the layout has been laid out, after the widget came: a widget fitted
    // before that would stay squeezed under its own controls.
    onMinHeightChanged: {
        if (!maximized || currentHeight > minHeight)
            return
        if (currentHeight < minHeight)
            currentHeight = minHeight
        neededHeightApplied(root)
    }

    // While it stands as high as what it holds, it follows that up to the
    // height it was given, and its sidebar makes the room as for a widget
    // unfolded; squeezed lower by its sidebar, it is given its room back by
    // the sidebar instead. What it held when last looked at, none while it
    // is being made: it follows nothing before it stands anywhere.
    property int followedHeight: -1
    Component.onCompleted: followedHeight = heldHeight
    onHeldHeightChanged: {
        if (followedHeight < 0)
            return
        const stoodAtIt = currentHeight >= followedHeight
        followedHeight = heldHeight
        if (!maximized)
            return
        if (currentHeight > heldHeight) {
            currentHeight = heldHeight
            return
        }
        const followed = Math.min(heldHeight, maximizedContentHeight + frameHeight)
        if (stoodAtIt && currentHeight < followed) {
            currentHeight = followed
            neededHeightApplied(root)
        }
    }

    // Given in its sidebar the height it keeps already, as when a save of its
    // options is read back, it stands where its sidebar has it: taking it
    // again, a widget the sidebar had squeezed grew back out of the room.
    function applyInitialContentHeight() {
        if (parent && maximizedContentHeight === initialHeight - frameHeight)
            return
        maximizedContentHeight = initialHeight - frameHeight
        currentHeight = maximized ? Math.min(initialHeight, heldHeight) : frameHeight
    }

    // Put into a sidebar, the widget takes its initial height: maximised, it
    // grows to it; minimised, it keeps it for when it is maximised. It is
    // made at its least height, which only says what it cannot go below.
    // The height it takes is the one it remembers and stores, not one that
    // follows its content later (a container emptied at the end of a game).
    function applyInitialHeightInSidebar() {
        if (maximized) {
            const given = Math.max(currentHeight, initialHeight)
            currentHeight = Math.min(given, heldHeight)
            maximizedContentHeight = given - frameHeight
        } else {
            maximizedContentHeight = initialHeight - frameHeight
            currentHeight = frameHeight
        }
    }

    // Back in the place its sidebar closed it from for room, at the height
    // it stood at there; as a widget the sidebar squeezed, it remembers the
    // height it opens with, the one the player gave it. It follows what it
    // holds no higher than it stood there: the others come back into the
    // rest of the room.
    function returnToHeight(height) {
        currentHeight = Math.max(minHeight, Math.min(maxHeight, height))
        followedHeight = currentHeight + 1
    }

    // Takes its initial height again as though it had just been put into its
    // sidebar, which makes the room for it the same way.
    function applyInitialHeightInSidebarAgain() {
        applyInitialHeightInSidebar()
        neededHeightApplied(root)
    }

    function requestMoveToSidebar(sidebarId) {
        if (widgetController)
            widgetController.onRequestMoveToSidebar(sidebarId)
    }

    // Where in the widget the pointer took hold of it, while it is dragged.
    property point dragGrabOffset

    function startFreeDrag(scenePressPoint) {
        const topLeft = root.mapToItem(null, 0, 0)
        dragGrabOffset = Qt.point(scenePressPoint.x - topLeft.x, scenePressPoint.y - topLeft.y)
        moveDragGhost(scenePressPoint)
        // The other sidebars take drops only while the controller says a drag runs.
        if (widgetController)
            widgetController.onSetDragActive(true)
        dragGhost.Drag.active = true
    }

    function moveDragGhost(scenePoint) {
        const place = dragGhost.parent.mapFromItem(null, scenePoint.x - dragGrabOffset.x,
                                                   scenePoint.y - dragGrabOffset.y)
        dragGhost.x = place.x
        dragGhost.y = place.y
    }

    function endFreeDrag(drop) {
        if (drop)
            dragGhost.Drag.drop()
        dragGhost.Drag.active = false
        if (widgetController)
            widgetController.onSetDragActive(false)
    }

    onMaximizedChanged: currentHeight = maximized ? Math.min(maximizedContentHeight + frameHeight, heldHeight) : frameHeight

    Layout.row: identifier
    Layout.fillWidth: true
    Layout.preferredHeight: currentHeight
    implicitHeight: currentHeight
    implicitWidth: 176
    color: DravoStyle.widgetColor
    border.color: DravoStyle.widgetFrameColor
    border.width: 2

    Rectangle {
        id: header

        objectName: "sidebarWidgetHeader"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: root.top
        height: 15
        color: DravoStyle.widgetCaptionColor

        Image {
            id: titleIcon

            objectName: "sidebarWidgetIcon"
            anchors.left: parent.left
            anchors.leftMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            visible: root.iconSource.toString() !== ""
        }
        Text {
            // Named after its widget, "containerWindowTitle" say.
            objectName: root.objectName !== "" ? root.objectName + "Title" : "sidebarWidgetTitle"
            anchors.left: titleIcon.visible ? titleIcon.right : parent.left
            anchors.leftMargin: titleIcon.visible ? 2 : root.ownIconShown ? 17 : 4
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: root.titleTextFormat
            color: root.titleColor
            font.pixelSize: DravoStyle.fontSizeCompact
        }

        // Pressed and moved more than 25 pixels sideways, the header starts a
        // drag that can leave the sidebar; the sidebar under the middle of
        // the dragged widget takes it when released.
        MouseArea {
            id: headerArea

            property point pressPoint
            property bool freeDrag: false

            anchors.fill: parent
            // Unfolded by the player, it keeps its place: its sidebar makes
            // the room as for a widget just added.
            onDoubleClicked: {
                root.maximized = !root.maximized
                if (root.maximized)
                    root.neededHeightApplied(root)
            }
            onPressed: {
                pressPoint = mapToItem(null, mouse.x, mouse.y)
                freeDrag = false
            }
            onPositionChanged: {
                const scenePoint = mapToItem(null, mouse.x, mouse.y)
                if (!freeDrag) {
                    if (Math.abs(scenePoint.x - pressPoint.x) <= 25)
                        return
                    freeDrag = true
                    root.startFreeDrag(pressPoint)
                }
                root.moveDragGhost(scenePoint)
            }
            onReleased: {
                if (freeDrag) {
                    freeDrag = false
                    root.endFreeDrag(true)
                }
            }
            onCanceled: {
                if (freeDrag) {
                    freeDrag = false
                    root.endFreeDrag(false)
                }
            }
        }

        Rectangle {
            id: contextMenuButton

            objectName: "sidebarWidgetContextMenuButton"
            anchors.right: closeButton.left
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            visible: root.hasContextMenuButton
            color: contextMenuArea.pressed ? DravoStyle.widgetMenuButtonPressedColor : DravoStyle.widgetMenuButtonColor

            Image {
                anchors.centerIn: parent
                source: contextMenuArea.pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            }
            MouseArea {
                id: contextMenuArea

                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.contextMenuButtonClicked()
                ToolTip.visible: containsMouse && root.contextMenuButtonTooltip !== ""
                ToolTip.delay: 1000
                ToolTip.text: root.contextMenuButtonTooltip
            }
        }

        Rectangle {
            id: closeButton

            objectName: "sidebarWidgetCloseButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            color: closeArea.pressed ? DravoStyle.closeButtonPressedColor : DravoStyle.closeButtonColor

            // The cross that tells it from the menu's button beside it.
            Repeater {
                model: 2

                Rectangle {
                    anchors.centerIn: parent
                    width: 9
                    height: 2
                    rotation: 45 + 90 * index
                    antialiasing: true
                    color: DravoStyle.closeButtonCrossColor
                }
            }
            MouseArea {
                id: closeArea

                anchors.fill: parent
                onClicked: {
                    if (root.widgetController)
                        root.widgetController.onCloseClicked()
                }
            }
        }
    }

    Item {
        id: contentArea

        objectName: "sidebarWidgetContent"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: header.bottom
        anchors.bottom: root.bottom
        anchors.margins: 2
        clip: true
        visible: root.maximized
    }

    // The likeness of the widget that follows the pointer in a drag. It hangs
    // on the game window, so that no sidebar clips it on its way.
    Rectangle {
        id: dragGhost

        objectName: "sidebarWidgetDragGhost"
        parent: root.widgetController && root.widgetController.gameWindowQuickItem
                ? root.widgetController.gameWindowQuickItem : root
        visible: Drag.active
        z: 1000
        width: root.width
        height: root.height
        color: root.color
        border.color: DravoStyle.selectedFrameColor
        border.width: 1
        opacity: 0.7
        Drag.source: root
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Drag.keys: ["application/x-widget-to-sidebar",
            "application/x-sidebarwidget-" + (root.widgetController ? root.widgetController.parentSidebarId : 255)]

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.top: parent.top
            textFormat: root.titleTextFormat
            text: root.title
            color: DravoStyle.labelTextColor
            font.pixelSize: DravoStyle.fontSizeCompact
        }
    }

    MouseArea {
        id: resizeHandle

        property real pressY: 0
        property int pressHeight: 0

        anchors.left: root.left
        anchors.right: root.right
        anchors.bottom: root.bottom
        height: 4
        visible: root.maximized
        hoverEnabled: true
        onContainsMouseChanged: {
            if (root.widgetController)
                root.widgetController.setCursorToResizeVertical(containsMouse || pressed)
        }
        onPressed: {
            pressY = mapToItem(null, mouse.x, mouse.y).y
            pressHeight = root.currentHeight
        }
        onPositionChanged: {
            if (!pressed)
                return
            const wanted = pressHeight + mapToItem(null, mouse.x, mouse.y).y - pressY
            root.currentHeight = Math.max(root.minHeight, Math.min(root.maxHeight, wanted))
            root.maximizedContentHeight = root.currentHeight - root.frameHeight
            root.manuallyResizing()
        }
    }
}
