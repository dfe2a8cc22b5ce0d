import QtQuick 2.15
import QtQuick.Layouts 1.15

// The player's ended offers, sold and bought, with how each ended.
ColumnLayout {
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    readonly property var columns: ["itemNameWithTier", "amountText", "piecePriceText", "totalPriceText", "endsAtTime",
                                    "auctionStatus"]

    MarketOfferTable {
        objectName: "marketHistorySellOffers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        caption: qsTrId("market_sell_offers").arg(model.length)
        columns: parent.columns
        model: parent.historicSellOffersModel
    }
    MarketOfferTable {
        objectName: "marketHistoryBuyOffers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        caption: qsTrId("market_buy_offers").arg(model.length)
        columns: parent.columns
        model: parent.historicBuyOffersModel
    }
}
