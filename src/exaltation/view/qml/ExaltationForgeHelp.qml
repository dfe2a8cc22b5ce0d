import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Below a page of the forge: what the pointer rests on, explained, or what
// the page is for while it rests on nothing.
Label {
    id: root

    property string explanation
    property string hoverText
    // The height of what the page is for: the page gives its rows of objects
    // the room it leaves, so that the pointer, wherever it rests, moves none.
    readonly property real explanationHeight: explanationProbe.implicitHeight

    text: hoverText !== "" ? hoverText : explanation
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: DravoStyle.secondaryTextColor

    Label {
        id: explanationProbe

        visible: false
        width: root.width
        text: root.explanation
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: root.font
    }
}
