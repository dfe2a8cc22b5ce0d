import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The items the player may still highlight, with a search by name. A double
// click chooses an item as OK does.
ColumnLayout {
    id: root

    property alias model: grid.model
    readonly property int selectedTypeId: grid.currentItem ? grid.currentItem.typeId : -1
    readonly property int selectedTier: grid.currentItem ? grid.currentItem.upgradeTier : 0

    signal chosen()

    // The picker opens with no search.
    function open() {
        search.clear()
        if (root.model)
            root.model.filterString = ""
    }

    CharacterTradeSearchRow {
        id: search

        objectName: "characterTradeItemSearch"
        Layout.fillWidth: true
        onFilterStringChanged: if (root.model) root.model.filterString = filterString
    }
    GridView {
        id: grid

        objectName: "characterTradeItemPicker"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        cellWidth: 38
        cellHeight: 38
        delegate: CharacterTradeItemSlot {
            objectName: "characterTradeItemPickerSlot_" + index
            slotID: index
            typeId: model.id
            upgradeTier: model.upgradetier
            amount: model.amount
            name: model.name
            description: model.description
            showSelectionBorder: GridView.isCurrentItem
            showPointingHandCursor: true
            onClicked: grid.currentIndex = index
            onDoubleClicked: {
                grid.currentIndex = index
                exitSlot()
                root.chosen()
            }
        }
    }
}
