import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character as the auction shows it: the outfit, the highlighted items
// and facts with a place for each one more, the minimum bid and the end.
GroupBox {
    id: root

    property QtObject controller
    // While a picker is open nothing of the overview changes.
    property bool picking: false
    readonly property QtObject characterData: controller ? controller.characterData : null
    readonly property QtObject configuration: controller ? controller.auctionConfiguration : null
    readonly property bool hasConfigurationError: !bidField.acceptableInput

    readonly property int cMAXIMUM_HIGHLIGHT_COUNT: 5
    readonly property int cMAXIMUM_ITEMS_COUNT: 4

    signal configurationStateRequested(int state)

    // Ends the editing of the bid, which writes it back.
    function endBidEditing() {
        if (bidField.activeFocus)
            root.forceActiveFocus()
    }

    function requestConfigurationState(state) {
        if (!root.picking)
            root.configurationStateRequested(state)
    }

    title: root.characterData
           ? qsTrId("charactertrade_character_overview_caption").arg(root.characterData.characterName)
             .arg(root.characterData.characterLevel).arg(root.characterData.characterVocation)
             .arg(root.characterData.characterWorldType)
           : ""
    // The character's name comes from the server and is no markup.
    label: Label {
        x: root.leftPadding
        width: root.availableWidth
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: DravoStyle.textColor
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
            headColor: outfit ? outfit.headColor : DravoStyle.noOutfitColor
            torsoColor: outfit ? outfit.torsoColor : DravoStyle.noOutfitColor
            legsColor: outfit ? outfit.legsColor : DravoStyle.noOutfitColor
            detailColor: outfit ? outfit.detailColor : DravoStyle.noOutfitColor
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
                       ? Math.max(0, root.cMAXIMUM_ITEMS_COUNT - root.configuration.selectedItemCount) : 0

                DravoButton {
                    objectName: "characterTradeAddItem"
                    width: 34
                    height: 34
                    icon.source: "/images/skin/classic/icon-add.png"
                    enabled: root.characterData !== null && root.characterData.characterVocation !== "None"
                    ToolTip.text: qsTrId("charactertrade_add_item_tooltip")
                    ToolTip.visible: hovered
                    onClicked: root.requestConfigurationState(CharacterTradeEnums.ConfigurationState.Items)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true

            RowLayout {
                Label {
                    textFormat: Text.RichText
                    text: qsTrId("charactertrade_auction_start_bid_text")
                    color: DravoStyle.textColor
                }
                TextField {
                    id: bidField

                    objectName: "characterTradeMinimumBid"
                    Layout.preferredWidth: 60
                    horizontalAlignment: TextInput.AlignRight
                    readOnly: !activeFocus
                    color: acceptableInput ? DravoStyle.textColor : DravoStyle.warningColor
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
                    color: DravoStyle.textColor
                }
                Label {
                    objectName: "characterTradeAuctionEnd"
                    textFormat: Text.PlainText
                    text: root.configuration
                          ? TextHelper.formatDateTime(root.configuration.auctionEndTimestamp) : ""
                    color: DravoStyle.textColor
                }
                DravoButton {
                    objectName: "characterTradeEditAuctionEnd"
                    Layout.preferredWidth: 12
                    Layout.preferredHeight: 12
                    icon.source: "/images/icon-edit.png"
                    onClicked: root.requestConfigurationState(
                                   CharacterTradeEnums.ConfigurationState.AuctionEnd)
                }
            }
            Label {
                objectName: "characterTradeAuctionEndBerlin"
                textFormat: Text.PlainText
                text: root.configuration
                      ? TextHelper.formatDateTimeWithTimeZoneBerlin(root.configuration.auctionEndTimestamp)
                      : ""
                color: DravoStyle.textColor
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
                    Label { text: model.highlight; textFormat: Text.PlainText; color: DravoStyle.textColor }
                }
            }
            Repeater {
                objectName: "characterTradeFreeHighlightPlaces"

                model: root.configuration
                       ? Math.max(0, root.cMAXIMUM_HIGHLIGHT_COUNT - root.configuration.selectedHighlightCount)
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
                                       CharacterTradeEnums.ConfigurationState.Highlights)
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: qsTrId("charactertrade_add_highlight")
                              .arg(root.configuration.selectedHighlightCount + index + 1)
                        color: DravoStyle.textColor
                    }
                }
            }
        }
    }
}
