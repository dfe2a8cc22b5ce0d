import QtQuick 2.15
import "qrc:/qmlcomponents"

// One bar of the status bar: filled to a fraction, with its text when the
// text fits. A vertical bar fills from its top, or from its bottom when
// `fromEnd` is set; a horizontal one from its left or right.
Item {
    id: root

    property real fraction: 0
    property url fillSource
    property color fillColor: DravoStyle.barDefaultFillColor
    property string text
    property bool vertical: false
    property bool fromEnd: false
    property real textRotation: 0

    readonly property real clamped: Math.max(0, Math.min(1, fraction))

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.insetBackgroundColor
        border.color: DravoStyle.statusBarBarFrameColor
    }

    Image {
        id: fill

        objectName: "barFill"
        x: root.vertical ? 1 : (root.fromEnd ? root.width - 1 - width : 1)
        y: root.vertical ? (root.fromEnd ? root.height - 1 - height : 1) : 1
        width: root.vertical ? root.width - 2 : Math.round((root.width - 2) * root.clamped)
        height: root.vertical ? Math.round((root.height - 2) * root.clamped) : root.height - 2
        source: root.fillSource
        fillMode: Image.Stretch

        Rectangle {
            anchors.fill: parent
            visible: fill.status !== Image.Ready
            color: root.fillColor
        }
    }

    Text {
        objectName: "barText"
        anchors.centerIn: parent
        rotation: root.textRotation
        visible: root.vertical ? root.height >= implicitWidth : true
        textFormat: Text.PlainText
        text: root.text
        color: DravoStyle.captionTextColor
        style: Text.Outline
        font.pixelSize: DravoStyle.fontSizeCompact
    }
}
