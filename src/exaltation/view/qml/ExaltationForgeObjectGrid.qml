import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The forge's objects to choose from, the chosen one marked. The pointer
// over the grid, on an object or between them, asks for its explanation:
// the area around the grid hears it wherever it rests, as the slots take
// the pointer for themselves. It shows as many rows as its page gives it,
// with a bar while it holds more.
MouseArea {
    id: root

    property alias model: grid.model
    readonly property alias count: grid.count
    readonly property int cellWidth: grid.cellWidth
    readonly property int cellHeight: grid.cellHeight
    property int rows: 2
    property int selectedTypeID: 0
    // -1 marks the chosen kind at every tier.
    property int selectedTier: -1
    readonly property bool hovered: containsMouse
    signal objectClicked(int typeID, int tier)

    Layout.fillWidth: true
    Layout.preferredHeight: rows * cellHeight
    hoverEnabled: true
    acceptedButtons: Qt.NoButton

    GridView {
        id: grid

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar {}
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
}
