import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The forge's objects to choose from, the chosen one marked.
GridView {
    id: root

    property int selectedTypeID: 0
    // -1 marks the chosen kind at every tier.
    property int selectedTier: -1
    signal objectClicked(int typeID, int tier)

    Layout.fillWidth: true
    Layout.preferredHeight: 80
    clip: true
    cellWidth: 38
    cellHeight: 38
    delegate: ContainerSlot {
        objectName: root.objectName + "_" + index
        slotID: index
        objectAppearanceInstanceTypeId: model.typeID || 0
        objectAppearanceInstanceUpgradeTier: model.upgradeTier || 0
        objectAppearanceInstanceCumulativeCount: 1
        showSelectionBorder: model.typeID === root.selectedTypeID
                             && (root.selectedTier < 0 || model.upgradeTier === root.selectedTier)
        onClicked: root.objectClicked(model.typeID, model.upgradeTier)
    }
}
