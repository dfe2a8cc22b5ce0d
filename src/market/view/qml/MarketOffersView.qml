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
    readonly property int amount: Math.round(amountSlider.value)

    // The largest multiple of the packet size up to the limit.
    function packets(limit) {
        return tradePacketSize > 0 ? Math.floor(limit / tradePacketSize) * tradePacketSize : 0
    }
    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }
    function requestMaximum() {
        if (controller)
            controller.onMarketOfferMaximumAmountRequest(offerType, piecePrice)
    }
    function resetForm() {
        priceField.text = ""
        amountSlider.value = 0
        requestMaximum()
    }
    // A new offer list starts the form anew.
    function offersChanged() {
        priceField.text = ""
        amountSlider.value = 0
        requestMaximum()
    }

    onOfferTypeChanged: requestMaximum()
    onPiecePriceChanged: requestMaximum()
    onSelectedAppearanceTypeIDChanged: {
        requestMaximum()
        amountSlider.value = selectedAppearanceTypeID !== 0 ? amountSlider.from : 0
    }
    onBuyOffersModelChanged: offersChanged()
    onSellOffersModelChanged: offersChanged()

    spacing: DravoStyle.marginRelated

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
                    color: DravoStyle.labelTextColor
                }
                Label {
                    objectName: modelData.name + "AcceptAmountText"
                    Layout.preferredWidth: 50
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: root.grouped(acceptAmount.value)
                    color: DravoStyle.labelTextColor
                }
                Slider {
                    id: acceptAmount

                    readonly property bool valid: table.currentOffer !== null
                    objectName: modelData.name + "AcceptAmount"
                    implicitWidth: 150
                    implicitHeight: 16
                    from: valid ? root.tradePacketSize : 0
                    to: valid ? root.packets(table.currentOffer.maximumAcceptAmount) : 0
                    stepSize: root.tradePacketSize
                    snapMode: Slider.SnapAlways
                    value: 0
                    onFromChanged: value = from
                    Connections {
                        target: table
                        function onCurrentIndexChanged() { acceptAmount.value = 0 }
                        function onModelChanged() { acceptAmount.value = 0 }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTrId("market_label_total") + " " + (table.currentOffer
                                                                  ? table.currentOffer.formatTotalValue(Math.round(acceptAmount.value))
                                                                  : "0")
                    color: DravoStyle.labelTextColor
                }
                Image { source: "/images/icon-goldcoin.png" }
                Item { Layout.fillWidth: true }
                DravoButton {
                    objectName: modelData.name + "AcceptButton"
                    text: qsTrId("accept")
                    enabled: table.currentOffer !== null && acceptAmount.value > 0
                    onClicked: {
                        root.controller.onMarketOfferAccept(table.currentOffer.terminationTimestamp,
                                                            table.currentOffer.terminationTimestampUniqueIdentifier,
                                                            Math.round(acceptAmount.value))
                        table.currentIndex = -1
                    }
                }
            }
        }
    }

    Label {
        text: qsTrId("market_create_offer")
        color: DravoStyle.labelTextColor
        font.bold: true
    }
    // The whole offer in one row as wide as the tables: the choices sit close.
    RowLayout {
        spacing: 3
        RadioButton {
            id: sellRadio
            objectName: "marketCreateSell"
            palette.windowText: DravoStyle.labelTextColor
            padding: 2
            spacing: DravoStyle.marginRelated
            text: qsTrId("market_sell_button")
            checked: true
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("market_sell_button_tooltip")
        }
        RadioButton {
            objectName: "marketCreateBuy"
            palette.windowText: DravoStyle.labelTextColor
            padding: 2
            spacing: DravoStyle.marginRelated
            text: qsTrId("buy")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("market_buy_button_tooltip")
        }
        Label {
            text: qsTrId("market_label_amount")
            color: DravoStyle.labelTextColor
        }
        Slider {
            id: amountSlider

            objectName: "marketCreateAmount"
            implicitWidth: 150
            implicitHeight: 16
            from: root.maximumOfferCreationAmount > 0 ? root.tradePacketSize : 0
            to: root.packets(root.maximumOfferCreationAmount)
            stepSize: root.tradePacketSize
            snapMode: Slider.SnapAlways
            value: 0
        }
        Label {
            objectName: "marketCreateAmountText"
            Layout.preferredWidth: 40
            textFormat: Text.PlainText
            text: root.grouped(amountSlider.value)
            color: DravoStyle.labelTextColor
        }
        Label {
            text: qsTrId("market_piece_price")
            color: DravoStyle.labelTextColor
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
        Image { source: "/images/icon-goldcoin.png" }
        CheckBox {
            id: anonymous
            objectName: "marketCreateAnonymous"
            palette.windowText: DravoStyle.labelTextColor
            padding: 2
            spacing: DravoStyle.marginRelated
            text: qsTrId("market_anonymous_offer")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("market_anonymous_offer_tooltip")
        }
    }
    RowLayout {
        id: summary
        Layout.fillWidth: true
        Label {
            objectName: "marketCreateSummary"
            Layout.fillWidth: true
            color: DravoStyle.labelTextColor
            textFormat: Text.PlainText
            text: root.controller
                  ? qsTrId(root.offerType === "sell" ? "market_label_gross_profit" : "market_label_price") + " "
                    + root.controller.getPriceOrProfitMultistring(root.amount, root.piecePrice).split("\u009c")[0] + "   "
                    + qsTrId("market_label_fee") + " "
                    + root.controller.getMarketFeeMultistring(root.amount, root.piecePrice).split("\u009c")[0] + "   "
                    + qsTrId(root.offerType === "sell" ? "market_label_total_profit" : "market_label_total_price") + " "
                    + root.controller.getTotalPriceOrProfitMultistring(root.offerType, root.amount, root.piecePrice).split("\u009c")[0]
                  : ""
        }
        MarketStoreButton {
            buttonName: "marketStoreButton"
            controller: root.controller
        }
        DravoButton {
            objectName: "marketCreateButton"
            text: qsTrId("market_create_offer_button")
            enabled: root.amount > 0 && root.piecePrice > 0 && root.canCreateNewOffer
            onClicked: {
                root.controller.onMarketOfferCreate(root.offerType, root.amount, root.piecePrice, anonymous.checked)
                root.resetForm()
            }
        }
    }
}
