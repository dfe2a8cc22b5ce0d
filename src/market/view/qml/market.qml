import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml.Models 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The market at the depot: the object types on the left; on the right the
// offers of the chosen one, its details, the player's own offers or their
// history, by the state. The controller fills the models.
DravoDialog {
    id: root

    property QtObject controller
    property alias itemDetailsModel: details.itemDetailsModel
    property alias itemStatisticsModel: details.itemStatisticsModel
    property alias buyOffersModel: offers.buyOffersModel
    property alias sellOffersModel: offers.sellOffersModel
    property alias maximumOfferCreationAmount: offers.maximumOfferCreationAmount
    property alias canCreateNewOffer: offers.canCreateNewOffer
    property alias tradePacketSize: offers.tradePacketSize
    property alias historicBuyOffersModel: history.historicBuyOffersModel
    property alias historicSellOffersModel: history.historicSellOffersModel
    property alias ownBuyOffersModel: ownOffers.ownBuyOffersModel
    property alias ownSellOffersModel: ownOffers.ownSellOffersModel
    property int selectedAppearanceTypeID: 0

    function setIndexForItemView(index) {
        categories.selectItemIndex(index)
    }
    function disconnectFromController() {
        if (!controller)
            return
        controller.disconnectFromControllerRequest.disconnect(disconnectFromController)
        controller.itemListSelectionRequest.disconnect(categories.selectItemIndex)
        categories.categorySelected.disconnect(controller.onMarketCategorySelected)
        categories.filterSelected.disconnect(controller.onMarketFilterSelected)
        categories.itemSelected.disconnect(controller.onMarketCategoryItemSelected)
        categories.classificationFilterWasSelected.disconnect(controller.onClassificationFilterWasSelected)
        categories.tierFilterWasSelected.disconnect(controller.onTierFilterWasSelected)
    }
    // Back to the offers from any other view; from the offers out of the market.
    function cancel() {
        if (state !== "OFFERS")
            state = "OFFERS"
        else if (controller)
            controller.onCloseButtonPressed()
    }

    objectName: "marketDialog"
    caption: qsTrId(state === "MYOFFERS" ? "market_my_offers" : state === "OFFERHISTORY" ? "market_offer_history"
                                                                                        : "market")
    width: 1000
    layoutHeight: 640
    // Over a lower map the lists give up rows rather than push the accept and
    // create buttons out of sight: the frame scrolls only below the least
    // height of the shown views, their fixed rows and their lists' least
    // rows; a view the state hides asks for none. It is set a turn after a
    // view's height changed, as the frame sets its layout height: bound to
    // the layouts, it would be asked of them while they are laid out in the
    // content it sets.
    readonly property var views: [categories, offers, details, ownOffers, history]
    function fitLeastContentHeight() {
        minimumContentHeight = views.reduce(function(least, view) {
            return view.visible ? Math.max(least, view.leastHeight !== undefined ? view.leastHeight
                                                                                 : view.implicitHeight)
                                : least
        }, 0)
    }
    Instantiator {
        model: root.views
        delegate: Connections {
            target: modelData
            ignoreUnknownSignals: true
            function onImplicitHeightChanged() { Qt.callLater(root.fitLeastContentHeight) }
            function onLeastHeightChanged() { Qt.callLater(root.fitLeastContentHeight) }
            function onVisibleChanged() { Qt.callLater(root.fitLeastContentHeight) }
        }
    }
    Component.onCompleted: fitLeastContentHeight()
    state: "OFFERS"
    onCancelPressedFunction: function() { root.cancel() }
    onControllerChanged: {
        if (!controller)
            return
        controller.disconnectFromControllerRequest.connect(disconnectFromController)
        controller.itemListSelectionRequest.connect(categories.selectItemIndex)
        categories.categorySelected.connect(controller.onMarketCategorySelected)
        categories.filterSelected.connect(controller.onMarketFilterSelected)
        categories.itemSelected.connect(controller.onMarketCategoryItemSelected)
        categories.classificationFilterWasSelected.connect(controller.onClassificationFilterWasSelected)
        categories.tierFilterWasSelected.connect(controller.onTierFilterWasSelected)
    }
    onStateChanged: {
        if (!controller)
            return
        if (state === "OFFERS")
            controller.onMarketRefreshOffers()
        else if (state === "MYOFFERS")
            controller.onMarketOwnOffersOpened()
        else if (state === "OFFERHISTORY")
            controller.onMarketHistoryOpened()
    }
    onSelectedAppearanceTypeIDChanged: offers.selectedAppearanceTypeID = selectedAppearanceTypeID

    states: [
        State { name: "OFFERS" },
        State { name: "DETAILS" },
        State { name: "MYOFFERS" },
        State { name: "OFFERHISTORY" }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        MarketCategorySelection {
            id: categories
            objectName: "marketCategorySelection"
            Layout.preferredWidth: 160
            Layout.maximumWidth: 160
            Layout.fillHeight: true
            visible: root.state === "OFFERS" || root.state === "DETAILS"
            controller: root.controller
        }
        MarketOffersView {
            id: offers
            objectName: "marketOffersView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.state === "OFFERS"
            controller: root.controller
        }
        MarketDetailsView {
            id: details
            controller: root.controller
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.state === "DETAILS"
        }
        MarketOwnOffers {
            id: ownOffers
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.state === "MYOFFERS"
            controller: root.controller
        }
        MarketHistoryView {
            id: history
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.state === "OFFERHISTORY"
        }
    }

    footer: RowLayout {
        DravoCurrentBalanceView { balanceType: "GoldCoin" }
        DravoCurrentBalanceView { balanceType: "DravoCoinTransferable" }
        DravoGetCoinsButton {
            objectName: "marketGetCoinsButton"
            onClicked: root.controller.onGetCoinsButtonClicked()
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.state === "MYOFFERS" || root.state === "OFFERHISTORY"
                   ? [{ text: "market_current_offers_button", state: "MYOFFERS" },
                      { text: "market_offer_history", state: "OFFERHISTORY" }]
                   : [{ text: "market_offers_button", state: "OFFERS" }, { text: "details", state: "DETAILS" },
                      { text: "market_my_offers", state: "MYOFFERS" }]
            DravoButton {
                objectName: "marketStateButton_" + modelData.state
                implicitWidth: 75
                // Captions as long as "Current offers" fit the 75 pixels.
                padding: 1
                leftPadding: 0
                rightPadding: 0
                font.pixelSize: DravoStyle.fontSizeCompact
                text: qsTrId(modelData.text)
                onClicked: root.state = modelData.state
            }
        }
        DravoButton {
            objectName: "marketCloseButton"
            implicitWidth: 75
            padding: 1
            font.pixelSize: DravoStyle.fontSizeCompact
            text: root.state === "OFFERS" ? qsTrId("close") : qsTrId("market")
            onClicked: root.cancel()
        }
    }
}
