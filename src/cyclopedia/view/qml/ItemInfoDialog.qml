import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The item information tab: the server's inspection text of the selected
// object type, the traders that buy and sell it, and its loot-drop tracking.
Item {
    id: root

    property QtObject controller
    readonly property bool hasItem: controller ? controller.hasItemSelected : false

    objectName: "itemInfoDialog"

    component TraderList: ColumnLayout {
        property alias caption: header.text
        property alias lines: rows.model

        Layout.fillWidth: true
        spacing: 2

        Label {
            id: header

            font.bold: true
            color: "white"
        }
        Repeater {
            id: rows

            Label {
                Layout.fillWidth: true
                // Names and places come from the appearance data: plain text.
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 6

        Label {
            objectName: "itemInfoCaption"
            text: root.hasItem ? qsTrId("iteminfo_inspect_caption") : qsTrId("iteminfo_no_item_selected")
            font.bold: true
            color: "white"
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            visible: root.hasItem
            clip: true

            TextEdit {
                objectName: "itemInfoInspection"
                width: root.width - 16
                text: root.controller && root.controller.inspectData ? root.controller.inspectData.objectInformation : ""
                textFormat: TextEdit.RichText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: "white"
            }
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
                color: "white"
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
            columns: 2
            columnSpacing: 6
            visible: root.hasItem

            Label {
                text: qsTrId("iteminfo_market_average")
                color: "white"
            }
            Label {
                objectName: "itemInfoMarketValue"
                text: root.controller ? root.controller.marketValueString : "0"
                color: "white"
            }
            Label {
                text: qsTrId("iteminfo_loot_value")
                color: "white"
            }
            Label {
                objectName: "itemInfoLootValue"
                text: root.controller ? root.controller.lootValueString : "0"
                color: "white"
            }
            Label {
                text: qsTrId("iteminfo_custom_loot_value")
                color: "white"
            }
            TextField {
                objectName: "itemInfoCustomValue"
                Layout.preferredWidth: 90
                horizontalAlignment: TextInput.AlignRight
                maximumLength: 9
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                text: root.controller && root.controller.userDefinedValueString !== "0"
                      ? root.controller.userDefinedValueString : ""
                onTextEdited: root.controller.requestCustomSaleValue(text)
                onEditingFinished: root.controller.requestCustomSaleValue(text)
            }
        }
        RowLayout {
            spacing: 6
            visible: root.hasItem

            CheckBox {
                id: trackingBox

                objectName: "itemInfoTrackingBox"
                text: qsTrId("iteminfo_notify_on_drop")
                checked: root.controller ? root.controller.isTracked : false
                enabled: root.controller ? (root.controller.canTrackAdditionalItems || checked) : false
                // Only the player's own change reaches the controller; the
                // binding above follows the controller's answer.
                onToggled: {
                    root.controller.requestItemTracking(checked)
                    checked = Qt.binding(function() { return root.controller ? root.controller.isTracked : false })
                }
            }
            Label {
                objectName: "itemInfoTrackingLimitHint"
                visible: !trackingBox.enabled
                text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                color: "red"
            }
        }
        RowLayout {
            spacing: 6
            visible: root.hasItem

            CheckBox {
                id: lootListBox

                objectName: "itemInfoLootListBox"
                text: root.controller && root.controller.blackWhiteListType === 1 ? qsTrId("iteminfo_whitelist_item")
                                                                               : qsTrId("iteminfo_blacklist_item")
                checked: root.controller ? root.controller.isLootBlackWhitelisted : false
                enabled: root.controller ? (root.controller.canBlackWhitelistAdditionalItems || checked) : false
                onToggled: {
                    root.controller.requestItemBlackWhitelisting(checked)
                    checked = Qt.binding(function() {
                        return root.controller ? root.controller.isLootBlackWhitelisted : false
                    })
                }
            }
            Label {
                visible: !lootListBox.enabled
                text: qsTrId("iteminfo_maximum_number_of_blacklisted_items")
                color: "red"
            }
        }
        Item { Layout.fillHeight: true }
    }
}
