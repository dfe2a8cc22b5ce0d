import QtQuick 2.15
import "qrc:/qmlcomponents"

// Lies over one element the tutorial has marked: a blinking frame around it
// and the hint text beside it. The overlay controller sets size and position.
Item {
    id: root

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    // The first word names the side of the element, the second the alignment along it.
    property string textAnchor: "topCenter"

    readonly property int borderMargin: 3
    readonly property int textOffset: showBorder ? 8 : 4
    readonly property string side: textAnchor.startsWith("bottom") ? "bottom"
        : textAnchor.startsWith("left") ? "left"
        : textAnchor.startsWith("right") ? "right" : "top"
    readonly property string alignment: textAnchor.endsWith("Left") || textAnchor.endsWith("Top") ? "start"
        : textAnchor.endsWith("Right") || textAnchor.endsWith("Bottom") ? "end" : "center"

    Rectangle {
        objectName: "tutorialMarkerFrame"
        anchors.fill: parent
        anchors.margins: -root.borderMargin
        visible: root.showBorder
        color: "transparent"
        border.color: DravoStyle.attentionColor
        border.width: 2
        radius: 3

        SequentialAnimation on opacity {
            running: root.showBorder
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0; duration: 500 }
            NumberAnimation { from: 0; to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: hintBox

        objectName: "tutorialHintBox"
        z: 9999
        visible: root.htmlText !== ""
        width: Math.min(260, Math.max(captionText.implicitWidth, hintText.implicitWidth) + 12)
        height: captionText.height + hintText.height + 12
        color: DravoStyle.tutorialHintColor
        radius: 4
        x: root.side === "left" ? -width - root.textOffset
            : root.side === "right" ? root.width + root.textOffset
            : root.alignment === "start" ? 0
            : root.alignment === "end" ? root.width - width : (root.width - width) / 2
        y: root.side === "top" ? -height - root.textOffset
            : root.side === "bottom" ? root.height + root.textOffset
            : root.alignment === "start" ? 0
            : root.alignment === "end" ? root.height - height : (root.height - height) / 2

        Text {
            id: captionText

            x: 6
            y: 6
            width: hintBox.width - 12
            textFormat: Text.PlainText
            text: root.caption
            color: DravoStyle.attentionColor
            font.bold: true
        }

        Text {
            id: hintText

            anchors.top: captionText.bottom
            x: 6
            width: hintBox.width - 12
            text: root.htmlText
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
        }
    }
}
