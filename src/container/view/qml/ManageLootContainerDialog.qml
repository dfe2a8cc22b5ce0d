import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Per object category the containers that take quick loot and obtained
// objects, and the quick-loot black or white list.
Rectangle {
    id: root

    property QtObject controller
    readonly property bool premium: root.controller ? root.controller.isPremium : false
    readonly property bool whitelist: root.controller ? root.controller.blackWhiteListType === 1 : false

    objectName: "manageLootContainerDialog"
    width: 700
    height: content.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: DravoStyle.dialogBackgroundColor
    border.color: DravoStyle.frameColor
    focus: true

    Keys.onEscapePressed: root.controller.closeButtonClicked()

    Connections {
        target: root.controller
        function onScrollDown() { categoryList.positionViewAtEnd() }
    }

    component ManagedContainerCell: RowLayout {
        property int typeID: 0
        property bool isSet: false
        property bool locked: false
        property string categoryName: ""
        signal openClicked()
        signal clearClicked()
        signal selectClicked()

        spacing: DravoStyle.marginRelated
        ContainerSlot {
            slotID: 0
            objectAppearanceInstanceTypeId: typeID
            mouseAreaEnabled: isSet
            onClicked: openClicked()
        }
        Image {
            visible: locked && !root.premium
            source: "/images/premium/icon-banner-premium-16x16.png"
            ToolTip.visible: bannerArea.containsMouse
            ToolTip.text: qsTrId("managecontainer_only_premium_category_tooltip")
            MouseArea {
                id: bannerArea

                anchors.fill: parent
                hoverEnabled: true
            }
        }
        DravoButton {
            text: "x"
            enabled: isSet
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("managecontainer_clear_button_tooltip").arg(categoryName)
            onClicked: clearClicked()
        }
        DravoButton {
            text: "+"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("managecontainer_select_button_tooltip")
            onClicked: selectClicked()
        }
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 16
        spacing: DravoStyle.marginUnrelated

        Label {
            text: qsTrId("managecontainer_caption")
            font.bold: true
            color: DravoStyle.textColor
        }
        CheckBox {
            objectName: "manageLootFallback"
            text: qsTrId("managecontainer_use_main_backpack_as_fallback")
            checked: root.controller ? root.controller.useMainBackpackAsFallback : false
            onToggled: root.controller.useMainBackpackAsFallback = checked
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("managecontainer_use_main_backpack_as_fallback_tooltip")
        }
        RowLayout {
            Item { Layout.preferredWidth: 200 }
            Label { Layout.preferredWidth: 160; text: qsTrId("managecontainer_group_loot"); color: DravoStyle.textColor }
            Label { text: qsTrId("managecontainer_group_obtain"); color: DravoStyle.textColor }
        }
        ListView {
            id: categoryList

            objectName: "manageLootCategories"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: root.controller ? root.controller.lootContainers : []
            delegate: RowLayout {
                readonly property QtObject row: modelData

                Label {
                    Layout.preferredWidth: 200
                    textFormat: Text.PlainText
                    text: row.categoryName
                    color: DravoStyle.textColor
                }
                ManagedContainerCell {
                    Layout.preferredWidth: 160
                    typeID: row.lootContainerAppearanceTypeID
                    isSet: row.isLootContainerSet
                    locked: row.isLockedByPremium
                    categoryName: row.categoryName
                    onOpenClicked: row.onOpenLootContainerClicked()
                    onClearClicked: row.onClearLootContainerClicked()
                    onSelectClicked: row.onSelectLootContainerClicked()
                }
                ManagedContainerCell {
                    typeID: row.obtainContainerAppearanceTypeID
                    isSet: row.isObtainContainerSet
                    locked: row.isLockedByPremium
                    categoryName: row.categoryName
                    onOpenClicked: row.onOpenObtainContainerClicked()
                    onClearClicked: row.onClearObtainContainerClicked()
                    onSelectClicked: row.onSelectObtainContainerClicked()
                }
            }
        }
        RowLayout {
            spacing: 12

            ColumnLayout {
                Layout.preferredWidth: 360

                Label {
                    text: qsTrId("managecontainer_blacklist_whitelist_caption")
                    font.bold: true
                    color: DravoStyle.textColor
                }
                RowLayout {
                    ButtonGroup { id: listTypeGroup }
                    RadioButton {
                        objectName: "manageLootSkipped"
                        text: qsTrId("managecontainer_blacklist")
                        checked: !root.whitelist
                        ButtonGroup.group: listTypeGroup
                        onClicked: root.switchList(0)
                    }
                    RadioButton {
                        objectName: "manageLootAccepted"
                        text: qsTrId("managecontainer_whitelist")
                        checked: root.whitelist
                        ButtonGroup.group: listTypeGroup
                        onClicked: root.switchList(1)
                    }
                }
                RowLayout {
                    DravoButton {
                        text: qsTrId(root.whitelist ? "managecontainer_delete_loot_whitelist"
                                                    : "managecontainer_delete_loot_blacklist")
                        onClicked: root.controller.requestClearItemBlackWhitelist()
                    }
                    DravoButton {
                        text: qsTrId(root.whitelist ? "managecontainer_add_to_loot_whitelist"
                                                    : "managecontainer_add_to_loot_blacklist")
                        onClicked: root.controller.requestAddItemBlackWhitelist()
                    }
                }
                TextField {
                    id: searchField

                    objectName: "manageLootFilter"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("type_to_search_placeholder")
                    text: root.controller ? root.controller.filterString : ""
                    onTextEdited: root.controller.filterString = text
                }
                ListView {
                    id: itemList

                    objectName: "manageLootItems"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 160
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    model: root.controller ? root.controller.listItems : null
                    delegate: RowLayout {
                        ContainerSlot {
                            slotID: 0
                            objectAppearanceInstanceTypeId: model.displayTypeID
                            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                            onClicked: root.controller.showItemDetails(model.displayTypeID)
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: model.typeName
                            color: DravoStyle.textColor
                        }
                        DravoButton {
                            text: "x"
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId(root.whitelist
                                ? "managecontainer_remove_from_loot_whitelist_button_tooltip"
                                : "managecontainer_remove_from_loot_blacklist_button_tooltip")
                            onClicked: root.controller.removeItemFromList(model.typeID)
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true

                Label {
                    visible: !root.premium
                    text: qsTrId("get_premium") + ":"
                    color: DravoStyle.textColor
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: qsTrId(root.premium ? "managecontainer_loot_container_for_premium"
                                              : "managecontainer_loot_container_for_free")
                    color: DravoStyle.textColor
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: qsTrId(root.premium ? "managecontainer_filter_options_for_premium"
                                              : "managecontainer_filter_options_for_free")
                    color: DravoStyle.textColor
                }
                DravoButton {
                    text: qsTrId("get_premium")
                    enabled: !root.premium
                    onClicked: root.controller.getPremiumClicked()
                }
            }
        }
        RowLayout {
            Item { Layout.fillWidth: true }
            DravoButton {
                text: qsTrId("close")
                onClicked: root.controller.closeButtonClicked()
            }
        }
    }

    function switchList(mode) {
        itemList.positionViewAtBeginning()
        root.controller.requestLootBlackWhitelistSwitch(mode)
        searchField.text = ""
        root.controller.filterString = ""
    }
}
