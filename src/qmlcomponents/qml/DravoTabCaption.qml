import QtQuick 2.15
import "qrc:/qmlcomponents"

// The caption of one tab in a tab bar. Its look follows captionStyle:
// "TabCaptionCurrent" for the shown tab, "TabCaptionFlash" while news have
// just come in, "TabCaptionNewMessage" for news not yet read,
// "TabCaptionIdle" otherwise, and "Disabled" for a tab that cannot be chosen.
Rectangle {
    id: caption

    property alias text: label.text
    property string captionStyle: "TabCaptionIdle"

    readonly property var looks: ({
        "TabCaptionCurrent": { "face": DravoStyle.tabCurrentColor, "text": DravoStyle.textColor },
        "TabCaptionFlash": { "face": DravoStyle.tabFlashColor, "text": DravoStyle.textColor },
        "TabCaptionNewMessage": { "face": DravoStyle.tabNewMessageColor, "text": DravoStyle.tabNewMessageTextColor },
        "TabCaptionIdle": { "face": DravoStyle.tabIdleColor, "text": DravoStyle.tabIdleTextColor },
        "Disabled": { "face": DravoStyle.tabDisabledColor, "text": DravoStyle.tabDisabledTextColor }
    })
    readonly property var look: looks[captionStyle] !== undefined ? looks[captionStyle] : looks["TabCaptionIdle"]

    color: look.face
    border.color: DravoStyle.frameColor

    Text {
        id: label

        anchors.fill: parent
        anchors.margins: 3
        textFormat: Text.PlainText
        color: caption.look.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
