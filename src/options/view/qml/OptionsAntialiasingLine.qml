import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The antialiasing mode; the entry's position is the mode.
RowLayout {
    id: root

    property QtObject optionsSet

    Label {
        text: qsTrId("optionsmenu_antialiasing_mode")
        color: DravoStyle.textColor
        ToolTip.text: qsTrId("optionsmenu_antialiasing_mode_help")
    }
    DravoComboBox {
        objectName: "options_antialiasingModeIndex"
        Layout.fillWidth: true
        model: root.optionsSet ? root.optionsSet.antialiasingModeListModel : []
        currentIndex: root.optionsSet ? root.optionsSet.antialiasingModeIndex : 0
        onActivated: root.optionsSet.antialiasingModeIndex = index
    }
}
