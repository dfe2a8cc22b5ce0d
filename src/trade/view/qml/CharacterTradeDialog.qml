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

    property int dialogState: CharacterTradeDialog.DialogState.Conditions
    property int configurationState: CharacterTradeDialog.ConfigurationState.None

    readonly property QtObject configuration: controller ? controller.auctionConfiguration : null
    readonly property bool hasUnfulfilledConditions: controller ? controller.hasUnfulfilledConditions : true
    readonly property bool hasConfirmationError: controller ? controller.hasConfirmationError : true
    readonly property bool hasConfigurationError: overview.hasConfigurationError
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

    function goBack() {
        if (root.dialogState === CharacterTradeDialog.DialogState.Configuration) {
            overview.endBidEditing()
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
            overview.endBidEditing()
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
        CharacterTradeCharacterOverview {
            id: overview

            objectName: "characterTradeOverview"
            Layout.fillWidth: true
            visible: root.dialogState !== CharacterTradeDialog.DialogState.Conditions
            enabled: root.dialogState === CharacterTradeDialog.DialogState.Configuration && !root.picking
            controller: root.controller
            picking: root.picking
            onConfigurationStateRequested: root.requestConfigurationState(state)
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
