import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A volume in percent; at its minimum it reads as switched off.
RowLayout {
    id: root

    property QtObject optionsSet
    property string name
    property string text
    property string helpText

    Label {
        Layout.preferredWidth: 200
        textFormat: Text.PlainText
        text: root.text + " " + (volume.value === 0 ? qsTrId("off") : volume.value + " %")
        color: DravoStyle.textColor
        ToolTip.text: root.helpText
    }
    Slider {
        id: volume

        objectName: "options_" + root.name
        Layout.fillWidth: true
        from: 0
        to: 100
        stepSize: 1
        value: root.optionsSet ? root.optionsSet[root.name] : 0
        onMoved: root.optionsSet[root.name] = Math.round(value)
    }
}
