import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One figure of the start screen's information: its caption and its value.
// A file of its own rather than an inline component, which the disk cache of
// compiled QML turns down at every start.
RowLayout {
    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueObjectName: valueText.objectName

    Layout.fillWidth: true
    spacing: DravoStyle.marginRelated

    Label {
        id: labelText

        textFormat: Text.PlainText
        color: DravoStyle.labelTextColor
    }
    Label {
        id: valueText

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: DravoStyle.textColor
    }
}
