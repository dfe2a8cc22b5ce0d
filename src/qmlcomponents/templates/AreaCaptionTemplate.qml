import QtQuick 2.15
import "qrc:/qmlcomponents"

// The name of one area over the large map, centred in the area's rectangle,
// which the controller gives the item as its position and size.
Item {
    id: root

    property var controller: null
    readonly property string caption: controller ? controller.caption : ""
    readonly property int imminentRaids: controller ? controller.numberOfImminentRaids : 0
    readonly property string captionTextColor: controller ? controller.captionColor : DravoStyle.textColor
    readonly property bool improvedRespawn: controller ? controller.isImprovedRespawnActive : false

    Row {
        id: row
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        spacing: DravoStyle.marginNarrow

        Text {
            id: captionText
            objectName: "areaCaptionText"
            width: Math.min(implicitWidth, 70)
            text: root.caption
            // Area names are data, never markup.
            textFormat: Text.PlainText
            color: root.captionTextColor
            style: Text.Outline
            styleColor: DravoStyle.textOutlineColor
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: DravoStyle.fontSizeNormal
            font.bold: true

            MouseArea {
                width: captionText.width
                height: captionText.height
                hoverEnabled: true
                propagateComposedEvents: true
                onEntered: if (root.controller) root.controller.onHovered()
                onClicked: {
                    mouse.accepted = false
                    if (root.controller)
                        root.controller.onClicked()
                }
            }
        }
        Image {
            y: (row.height - height) / 2
            source: root.imminentRaids > 0 ? "/images/icon-imminentraid.png" : ""
        }
        Image {
            y: (row.height - height) / 2
            source: root.improvedRespawn ? "/images/icon-map-improvedrespawn.png" : ""
        }
    }
}
