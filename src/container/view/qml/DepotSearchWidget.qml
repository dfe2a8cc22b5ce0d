import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The depot search: the market's object types by category or name with the
// depot's counts, and for the searched type where its objects lie.
DravoSidebarWidget {
    id: root

    objectName: "depotSearchWidget"
    readonly property QtObject controller: widgetController
    readonly property bool detail: controller ? controller.showDetailList : false
    readonly property int cellSize: 34 + 3
    property int location: 0

    title: qsTrId("depot_search_caption")
    iconSource: "/images/icon-widget-search.png"
    initialContentHeight: 350
    maxContentHeight: 392
    // Below what a view needs for its controls and a line of results, the
    // view scrolls, so that a full sidebar neither hides the results nor
    // has to close the search to make room.
    minContentHeight: 120
    readonly property int viewMargins: 4
    // Icon buttons stay small, so that a row of them fits the sidebar.
    readonly property int iconButtonSize: 32

    function searchFlags() {
        return [levelFilter.checked, vocationFilter.checked, false, false, lockerOnly.checked]
    }
    function selectCategory(index) {
        if (index >= 0)
            categoryBox.currentIndex = index
    }
    function firstLocationWithObjects() {
        if (!controller || controller.totalCountDepot > 0)
            return 0
        if (controller.totalCountStash > 0)
            return 1
        return controller.totalCountInbox > 0 ? 2 : 0
    }

    // One of the two views: its column fills the widget, and where the
    // widget is smaller than the column needs, the column scrolls.
    component ScrollingView: Flickable {
        default property alias content: column.data

        anchors.fill: parent
        anchors.margins: root.viewMargins
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        interactive: contentHeight > height

        ColumnLayout {
            id: column

            width: parent.width
            height: parent.height
            spacing: DravoStyle.marginNarrow
        }
    }

    onControllerChanged: {
        if (controller) {
            controller.requestWidgetControlToTakeFocus.connect(function() { searchField.forceActiveFocus() })
            controller.categoryListSelectionRequest.connect(selectCategory)
        }
    }
    onDetailChanged: location = firstLocationWithObjects()

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: root.controller && root.controller.hasFocus ? DravoStyle.highlightColor : "transparent"
    }

    ScrollingView {
        objectName: "depotSearchView"
        visible: !root.detail

        DravoComboBox {
            id: categoryBox

            objectName: "depotSearchCategory"
            Layout.fillWidth: true
            model: root.controller ? root.controller.categories : []
            textRole: "text"
            onActivated: {
                searchField.text = ""
                const flags = root.searchFlags()
                root.controller.requestCategorySelect(model[index].categoryIdentifier, flags[0], flags[1],
                                                      flags[2], flags[3], flags[4])
            }
        }
        TextField {
            id: searchField

            objectName: "depotSearchName"
            Layout.fillWidth: true
            placeholderText: qsTrId("type_to_search_placeholder")
            onActiveFocusChanged: if (activeFocus && root.controller) root.controller.takeFocus()
            onTextEdited: nameDelay.restart()
            Keys.onEscapePressed: root.controller.releaseFocus()
            Keys.onReturnPressed: root.controller.requestSearch()
        }
        Timer {
            id: nameDelay

            interval: 250
            onTriggered: {
                const flags = root.searchFlags()
                root.controller.requestNameSelect(searchField.text, flags[0], flags[1], flags[2], flags[3],
                                                  flags[4])
            }
        }
        // The filters wrap within the sidebar's width.
        Flow {
            Layout.fillWidth: true
            CheckBox { id: levelFilter; text: qsTrId("market_filter_level") }
            CheckBox { id: vocationFilter; text: qsTrId("market_filter_vocation") }
            CheckBox {
                id: lockerOnly

                text: qsTrId("depot_search_locker_only")
                checked: root.controller ? root.controller.showLockerOnly : false
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DravoComboBox {
                objectName: "depotSearchClassification"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: root.controller ? root.controller.enableTierAndClassificationSelection : false
                model: root.controller ? root.controller.availableClassifications : []
                currentIndex: root.controller ? root.controller.indexOfSelectedClassification : -1
                onActivated: {
                    const flags = root.searchFlags()
                    root.controller.onClassificationFilterWasSelected(index, searchField.text, flags[0],
                                                                      flags[1], flags[2], flags[3], flags[4])
                }
            }
            DravoComboBox {
                objectName: "depotSearchTier"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: root.controller ? root.controller.enableTierSelection : false
                model: root.controller ? root.controller.availableTiers : []
                currentIndex: root.controller ? root.controller.indexOfSelectedTier : -1
                onActivated: {
                    const flags = root.searchFlags()
                    root.controller.onTierFilterWasSelected(index, searchField.text, flags[0], flags[1],
                                                            flags[2], flags[3], flags[4])
                }
            }
            DravoComboBox {
                objectName: "depotSearchTrader"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.controller ? root.controller.availableNPCs : []
                currentIndex: root.controller ? root.controller.indexOfSelectedNPC : 0
                onActivated: {
                    const flags = root.searchFlags()
                    root.controller.onNpcFilterWasSelected(index, searchField.text, flags[0], flags[1],
                                                           flags[2], flags[3], flags[4])
                }
            }
        }
        ListView {
            id: searchList

            objectName: "depotSearchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 2 * root.cellSize
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: DravoScrollBar { id: resultsScrollBar }
            model: root.controller ? root.controller.appearanceTypeListModel : null
            delegate: RowLayout {
                width: searchList.width - resultsScrollBar.room
                ContainerSlot {
                    objectName: "depotSearchResult" + index
                    slotID: model.typeID
                    slotText: model.countString
                    slotTooltip: model.countAndNameTooltip
                    objectAppearanceInstanceTypeId: model.displayTypeID
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                    onClicked: root.controller.onSearchedItemClicked(model.typeID, model.upgradeTier,
                                                                     MouseButton, KeyboardModifier)
                    onDoubleClicked: root.controller.requestItemChosen(model.typeID, model.upgradeTier)
                }
                Label {
                    objectName: "depotSearchResultName" + index
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: model.typeName
                    color: searchList.currentIndex === index ? DravoStyle.highlightColor : DravoStyle.labelTextColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            searchList.currentIndex = index
                            root.controller.requestItemSelect(model.typeID, model.upgradeTier)
                        }
                        onDoubleClicked: root.controller.requestItemChosen(model.typeID, model.upgradeTier)
                    }
                }
            }
        }
        RowLayout {
            Item { Layout.fillWidth: true }
            DravoButton {
                icon.source: "/images/icon-refresh.png"
                implicitWidth: root.iconButtonSize
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("depot_search_refresh_tooltip")
                onClicked: root.controller.requestRefresh()
            }
            DravoButton {
                objectName: "depotSearchSearchButton"
                icon.source: "/images/icon-displayresults.png"
                implicitWidth: root.iconButtonSize
                enabled: searchList.currentIndex >= 0
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("depot_search_search_tooltip")
                onClicked: root.controller.requestSearch()
            }
        }
    }

    ScrollingView {
        objectName: "depotSearchDetailView"
        visible: root.detail

        RowLayout {
            Label {
                objectName: "depotSearchDetailName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.controller ? root.controller.detailListObjectName : qsTrId("unknown")
                color: DravoStyle.labelTextColor
            }
            DravoButton {
                objectName: "depotSearchLevelUp"
                text: "^"
                implicitWidth: root.iconButtonSize
                onClicked: root.controller.onLevelUpClicked()
            }
        }
        RowLayout {
            Repeater {
                model: [
                    { image: "/images/icon-depot.png", name: "depot", total: root.controller ? root.controller.totalCountDepot : 0, text: root.controller ? root.controller.totalCountDepotString : "" },
                    { image: "/images/icon-supplystash.png", name: "stash", total: root.controller ? root.controller.totalCountStash : 0, text: root.controller ? root.controller.totalCountStashString : "" },
                    { image: "/images/icon-inbox.png", name: "inbox", total: root.controller ? root.controller.totalCountInbox : 0, text: root.controller ? root.controller.totalCountInboxString : "" }
                ]
                delegate: ColumnLayout {
                    DravoButton {
                        icon.source: modelData.image
                        implicitWidth: root.iconButtonSize
                        checkable: true
                        checked: root.location === index
                        enabled: modelData.total > 0
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("depot_search_storage_location_tooltip").arg(qsTrId(modelData.name))
                        onClicked: root.location = index
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: modelData.text.split("\u009c")[0]
                        color: DravoStyle.labelTextColor
                        ToolTip.visible: countArea.containsMouse
                        ToolTip.text: (modelData.total === 1
                                       ? qsTrId("depot_search_storage_location_count_tooltip_singular")
                                       : qsTrId("depot_search_storage_location_count_tooltip")
                                         .arg(Number(modelData.total).toLocaleString(Qt.locale("en_US"), "f", 0)))
                                      .arg(qsTrId(modelData.name))
                        MouseArea { id: countArea; anchors.fill: parent; hoverEnabled: true }
                    }
                }
            }
        }
        ListView {
            objectName: "depotSearchStashRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.cellSize
            visible: root.location === 1
            clip: true
            model: root.controller ? root.controller.stashAppearanceTypeListModel : null
            delegate: RowLayout {
                ContainerSlot {
                    slotID: model.typeID
                    slotText: model.countString
                    slotTooltip: model.countAndNameTooltip
                    objectAppearanceInstanceTypeId: model.displayTypeID
                    onClicked: root.controller.slotClicked(1, SlotID, MouseButton, KeyboardModifier)
                }
                DravoButton {
                    text: qsTrId("selectamount_retrieve_caption")
                    onClicked: root.controller.requestRetrieveFromStash(model.typeID)
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.cellSize
            visible: root.location !== 1
            color: "transparent"
            border.color: resultDrop.containsDrag ? DravoStyle.warningColor : "transparent"

            DropArea {
                id: resultDrop

                anchors.fill: parent
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: root.controller.emptySlotAreaEntered()
                onExited: root.controller.emptySlotAreaExited()
            }
            GridView {
                objectName: "depotSearchResultSlots"
                anchors.fill: parent
                clip: true
                cellWidth: root.cellSize
                cellHeight: root.cellSize
                model: root.controller ? (root.location === 2 ? root.controller.inboxAppearanceTypeListModel
                                                              : root.controller.depotAppearanceTypeListModel)
                                       : null
                delegate: ContainerSlot {
                    slotID: index
                    slotText: model.cumulativeCount > 1 ? model.countString : ""
                    isUpdatable: false
                    objectAppearanceInstanceTypeId: model.typeID
                    objectAppearanceInstanceCumulativeCount: model.cumulativeCount
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier
                    onClicked: root.controller.slotClicked(root.location, SlotID, MouseButton, KeyboardModifier)
                    onEntered: root.controller.slotEntered(root.location, SlotID)
                    onExited: root.controller.slotExited(root.location, SlotID)
                    onStartDrag: root.controller.slotStartDrag(root.location, SlotID, Source)
                    onTargetSelected: root.controller.slotTargetSelected(root.location, SlotID)
                }
            }
        }
        DravoButton {
            objectName: "depotSearchRetrieve"
            visible: root.location !== 1
            text: qsTrId("depot_search_retrieve_displayed")
            enabled: root.controller && root.controller.isAppearanceAllowedToRetrieve
                     && (root.location === 2 ? root.controller.totalCountInbox : root.controller.totalCountDepot) > 0
            ToolTip.visible: hovered && root.controller && !root.controller.isAppearanceAllowedToRetrieve
            ToolTip.text: qsTrId("depot_search_no_containers_tooltip")
            onClicked: root.controller.requestRetrieveFromDepotInbox(root.location)
        }
    }

    Lenshelp {
        objectName: "depotSearchLenshelp"
        anchors.fill: parent
        caption: qsTrId("depot_search_lenshelp_caption")
        content: qsTrId("depot_search_lenshelp")
    }
}
