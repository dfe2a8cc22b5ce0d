import QtQuick 2.15
import "qrc:/qmlcomponents"

// Shows the player a mouse gesture from one marked element to another: a
// drag and drop, or a use of one thing with another. Restarts whenever what
// it shows changes; any other animation type hides the cursor.
Item {
    id: root

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"

    readonly property int clickPause: 400

    z: 9999

    function restart() {
        dragAndDrop.stop()
        multiUse.stop()
        cursor.x = sourcePoint.x
        cursor.y = sourcePoint.y
        cursor.opacity = 0
        if (animationType === "draganddrop")
            dragAndDrop.start()
        else if (animationType === "multiuse")
            multiUse.start()
    }

    onSourcePointChanged: restart()
    onDestinationPointChanged: restart()
    onAnimationTypeChanged: restart()

    Rectangle {
        id: cursor

        objectName: "tutorialMouseTrailCursor"
        width: 12
        height: 12
        radius: 6
        opacity: 0
        visible: root.animationType === "draganddrop" || root.animationType === "multiuse"
        color: pressed ? DravoStyle.attentionColor : DravoStyle.mouseTrailColor
        border.color: DravoStyle.mouseTrailFrameColor

        property bool pressed: false
    }

    SequentialAnimation {
        id: dragAndDrop

        loops: Animation.Infinite
        PropertyAction { target: cursor; property: "x"; value: root.sourcePoint.x }
        PropertyAction { target: cursor; property: "y"; value: root.sourcePoint.y }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: 200 }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: root.clickPause }
        ParallelAnimation {
            NumberAnimation { target: cursor; property: "x"; to: root.destinationPoint.x; duration: 800 }
            NumberAnimation { target: cursor; property: "y"; to: root.destinationPoint.y; duration: 800 }
        }
        PauseAnimation { duration: root.clickPause }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PauseAnimation { duration: root.clickPause }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: 200 }
        PauseAnimation { duration: 1000 }
    }

    SequentialAnimation {
        id: multiUse

        loops: Animation.Infinite
        PropertyAction { target: cursor; property: "x"; value: root.sourcePoint.x }
        PropertyAction { target: cursor; property: "y"; value: root.sourcePoint.y }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: 200 }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: root.clickPause }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PauseAnimation { duration: root.clickPause }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: 200 }
        PropertyAction { target: cursor; property: "x"; value: root.destinationPoint.x }
        PropertyAction { target: cursor; property: "y"; value: root.destinationPoint.y }
        NumberAnimation { target: cursor; property: "opacity"; to: 1; duration: 200 }
        PropertyAction { target: cursor; property: "pressed"; value: true }
        PauseAnimation { duration: root.clickPause }
        PropertyAction { target: cursor; property: "pressed"; value: false }
        PauseAnimation { duration: root.clickPause }
        NumberAnimation { target: cursor; property: "opacity"; to: 0; duration: 200 }
        PauseAnimation { duration: 1000 }
    }
}
