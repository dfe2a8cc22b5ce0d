import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The amount on the scale a trader's counts need: the first fifty pieces
// one by one over the left half, the rest up to the largest amount ever
// faster over the right half, a tenth of their span at its middle, so that
// a few pieces of hundreds are not pressed against none at the far left.
// What the slider shows is its target, held inside its limits; a drag sets
// the target in steps that grow with the amount.
Item {
    id: scale

    // The handle's name, for tests that look for it.
    property string handleObjectName
    property int from: 0
    property int to: 0
    property int shouldBeValue: 0
    // Set, not bound: a change of the value may set the target again
    // through the controller before it returns.
    property int value: 0
    readonly property int linearUpTo: 50
    // The growth over the right half that puts a tenth of its span at
    // its middle: (sqrt(g) - 1) / (g - 1) = 0.1.
    readonly property real growth: 81
    readonly property bool hasExponentialPart: to > linearUpTo && from < linearUpTo

    function settle() {
        value = Math.max(from, Math.min(to, shouldBeValue))
    }
    onShouldBeValueChanged: settle()
    onFromChanged: settle()
    onToChanged: settle()

    function positionOf(amount) {
        if (to <= from)
            return 0
        if (!hasExponentialPart)
            return (amount - from) / (to - from)
        if (amount <= linearUpTo)
            return 0.5 * (amount - from) / (linearUpTo - from)
        return 0.5 + 0.5 * Math.log(1 + (amount - linearUpTo) / (to - linearUpTo) * (growth - 1))
                   / Math.log(growth)
    }
    function amountAt(position) {
        if (!hasExponentialPart)
            return from + position * (to - from)
        if (position <= 0.5)
            return from + position / 0.5 * (linearUpTo - from)
        return linearUpTo
               + (Math.pow(growth, (position - 0.5) / 0.5) - 1) / (growth - 1) * (to - linearUpTo)
    }
    function stepped(amount) {
        var step = amount > 2000 ? 1000 : amount > 500 ? 100 : amount > 200 ? 25 : amount > 100 ? 10
                   : amount > 50 ? 5 : 1
        return Math.max(from, Math.min(to, Math.round(amount / step) * step))
    }

    Slider {
        id: track

        anchors.fill: parent
        from: 0
        to: 1
        value: scale.positionOf(scale.value)
        // The style's handle is 28 pixels high; in the 16-pixel row it lay
        // over the name filter above.
        handle: Rectangle {
            objectName: scale.handleObjectName
            x: track.leftPadding + track.visualPosition * (track.availableWidth - width)
            y: track.topPadding + (track.availableHeight - height) / 2
            implicitWidth: 14
            implicitHeight: 14
            radius: 7
            color: track.pressed ? DravoStyle.sliderHandlePressedColor : DravoStyle.sliderHandleColor
            border.color: DravoStyle.sliderHandleFrameColor
        }
        onMoved: scale.shouldBeValue = scale.stepped(scale.amountAt(track.position))
    }
}
