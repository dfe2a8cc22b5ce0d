import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The auction of the own character in three steps: the conditions of a sale,
// the auction's configuration with the character's overview, and the costs
// and warnings the player confirms.
DravoDialog {
    id: root

    property QtObject controller

    // The steps of the dialog and what the configuration step shows.
    enum DialogState { Conditions, Configuration, Confirmation }
    enum ConfigurationState { None, MinimumBid, AuctionEnd, Items, Highlights }

    readonly property int maximumHighlightCount: 5
    readonly property int maximumItemsCount: 4

    property int dialogState: CharacterTradeDialog.DialogState.Conditions
    property int configurationState: CharacterTradeDialog.ConfigurationState.None

    readonly property QtObject characterData: controller ? controller.characterData : null
    readonly property QtObject configuration: controller ? controller.auctionConfiguration : null
    readonly property bool hasUnfulfilledConditions: controller ? controller.hasUnfulfilledConditions : true
    readonly property bool hasConfirmationError: controller ? controller.hasConfirmationError : true
    readonly property bool hasConfigurationError: !bidField.acceptableInput
    readonly property bool picking: configurationState !== CharacterTradeDialog.ConfigurationState.None

    width: 780
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("charactertrade_dialog_caption").arg(dialogState + 1)
    onCancelPressedFunction: function() { root.controller.requestClose() }

    onDialogStateChanged: configurationState = CharacterTradeDialog.ConfigurationState.None

    // Every picker opens on the configuration as it stands, with no search.
    onConfigurationStateChanged: {
        switch (configurationState) {
        case CharacterTradeDialog.ConfigurationState.AuctionEnd:
            auctionEndPicker.showEnd(root.configuration ? root.configuration.auctionEndTimestamp : 0)
            break
        case CharacterTradeDialog.ConfigurationState.Highlights:
            highlightPicker.open()
            break
        case CharacterTradeDialog.ConfigurationState.Items:
            itemPicker.open()
            break
        }
    }

    function requestConfigurationState(state) {
        if (!root.picking)
            root.configurationState = state
    }

    // Ends the editing of the bid, which writes it back.
    function endBidEditing() {
        if (bidField.activeFocus)
            root.forceActiveFocus()
    }

    function goBack() {
        if (root.dialogState === CharacterTradeDialog.DialogState.Configuration) {
            endBidEditing()
            root.dialogState = CharacterTradeDialog.DialogState.Conditions
            root.controller.requestConditions()
        } else if (root.dialogState === CharacterTradeDialog.DialogState.Confirmation) {
            root.dialogState = CharacterTradeDialog.DialogState.Configuration
        }
    }

    function goOn() {
        if (root.dialogState === CharacterTradeDialog.DialogState.Conditions) {
            root.dialogState = CharacterTradeDialog.DialogState.Configuration
        } else if (root.dialogState === CharacterTradeDialog.DialogState.Configuration) {
            endBidEditing()
            root.controller.requestCheckConfiguration()
            root.dialogState = CharacterTradeDialog.DialogState.Confirmation
        } else {
            root.controller.requestConfirmConfiguration()
        }
    }

    function choosePicked() {
        if (root.configurationState === CharacterTradeDialog.ConfigurationState.Highlights) {
            if (highlightPicker.selectedHighlightId > -1)
                root.controller.addHighlight(highlightPicker.selectedHighlightId)
        } else if (root.configurationState === CharacterTradeDialog.ConfigurationState.Items) {
            if (itemPicker.selectedTypeId > 0)
                root.controller.addItem(itemPicker.selectedTypeId, itemPicker.selectedTier)
        } else if (root.configurationState === CharacterTradeDialog.ConfigurationState.AuctionEnd) {
            root.configuration.auctionEndTimestamp = auctionEndPicker.selectedEnd
        }
        root.configurationState = CharacterTradeDialog.ConfigurationState.None
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 8

        // The character's overview, shown from the configuration on.
        GroupBox {
            id: overview

            objectName: "characterTradeOverview"
            Layout.fillWidth: true
            visible: root.dialogState !== CharacterTradeDialog.DialogState.Conditions
            enabled: root.dialogState === CharacterTradeDialog.DialogState.Configuration && !root.picking
            title: root.characterData
                   ? qsTrId("charactertrade_character_overview_caption").arg(root.characterData.characterName)
                     .arg(root.characterData.characterLevel).arg(root.characterData.characterVocation)
                     .arg(root.characterData.characterWorldType)
                   : ""
            // The character's name comes from the server and is no markup.
            label: Label {
                x: overview.leftPadding
                width: overview.availableWidth
                text: overview.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
            }

            RowLayout {
                anchors.fill: parent
                spacing: 12

                AppearanceInstanceRenderer {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    center: true
                    shrinkToFit: true
                    appearanceInstances: [characterOutfit]
                }
                OutfitAppearanceInstance {
                    id: characterOutfit

                    readonly property QtObject outfit: root.characterData
                                                       ? root.characterData.outfitConfiguration : null
                    typeid: outfit ? outfit.id : 0
                    headColor: outfit ? outfit.headColor : "black"
                    torsoColor: outfit ? outfit.torsoColor : "black"
                    legsColor: outfit ? outfit.legsColor : "black"
                    detailColor: outfit ? outfit.detailColor : "black"
                    firstAddOn: outfit ? outfit.firstAddOn : false
                    secondAddOn: outfit ? outfit.secondAddOn : false
                }

                // The highlighted items, then a button per free place.
                GridLayout {
                    objectName: "characterTradeOverviewItems"
                    columns: 2
                    Layout.minimumWidth: 70
                    Layout.minimumHeight: 70

                    Repeater {
                        objectName: "characterTradeSelectedItems"
                        model: root.controller ? root.controller.characterOverviewItemsModel : null

                        CharacterTradeItemSlot {
                            mouseAreaEnabled: true
                            typeId: model.id
                            upgradeTier: model.upgradetier
                            amount: model.amount
                            name: model.name
                            description: model.description

                            DravoButton {
                                objectName: "characterTradeRemoveItem"
                                width: 12
                                height: 12
                                visible: parent.enabled
                                icon.source: "/images/icon-delete.png"
                                ToolTip.text: qsTrId("charactertrade_remove_item_tooltip")
                                ToolTip.visible: hovered
                                onClicked: if (!root.picking) root.controller.removeItem(parent.typeId, parent.upgradeTier)
                            }
                        }
                    }
                    Repeater {
                        objectName: "characterTradeFreeItemPlaces"
                        model: root.configuration
                               ? Math.max(0, root.maximumItemsCount - root.configuration.selectedItemCount) : 0

                        DravoButton {
                            objectName: "characterTradeAddItem"
                            width: 34
                            height: 34
                            icon.source: "/images/skin/classic/icon-add.png"
                            enabled: root.characterData !== null && root.characterData.characterVocation !== "None"
                            ToolTip.text: qsTrId("charactertrade_add_item_tooltip")
                            ToolTip.visible: hovered
                            onClicked: root.requestConfigurationState(CharacterTradeDialog.ConfigurationState.Items)
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true

                    RowLayout {
                        Label {
                            textFormat: Text.RichText
                            text: qsTrId("charactertrade_auction_start_bid_text")
                            color: "white"
                        }
                        TextField {
                            id: bidField

                            objectName: "characterTradeMinimumBid"
                            Layout.preferredWidth: 60
                            horizontalAlignment: TextInput.AlignRight
                            readOnly: !activeFocus
                            color: acceptableInput ? "white" : "red"
                            validator: IntValidator {
                                bottom: root.configuration ? root.configuration.minimumMinimumBid : 0
                                locale: "en_GB"
                            }
                            text: root.configuration ? root.configuration.minimumBid : 0
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("charactertrade_tooltip_minimum_bid")
                                          .arg(root.configuration ? root.configuration.minimumMinimumBid : 0)
                            onEditingFinished: {
                                if (!root.configuration)
                                    return
                                root.configuration.minimumBid = parseInt(text)
                                if (text !== String(root.configuration.minimumBid))
                                    text = root.configuration.minimumBid
                                root.forceActiveFocus()
                            }
                        }
                        Image { source: "/images/icon-dravocointransferable.png" }
                    }
                    RowLayout {
                        Label {
                            textFormat: Text.RichText
                            text: qsTrId("charactertrade_auction_end_time_text")
                            color: "white"
                        }
                        Label {
                            objectName: "characterTradeAuctionEnd"
                            text: root.configuration
                                  ? TextHelper.formatDateTime(root.configuration.auctionEndTimestamp) : ""
                            color: "white"
                        }
                        DravoButton {
                            objectName: "characterTradeEditAuctionEnd"
                            Layout.preferredWidth: 12
                            Layout.preferredHeight: 12
                            icon.source: "/images/icon-edit.png"
                            onClicked: root.requestConfigurationState(
                                           CharacterTradeDialog.ConfigurationState.AuctionEnd)
                        }
                    }
                    Label {
                        objectName: "characterTradeAuctionEndBerlin"
                        text: root.configuration
                              ? TextHelper.formatDateTimeWithTimeZoneBerlin(root.configuration.auctionEndTimestamp)
                              : ""
                        color: "white"
                    }

                    // The highlights, then a row per free place.
                    Repeater {
                        objectName: "characterTradeSelectedHighlights"
                        model: root.controller ? root.controller.characterOverviewHighlightsModel : null

                        RowLayout {
                            property int highlightId: model.highlightid

                            DravoButton {
                                objectName: "characterTradeRemoveHighlight"
                                Layout.preferredWidth: 12
                                Layout.preferredHeight: 12
                                icon.source: "/images/icon-delete.png"
                                ToolTip.text: qsTrId("charactertrade_remove_highlight_tooltip")
                                ToolTip.visible: hovered
                                onClicked: if (!root.picking) root.controller.removeHighlight(parent.highlightId)
                            }
                            Image { source: model.categoryicon; sourceSize.width: 10; sourceSize.height: 10 }
                            Label { text: model.highlight; textFormat: Text.PlainText; color: "white" }
                        }
                    }
                    Repeater {
                        objectName: "characterTradeFreeHighlightPlaces"

                        model: root.configuration
                               ? Math.max(0, root.maximumHighlightCount - root.configuration.selectedHighlightCount)
                               : 0

                        RowLayout {
                            DravoButton {
                                objectName: "characterTradeAddHighlight"
                                Layout.preferredWidth: 12
                                Layout.preferredHeight: 12
                                icon.source: "/images/skin/classic/icon-add-small.png"
                                ToolTip.text: qsTrId("charactertrade_add_highlight_tooltip")
                                ToolTip.visible: hovered
                                onClicked: root.requestConfigurationState(
                                               CharacterTradeDialog.ConfigurationState.Highlights)
                            }
                            Label {
                                text: qsTrId("charactertrade_add_highlight")
                                      .arg(root.configuration.selectedHighlightCount + index + 1)
                                color: "white"
                            }
                        }
                    }
                }
            }
        }

        // What the step asks of the player.
        Frame {
            Layout.fillWidth: true
            Layout.preferredHeight: root.dialogState === CharacterTradeDialog.DialogState.Conditions ? 492 : 240

            StackLayout {
                anchors.fill: parent
                currentIndex: {
                    if (root.dialogState === CharacterTradeDialog.DialogState.Conditions)
                        return 0
                    if (root.dialogState === CharacterTradeDialog.DialogState.Confirmation)
                        return 4
                    switch (root.configurationState) {
                    case CharacterTradeDialog.ConfigurationState.Highlights:
                        return 2
                    case CharacterTradeDialog.ConfigurationState.Items:
                        return 3
                    case CharacterTradeDialog.ConfigurationState.AuctionEnd:
                        return 5
                    default:
                        return 1
                    }
                }

                CharacterTradeNotifications {
                    objectName: "characterTradeConditions"
                    infoText: qsTrId("charactertrade_conditions_hint_text")
                    model: root.controller ? root.controller.conditionsModel : null
                }
                Label {
                    objectName: "characterTradeHint"
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    text: qsTrId("charactertrade_hint_text")
                    color: "white"
                }
                CharacterTradeHighlightPicker {
                    id: highlightPicker

                    model: root.controller ? root.controller.highlightsModel : null
                    onChosen: root.choosePicked()
                }
                CharacterTradeItemPicker {
                    id: itemPicker

                    model: root.controller ? root.controller.itemsModel : null
                    onChosen: root.choosePicked()
                }
                CharacterTradeNotifications {
                    objectName: "characterTradeConfirmations"
                    infoText: qsTrId("charactertrade_confirmation_hint_text")
                    model: root.controller ? root.controller.confirmationsModel : null
                }
                CharacterTradeAuctionEndDateTimePicker {
                    id: auctionEndPicker

                    objectName: "characterTradeAuctionEndPicker"
                    auctionEnd: root.configuration ? root.configuration.auctionEndTimestamp : 0
                    earliestEnd: root.configuration ? root.configuration.minimumAuctionEndTimestamp : 0
                    latestEnd: root.configuration ? root.configuration.maximumAuctionEndTimestamp : 0
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            DravoCurrentBalanceView { balanceType: "DravoCoinTransferable" }
            Item { Layout.fillWidth: true }
            DravoButton {
                objectName: "characterTradeOkButton"
                visible: root.picking
                text: qsTrId("ok")
                onClicked: root.choosePicked()
            }
            DravoButton {
                objectName: "characterTradePickerCancelButton"
                visible: root.picking
                text: qsTrId("cancel")
                onClicked: root.configurationState = CharacterTradeDialog.ConfigurationState.None
            }
            DravoButton {
                objectName: "characterTradePreviousButton"
                visible: !root.picking
                text: qsTrId("previous")
                enabled: root.dialogState !== CharacterTradeDialog.DialogState.Conditions
                onClicked: root.goBack()
            }
            DravoButton {
                objectName: "characterTradeNextButton"
                visible: !root.picking
                readonly property bool confirming: root.dialogState === CharacterTradeDialog.DialogState.Confirmation
                property string buttonColor: confirming && enabled ? "blue" : "grey"
                text: confirming ? qsTrId("charactertrade_confirm_button_text") : qsTrId("next")
                enabled: {
                    switch (root.dialogState) {
                    case CharacterTradeDialog.DialogState.Conditions:
                        return !root.hasUnfulfilledConditions
                    case CharacterTradeDialog.DialogState.Configuration:
                        return !root.hasConfigurationError
                    default:
                        return !root.hasConfirmationError && !root.hasConfigurationError
                    }
                }
                onClicked: root.goOn()
            }
            DravoButton {
                objectName: "characterTradeCancelButton"
                visible: !root.picking
                text: qsTrId("cancel")
                onClicked: root.controller.requestClose()
            }
        }
    }
}
