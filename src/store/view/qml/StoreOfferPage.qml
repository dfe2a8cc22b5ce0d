import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The offers of a category or of a search: filter and sort boxes, the offer
// list, and the selected offer's prices and description.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: offerList
    property Item parentFocusItem: null
    readonly property var offers: controller ? controller.availableOffers : []
    readonly property int selectedIndex: controller ? controller.selectedOfferIndex : -1
    readonly property QtObject coins: typeof storeAndResourceBalanceHelper !== "undefined" && storeAndResourceBalanceHelper
                                      ? storeAndResourceBalanceHelper.storeBalance : null
    readonly property QtObject currentOffer:
        selectedIndex >= 0 && selectedIndex < offers.length ? offers[selectedIndex] : null

    // Transferable coins pay only for what asks for them; every coin pays for
    // store coin prices. Tournament coins are no balance the client knows:
    // the server decides.
    function affordable(quantity) {
        if (quantity.price === 0 || quantity.currencyType === TOffer.TOURNAMENT_COINS)
            return true
        if (!root.coins || !root.coins.isValid)
            return false
        var balance = quantity.currencyType === TOffer.TRUSTED_DRAVO_COINS ? root.coins.confirmedBalance
                                                                           : root.coins.totalBalance
        return balance >= quantity.price
    }

    // An offer the server asks about first is configured; a count is named
    // wherever the player could mistake one choice for another.
    function buyText(quantity) {
        if (currentOffer.needsUserConfiguration)
            return qsTrId("configure")
        if (currentOffer.quantities.length > 1 || quantity.quantity > 1)
            return qsTrId("store_buy_quantity").arg(quantity.quantity)
        return qsTrId("buy")
    }

    // Why a buy button is off: the server's reasons, else the missing coins.
    function disabledText(quantity) {
        var reasons = ""
        if (!quantity.canBeBought)
            reasons = quantity.disabledReasons.map(function (reason) {
                return qsTrId("store_offer_disabled_reason").arg(reason)
            }).join("")
        else if (!affordable(quantity))
            reasons = qsTrId(quantity.currencyType === TOffer.TRUSTED_DRAVO_COINS
                             ? "store_offer_disabled_reason_not_enough_transferable_coins"
                             : "store_offer_disabled_reason_not_enough_coins")
        return reasons === "" ? "" : qsTrId("store_offer_quantity_disabled").arg(reasons)
    }

    function descriptionText(offer) {
        if (!offer)
            return ""
        if (!offer.canBeBought)
            return qsTrId(offer.needsUserConfiguration ? "store_offer_disabled_with_configure_description"
                                                       : "store_offer_disabled_description").arg(offer.description)
        if (offer.oneOrMoreQuantitiesDisabled)
            return qsTrId(offer.needsUserConfiguration ? "store_offer_parts_disabled_with_configure_description"
                                                       : "store_offer_parts_disabled_description").arg(offer.description)
        return offer.description
    }

    RowLayout {
        id: boxes
        anchors.left: parent.left
        anchors.right: parent.right
        DravoComboBox {
            objectName: "storeFilterBox"
            Layout.preferredWidth: 257
            model: root.controller ? root.controller.filterTagsModel : []
            enabled: count > 1
            currentIndex: root.controller ? root.controller.selectedFilterTagIndex : -1
            onActivated: root.controller.selectedFilterTagIndex = index
        }
        Item { Layout.fillWidth: true }
        DravoComboBox {
            objectName: "storeSortBox"
            model: root.controller ? root.controller.sortOrderModel : []
            currentIndex: root.controller ? root.controller.selectedSortOrderIndex : -1
            onCurrentIndexChanged: {
                if (root.controller && currentIndex !== root.controller.selectedSortOrderIndex)
                    root.controller.selectedSortOrderIndex = currentIndex
            }
        }
    }

    ListView {
        id: offerList
        objectName: "storeOfferList"
        anchors.top: boxes.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 260
        clip: true
        focus: true
        model: root.offers
        currentIndex: root.selectedIndex
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
        Keys.onUpPressed: if (currentIndex > 0) root.controller.selectedOfferIndex = currentIndex - 1
        Keys.onDownPressed: if (currentIndex + 1 < count) root.controller.selectedOfferIndex = currentIndex + 1
        delegate: StoreOfferDisplay {
            objectName: "storeOffer_" + index
            width: offerList.width
            offer: modelData
            dynamicallyLoadedImageManager: root.controller ? root.controller.dynamicallyLoadedImageManager : null
            currentIndex: root.selectedIndex
            showCurrency: root.controller !== null
            onClicked: {
                offerList.forceActiveFocus()
                root.controller.selectedOfferIndex = index
                offerList.positionViewAtIndex(index, ListView.Contain)
            }
        }
    }

    Flickable {
        anchors.top: boxes.bottom
        anchors.topMargin: 6
        anchors.left: offerList.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: offerDetails.implicitHeight
        ColumnLayout {
            id: offerDetails
            width: parent.width
            spacing: 6
            Label {
                objectName: "storeCurrentOfferName"
                Layout.fillWidth: true
                text: root.currentOffer ? root.currentOffer.name : qsTrId("dummy_unknown")
                textFormat: Text.PlainText
                font.bold: true
                color: DravoStyle.textColor
                wrapMode: Text.WordWrap
            }
            Rectangle {
                width: 130
                height: 130
                color: DravoStyle.insetBackgroundColor
                border.color: DravoStyle.innerFrameColor
                Row {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    z: 1
                    visible: root.currentOffer !== null && root.currentOffer.visualisation.visualisationType
                             === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                    Repeater {
                        model: [ { gender: TOfferVisualisation.MALE, name: "male" },
                                 { gender: TOfferVisualisation.FEMALE, name: "female" } ]
                        delegate: AbstractButton {
                            objectName: "storeGenderButton_" + modelData.name
                            implicitWidth: 22
                            implicitHeight: 22
                            readonly property bool chosen: root.currentOffer !== null
                                && root.currentOffer.visualisation.genderToShow === modelData.gender
                            contentItem: Image {
                                source: "/images/button-gender" + modelData.name
                                        + (parent.pressed || parent.chosen ? "-down.png" : "-up.png")
                            }
                            onClicked: {
                                root.currentOffer.visualisation.setGenderToShow(modelData.gender)
                                root.currentOffer.visualisationChanged()
                            }
                        }
                    }
                }
                StoreOfferVisualisation {
                    objectName: "storeCurrentOfferVisualisation"
                    anchors.centerIn: parent
                    width: 128
                    height: 128
                    scaleUp: true
                    dynamicallyLoadedImageManager: root.controller ? root.controller.dynamicallyLoadedImageManager : null
                    visualisation: root.currentOffer ? root.currentOffer.visualisation : null
                }
            }
            Repeater {
                model: root.currentOffer ? root.currentOffer.quantities : []
                // The price stands under its button.
                delegate: ColumnLayout {
                    spacing: 1
                    // A disabled button takes no hover of its own.
                    HoverHandler { id: quantityHover }
                    DravoButton {
                        objectName: "storeBuyButton_" + index
                        text: root.buyText(modelData)
                        highlighted: true
                        enabled: modelData.canBeBought && root.affordable(modelData)
                        onClicked: root.controller.buyOffer(modelData.offerID)
                        readonly property string disabledText: root.disabledText(modelData)
                        ToolTip.visible: quantityHover.hovered && disabledText !== ""
                        ToolTip.text: disabledText
                        // A line a reason, each escaped.
                        SharedToolTip.textFormat: Text.StyledText
                    }
                    // Named as the price it is: under the button alone the
                    // amount and its coin say nothing of what they are.
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Label {
                            text: qsTrId("store_offer_price")
                            color: DravoStyle.textColor
                        }
                        StorePriceView {
                            objectName: "storeCurrentOfferPrice_" + index
                            quantity: modelData
                            showCurrency: root.controller !== null
                        }
                    }
                }
            }
            Button {
                objectName: "storeTryOutfitButton"
                visible: root.currentOffer !== null && root.currentOffer.canTryOn
                text: qsTrId("store_try_outfit")
                onClicked: root.controller.tryOutfitForCurrentOffer()
            }
            // The description is escaped server text with the store's own markup.
            Text {
                objectName: "storeCurrentOfferDescription"
                Layout.fillWidth: true
                text: root.descriptionText(root.currentOffer)
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
            Label {
                visible: root.currentOffer !== null && root.currentOffer.products.length > 1
                text: qsTrId("store_offer_bundle_contents")
                color: DravoStyle.textColor
            }
            Repeater {
                model: root.currentOffer && root.currentOffer.products.length > 1 ? root.currentOffer.products : []
                delegate: RowLayout {
                    spacing: 6
                    StoreOfferVisualisation {
                        objectName: "storeBundleProductPicture_" + index
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        dynamicallyLoadedImageManager: root.controller ? root.controller.dynamicallyLoadedImageManager
                                                                       : null
                        visualisation: modelData.visualisation
                    }
                    Label {
                        objectName: "storeBundleProductName_" + index
                        text: modelData.name
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                    }
                }
            }
        }
    }
}
