import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The start screen's hint: its caption and its text, whose links open in the
// browser. The text is the client's own markup, written from the hint's.
Rectangle {
    id: root

    property string title
    property string richText

    signal linkClicked(string link)
    signal linkHoverChanged(bool isOverLink)

    implicitHeight: layout.implicitHeight + 2 * DravoStyle.marginUnrelated
    color: "#cc1c2a3c"
    border.color: DravoStyle.frameColor
    radius: 4

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: DravoStyle.marginUnrelated
        spacing: DravoStyle.marginRelated

        Label {
            objectName: "startScreenHintTitle"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            color: DravoStyle.captionTextColor
        }
        Label {
            objectName: "startScreenHintText"
            Layout.fillWidth: true
            // Qt's rich text draws an underline through the letters of this
            // font at its usual sizes, so the links stand out by the colour
            // the chat's links have; the selector outweighs the hint's own
            // link colour, which is nearly that of the text.
            text: root.richText !== ""
                  ? "<style>a[href] { color: " + DravoStyle.linkColor + "; text-decoration: none; }</style>"
                    + root.richText
                  : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
            onLinkActivated: root.linkClicked(link)
            onHoveredLinkChanged: root.linkHoverChanged(hoveredLink !== "")
        }
    }
}
