import QtQuick 2.15
import "qrc:/qmlcomponents"

// One cell of the highscores table. Names, titles and worlds come from the
// server and are shown as they are, never read as markup.
Text {
    id: root

    property bool ownCharacter: false

    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    font.pixelSize: DravoStyle.fontSizeNormal
    textFormat: Text.PlainText
    color: ownCharacter ? DravoStyle.ownCharacterTextColor : DravoStyle.listTextColor
    leftPadding: 3
    rightPadding: 3
}
