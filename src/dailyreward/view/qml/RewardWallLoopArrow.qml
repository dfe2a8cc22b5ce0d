import QtQuick 2.15
import "qrc:/qmlcomponents"

// Below the row of daily rewards: the way from the last reward back to the
// first, lit while the streak starts its next round there.
Canvas {
    id: root

    property bool lit: false
    // From each end of the row to the middle of its reward.
    property real inset: 0

    onLitChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onInsetChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        const bottom = height - 2
        context.reset()
        context.strokeStyle = root.lit ? DravoStyle.highlightColor : DravoStyle.rewardArrowUnlitColor
        context.fillStyle = context.strokeStyle
        context.lineWidth = 2
        context.beginPath()
        context.moveTo(width - inset, 0)
        context.lineTo(width - inset, bottom)
        context.lineTo(inset, bottom)
        context.lineTo(inset, 5)
        context.stroke()
        context.beginPath()
        context.moveTo(inset - 4, 5)
        context.lineTo(inset, 0)
        context.lineTo(inset + 4, 5)
        context.closePath()
        context.fill()
    }
}
