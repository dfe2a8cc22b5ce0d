import QtQuick 2.15

// The mouse area of an object slot: a press moved by the drag threshold with
// only the left button held starts one drag per press; a click is reported
// only when no drag started.
MouseArea {
    id: root

    // Euclidean distance in pixels; the style's drag threshold.
    property real dragThreshold: 4
    property point pressPoint
    property bool dragStartedForPress: false

    signal objectClicked(var mouse)
    signal objectDragStarted(QtObject grabbingItem)

    acceptedButtons: Qt.LeftButton | Qt.RightButton

    onPressed: {
        pressPoint = Qt.point(mouse.x, mouse.y)
        dragStartedForPress = false
    }
    onPositionChanged: {
        if (dragStartedForPress || mouse.buttons !== Qt.LeftButton)
            return
        const dx = mouse.x - pressPoint.x
        const dy = mouse.y - pressPoint.y
        if (Math.sqrt(dx * dx + dy * dy) >= dragThreshold) {
            dragStartedForPress = true
            root.objectDragStarted(root)
        }
    }
    onClicked: {
        if (!dragStartedForPress)
            root.objectClicked(mouse)
    }
}
