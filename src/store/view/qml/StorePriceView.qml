import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The price of one quantity: the base price struck out beside the reduced
// one while on sale, the icon of its coins, and a colour that warns when the
// player's coins of that kind do not reach it.
Row {
    id: root

    property QtObject quantity: null
    // A page without its controller shows no coin icons.
    property bool showCurrency: true
    readonly property QtObject coins: typeof storeAndResourceBalanceHelper !== "undefined" && storeAndResourceBalanceHelper
                                      ? storeAndResourceBalanceHelper.storeBalance : null
    readonly property bool onSale: quantity !== null && quantity.isOnSale
    // Tournament prices are paid from another purse and never marked.
    readonly property bool tooExpensive: {
        if (!quantity || !coins)
            return false
        if (quantity.currencyType === TOffer.DRAVO_COINS)
            return coins.totalBalance < quantity.price
        if (quantity.currencyType === TOffer.TRUSTED_DRAVO_COINS)
            return coins.confirmedBalance < quantity.price
        return false
    }
    readonly property string iconSource: {
        if (!quantity || !showCurrency || quantity.price === 0)
            return ""
        if (quantity.currencyType === TOffer.DRAVO_COINS)
            return "/images/icon-dravocoin.png"
        if (quantity.currencyType === TOffer.TRUSTED_DRAVO_COINS)
            return "/images/icon-dravocointransferable.png"
        return ""
    }
    readonly property string text: !quantity ? ""
                                        : quantity.price === 0 ? qsTrId("store_offer_price_free")
                                        : quantity.priceString

    spacing: 3

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && root.onSale
    ToolTip.text: root.onSale ? root.quantity.saleStringShort : ""

    Text {
        objectName: root.objectName !== "" ? root.objectName + "_base" : ""
        visible: root.onSale
        text: root.quantity ? root.quantity.basePriceString : ""
        textFormat: Text.PlainText
        font.strikeout: true
        color: DravoStyle.textColor
    }
    Text {
        objectName: root.objectName !== "" ? root.objectName + "_price" : ""
        text: root.text
        textFormat: Text.PlainText
        color: root.tooExpensive ? DravoStyle.storeTooExpensiveColor : DravoStyle.textColor
    }
    Image {
        objectName: root.objectName !== "" ? root.objectName + "_icon" : ""
        anchors.verticalCenter: parent.verticalCenter
        visible: root.iconSource !== ""
        source: root.iconSource
    }
}
