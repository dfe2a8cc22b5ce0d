import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The item information tab: object types by category or by name on the left;
// for the selected one the server's inspection text, the traders that buy and
// sell it, its values and its loot-drop tracking on the right.
Item {
    id: root

    property QtObject controller
    readonly property bool hasItem: controller ? controller.hasItemSelected : false
    readonly property bool premium: controller ? controller.isPremium : false
    property QtObject connectedController: null
    // The category the items are listed by, -1 while none is. The list's own
    // current index goes to its first row as soon as the list has rows, and
    // would mark a category whose items nobody asked for.
    property int chosenCategory: -1
    readonly property QtObject currentCategory: chosenCategory >= 0 && controller
                                                ? controller.categories[chosenCategory] : null
    readonly property bool handWeapons: currentCategory ? currentCategory.isHandWeaponCategory() : false

    objectName: "itemInfoDialog"

    // The controller asks for these while it restores a view; an index below 0 means none.
    function selectCategory(index) {
        if (index < 0)
            return
        // Brings a category the controller restores into view.
        categoryList.currentIndex = index
        chosenCategory = index
        chooseCategory()
    }
    function selectItem(index) {
        // The list may just have been filtered; its rows must stand before one is picked.
        typeList.forceLayout()
        if (index < 0 || index >= typeList.count)
            return
        typeList.currentIndex = index
        if (!typeList.currentItem)
            return
        root.controller.requestItemSelect(typeList.currentItem.typeID)
    }
    function setFilterButtons(level, vocation, oneHand, twoHand) {
        levelFilter.checked = level
        vocationFilter.checked = vocation
        oneHandFilter.checked = oneHand
        twoHandFilter.checked = twoHand
    }
    function setNameFilter(text) {
        nameField.text = text
        chooseName()
    }
    function chooseCategory() {
        if (!root.currentCategory)
            return
        nameField.text = ""
        typeList.currentIndex = -1
        root.controller.requestCategorySelect(root.currentCategory.categoryIdentifier, levelFilter.checked,
                                              vocationFilter.checked, oneHandFilter.checked && root.handWeapons,
                                              twoHandFilter.checked && root.handWeapons)
    }
    function chooseName() {
        chosenCategory = -1
        typeList.currentIndex = -1
        root.controller.requestNameSelect(nameField.text, levelFilter.checked, vocationFilter.checked,
                                          oneHandFilter.checked, twoHandFilter.checked)
    }
    function refilter() {
        if (nameField.text.length > 0)
            chooseName()
        else
            chooseCategory()
    }
    function connectController() {
        connectedController = controller
        controller.disconnectFromControllerRequest.connect(disconnectController)
        controller.categoryListSelectionRequest.connect(selectCategory)
        controller.itemListSelectionRequest.connect(selectItem)
        controller.filterOptionsUpdateRequest.connect(setFilterButtons)
        controller.setNameFilterRequest.connect(setNameFilter)
    }
    function disconnectController() {
        if (!connectedController)
            return
        connectedController.disconnectFromControllerRequest.disconnect(disconnectController)
        connectedController.categoryListSelectionRequest.disconnect(selectCategory)
        connectedController.itemListSelectionRequest.disconnect(selectItem)
        connectedController.filterOptionsUpdateRequest.disconnect(setFilterButtons)
        connectedController.setNameFilterRequest.disconnect(setNameFilter)
        connectedController = null
    }

    onControllerChanged: {
        disconnectController()
        if (controller)
            connectController()
    }
    Component.onDestruction: disconnectController()

    component TraderList: ColumnLayout {
        property alias caption: header.text
        property alias lines: rows.model

        Layout.fillWidth: true
        spacing: DravoStyle.marginNarrow

        Label {
            id: header
            textFormat: Text.PlainText

            font.bold: true
            color: DravoStyle.textColor
        }
        Repeater {
            id: rows

            Label {
                Layout.fillWidth: true
                // Names and places come from the appearance data: plain text.
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: DravoStyle.textColor
            }
        }
    }

    component FilterBox: CheckBox {
        onToggled: root.refilter()
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: DravoStyle.marginUnrelated

        ColumnLayout {
            id: selection

            // The height below which the categories give rows to the items:
            // the item list stays at least as high as the categories above.
            readonly property int roomyHeight: 400

            objectName: "itemInfoSelection"
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            spacing: DravoStyle.marginNarrow

            ListView {
                id: categoryList

                readonly property int rowHeight: 21

                objectName: "itemInfoCategories"
                Layout.fillWidth: true
                // Whole rows, and a bar that stays while more follow: no
                // category is cut off against the search field below.
                Layout.preferredHeight: (selection.height >= selection.roomyHeight ? 5 : 3) * rowHeight
                Layout.bottomMargin: DravoStyle.marginRelated
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: DravoScrollBar {}
                model: root.controller ? root.controller.categories : []
                delegate: Label {
                    objectName: "itemInfoCategory" + index
                    width: categoryList.width
                    height: categoryList.rowHeight
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: modelData.text
                    color: root.chosenCategory === index ? DravoStyle.highlightColor : DravoStyle.labelTextColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectCategory(index)
                    }
                }
            }
            TextField {
                id: nameField

                objectName: "itemInfoNameFilter"
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: root.chooseName()
            }
            GridLayout {
                columns: 2
                columnSpacing: DravoStyle.marginNarrow
                rowSpacing: 0

                FilterBox { id: levelFilter; objectName: "itemInfoLevelFilter"; text: qsTrId("market_filter_level") }
                FilterBox {
                    id: vocationFilter

                    objectName: "itemInfoVocationFilter"
                    text: qsTrId("market_filter_vocation")
                }
                FilterBox {
                    id: oneHandFilter

                    objectName: "itemInfoOneHandFilter"
                    visible: root.handWeapons
                    text: qsTrId("market_filter_one_hand")
                }
                FilterBox {
                    id: twoHandFilter

                    objectName: "itemInfoTwoHandFilter"
                    visible: root.handWeapons
                    text: qsTrId("market_filter_two_hand")
                }
            }
            DravoComboBox {
                objectName: "itemInfoClassification"
                Layout.fillWidth: true
                enabled: root.controller ? root.controller.enableTierAndClassificationSelection : false
                model: root.controller ? root.controller.availableClassifications : []
                currentIndex: root.controller ? root.controller.indexOfSelectedClassification : -1
                onActivated: root.controller.onClassificationFilterWasSelected(index, nameField.text,
                    levelFilter.checked, vocationFilter.checked, oneHandFilter.checked, twoHandFilter.checked, false)
            }
            ListView {
                id: typeList

                objectName: "itemInfoTypes"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: DravoScrollBar {}
                model: root.controller ? root.controller.appearanceTypeListModel : null
                delegate: RowLayout {
                    readonly property int typeID: model.typeID

                    objectName: "itemInfoType" + index
                    width: typeList.width
                    ContainerSlot {
                        mouseAreaEnabled: false
                        slotID: model.typeID
                        objectAppearanceInstanceTypeId: model.typeID
                        lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                        lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                    }
                    Label {
                        objectName: "itemInfoTypeName" + index
                        Layout.fillWidth: true
                        text: model.typeName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: typeList.currentIndex === index ? DravoStyle.highlightColor
                                                               : (model.highlightText ? DravoStyle.itemTypeMarkedColor : DravoStyle.labelTextColor)
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.selectItem(index)
                        }
                    }
                }
            }
        }

        // Where the details fit, the wheel over them scrolls the dialog.
        DravoWheelScroller {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: details.implicitHeight

            ColumnLayout {
                id: details

                width: parent.width
                spacing: 6

                Label {
                    objectName: "itemInfoCaption"
                    textFormat: Text.PlainText
                    text: root.hasItem ? qsTrId("iteminfo_inspect_caption") : qsTrId("iteminfo_no_item_selected")
                    font.bold: true
                    color: DravoStyle.textColor
                }
                TextEdit {
                    objectName: "itemInfoInspection"
                    Layout.fillWidth: true
                    visible: root.hasItem
                    text: root.controller && root.controller.inspectData ? root.controller.inspectData.objectInformation
                                                                         : ""
                    textFormat: TextEdit.RichText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    color: DravoStyle.textColor
                }
                TraderList {
                    objectName: "itemInfoBuyers"
                    caption: qsTrId("iteminfo_npc_buy_header")
                    lines: root.controller ? root.controller.npcBuyData : []
                }
                TraderList {
                    objectName: "itemInfoSellers"
                    caption: qsTrId("iteminfo_npc_sell_header")
                    lines: root.controller ? root.controller.npcSellData : []
                }
                RowLayout {
                    spacing: 6
                    visible: root.hasItem

                    Label {
                        text: qsTrId("iteminfo_pricing_caption")
                        color: DravoStyle.textColor
                    }
                    RadioButton {
                        objectName: "itemInfoNpcPricing"
                        text: qsTrId("iteminfo_pricing_npc")
                        checked: root.controller ? root.controller.primaryLootValueSource === 0 : true
                        onToggled: if (checked) root.controller.requestPrimaryLootValueSelect(0)
                    }
                    RadioButton {
                        objectName: "itemInfoMarketPricing"
                        text: qsTrId("iteminfo_pricing_market")
                        checked: root.controller ? root.controller.primaryLootValueSource === 1 : false
                        onToggled: if (checked) root.controller.requestPrimaryLootValueSelect(1)
                    }
                }
                GridLayout {
                    columns: 3
                    columnSpacing: 6
                    visible: root.hasItem

                    Label {
                        text: qsTrId("iteminfo_market_average")
                        color: DravoStyle.textColor
                    }
                    Label {
                        objectName: "itemInfoMarketValue"
                        Layout.columnSpan: 2
                        textFormat: Text.PlainText
                        text: root.controller ? root.controller.marketValueString : "0"
                        color: DravoStyle.textColor
                    }
                    Label {
                        text: qsTrId("iteminfo_loot_value")
                        color: DravoStyle.textColor
                    }
                    Item {
                        Layout.columnSpan: 2
                        implicitWidth: lootValue.implicitWidth + 8
                        implicitHeight: lootValue.implicitHeight + 4

                        // The item's value level frames its loot value, as it frames its slots.
                        Image {
                            objectName: "itemInfoLootValueFrame"
                            anchors.fill: parent
                            visible: source != ""
                            source: root.controller ? root.controller.lootValueBackgroundUrlSource : ""
                        }
                        Label {
                            id: lootValue

                            objectName: "itemInfoLootValue"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: root.controller ? root.controller.lootValueString : "0"
                            color: DravoStyle.textColor
                        }
                    }
                    Label {
                        text: qsTrId("iteminfo_custom_loot_value")
                        color: DravoStyle.textColor
                    }
                    TextField {
                        id: customValue

                        objectName: "itemInfoCustomValue"
                        // Nine digits need little room, but the field is
                        // as wide as the hint it shows while empty.
                        Layout.preferredWidth: Math.max(90, Math.ceil(hintMetrics.advanceWidth) + leftPadding
                                                        + rightPadding)
                        horizontalAlignment: TextInput.AlignRight
                        maximumLength: 9
                        enabled: root.premium
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                        text: root.controller && root.controller.userDefinedValueString !== "0"
                              ? root.controller.userDefinedValueString : ""
                        onTextEdited: root.controller.requestCustomSaleValue(text)
                        onEditingFinished: root.controller.requestCustomSaleValue(text)

                        TextMetrics {
                            id: hintMetrics

                            font: customValue.font
                            text: customValue.placeholderText
                        }
                    }
                    DravoButton {
                        objectName: "itemInfoPremiumStoreButton"
                        visible: !root.premium
                        icon.source: "/images/icon-dravostore.png"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("iteminfo_custom_value_needs_premium")
                        onClicked: root.controller.requestOpenStoreWithPremiumTime()
                    }
                }
                RowLayout {
                    spacing: 6
                    visible: root.hasItem

                    DravoServerStateCheckBox {
                        id: trackingBox

                        objectName: "itemInfoTrackingBox"
                        text: qsTrId("iteminfo_notify_on_drop")
                        serverChecked: root.controller ? root.controller.isTracked : false
                        enabled: root.controller ? (root.controller.canTrackAdditionalItems || checked) : false
                        onChangeRequested: root.controller.requestItemTracking(checked)
                    }
                    Label {
                        objectName: "itemInfoTrackingLimitHint"
                        visible: !trackingBox.enabled
                        text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                        color: DravoStyle.warningColor
                    }
                }
                RowLayout {
                    spacing: 6
                    visible: root.hasItem

                    DravoServerStateCheckBox {
                        id: lootListBox

                        objectName: "itemInfoLootListBox"
                        text: root.controller && root.controller.blackWhiteListType === 1 ? qsTrId("iteminfo_whitelist_item")
                                                                                       : qsTrId("iteminfo_blacklist_item")
                        serverChecked: root.controller ? root.controller.isLootBlackWhitelisted : false
                        enabled: root.controller ? (root.controller.canBlackWhitelistAdditionalItems || checked) : false
                        onChangeRequested: root.controller.requestItemBlackWhitelisting(checked)
                    }
                    Label {
                        visible: !lootListBox.enabled
                        text: qsTrId("iteminfo_maximum_number_of_blacklisted_items")
                        color: DravoStyle.warningColor
                    }
                }
            }
        }
    }
}
