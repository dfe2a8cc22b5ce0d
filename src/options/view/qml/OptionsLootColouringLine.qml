import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// How looted objects are coloured; the entry's position is the style.
RowLayout {
    id: root

    property QtObject optionsSet

    Label {
        text: qsTrId("optionsmenu_colorize_loot")
        color: DravoStyle.textColor
        ToolTip.text: qsTrId("optionsmenu_colorize_loot_help")
    }
    DravoComboBox {
        objectName: "options_colorizeLootStyleIndex"
        Layout.fillWidth: true
        model: root.optionsSet ? root.optionsSet.colorizeLootStyleListModel : []
        currentIndex: root.optionsSet ? root.optionsSet.colorizeLootStyleIndex : 0
        onActivated: root.optionsSet.colorizeLootStyleIndex = index
    }
}
