import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbuing dialog: the item and its slots, then for the selected slot the
// imbuement to choose with its sources, chance and price, or the imbuement it
// holds with its time and the price to clear it. The protection charm's
// button is the dialog's own state.
DravoDialog {
    id: root

    property QtObject controller
    readonly property QtObject data: controller ? controller.currentImbuementData : null
    readonly property QtObject existing: controller ? controller.existingImbuement : null
    readonly property bool existingMode: existing !== null
    readonly property bool nothingAvailable: !existingMode && data !== null && data.isDummyWhenNoImbuementAvailable
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property real goldBalance: balances ? balances.totalGoldBalance : 0
    readonly property bool protectionChecked: protectionButton.checked
    readonly property real successChance: protectionChecked ? 1.0 : (data ? data.successRate : 0)
    readonly property int imbuePrice: data ? (protectionChecked ? data.goldPlusProtectionGoldCost : data.goldCost) : 0
    property string helpText
    property bool settingComboBoxes: false

    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        settingComboBoxes = true
        categoryBox.currentIndex = categoryIndex
        imbuementBox.currentIndex = imbuementIndex
        settingComboBoxes = false
    }
    function aboutToBeClosed() {
        categoryBox.popup.close()
        imbuementBox.popup.close()
    }
    function imbuementSlotSelectionChanged() {
        protectionButton.checked = false
    }

    objectName: "imbuingDialog"
    width: 575
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("imbuing_dialog_caption")
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        GroupBox {
            Layout.fillWidth: true
            title: qsTrId("imbuing_item_information_caption")

            RowLayout {
                spacing: 12

                SingleObjecAppearanceInstanceRenderer {
                    objectName: "imbuingItem"
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    animated: true
                    smoothTextureFiltering: root.controller ? root.controller.clientSettingSmoothFiltering : false
                    typeid: root.controller ? root.controller.imbuedItemObjectID : 0
                    cumulativeCount: root.controller ? root.controller.imbuedItemObjectCount : 1
                    liquidType: root.controller ? root.controller.imbuedItemLiquidType : 0
                    hookDirection: root.controller ? root.controller.imbuedItemHookDirection : 0
                }
                Label {
                    text: qsTrId("imbuing_select_slot")
                    color: DravoStyle.textColor
                }
                Repeater {
                    model: root.controller ? root.controller.imbuementSlots : []

                    // Each slot names under its picture what it is: the
                    // imbuement it holds, empty or locked.
                    delegate: ColumnLayout {
                        id: slotCell

                        readonly property QtObject slot: modelData

                        Layout.alignment: Qt.AlignTop
                        spacing: DravoStyle.marginNarrow

                        Rectangle {
                            objectName: "imbuingSlot_" + index
                            Layout.preferredWidth: 66
                            Layout.preferredHeight: 66
                            Layout.alignment: Qt.AlignHCenter
                            color: DravoStyle.slotBackgroundColor
                            border.color: slotCell.slot && slotCell.slot.isActiveInUi ? DravoStyle.chosenFrameColor : DravoStyle.frameColor
                            border.width: slotCell.slot && slotCell.slot.isActiveInUi ? 3 : 1

                            Image {
                                anchors.fill: parent
                                anchors.margins: 3
                                source: slotCell.slot ? slotCell.slot.imageSource : ""
                            }
                            MouseArea {
                                readonly property QtObject slot: slotCell.slot

                                anchors.fill: parent
                                hoverEnabled: true
                                onContainsMouseChanged: root.helpText = !containsMouse ? ""
                                    : qsTrId(slot && slot.isAvailableForImbuement
                                             ? "imbuing_time_available_slot_tooltip" : "imbuing_time_locked_slot_tooltip")
                                onClicked: {
                                    if (slot && slot.isAvailableForImbuement)
                                        root.controller.requestSelectImbuementSlot(slot.slotId)
                                }
                            }
                        }
                        Label {
                            objectName: "imbuingSlotCaption_" + index
                            Layout.preferredWidth: 80
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                            text: !slotCell.slot ? ""
                                : !slotCell.slot.isAvailableForImbuement ? qsTrId("imbuing_slot_locked_caption")
                                : slotCell.slot.imbuementName !== "" ? slotCell.slot.imbuementName
                                : qsTrId("imbuing_slot_empty_caption")
                        }
                    }
                }
            }
        }
        GroupBox {
            id: slotBox

            Layout.fillWidth: true
            title: root.existingMode ? qsTrId("imbuing_item_existing_slot_caption").arg(root.data ? root.data.name : "")
                                     : qsTrId("imbuing_item_empty_slot_caption")
            // The imbuement's name comes from the server and is no markup.
            label: Label {
                x: slotBox.leftPadding
                width: slotBox.availableWidth
                text: slotBox.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 6

                RowLayout {
                    DravoComboBox {
                        id: categoryBox

                        objectName: "imbuingCategoryBox"
                        Layout.preferredWidth: 200
                        enabled: !root.existingMode && !root.nothingAvailable
                        model: root.controller ? root.controller.imbuementCategories : []
                        // Only the player's choice: a new model resets the index by itself.
                        onActivated: {
                            if (root.settingComboBoxes || index < 0 || !root.controller)
                                return
                            protectionButton.checked = false
                            root.controller.requestSelectImbuementCategory(index)
                        }
                    }
                    DravoComboBox {
                        id: imbuementBox

                        objectName: "imbuingImbuementBox"
                        Layout.fillWidth: true
                        enabled: !root.existingMode && !root.nothingAvailable
                        model: root.controller ? root.controller.imbuementNamesForCategory : []
                        onActivated: {
                            if (root.settingComboBoxes || index < 0 || !root.controller)
                                return
                            protectionButton.checked = false
                            root.controller.requestSelectImbuement(index)
                        }
                    }
                    DravoButton {
                        objectName: "imbuingPremiumButton"
                        visible: root.data !== null && root.data.premiumOnly && !root.existingMode
                        checkable: false
                        text: qsTrId("imbuing_premium_button")
                        enabled: root.controller && !root.controller.isPremium
                        onClicked: root.controller.requestOpenStoreWithPremiumCategory()
                        onHoveredChanged: root.helpText = !hovered ? ""
                            : qsTrId(root.controller && root.controller.isPremium
                                     ? "imbuing_time_premium_available_tooltip" : "imbuing_time_premium_only_tooltip")
                    }
                }
                Label {
                    objectName: "imbuingDescription"
                    Layout.fillWidth: true
                    text: root.data ? root.data.description : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
                }
                RowLayout {
                    spacing: 12
                    opacity: root.nothingAvailable ? 0 : 1

                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId(root.existingMode ? "imbuing_time_remaining" : "imbuing_required_materials")
                        color: DravoStyle.textColor
                    }
                    Repeater {
                        model: !root.existingMode && root.data ? root.data.astralSources : []

                        delegate: RowLayout {
                            readonly property QtObject source: modelData

                            visible: source && source.resourceString !== ""
                            SingleObjecAppearanceInstanceRenderer {
                                Layout.preferredWidth: 32
                                Layout.preferredHeight: 32
                                typeid: parent.source ? parent.source.objectID : 0
                                cumulativeCount: parent.source ? parent.source.objectCount : 1
                                liquidType: parent.source ? parent.source.liquidType : 0
                                hookDirection: parent.source ? parent.source.hookDirection : 0
                            }
                            Label {
                                objectName: "imbuingSource_" + index
                                text: parent.source ? parent.source.resourceString : ""
                                textFormat: Text.PlainText
                                color: parent.source && parent.source.hasEnoughToImbue ? DravoStyle.textColor : DravoStyle.errorTextColor
                                MouseArea {
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onContainsMouseChanged: {
                                        const source = parent.parent.source
                                        root.helpText = !containsMouse || !source ? ""
                                            : qsTrId(source.hasEnoughToImbue ? "imbuing_time_resource_available_tooltip"
                                                                             : "imbuing_time_resource_unavailable_tooltip").arg(source.name)
                                    }
                                }
                            }
                        }
                    }
                    ProgressBar {
                        objectName: "imbuingRemainingBar"
                        visible: root.existingMode
                        Layout.fillWidth: true
                        value: root.existing ? root.existing.remainingDurationPercentage : 0
                    }
                    Label {
                        objectName: "imbuingRemainingTime"
                        visible: root.existingMode
                        textFormat: Text.PlainText
                        text: root.existing ? root.existing.remainingDuration : ""
                        color: DravoStyle.textColor
                    }
                }
                RowLayout {
                    spacing: 12
                    opacity: root.nothingAvailable ? 0 : 1

                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId(root.existingMode ? "imbuing_remove_imbuement" : "imbuing_success_rate")
                        color: DravoStyle.textColor
                    }
                    Label {
                        objectName: "imbuingSuccessRate"
                        visible: !root.existingMode
                        textFormat: Text.PlainText
                        text: root.protectionChecked ? "100%" : (root.data ? root.data.successRateString : "")
                        color: root.successChance <= 0.5 ? DravoStyle.errorTextColor : (root.successChance >= 1.0 ? DravoStyle.certainSuccessColor : DravoStyle.textColor)
                    }
                    DravoButton {
                        id: protectionButton

                        objectName: "imbuingProtectionButton"
                        visible: !root.existingMode
                        checkable: true
                        text: qsTrId("imbuing_protection_charm") + " " + (root.data ? root.data.protectionGoldCostString : "")
                        enabled: root.data !== null && root.data.successRate < 1.0
                                 && root.data.protectionGoldCost <= root.goldBalance
                        onHoveredChanged: root.helpText = hovered ? qsTrId("imbuing_protection_charm_tooltip") : ""
                    }
                    Item { Layout.fillWidth: true }
                    DravoButton {
                        objectName: "imbuingClearButton"
                        visible: root.existingMode
                        text: qsTrId("imbuing_clear_button") + " " + (root.existing ? root.existing.clearingGoldCostString : "")
                        enabled: root.existing !== null && root.existing.clearingGoldCost <= root.goldBalance
                        onClicked: root.controller.requestClearImbuement()
                        onHoveredChanged: root.helpText = hovered ? qsTrId("imbuing_clear_button_tooltip") : ""
                    }
                    DravoButton {
                        objectName: "imbuingImbueButton"
                        visible: !root.existingMode
                        text: qsTrId("imbuing_imbue_button") + " " + (root.data ? (root.protectionChecked
                                  ? root.data.goldPlusProtectionGoldCostString : root.data.goldCostString) : "")
                        enabled: root.data !== null && !root.nothingAvailable && root.imbuePrice <= root.goldBalance
                                 && (root.controller.isPremium || !root.data.premiumOnly)
                                 && root.data.enoughAstralSourcesForImbuement
                        onClicked: root.controller.requestImbue(root.protectionChecked)
                        onHoveredChanged: root.helpText = hovered ? qsTrId("imbuing_imbue_button_tooltip") : ""
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true

            // Two lines kept for the hover texts, so that the longest is read
            // whole beside the balance and the dialog keeps its height.
            Label {
                id: helpLine

                objectName: "imbuingHelpLine"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, topPadding + bottomPadding + twoLines.implicitHeight)
                text: root.helpText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: DravoStyle.secondaryTextColor

                Text {
                    id: twoLines

                    visible: false
                    textFormat: Text.PlainText
                    text: "\n"
                    font: helpLine.font
                }
            }
            DravoCurrentBalanceView {
                balanceType: "GoldCoin"
            }
            DravoButton {
                objectName: "imbuingCloseButton"
                text: qsTrId("close")
                onClicked: root.controller.requestClose()
            }
        }
    }
}
