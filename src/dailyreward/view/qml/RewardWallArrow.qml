import QtQuick 2.15
import "qrc:/qmlcomponents"

// The arrow from one daily reward to the next, lit once the way is gone.
Canvas {
    id: root

    property bool lit: false

    onLitChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        const middle = height / 2
        context.reset()
        context.fillStyle = root.lit ? DravoStyle.highlightColor : DravoStyle.rewardArrowUnlitColor
        context.fillRect(1, middle - 1, width - 5, 2)
        context.beginPath()
        context.moveTo(width - 5, middle - 4)
        context.lineTo(width, middle)
        context.lineTo(width - 5, middle + 4)
        context.closePath()
        context.fill()
    }
}
