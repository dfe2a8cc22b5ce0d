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

    property int dialogState: CharacterTradeEnums.DialogState.Conditions
    property int configurationState: CharacterTradeEnums.ConfigurationState.None

    readonly property QtObject configuration: controller ? controller.auctionConfiguration : null
    readonly property bool hasUnfulfilledConditions: controller ? controller.hasUnfulfilledConditions : true
    readonly property bool hasConfirmationError: controller ? controller.hasConfirmationError : true
    readonly property bool hasConfigurationError: overview.hasConfigurationError
    readonly property bool picking: configurationState !== CharacterTradeEnums.ConfigurationState.None

    width: 780
    height: content.implicitHeight + captionBarHeight + 2 * contentMargin
    caption: qsTrId("charactertrade_dialog_caption").arg(dialogState + 1)
    onCancelPressedFunction: function() { root.controller.requestClose() }

    onDialogStateChanged: configurationState = CharacterTradeEnums.ConfigurationState.None

    // Every picker opens on the configuration as it stands, with no search.
    onConfigurationStateChanged: {
        switch (configurationState) {
        case CharacterTradeEnums.ConfigurationState.AuctionEnd:
            auctionEndPicker.showEnd(root.configuration ? root.configuration.auctionEndTimestamp : 0)
            break
        case CharacterTradeEnums.ConfigurationState.Highlights:
            highlightPicker.open()
            break
        case CharacterTradeEnums.ConfigurationState.Items:
            itemPicker.open()
            break
        }
    }

    function requestConfigurationState(state) {
        if (!root.picking)
            root.configurationState = state
    }

    function goBack() {
        if (root.dialogState === CharacterTradeEnums.DialogState.Configuration) {
            overview.endBidEditing()
            root.dialogState = CharacterTradeEnums.DialogState.Conditions
            root.controller.requestConditions()
        } else if (root.dialogState === CharacterTradeEnums.DialogState.Confirmation) {
            root.dialogState = CharacterTradeEnums.DialogState.Configuration
        }
    }

    function goOn() {
        if (root.dialogState === CharacterTradeEnums.DialogState.Conditions) {
            root.dialogState = CharacterTradeEnums.DialogState.Configuration
        } else if (root.dialogState === CharacterTradeEnums.DialogState.Configuration) {
            overview.endBidEditing()
            root.controller.requestCheckConfiguration()
            root.dialogState = CharacterTradeEnums.DialogState.Confirmation
        } else {
            root.controller.requestConfirmConfiguration()
        }
    }

    function choosePicked() {
        if (root.configurationState === CharacterTradeEnums.ConfigurationState.Highlights) {
            if (highlightPicker.selectedHighlightId > -1)
                root.controller.addHighlight(highlightPicker.selectedHighlightId)
        } else if (root.configurationState === CharacterTradeEnums.ConfigurationState.Items) {
            if (itemPicker.selectedTypeId > 0)
                root.controller.addItem(itemPicker.selectedTypeId, itemPicker.selectedTier)
        } else if (root.configurationState === CharacterTradeEnums.ConfigurationState.AuctionEnd) {
            root.configuration.auctionEndTimestamp = auctionEndPicker.selectedEnd
        }
        root.configurationState = CharacterTradeEnums.ConfigurationState.None
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        // The character's overview, shown from the configuration on.
        CharacterTradeCharacterOverview {
            id: overview

            objectName: "characterTradeOverview"
            Layout.fillWidth: true
            visible: root.dialogState !== CharacterTradeEnums.DialogState.Conditions
            enabled: root.dialogState === CharacterTradeEnums.DialogState.Configuration && !root.picking
            controller: root.controller
            picking: root.picking
            onConfigurationStateRequested: root.requestConfigurationState(state)
        }

        // What the step asks of the player.
        Frame {
            Layout.fillWidth: true
            Layout.preferredHeight: root.dialogState === CharacterTradeEnums.DialogState.Conditions ? 492 : 240

            StackLayout {
                anchors.fill: parent
                currentIndex: {
                    if (root.dialogState === CharacterTradeEnums.DialogState.Conditions)
                        return 0
                    if (root.dialogState === CharacterTradeEnums.DialogState.Confirmation)
                        return 4
                    switch (root.configurationState) {
                    case CharacterTradeEnums.ConfigurationState.Highlights:
                        return 2
                    case CharacterTradeEnums.ConfigurationState.Items:
                        return 3
                    case CharacterTradeEnums.ConfigurationState.AuctionEnd:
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
                CharacterTradeHintText {
                    objectName: "characterTradeHint"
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
                onClicked: root.configurationState = CharacterTradeEnums.ConfigurationState.None
            }
            DravoButton {
                objectName: "characterTradePreviousButton"
                visible: !root.picking
                text: qsTrId("previous")
                enabled: root.dialogState !== CharacterTradeEnums.DialogState.Conditions
                onClicked: root.goBack()
            }
            DravoButton {
                objectName: "characterTradeNextButton"
                visible: !root.picking
                readonly property bool confirming: root.dialogState === CharacterTradeEnums.DialogState.Confirmation
                property string buttonColor: confirming && enabled ? "blue" : "grey"
                text: confirming ? qsTrId("charactertrade_confirm_button_text") : qsTrId("next")
                enabled: {
                    switch (root.dialogState) {
                    case CharacterTradeEnums.DialogState.Conditions:
                        return !root.hasUnfulfilledConditions
                    case CharacterTradeEnums.DialogState.Configuration:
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
