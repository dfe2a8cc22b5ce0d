import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The sell and buy offers of the chosen object, each with a row to accept
// the selected one, and the form for a new offer with its price, fee and total.
ColumnLayout {
    id: root

    property QtObject controller
    property var buyOffersModel: []
    property var sellOffersModel: []
    property int maximumOfferCreationAmount: 0
    property bool canCreateNewOffer: true
    property int tradePacketSize: 1
    property int selectedAppearanceTypeID: 0
    readonly property string offerType: sellRadio.checked ? "sell" : "buy"
    readonly property real piecePrice: Number(priceField.text)

    function requestMaximum() {
        if (controller)
            controller.onMarketOfferMaximumAmountRequest(offerType, piecePrice)
    }
    function resetForm() {
        priceField.text = ""
        amountField.text = ""
        requestMaximum()
    }

    onOfferTypeChanged: requestMaximum()
    onPiecePriceChanged: requestMaximum()
    onSelectedAppearanceTypeIDChanged: resetForm()
    onBuyOffersModelChanged: requestMaximum()
    onSellOffersModelChanged: requestMaximum()

    spacing: 4

    Repeater {
        model: [{ name: "marketSellOffers", caption: "market_sell_offers_nocount" },
                { name: "marketBuyOffers", caption: "market_buy_offers_nocount" }]
        ColumnLayout {
            readonly property bool sells: modelData.name === "marketSellOffers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            MarketOfferTable {
                id: table
                objectName: modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                caption: qsTrId(modelData.caption)
                model: parent.sells ? root.sellOffersModel : root.buyOffersModel
            }
            RowLayout {
                Label {
                    text: qsTrId("market_label_amount")
                    color: "#d0d4da"
                }
                TextField {
                    id: acceptAmount
                    objectName: modelData.name + "AcceptAmount"
                    implicitWidth: 80
                    implicitHeight: 22
                    topPadding: 1
                    bottomPadding: 1
                    validator: IntValidator {
                        bottom: 1
                        top: table.currentOffer ? Math.max(1, table.currentOffer.maximumAcceptAmount) : 1
                    }
                }
                Label {
                    text: qsTrId("market_label_total") + " " + (table.currentOffer && acceptAmount.acceptableInput
                                                                  ? table.currentOffer.formatTotalValue(Number(acceptAmount.text))
                                                                  : "0")
                    color: "#d0d4da"
                }
                Item { Layout.fillWidth: true }
                DravoButton {
                    objectName: modelData.name + "AcceptButton"
                    text: qsTrId("accept")
                    enabled: table.currentOffer !== null && acceptAmount.acceptableInput
                             && table.currentOffer.maximumAcceptAmount > 0
                    onClicked: {
                        root.controller.onMarketOfferAccept(table.currentOffer.terminationTimestamp,
                                                            table.currentOffer.terminationTimestampUniqueIdentifier,
                                                            Number(acceptAmount.text))
                        table.currentIndex = -1
                        acceptAmount.text = ""
                    }
                }
            }
        }
    }

    Label {
        text: qsTrId("market_create_offer")
        color: "#d0d4da"
        font.bold: true
    }
    RowLayout {
        RadioButton {
            id: sellRadio
            objectName: "marketCreateSell"
            text: qsTrId("market_sell_button")
            checked: true
        }
        RadioButton {
            objectName: "marketCreateBuy"
            text: qsTrId("buy")
        }
        Label {
            text: qsTrId("market_label_amount")
            color: "#d0d4da"
        }
        TextField {
            id: amountField
            objectName: "marketCreateAmount"
            implicitWidth: 80
            implicitHeight: 22
            topPadding: 1
            bottomPadding: 1
            validator: IntValidator { bottom: root.maximumOfferCreationAmount > 0 ? root.tradePacketSize : 0; top: root.maximumOfferCreationAmount }
        }
        Label {
            text: qsTrId("market_piece_price")
            color: "#d0d4da"
        }
        TextField {
            id: priceField
            objectName: "marketCreatePrice"
            implicitWidth: 110
            implicitHeight: 22
            topPadding: 1
            bottomPadding: 1
            maximumLength: 12
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
        }
        CheckBox {
            id: anonymous
            objectName: "marketCreateAnonymous"
            text: qsTrId("market_anonymous_offer")
        }
    }
    RowLayout {
        readonly property int amount: amountField.acceptableInput ? Number(amountField.text) : 0
        id: summary
        Label {
            objectName: "marketCreateSummary"
            Layout.fillWidth: true
            color: "#d0d4da"
            text: root.controller
                  ? qsTrId(root.offerType === "sell" ? "market_label_gross_profit" : "market_label_price") + " "
                    + root.controller.getPriceOrProfitMultistring(summary.amount, root.piecePrice).split("\u009c")[0] + "   "
                    + qsTrId("market_label_fee") + " "
                    + root.controller.getMarketFeeMultistring(summary.amount, root.piecePrice).split("\u009c")[0] + "   "
                    + qsTrId(root.offerType === "sell" ? "market_label_total_profit" : "market_label_total_price") + " "
                    + root.controller.getTotalPriceOrProfitMultistring(root.offerType, summary.amount, root.piecePrice).split("\u009c")[0]
                  : ""
        }
        DravoButton {
            objectName: "marketCreateButton"
            text: qsTrId("market_create_offer_button")
            enabled: summary.amount > 0 && root.piecePrice > 0 && root.canCreateNewOffer
            onClicked: {
                root.controller.onMarketOfferCreate(root.offerType, summary.amount, root.piecePrice, anonymous.checked)
                root.resetForm()
            }
        }
    }
}
