import QtQuick 2.15
import QtQuick.Layouts 1.15

// The player's ended offers, sold and bought, with how each ended.
ColumnLayout {
    id: root

    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []

    // The object's name takes the width the others leave.
    function endedColumns(priceColumns, timeColumnWidth) {
        return [{ role: "itemNameWithTier", title: "market_item_name_header", width: 0 }].concat(
                    priceColumns, [{ role: "endsAtTime", title: "market_ended_at_header", width: timeColumnWidth },
                                         { role: "auctionStatus", title: "status", width: 100 }])
    }

    MarketOfferTable {
        objectName: "marketHistorySellOffers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        caption: qsTrId("market_sell_offers").arg(model.length)
        columns: root.endedColumns(priceColumns, timeColumnWidth)
        model: root.historicSellOffersModel
    }
    MarketOfferTable {
        objectName: "marketHistoryBuyOffers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        caption: qsTrId("market_buy_offers").arg(model.length)
        columns: root.endedColumns(priceColumns, timeColumnWidth)
        model: root.historicBuyOffersModel
    }
}
