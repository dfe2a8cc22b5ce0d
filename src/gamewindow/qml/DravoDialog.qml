import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The frame every dialog is built on. It starts hidden: the dialog stack
// shows the topmost dialog only. Shown, it takes the keyboard focus and hands
// Return, Escape and every other key to the functions its dialog gives it.
// Below the caption bar, whose drag moves the dialog, stand the dialog's
// header (its tabs, say), its content and its footer (its buttons, Close
// among them). Where the dialog is lower than the height it is laid out for,
// only the content scrolls: caption, header and footer stay in sight.
Rectangle {
    id: root

    property string caption
    property bool showCaption: true
    // A dialog that stands beside the game takes no keyboard focus: the
    // player walks and types on while it shows.
    property bool modal: true
    property Item initialFocusItem: null
    property var onReturnPressedFunction: null
    property var onCancelPressedFunction: null
    property var onKeyPressedFunction: null
    // The element it is centred on: its parent, unless a frame above names
    // one ("dialogCentre"): the game screen centres its dialogs on the map,
    // clear of the chat and the action bars.
    property Item centerAtElement: defaultCentre()
    // The most height it has: that of the element it is centred on, so that
    // over the map it stays clear of the chat and the action bars; 0 while
    // it has no element. A dialog that may grow beyond it scrolls its content.
    readonly property real maximumHeight: centerAtElement && centerAtElement.height !== undefined
                                          ? centerAtElement.height : 0
    function boundedHeight(wanted) {
        return maximumHeight > 0 ? Math.min(wanted, maximumHeight) : wanted
    }
    // The height the dialog lays itself out for (0: its own height), its
    // frame's included. A dialog that gives it is that high where there is
    // room; over a lower map it is bounded by the map, and its content
    // scrolls between header and footer by a bar and the wheel.
    property real layoutHeight: 0
    height: layoutHeight > 0 ? boundedHeight(layoutHeight) : implicitHeight
    // The item a dialog that is as high as what it holds is laid out for
    // (its content's layout), its frame around it: the frame sets
    // layoutHeight from it, a turn after its height changed. Bound to it, a
    // layout that is asked for its height before it was first laid out
    // reports a new one while the dialog's own height is being set, which
    // QML calls a binding loop and leaves the dialog at the old height.
    property Item fittedContent: null
    function fitToContent() {
        if (fittedContent)
            layoutHeight = frameHeight + fittedContent.implicitHeight
    }
    onFittedContentChanged: fitToContent()
    onFrameHeightChanged: if (fittedContent) Qt.callLater(fitToContent)
    Connections {
        target: root.fittedContent
        function onImplicitHeightChanged() { Qt.callLater(root.fitToContent) }
    }
    // Items the frame holds above and below the content, as wide as it;
    // each is as high as it is laid out.
    property Item header: null
    property Item footer: null
    readonly property int sectionSpacing: DravoStyle.marginUnrelated
    // What the frame takes of the dialog's height around its content.
    readonly property real frameHeight: topHeight + 2 * contentMargin
                                        + (header ? header.height + sectionSpacing : 0)
                                        + (footer ? footer.height + sectionSpacing : 0)
    readonly property real laidOutContentHeight: (layoutHeight > 0 ? layoutHeight : height) - frameHeight
    // The least height the content can be laid out in. A dialog whose pages
    // scroll what does not fit them gives less than its layout's, so that
    // over a lower map its content takes the room between header and footer
    // and the frame scrolls it only below that.
    property real minimumContentHeight: laidOutContentHeight
    // A page of the content that gives the least height it can be laid
    // out in as its leastHeight: the frame takes it for the least content
    // height, a turn after it changed, as it sets its layout height from
    // fittedContent: bound to the page's layout, it would be asked of it
    // while it is laid out in the content it sets.
    property Item leastHeightPage: null
    function fitToLeastHeightPage() {
        minimumContentHeight = leastHeightPage ? Math.min(leastHeightPage.leastHeight, laidOutContentHeight)
                                               : laidOutContentHeight
    }
    onLeastHeightPageChanged: Qt.callLater(fitToLeastHeightPage)
    onLaidOutContentHeightChanged: if (leastHeightPage) Qt.callLater(fitToLeastHeightPage)
    Connections {
        target: root.leastHeightPage
        ignoreUnknownSignals: true
        function onLeastHeightChanged() { Qt.callLater(root.fitToLeastHeightPage) }
    }
    // A few dialogs wear an animated dragon below their caption, inside the
    // frame: above it, it would float over the game as if it belonged to
    // no dialog.
    property bool dragonHeader: false
    readonly property int captionBarHeight: showCaption ? captionBar.height : 0
    readonly property int dragonHeaderHeight: dragonHeader ? 48 : 0
    // What the frame holds above the header and the content.
    readonly property real topHeight: captionBarHeight + dragonHeaderHeight
    readonly property int contentMargin: 16
    // The width of a dialog laid out around an item: the least width given,
    // or more where the item (none for content that wraps to the width it
    // gets) or the whole caption needs it.
    function fittedWidth(item, leastWidth) {
        return Math.max(leastWidth, captionLabel.implicitWidth + 2 * contentMargin + 2,
                        item ? item.implicitWidth + 2 * contentMargin : 0)
    }
    default property alias content: contentArea.data

    visible: false
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor
    focus: modal

    // Centred on its element and kept inside the parent, never beyond its top
    // or left edge; both follow the window's size until the player drags the
    // dialog, which ends the bindings.
    property bool movedByPlayer: false
    x: placedX()
    y: placedY()

    function defaultCentre() {
        for (let item = parent; item; item = item.parent) {
            if (item.dialogCentre !== undefined && item.dialogCentre !== null)
                return item.dialogCentre
        }
        return parent
    }

    function placed(centre, size, room) {
        return Math.max(0, Math.min(Math.round(centre - size / 2), room - size))
    }

    function placedX() {
        if (!parent)
            return 0
        // The element's own x is read so that the binding follows it as well.
        const centre = centerAtElement && centerAtElement.x !== undefined
                       ? centerAtElement.mapToItem(parent, centerAtElement.width / 2, 0).x
                       : parent.width / 2
        return placed(centre, width, parent.width)
    }

    function placedY() {
        if (!parent)
            return 0
        const centre = centerAtElement && centerAtElement.y !== undefined
                       ? centerAtElement.mapToItem(parent, 0, centerAtElement.height / 2).y
                       : parent.height / 2
        return placed(centre, height, parent.height)
    }

    // A moved dialog that grows stays inside its parent; one still placed by
    // its bindings keeps them, so that it follows the window's size.
    onHeightChanged: {
        if (movedByPlayer && parent && y + height > parent.height)
            y = Math.max(0, parent.height - height)
    }

    function placeInFrame(item, area) {
        if (!item)
            return
        item.parent = area
        item.x = 0
        item.y = 0
        item.width = Qt.binding(function() { return area.width })
    }
    onHeaderChanged: placeInFrame(header, headerArea)
    onFooterChanged: placeInFrame(footer, footerArea)
    Component.onCompleted: {
        placeInFrame(header, headerArea)
        placeInFrame(footer, footerArea)
    }

    onVisibleChanged: {
        if (visible && modal)
            (initialFocusItem ? initialFocusItem : root).forceActiveFocus()
        if (typeof dravoMouseCursorController !== "undefined" && dravoMouseCursorController)
            dravoMouseCursorController.setDefaultCursor()
    }

    // A header that is a tab bar: the page of another tab is shown from its
    // top, not at the place the player had scrolled the last one to.
    Connections {
        target: root.header
        ignoreUnknownSignals: true
        function onCurrentIndexChanged() {
            contentScroller.contentY = 0
        }
    }

    Keys.onReturnPressed: if (root.onReturnPressedFunction) root.onReturnPressedFunction()
    Keys.onEnterPressed: if (root.onReturnPressedFunction) root.onReturnPressedFunction()
    Keys.onEscapePressed: if (root.onCancelPressedFunction) root.onCancelPressedFunction()
    Keys.onPressed: {
        if (event.key === Qt.Key_Cancel) {
            if (root.onCancelPressedFunction)
                root.onCancelPressedFunction()
            event.accepted = true
        } else if (root.onKeyPressedFunction && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter
                   && event.key !== Qt.Key_Escape) {
            root.onKeyPressedFunction(event.key, event.modifiers)
            event.accepted = true
        }
    }

    // Everything the dialog holds is in a scope of its own: a control that
    // took the focus from a click and is then disabled or hidden (a page
    // button while its page loads) hands it back to this scope, inside the
    // dialog, so that Escape and Return still reach the handlers above
    // instead of the window.
    FocusScope {
        anchors.fill: parent

        Rectangle {
            id: captionBar
            objectName: "dialogCaptionBar"

            visible: root.showCaption
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 1
            height: 26
            color: DravoStyle.captionBarColor

            Label {
                id: captionLabel

                anchors.fill: parent
                anchors.leftMargin: root.contentMargin
                anchors.rightMargin: root.contentMargin
                verticalAlignment: Text.AlignVCenter
                text: root.caption
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.bold: true
                color: DravoStyle.textColor
            }

            MouseArea {
                anchors.fill: parent
                drag.target: root
                onPressed: root.movedByPlayer = true
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: root.parent ? Math.max(0, root.parent.width - root.width) : 0
                drag.maximumY: root.parent ? Math.max(0, root.parent.height - root.height) : 0
            }
        }

        Image {
            id: dragon

            property int frame: 0

            objectName: "dialogDragonHeader"
            visible: root.dragonHeader
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.captionBarHeight
            height: root.dragonHeaderHeight
            fillMode: Image.PreserveAspectFit
            source: visible ? "image://dragonheader-animation/" + frame : ""

            Timer {
                running: dragon.visible && root.visible
                repeat: true
                interval: 120
                onTriggered: dragon.frame = (dragon.frame + 1) % 8
            }
        }

        Item {
            id: headerArea

            objectName: "dialogHeader"
            x: root.contentMargin
            y: root.topHeight + root.contentMargin
            width: root.width - 2 * root.contentMargin
            height: root.header ? root.header.height : 0
        }

        Item {
            id: footerArea

            objectName: "dialogFooter"
            x: root.contentMargin
            y: root.height - root.contentMargin - height
            width: root.width - 2 * root.contentMargin
            height: root.footer ? root.footer.height : 0
        }

        // Between header and footer, or the frame's edges where there is none,
        // a margin away from each: content that scrolls is cut off there, in
        // the open, not right against a button or the caption, where it
        // would look as if it went on under them.
        DravoWheelScroller {
            id: contentScroller

            readonly property real topInset: root.header ? root.sectionSpacing : root.contentMargin
            readonly property real bottomInset: root.footer ? root.sectionSpacing : root.contentMargin - 1

            objectName: "dialogContentScroller"
            x: 0
            y: (root.header ? headerArea.y + headerArea.height : root.topHeight) + topInset
            width: root.width - 1
            height: (root.footer ? footerArea.y : root.height - 1) - bottomInset - y
            clip: scrolls
            // The dialog is the outermost area: the wheel goes no further.
            keepsWheel: true
            contentHeight: contentArea.height
            scrollBar.objectName: "dialogContentScrollBar"

            Item {
                id: contentArea

                x: root.contentMargin
                width: root.width - 2 * root.contentMargin
                height: Math.max(root.minimumContentHeight,
                                 Math.min(root.laidOutContentHeight, root.height - root.frameHeight))
            }
        }
    }
}
