import QtQuick 2.15
import QtQuick.Controls 2.15

// An area that scrolls its content by the wheel and a bar where the content
// is taller than the area. It is not dragged: a drag on the content belongs
// to its sliders and to the things the player moves. The wheel scrolls it
// where nothing of the content takes the wheel, 40 pixels a notch; at either
// end it goes on to what lies around the area, unless keepsWheel is set.
Flickable {
    id: root

    readonly property bool scrolls: contentHeight > height + 0.5
    property bool keepsWheel: false
    property alias scrollBar: bar

    function keptInBounds() {
        contentY = Math.max(0, Math.min(contentY, contentHeight - height))
    }

    interactive: false
    contentWidth: width
    onHeightChanged: keptInBounds()
    onContentHeightChanged: keptInBounds()
    ScrollBar.vertical: DravoScrollBar {
        id: bar
    }

    // Beneath the content, which is declared after it.
    MouseArea {
        width: root.contentWidth
        height: root.contentHeight
        acceptedButtons: Qt.NoButton
        enabled: root.scrolls
        onWheel: {
            const before = root.contentY
            root.contentY -= wheel.angleDelta.y / 120 * 40
            root.keptInBounds()
            wheel.accepted = root.keepsWheel || root.contentY !== before
        }
    }
}
