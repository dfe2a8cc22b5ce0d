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
    color: DravoStyle.startScreenPanelColor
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
            // The link colour outweighs the hint's own, which is nearly that
            // of the text.
            text: DravoStyle.withLinkStyle(root.richText)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: DravoStyle.textColor
            onLinkActivated: root.linkClicked(link)
            onHoveredLinkChanged: root.linkHoverChanged(hoveredLink !== "")
        }
    }
}
