import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One of the player's balances, chosen by balanceType, from the program's
// balance helper: the picture of what it counts, then the amount, and while
// the pointer rests on it, what it is. A bare number says nothing. The
// helper's balances model gives each type its row; the store's long coin
// line brings its own pictures.
Row {
    id: root

    property string balanceType: "GoldCoin"
    // What the pointer resting on the balance shows instead of the balance's
    // own caption.
    property string caption: ""
    readonly property QtObject helper: typeof storeAndResourceBalanceHelper !== "undefined"
                                       ? storeAndResourceBalanceHelper : null
    readonly property QtObject coins: helper ? helper.storeBalance : null

    spacing: DravoStyle.marginNarrow

    function coinText(amountString) {
        if (!root.coins)
            return "-"
        if (root.coins.isUpdating)
            return qsTrId("store_balance_updating")
        return root.coins.isValid ? amountString : "-"
    }

    Repeater {
        model: root.helper && root.balanceType !== "DravoCoinLong" ? root.helper.balances : null

        delegate: Loader {
            id: balanceLine

            readonly property string tooltip: root.caption !== "" ? root.caption : model.caption

            active: model.balanceType === root.balanceType && model.shown
            visible: active
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            sourceComponent: Row {
                spacing: DravoStyle.marginNarrow
                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered && balanceLine.tooltip !== ""
                ToolTip.text: balanceLine.tooltip

                Image {
                    objectName: "balanceViewPicture_" + model.balanceType
                    anchors.verticalCenter: parent.verticalCenter
                    visible: source.toString() !== ""
                    source: model.picture
                }
                Label {
                    objectName: "balanceView_" + model.balanceType
                    anchors.verticalCenter: parent.verticalCenter
                    color: DravoStyle.textColor
                    textFormat: Text.PlainText
                    text: model.amount
                }
            }
        }
    }
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        active: root.balanceType === "DravoCoinLong"
        visible: active
        sourceComponent: longCoinLine
    }

    Component {
        id: longCoinLine
        Row {
            spacing: DravoStyle.marginRelated
            Label {
                objectName: "balanceView_DravoCoinLong"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.coinText(root.coins ? root.coins.totalBalanceString : "")
            }
            Image { source: "/images/icon-dravocoin.png" }
            Label {
                color: DravoStyle.textColor
                text: qsTrId("store_including")
            }
            Label {
                objectName: "balanceView_DravoCoinLongTransferable"
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.coinText(root.coins ? root.coins.confirmedBalanceString : "")
            }
            Image {
                source: "/images/icon-dravocointransferable.png"
                ToolTip.text: root.coins && root.coins.reservedDravoCoins > 0
                              ? qsTrId("currency_view_dravocoins_transferable_tooltip_reserved_coins")
                                .arg(root.coins.reservedDravoCoinsString)
                              : qsTrId("currency_view_dravocoins_transferable_tooltip")
            }
            Label {
                color: DravoStyle.textColor
                text: ")"
            }
        }
    }
}
