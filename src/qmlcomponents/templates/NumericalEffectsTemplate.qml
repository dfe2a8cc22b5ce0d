import QtQuick 2.15
import "qrc:/qmlcomponents"

// The rising numbers above one map field, newest first and centred on the
// item's position, older ones to its right. Texts are reused by index.
Item {
    id: root

    property var controller: null
    property Item outerParent: null
    property int maxLeftPositionOfLastElement: 48
    property int maxVerticalOffset: 20
    property int gapBetweenElements: 2
    property var texts: []

    onControllerChanged: refresh()

    Connections {
        target: root.controller
        function onItemsChanged() { root.refresh() }
    }

    Component {
        id: numberText

        Text {
            textFormat: Text.PlainText
            font.pixelSize: DravoStyle.fontSizeNormal
            font.bold: true
            style: Text.Outline
            styleColor: DravoStyle.textOutlineColor
        }
    }

    function refresh() {
        if (!controller)
            return
        var usedWidth = 0
        var used = 0
        var previousX = 0
        var previousWidth = 0
        for (var i = 0; i < controller.itemCount && usedWidth < maxLeftPositionOfLastElement; ++i) {
            if (i >= texts.length)
                texts.push(numberText.createObject(root))
            var text = texts[i]
            text.text = controller.getTextForIndex(i)
            text.color = controller.getColorForIndex(i)
            usedWidth += text.width + gapBetweenElements
            var y = -Math.trunc(controller.getEffectPercentForIndex(i) * maxVerticalOffset + 0.5)
            var x = i === 0 ? -text.width / 2 : previousX + previousWidth + gapBetweenElements
            if (outerParent) {
                var inOverlay = root.mapToItem(outerParent, x, y)
                var confinedX = Math.min(Math.max(inOverlay.x, 0), outerParent.width - text.width)
                var confinedY = Math.min(Math.max(inOverlay.y, 0), outerParent.height - text.height)
                var back = root.mapFromItem(outerParent, confinedX, confinedY)
                text.x = back.x
                text.y = back.y
            } else {
                text.x = x
                text.y = y
            }
            previousX = x
            previousWidth = text.width
            ++used
        }
        while (texts.length > used)
            texts.pop().destroy()
    }
}
