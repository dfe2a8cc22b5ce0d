import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// What the configuration step explains while no picker is open.
Label {
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    text: qsTrId("charactertrade_hint_text")
    color: DravoStyle.textColor
}
