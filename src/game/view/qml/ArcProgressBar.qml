import QtQuick 2.15
import "qrc:/qmlcomponents"

// Quarter-circle bands that fill from their lower end upwards, the outermost
// band first: the left side of the circle, like an opening bracket, or its
// mirror image on the right. The quarter spans the item's height; the width
// follows from it, the band count and the band width.
Canvas {
    id: root

    property var progressBarsFillRates: []
    property var progressBarsColors: []
    property real arcWidth: 10
    property real borderWidth: 1.25
    property color borderColor: DravoStyle.arcFrameColor
    property bool rightArc: false

    readonly property int bandCount: progressBarsFillRates.length
    readonly property real outerRadius: Math.max(0, (height - borderWidth) / Math.SQRT2)
    readonly property real innerRadius: Math.max(0, outerRadius - bandCount * arcWidth)
    // The circle's centre, on the item's middle line and off to the far side.
    readonly property real centreX: rightArc ? width - borderWidth / 2 - outerRadius : borderWidth / 2 + outerRadius
    readonly property real centreY: height / 2

    implicitWidth: outerRadius - innerRadius / Math.SQRT2 + borderWidth

    // The lower end of the quarter, and which way is up along it.
    function lowerEnd() { return rightArc ? Math.PI / 4 : 3 * Math.PI / 4 }
    function upwards() { return rightArc ? -1 : 1 }

    function band(ctx, outer, inner, from, to) {
        ctx.beginPath()
        ctx.arc(centreX, centreY, outer, from, to, upwards() < 0)
        ctx.arc(centreX, centreY, inner, to, from, upwards() > 0)
        ctx.closePath()
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const start = lowerEnd()
        const end = start + upwards() * Math.PI / 2
        for (let index = 0; index < bandCount; ++index) {
            const outer = outerRadius - index * arcWidth
            const inner = Math.max(0, outer - arcWidth)
            const rate = Math.max(0, Math.min(1, Number(progressBarsFillRates[index]) || 0))
            const filledTo = start + upwards() * rate * Math.PI / 2
            if (rate > 0) {
                band(ctx, outer, inner, start, filledTo)
                ctx.fillStyle = progressBarsColors[index] !== undefined ? progressBarsColors[index] : "transparent"
                ctx.fill()
            }
            if (rate < 1) {
                band(ctx, outer, inner, filledTo, end)
                ctx.fillStyle = DravoStyle.arcTrackColor
                ctx.fill()
            }
            band(ctx, outer, inner, start, end)
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColor
            ctx.stroke()
        }
    }

    onProgressBarsFillRatesChanged: requestPaint()
    onProgressBarsColorsChanged: requestPaint()
    onArcWidthChanged: requestPaint()
    onBorderWidthChanged: requestPaint()
    onRightArcChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
}
