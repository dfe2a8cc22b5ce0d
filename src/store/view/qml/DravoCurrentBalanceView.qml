import QtQuick 2.15
import QtQuick.Controls 2.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One of the player's balances, chosen by balanceType, from the program's
// balance helper: the picture of what it counts, then the amount, and while
// the pointer rests on it, what it is. A bare number says nothing.
Row {
    id: root

    property string balanceType: "GoldCoin"
    readonly property QtObject helper: typeof storeAndResourceBalanceHelper !== "undefined"
                                       ? storeAndResourceBalanceHelper : null
    readonly property QtObject coins: helper ? helper.storeBalance : null
    // The long coin line brings its own pictures.
    readonly property var pictures: ({
        "GoldCoin": "/images/icon-goldcoin.png",
        "BankGoldCoin": "/images/icon-goldcoin.png",
        "GuildBankGoldCoin": "/images/icon-goldcoin.png",
        "DravoCoin": "/images/icon-dravocoin.png",
        "DravoCoinTransferable": "/images/icon-dravocointransferable.png",
        "PreyHuntingTaskTokens": "/images/preyhuntingtask-tokens.png",
        "PreyWildcards": "/images/icon-preywildcards.png",
        "Dust": "/images/icon-exaltation-dust.png",
        "Slivers": "/images/icon-exaltation-slivers.png",
        "ExaltedCore": "/images/icon-exaltation-cores.png",
        "LesserFragments": "/images/skillwheel/icon-lesser-fragments.png",
        "GreaterFragments": "/images/skillwheel/icon-greater-fragments.png"
    })
    readonly property var captionIds: ({
        "BankGoldCoin": "balance_view_bank_gold",
        "GuildBankGoldCoin": "balance_view_guild_bank_gold",
        "DravoCoin": "currency_view_dravocoins_tooltip",
        "DravoCoinTransferable": "currency_view_dravocoins_transferable_tooltip",
        "PreyHuntingTaskTokens": "balance_view_hunting_task_points",
        "PreyWildcards": "currency_view_preywildcard_tooltip",
        "Dust": "balance_view_dust",
        "Slivers": "balance_view_slivers",
        "ExaltedCore": "balance_view_exalted_cores",
        "LesserFragments": "skill_wheel_dialog_balance_lesser_fragments",
        "GreaterFragments": "skill_wheel_dialog_balance_greater_fragments"
    })
    // What the balance is; the gold tells inventory and bank apart.
    property string caption: {
        if (balanceType === "GoldCoin")
            return helper ? qsTrId("gold_balance_tooltip").arg(helper.inventoryGoldBalanceString)
                                                          .arg(helper.bankGoldBalanceString) : ""
        return captionIds[balanceType] !== undefined ? qsTrId(captionIds[balanceType]) : ""
    }

    spacing: DravoStyle.marginNarrow
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && caption !== ""
    ToolTip.text: caption

    function coinText(amountString) {
        if (!root.coins)
            return "-"
        if (root.coins.isUpdating)
            return qsTrId("store_balance_updating")
        return root.coins.isValid ? amountString : "-"
    }

    Image {
        objectName: "balanceViewPicture_" + root.balanceType
        anchors.verticalCenter: parent.verticalCenter
        visible: line.item !== null && source.toString() !== ""
        source: root.pictures[root.balanceType] !== undefined ? root.pictures[root.balanceType] : ""
    }
    Loader {
        id: line

        anchors.verticalCenter: parent.verticalCenter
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
