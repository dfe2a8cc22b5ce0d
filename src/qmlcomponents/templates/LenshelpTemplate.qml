import QtQuick 2.15
import "qrc:/qmlcomponents"

// The lens-help popup: a caption over an explanation, beside what it explains.
Rectangle {
    id: root

    property QtObject controller: null

    z: 9999
    width: 440
    height: column.height + 2 * 8
    radius: 4
    color: DravoStyle.lensHelpColor
    border.color: DravoStyle.lensHelpFrameColor
    visible: controller !== null && controller.lenshelpVisible

    Column {
        id: column
        x: 8
        y: 8
        width: root.width - 16
        spacing: DravoStyle.marginRelated

        Text {
            objectName: "lenshelpCaption"
            width: parent.width
            text: root.controller ? root.controller.caption : ""
            textFormat: Text.PlainText
            color: DravoStyle.captionTextColor
            font.bold: true
            font.pixelSize: DravoStyle.fontSizeHeading
            style: Text.Outline
            styleColor: DravoStyle.textOutlineColor
        }
        Text {
            objectName: "lenshelpContent"
            width: parent.width
            text: root.controller ? root.controller.content : ""
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            lineHeight: 1.1
            color: DravoStyle.activeTextColor
            font.pixelSize: DravoStyle.fontSizeNormal
            style: Text.Outline
            styleColor: DravoStyle.textOutlineColor
        }
    }
}
