import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The object types the market trades: chosen by category or found by name,
// narrowed by level, vocation, handedness, classification and tier, with the
// counts the depot holds; choosing one shows its offers.
ColumnLayout {
    id: root

    property QtObject controller
    property bool weaponCategorySelected: false
    readonly property bool handFiltersEnabled: weaponCategorySelected || search.text.length > 0
    readonly property QtObject selectedCategory: categoryList.currentIndex >= 0 && controller
                                                 ? controller.categories[categoryList.currentIndex] : null
    // What the column holds besides its two lists, their gaps included.
    readonly property real rowsAroundTheLists: [filters, classification, tier, lockerOnly, objectTypesCaption,
                                                searchRow].reduce(function(sum, item) {
        return sum + item.implicitHeight
    }, 0) + 7 * spacing
    // The least height it is laid out in, with the least rows of both lists.
    readonly property real leastHeight: rowsAroundTheLists + categoryList.Layout.minimumHeight
                                        + items.Layout.minimumHeight
    // The categories give up rows first, down to three, so that the object
    // types keep the two rows they show at the least: as many whole rows as
    // the column's height leaves them, up to eight.
    readonly property int categoryRows: Math.max(categoryList.leastRows, Math.min(8, Math.floor(
        (height - rowsAroundTheLists - items.Layout.minimumHeight) / categoryList.rowHeight)))

    signal categorySelected(int category, bool byLevel, bool byVocation, bool oneHand, bool twoHand,
                            bool lockerOnly)
    signal filterSelected(string name, bool byLevel, bool byVocation, bool oneHand, bool twoHand,
                          bool lockerOnly)
    signal itemSelected(int typeId, int tier)
    signal classificationFilterWasSelected(int index, string name, bool byLevel, bool byVocation, bool oneHand,
                                           bool twoHand, bool lockerOnly)
    signal tierFilterWasSelected(int index, string name, bool byLevel, bool byVocation, bool oneHand,
                                 bool twoHand, bool lockerOnly)

    function selectItemIndex(index) {
        items.selectSilently = false
        items.currentIndex = index
    }
    function updateItemList() {
        selectedSlot.objectAppearanceInstanceTypeId = 0
        items.selectSilently = true
        items.currentIndex = -1
        items.selectSilently = false
        if (selectedCategory)
            categorySelected(selectedCategory.categoryIdentifier, levelFilter.checked, vocationFilter.checked,
                             oneHandFilter.checked, twoHandFilter.checked, lockerOnly.checked)
        else
            filterSelected(search.text, levelFilter.checked, vocationFilter.checked, oneHandFilter.checked,
                           twoHandFilter.checked, lockerOnly.checked)
    }
    function chooseCategory(index) {
        categoryList.currentIndex = index
        weaponCategorySelected = selectedCategory !== null && selectedCategory.isHandWeaponCategory()
        if (search.text.length > 0)
            search.text = ""
        else
            updateItemList()
    }

    spacing: DravoStyle.marginNarrow

    ListView {
        id: categoryList

        readonly property int rowHeight: 18
        readonly property int leastRows: 3

        objectName: "marketCategories"
        Layout.fillWidth: true
        // Whole rows, and a scroll bar that stays while more follow: no row
        // is cut at the list's edge, and the player sees there are more.
        // Laid out in a lower column, the list may be lower for a moment, so
        // that the column takes its new height and the list gives up rows
        // for it; a fixed height would keep the column as high as before.
        Layout.fillHeight: true
        Layout.minimumHeight: leastRows * rowHeight
        Layout.preferredHeight: root.categoryRows * rowHeight
        Layout.maximumHeight: Layout.preferredHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The column is narrow: the bar stands over the ends of the rows,
        // which leave the longest category's caption whole.
        ScrollBar.vertical: DravoScrollBar { objectName: "marketCategoriesScrollBar" }
        currentIndex: -1
        model: root.controller ? root.controller.categories : []
        // No category stands chosen when the market opens.
        onModelChanged: currentIndex = -1
        delegate: Label {
            objectName: "marketCategory" + index
            width: categoryList.width
            height: categoryList.rowHeight
            leftPadding: 4
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: modelData.text
            color: ListView.isCurrentItem ? DravoStyle.highlightColor : DravoStyle.labelTextColor
            background: Rectangle { color: categoryList.currentIndex === index ? DravoStyle.tradeSelectedRowColor : "transparent" }
            MouseArea {
                anchors.fill: parent
                onClicked: root.chooseCategory(index)
            }
        }
    }
    component FilterButton: DravoButton {
        property string tooltipId

        checkable: true
        implicitWidth: 78
        implicitHeight: 22
        // The column is 160 pixels wide: two captions a row fit in a small font.
        font.pixelSize: DravoStyle.fontSizeNormal
        padding: 2
        ToolTip.visible: hovered
        ToolTip.text: qsTrId(tooltipId)
        onToggled: root.updateItemList()
    }
    GridLayout {
        id: filters

        Layout.fillWidth: true
        columns: 2
        columnSpacing: DravoStyle.marginNarrow
        rowSpacing: DravoStyle.marginNarrow
        FilterButton {
            id: levelFilter
            objectName: "marketFilterLevel"
            text: qsTrId("level")
            tooltipId: "market_level_filter_tooltip"
        }
        FilterButton {
            id: vocationFilter
            objectName: "marketFilterVocation"
            text: qsTrId("market_vocation_filter_button")
            tooltipId: "market_vocation_filter_tooltip"
        }
        // One-hand and two-hand weapons exclude each other.
        FilterButton {
            id: oneHandFilter
            objectName: "marketFilterOneHand"
            text: qsTrId("market_onehand_filter_button")
            tooltipId: "market_onehand_filter_tooltip"
            enabled: root.handFiltersEnabled
            onEnabledChanged: if (!enabled) checked = false
            onCheckedChanged: if (checked) twoHandFilter.checked = false
        }
        FilterButton {
            id: twoHandFilter
            objectName: "marketFilterTwoHand"
            text: qsTrId("market_twohand_filter_button")
            tooltipId: "market_twohand_filter_tooltip"
            enabled: root.handFiltersEnabled
            onEnabledChanged: if (!enabled) checked = false
            onCheckedChanged: if (checked) oneHandFilter.checked = false
        }
    }

    // The two filter boxes are as low as the filter buttons above them: the
    // column fits the market over the map of a 1280 by 800 window with five
    // categories, also above a second action bar.
    ComboBox {
        id: classification

        objectName: "marketClassification"
        Layout.fillWidth: true
        implicitHeight: 22
        enabled: root.controller ? root.controller.enableTierAndClassificationSelection : false
        model: root.controller ? root.controller.availableClassifications : []
        // The controller's choice, also after the player's own pick.
        Binding on currentIndex {
            value: root.controller ? root.controller.indexOfSelectedClassification : -1
            restoreMode: Binding.RestoreNone
        }
        delegate: DravoItemDelegate {
            objectName: "marketClassificationChoice" + index
            width: parent ? parent.width : 0
            text: modelData
        }
        onActivated: root.classificationFilterWasSelected(index, search.text, levelFilter.checked,
                                                          vocationFilter.checked, oneHandFilter.checked,
                                                          twoHandFilter.checked, lockerOnly.checked)
    }
    ComboBox {
        id: tier

        objectName: "marketTier"
        Layout.fillWidth: true
        implicitHeight: 22
        enabled: root.controller ? root.controller.enableTierAndClassificationSelection
                                   && root.controller.enableTierSelection : false
        model: root.controller ? root.controller.availableTiers : []
        Binding on currentIndex {
            value: root.controller ? root.controller.indexOfSelectedTier : -1
            restoreMode: Binding.RestoreNone
        }
        delegate: DravoItemDelegate {
            objectName: "marketTierChoice" + index
            width: parent ? parent.width : 0
            text: modelData
        }
        onActivated: root.tierFilterWasSelected(index, search.text, levelFilter.checked, vocationFilter.checked,
                                                oneHandFilter.checked, twoHandFilter.checked, lockerOnly.checked)
    }
    CheckBox {
        id: lockerOnly

        objectName: "marketShowLockerOnly"
        // Within the column's width, as every row of it.
        Layout.fillWidth: true
        palette.windowText: DravoStyle.labelTextColor
        font.pixelSize: DravoStyle.fontSizeNormal
        padding: 2
        spacing: DravoStyle.marginRelated
        text: qsTrId("market_show_locker_only")
        // The caption takes two lines rather than be cut off in the narrow column.
        contentItem: Label {
            leftPadding: lockerOnly.indicator.width + lockerOnly.spacing
            textFormat: Text.PlainText
            text: lockerOnly.text
            font: lockerOnly.font
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: DravoStyle.labelTextColor
        }
        // The option, also after the player's own toggle.
        Binding on checked {
            value: root.controller ? root.controller.showLockerOnly : false
            restoreMode: Binding.RestoreNone
        }
        onToggled: {
            root.controller.showLockerOnly = checked
            root.updateItemList()
        }
    }
    Label {
        id: objectTypesCaption

        Layout.fillWidth: true
        elide: Text.ElideRight
        text: qsTrId("market_object_types")
        color: DravoStyle.labelTextColor
    }
    ListView {
        id: items

        // Set while the row changes for a reason other than the player's choice.
        property bool selectSilently: false

        objectName: "marketItemList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Two rows at the least. Given, the preferred height keeps the
        // column's own from following the height the list is laid out in.
        Layout.minimumHeight: 72
        Layout.preferredHeight: 72
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: DravoScrollBar { id: itemsBar }
        currentIndex: -1
        keyNavigationEnabled: true
        model: root.controller ? root.controller.appearanceTypeListModel : null
        onCountChanged: {
            selectSilently = true
            currentIndex = -1
            selectSilently = false
        }
        onCurrentIndexChanged: {
            if (selectSilently || currentIndex < 0 || !currentItem)
                return
            selectedSlot.objectAppearanceInstanceTypeId = currentItem.displayTypeID
            selectedSlot.objectAppearanceInstanceUpgradeTier = currentItem.upgradeTier
            root.itemSelected(currentItem.typeID, currentItem.upgradeTier)
        }
        Keys.onReturnPressed: if (currentItem) root.itemSelected(currentItem.typeID, currentItem.upgradeTier)
        Keys.onEnterPressed: if (currentItem) root.itemSelected(currentItem.typeID, currentItem.upgradeTier)
        delegate: Item {
            readonly property int typeID: model.typeID
            readonly property int displayTypeID: model.displayTypeID
            readonly property int upgradeTier: model.upgradeTier

            objectName: "marketItem_" + model.typeName.replace(/ /g, "_")
            width: items.width - itemsBar.room
            height: 36
            opacity: model.typeCount === 0 ? 0.5 : 1
            Rectangle {
                anchors.fill: parent
                color: items.currentIndex === index ? DravoStyle.tradeSelectedRowColor : "transparent"
            }
            ContainerSlot {
                id: slot
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                mouseAreaEnabled: false
                slotText: model.countString
                slotTooltip: model.countAndNameTooltip
                objectAppearanceInstanceTypeId: model.displayTypeID
                objectAppearanceInstanceUpgradeTier: model.upgradeTier
                lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
            }
            Label {
                anchors.left: slot.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.typeName
                color: model.typeCount === 0 ? DravoStyle.disabledTextColor : model.highlightText ? DravoStyle.marketTypeMarkedColor : DravoStyle.labelTextColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    items.forceActiveFocus()
                    if (items.currentIndex === index)
                        root.itemSelected(model.typeID, model.upgradeTier)
                    else
                        items.currentIndex = index
                }
                onDoubleClicked: root.itemSelected(model.typeID, model.upgradeTier)
            }
        }
    }
    RowLayout {
        id: searchRow

        Layout.fillWidth: true
        spacing: DravoStyle.marginNarrow
        ContainerSlot {
            id: selectedSlot
            objectName: "marketSelectedItemSlot"
            width: 32
            height: 32
            implicitWidth: 32
            implicitHeight: 32
            mouseAreaEnabled: false
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: qsTrId("search") + ":"
                color: DravoStyle.labelTextColor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: DravoStyle.marginNarrow
                TextField {
                    id: search

                    objectName: "marketSearchField"
                    Layout.fillWidth: true
                    implicitHeight: 22
                    topPadding: 1
                    bottomPadding: 1
                    leftPadding: 3
                    rightPadding: 3
                    font.pixelSize: DravoStyle.fontSizeNormal
                    maximumLength: 29
                    placeholderText: qsTrId("type_to_search_placeholder")
                    onTextChanged: {
                        // A typed name searches every category.
                        if (text.length > 0) {
                            categoryList.currentIndex = -1
                            root.weaponCategorySelected = false
                        }
                        root.updateItemList()
                    }
                }
                DravoButton {
                    objectName: "marketSearchErase"
                    implicitWidth: 22
                    implicitHeight: 22
                    padding: 0
                    text: "x"
                    enabled: search.text.length > 0
                    onClicked: search.text = ""
                }
            }
        }
    }
}
