import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The control scheme and, for the classic one only, the loot scheme; the
// controls page and the basic page both show them.
RowLayout {
    id: root

    property QtObject optionsSet

    Label {
        text: qsTrId("optionsmenu_mouse_preset")
        color: DravoStyle.textColor
        ToolTip.text: qsTrId("optionsmenu_mouse_preset_help")
    }
    DravoComboBox {
        objectName: "options_controlSchemeIndex"
        Layout.fillWidth: true
        model: root.optionsSet ? root.optionsSet.controlSchemeListModel : []
        currentIndex: root.optionsSet ? root.optionsSet.controlSchemeIndex : 0
        onActivated: root.optionsSet.controlSchemeIndex = index
    }
    DravoComboBox {
        objectName: "options_lootSchemeIndex"
        Layout.fillWidth: true
        visible: root.optionsSet !== null && root.optionsSet.controlSchemeIndex === 0
        model: root.optionsSet ? root.optionsSet.lootSchemeListModel : []
        currentIndex: root.optionsSet ? root.optionsSet.lootSchemeIndex : 0
        onActivated: root.optionsSet.lootSchemeIndex = index
    }
}
