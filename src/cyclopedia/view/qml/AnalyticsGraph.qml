import QtQuick 2.15
import "qrc:/qmlcomponents"

// A line of QVector2D points over x from xMin to xMax and y from 0 to yMax.
Item {
    id: graph

    property var values: []
    property real xMin: -60
    property real xMax: 0
    property real yMax: 1
    property string xLabel: ""
    property string yLabel: ""
    signal rightClicked

    implicitHeight: 80

    onValuesChanged: canvas.requestPaint()
    onYMaxChanged: canvas.requestPaint()

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.graphBackgroundColor
        border.color: DravoStyle.innerFrameColor
    }
    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        color: DravoStyle.dimTextColor
        font.pixelSize: DravoStyle.fontSizeTiny
        textFormat: Text.PlainText
        text: graph.yLabel + " " + Math.round(graph.yMax)
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        color: DravoStyle.dimTextColor
        font.pixelSize: DravoStyle.fontSizeTiny
        textFormat: Text.PlainText
        text: graph.xLabel
    }
    Canvas {
        id: canvas

        anchors.fill: parent
        anchors.margins: 2
        onPaint: {
            var context = getContext("2d")
            context.reset()
            if (!graph.values || graph.values.length === 0 || graph.yMax <= 0 || graph.xMax <= graph.xMin)
                return
            context.strokeStyle = DravoStyle.graphLineColor
            context.lineWidth = 1
            context.beginPath()
            for (var i = 0; i < graph.values.length; ++i) {
                var point = graph.values[i]
                var x = (point.x - graph.xMin) / (graph.xMax - graph.xMin) * width
                var y = height - Math.min(1, point.y / graph.yMax) * height
                if (i === 0)
                    context.moveTo(x, y)
                else
                    context.lineTo(x, y)
            }
            context.stroke()
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: graph.rightClicked()
    }
}
