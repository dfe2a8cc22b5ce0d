import QtQuick 2.15
import "qrc:/qmlcomponents"

// A bar of a current value against a target; the waste side fills from the right.
// Its figures read "value / target" after the label, where one is given; a
// figure not known yet is left out, and the bar shows no text without one,
// rather than a bare " / 0" that says neither the value nor what it is.
Item {
    id: gauge

    property real value: 0
    property string valueText: ""
    property real target: 0
    property string targetText: ""
    // What the figures are, for a gauge that has no caption above it.
    property string label: ""
    property bool mirror: false
    signal rightClicked

    readonly property string figures: [multiStringFirst(valueText), multiStringFirst(targetText)]
        .filter(function (text) { return text !== "" }).join(" / ")

    implicitHeight: 14

    function multiStringFirst(text) {
        return text.split("\u009c")[0]
    }

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.insetBackgroundColor
        border.color: DravoStyle.innerFrameColor

        Rectangle {
            objectName: "gaugeFill"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 1
            x: gauge.mirror ? parent.width - width - 1 : 1
            width: gauge.target > 0 ? Math.min(1, gauge.value / gauge.target) * (parent.width - 2) : 0
            color: gauge.value >= gauge.target ? DravoStyle.progressCompleteColor : DravoStyle.gaugeBelowTargetColor
        }
        Text {
            objectName: "gaugeText"
            anchors.centerIn: parent
            color: DravoStyle.textColor
            font.pixelSize: DravoStyle.fontSizeSmall
            textFormat: Text.PlainText
            text: gauge.figures === "" || gauge.label === "" ? gauge.figures : gauge.label + " " + gauge.figures
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: gauge.rightClicked()
    }
}
