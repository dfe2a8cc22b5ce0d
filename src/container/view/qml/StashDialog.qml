import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The supply stash: the stored types, fifteen to a row, filtered by
// category, by a trader who buys them and by name.
Rectangle {
    id: root

    property QtObject controller
    readonly property int slotsPerRow: 15
    readonly property int cellSize: 34 + 3

    objectName: "stashDialog"
    implicitWidth: slotsPerRow * cellSize + 32
    width: implicitWidth
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor
    focus: true

    Keys.onEscapePressed: root.controller.closeButtonClicked()

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("stash_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        RowLayout {
            spacing: DravoStyle.marginUnrelated

            DravoComboBox {
                objectName: "stashCategoryFilter"
                Layout.preferredWidth: 190
                model: root.controller ? root.controller.categoryFilterModel : []
                currentIndex: root.controller ? root.controller.categoryFilterIndex : 0
                onActivated: {
                    root.controller.categoryFilterIndex = index
                    slotGrid.contentY = 0
                }
            }
            DravoComboBox {
                objectName: "stashTraderFilter"
                Layout.preferredWidth: 180
                model: root.controller ? root.controller.traderFilterModel : []
                currentIndex: root.controller ? root.controller.traderFilterIndex : 0
                onActivated: {
                    root.controller.traderFilterIndex = index
                    slotGrid.contentY = 0
                }
            }
            Label {
                text: qsTrId("search") + ":"
                color: DravoStyle.textColor
            }
            TextField {
                id: searchField

                objectName: "stashNameFilter"
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                // Typing over a large stash filters once the player pauses.
                onTextEdited: nameFilterDelay.restart()
                Connections {
                    target: root.controller
                    function onNameFilterChanged() {
                        if (searchField.text !== root.controller.nameFilter)
                            searchField.text = root.controller.nameFilter
                    }
                }
            }
            Image {
                source: "/images/icon-erase-small.png"
                ToolTip.visible: eraseArea.containsMouse
                ToolTip.text: qsTrId("clear_search_tooltip")
                MouseArea {
                    id: eraseArea

                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        searchField.text = ""
                        nameFilterDelay.restart()
                    }
                }
            }
        }
        Timer {
            id: nameFilterDelay

            interval: 250
            onTriggered: {
                if (root.controller) {
                    root.controller.nameFilter = searchField.text
                    slotGrid.contentY = 0
                }
            }
        }
        GridView {
            id: slotGrid

            objectName: "stashSlots"
            Layout.fillWidth: true
            Layout.preferredHeight: 8.5 * root.cellSize
            clip: true
            cellWidth: root.cellSize
            cellHeight: root.cellSize
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: root.controller ? root.controller.stashContent : []
            delegate: ContainerSlot {
                readonly property QtObject slotData: modelData

                objectName: "stashSlot" + index
                slotID: slotData.typeID
                slotText: slotData.countString
                slotTooltip: slotData.tooltipString
                objectAppearanceInstanceTypeId: slotData.displayTypeID
                objectAppearanceInstanceCumulativeCount: slotData.cumulativeCount
                lootvalueImageSourceUnderItem: slotData.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: slotData.lootvalueImageSourceOverItem
                onClicked: root.controller.slotClicked(SlotID, MouseButton, KeyboardModifier)
            }
        }
        RowLayout {
            Label {
                textFormat: Text.PlainText
                text: root.controller ? qsTrId("stash_free_slots").arg(root.controller.freeSlots) : ""
                visible: root.controller ? !root.controller.hasUnlimitedSize : false
                color: DravoStyle.textColor
            }
            Item { Layout.fillWidth: true }
            Button {
                text: qsTrId("managecontainer_caption")
                onClicked: root.controller.requestOpenManageQuickLootDialog()
            }
            Button {
                text: qsTrId("close")
                onClicked: root.controller.closeButtonClicked()
            }
        }
    }
}
