import QtQuick 2.15
import QtQuick.Layouts 1.15

// Check-box lines of one page object: each line names its property, its
// label (the help text is the label followed by "_help" unless it names
// one) and, where it depends on another box, the property that enables it.
ColumnLayout {
    id: root

    property QtObject optionsSet
    property var lines: []

    spacing: 0

    Repeater {
        model: root.lines
        delegate: DravoMenuOptionCheckBox {
            objectName: "options_" + modelData.name
            enabled: !modelData.enabledBy || (root.optionsSet !== null && root.optionsSet[modelData.enabledBy])
            text: qsTrId(modelData.text)
            helpText: qsTrId(modelData.help ? modelData.help : modelData.text + "_help")
            checked: root.optionsSet ? root.optionsSet[modelData.name] : false
            onToggled: root.optionsSet[modelData.name] = checked
        }
    }
}
