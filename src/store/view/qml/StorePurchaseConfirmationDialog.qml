import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Asks before a purchase: the chosen quantity of the offer with its price.
DravoDialog {
    id: root

    property QtObject controller
    property QtObject dynamicallyLoadedImageManager: null
    readonly property QtObject offer: controller ? controller.offerToPurchase : null
    readonly property QtObject quantity: {
        if (!offer)
            return null
        for (var i = 0; i < offer.quantities.length; ++i) {
            if (offer.quantities[i].offerID === controller.offerID)
                return offer.quantities[i]
        }
        return null
    }
    readonly property string offerName: {
        if (!offer || !quantity)
            return qsTrId("dummy_unknown")
        if (offer.quantities.length > 1 || quantity.quantity > 1)
            return qsTrId("store_offer_name_with_quantity").arg(quantity.quantity).arg(offer.name)
        return offer.name
    }

    function buy() {
        root.controller.purchaseRequested(!askAgainBox.checked)
    }

    objectName: "storeConfirmationDialog"
    caption: qsTrId("store_purchase_confirmation_caption")
    width: 380
    height: captionBarHeight + contentMargin + content.implicitHeight + contentMargin
    initialFocusItem: buyButton
    onReturnPressedFunction: function() { root.buy() }
    onCancelPressedFunction: function() { root.controller.closeRequested() }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        Text {
            objectName: "storeConfirmationText"
            Layout.fillWidth: true
            text: qsTrId("store_purchase_confirmation").arg(root.offerName)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: DravoStyle.textColor
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            spacing: DravoStyle.marginUnrelated
            Rectangle {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                color: DravoStyle.insetBackgroundColor
                border.color: DravoStyle.innerFrameColor
                StoreOfferVisualisation {
                    objectName: "storeConfirmationPicture"
                    anchors.centerIn: parent
                    dynamicallyLoadedImageManager: root.dynamicallyLoadedImageManager
                    visualisation: root.offer ? root.offer.visualisation : null
                    smoothTextureFiltering: root.controller ? root.controller.smoothTextureFiltering : false
                }
                StoreHighlightImage {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    highlightState: root.quantity ? root.quantity.highlightState : TOffer.STATE_NONE
                    ToolTip.visible: saleHover.containsMouse && root.quantity !== null && root.quantity.isOnSale
                    ToolTip.text: root.quantity ? root.quantity.saleStringShort : ""
                    MouseArea {
                        id: saleHover
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                color: DravoStyle.insetBackgroundColor
                border.color: DravoStyle.innerFrameColor
                Column {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: DravoStyle.marginRelated
                    Text {
                        objectName: "storeConfirmationOfferName"
                        width: parent.width
                        text: root.offerName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.bold: true
                        color: DravoStyle.textColor
                    }
                    Row {
                        spacing: DravoStyle.marginRelated
                        Text {
                            text: qsTrId("store_offer_price")
                            color: DravoStyle.textColor
                        }
                        Text {
                            visible: root.quantity !== null && root.quantity.isOnSale
                            textFormat: Text.PlainText
                            text: root.quantity ? root.quantity.basePriceString : ""
                            font.strikeout: true
                            color: DravoStyle.dimTextColor
                        }
                        Text {
                            objectName: "storeConfirmationPrice"
                            text: root.quantity ? root.quantity.priceString : "-"
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        Image {
                            visible: root.quantity !== null && root.quantity.price > 0
                            source: root.quantity && root.quantity.currencyType === TOffer.TRUSTED_DRAVO_COINS
                                    ? "/images/icon-dravocointransferable.png" : "/images/icon-dravocoin.png"
                        }
                        Text {
                            visible: root.quantity !== null && root.quantity.isOnSale
                            text: "(" + (root.quantity ? root.quantity.saleStringShort : "") + ")"
                            textFormat: Text.PlainText
                            color: DravoStyle.storeReductionColor
                        }
                    }
                }
            }
        }
        CheckBox {
            id: askAgainBox
            objectName: "storeConfirmationDoNotAskAgain"
            visible: root.controller !== null && root.controller.showAskAgainCheckbox
            text: qsTrId("confirmation_do_not_show_again")
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                id: buyButton
                objectName: "storeConfirmationBuyButton"
                text: qsTrId("buy")
                highlighted: true
                onClicked: root.buy()
            }
            Button {
                objectName: "storeConfirmationCancelButton"
                text: qsTrId("cancel")
                onClicked: root.controller.closeRequested()
            }
        }
    }
}
