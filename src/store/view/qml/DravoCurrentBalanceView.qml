import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One of the player's balances, chosen by balanceType, from the program's
// balance helper.
Column {
    id: root

    property string balanceType: "GoldCoin"
    readonly property QtObject helper: typeof storeAndResourceBalanceHelper !== "undefined"
                                       ? storeAndResourceBalanceHelper : null
    readonly property QtObject coins: helper ? helper.storeBalance : null

    function coinText(amountString) {
        if (!root.coins)
            return "-"
        if (root.coins.isUpdating)
            return qsTrId("store_balance_updating")
        return root.coins.isValid ? amountString : "-"
    }

    Loader {
        sourceComponent: {
            switch (root.balanceType) {
            case "GoldCoin":
            case "BankGoldCoin":
                return goldLine
            case "GuildBankGoldCoin":
                return root.helper && root.helper.hasGuildBankGoldBalance ? goldLine : null
            case "DravoCoin":
            case "DravoCoinTransferable":
                return coinLine
            case "DravoCoinLong":
                return longCoinLine
            case "PreyHuntingTaskTokens":
            case "PreyWildcards":
            case "Slivers":
            case "ExaltedCore":
            case "LesserFragments":
            case "GreaterFragments":
            case "Dust":
                return resourceLine
            default:
                return null
            }
        }
    }

    Component {
        id: goldLine
        Label {
            objectName: "balanceView_" + root.balanceType
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: !root.helper ? "0"
                  : TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                        root.balanceType === "BankGoldCoin" ? root.helper.bankGoldBalance
                        : root.balanceType === "GuildBankGoldCoin" ? root.helper.guildBankGoldBalance
                        : root.helper.totalGoldBalance, false)
            HoverHandler { id: goldHover }
            ToolTip.visible: goldHover.hovered && root.balanceType === "GoldCoin"
            // Inventory, then bank.
            ToolTip.text: root.helper && ToolTip.visible
                          ? qsTrId("gold_balance_tooltip").arg(root.helper.inventoryGoldBalanceString)
                                                          .arg(root.helper.bankGoldBalanceString)
                          : ""
        }
    }
    Component {
        id: coinLine
        Label {
            objectName: "balanceView_" + root.balanceType
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: root.coins && root.coins.isUpdating ? qsTrId("market_coins_updating")
                  : root.coins && root.coins.isValid
                    ? (root.balanceType === "DravoCoin" ? root.coins.totalBalanceString
                                                        : root.coins.confirmedBalanceString)
                    : "-"
        }
    }
    Component {
        id: resourceLine
        Label {
            objectName: "balanceView_" + root.balanceType
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: {
                if (!root.helper)
                    return "0"
                if (root.balanceType === "Dust")
                    return root.helper.exaltedDustBalance + "/" + root.helper.exaltedDustMaximum
                var counts = {
                    "PreyHuntingTaskTokens": root.helper.preyHuntingTaskTokens,
                    "PreyWildcards": root.helper.preyWildcards,
                    "Slivers": root.helper.exaltedSliversCount,
                    "ExaltedCore": root.helper.exaltedCoreCount,
                    "LesserFragments": root.helper.lesserFragmentCount,
                    "GreaterFragments": root.helper.greaterFragmentCount
                }
                return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                           counts[root.balanceType], false)
            }
        }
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
