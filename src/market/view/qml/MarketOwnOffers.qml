import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The player's active offers, each table with a button to cancel the chosen one.
ColumnLayout {
    id: root

    property QtObject controller
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []

    Repeater {
        model: [{ name: "marketOwnSellOffers", caption: "market_sell_offers" },
                { name: "marketOwnBuyOffers", caption: "market_buy_offers" }]
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            MarketOfferTable {
                id: table
                objectName: modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                caption: qsTrId(modelData.caption).arg(model.length)
                // The history's status column stays free, so that both views align.
                columns: [{ role: "itemNameWithTier", title: "market_item_name_header", width: 0 }].concat(
                             priceColumns, [{ role: "endsAtTime", title: "market_ends_at_header", width: timeColumnWidth }])
                reservedWidth: 100 + columnSpacing
                model: modelData.name === "marketOwnSellOffers" ? root.ownSellOffersModel : root.ownBuyOffersModel
            }
            DravoButton {
                objectName: modelData.name + "CancelButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("market_cancel_offer_button")
                enabled: table.currentOffer !== null
                onClicked: root.controller.onMarketOfferCancel(table.currentOffer.terminationTimestamp,
                                                               table.currentOffer.terminationTimestampUniqueIdentifier)
            }
        }
    }
}
