import QtQuick 2.15
import "qrc:/qmlcomponents"

// One text box over the map. The overlay decides where it goes; the box
// reports the size its text takes, at most maximumWidth wide.
Item {
    id: root

    property QtObject controller: null

    readonly property string text: controller ? controller.text : ""
    readonly property color color: controller ? controller.textColor : DravoStyle.textColor
    readonly property color styleColor: controller ? controller.styleColor : DravoStyle.textOutlineColor
    readonly property bool isHtmlText: controller ? controller.isHtmlText : false
    readonly property bool showBoundingRect: controller ? controller.showBoundingRect : false
    readonly property bool isVisible: controller ? controller.isVisible : false
    readonly property point textPosition: controller ? controller.position : Qt.point(0, 0)
    readonly property int maximumWidth: controller ? controller.maximumWidth : 288

    visible: isVisible
    width: label.width
    height: label.height
    onTextPositionChanged: {
        root.x = textPosition.x
        root.y = textPosition.y
    }

    Text {
        id: label
        objectName: "speechBubbleText"
        text: root.text
        textFormat: root.isHtmlText ? Text.RichText : Text.PlainText
        color: root.color
        style: Text.Outline
        styleColor: root.styleColor
        // A long word breaks where it has to; the texts come shortened, so
        // breaking inside a word stays cheap.
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: DravoStyle.fontSizeNormal
        font.bold: true
        // Wraps only what does not fit; the layout needs the size at once,
        // before any polish of the window.
        width: Math.min(implicitWidth, root.maximumWidth)

        function reportSize() {
            if (root.controller)
                root.controller.calculatedSize = Qt.size(width, height)
        }
        onWidthChanged: reportSize()
        onHeightChanged: reportSize()
        Component.onCompleted: reportSize()

        Rectangle {
            visible: root.showBoundingRect
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: root.color
        }
    }
}
