/*
 * Supplies a fixed table of balance kinds and the mapping by which a list model hands its balances
 * to QML. A view asks for a role by name, roleNames ties that name to a number, and elementData
 * turns the number into the matching field.
 */
#include "store/view/TCurrentBalancesModel.h"

namespace dravo::store {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The last value is null for GoldCoin and DravoCoinLong and must be checked before use
// as a string. The three gold kinds share one picture, so a picture does not identify a kind.
const std::vector<TCurrentBalanceKind> &currentBalanceKinds()
{
    using B = ECurrentBalance;
    static const std::vector<TCurrentBalanceKind> kinds {
        { B::GoldCoin, "GoldCoin", "/images/icon-goldcoin.png", nullptr },
        { B::BankGoldCoin, "BankGoldCoin", "/images/icon-goldcoin.png", "balance_view_bank_gold" },
        { B::GuildBankGoldCoin, "GuildBankGoldCoin", "/images/icon-goldcoin.png",
            "balance_view_guild_bank_gold" },
        { B::DravoCoin, "DravoCoin", "/images/icon-dravocoin.png", "currency_view_dravocoins_tooltip" },
        { B::DravoCoinTransferable, "DravoCoinTransferable", "/images/icon-dravocointransferable.png",
            "currency_view_dravocoins_transferable_tooltip" },
        { B::DravoCoinLong, "DravoCoinLong", "", nullptr },
        { B::PreyHuntingTaskTokens, "PreyHuntingTaskTokens", "/images/preyhuntingtask-tokens.png",
            "balance_view_hunting_task_points" },
        { B::PreyWildcards, "PreyWildcards", "/images/icon-preywildcards.png",
            "currency_view_preywildcard_tooltip" },
        { B::Dust, "Dust", "/images/icon-exaltation-dust.png", "balance_view_dust" },
        { B::Slivers, "Slivers", "/images/icon-exaltation-slivers.png", "balance_view_slivers" },
        { B::ExaltedCore, "ExaltedCore", "/images/icon-exaltation-cores.png", "balance_view_exalted_cores" },
        { B::LesserFragments, "LesserFragments", "/images/skillwheel/icon-lesser-fragments.png",
            "skill_wheel_dialog_balance_lesser_fragments" },
        { B::GreaterFragments, "GreaterFragments", "/images/skillwheel/icon-greater-fragments.png",
            "skill_wheel_dialog_balance_greater_fragments" },
    };
    return kinds;
}

// These names are what delegates bind to, so renaming one breaks them. A new role needs an entry
// here and a case in elementData.
QHash<int, QByteArray> TCurrentBalancesModel::roleNames() const
{
    return { { TypeRole, "balanceType" }, { PictureRole, "picture" }, { CaptionRole, "caption" },
        { AmountRole, "amount" }, { ShownRole, "shown" } };
}

QVariant TCurrentBalancesModel::elementData(const TCurrentBalance &element, int role) const
{
    switch (role) {
    case TypeRole:
        return element.type;
    case PictureRole:
        return element.picture;
    case CaptionRole:
        return element.caption;
    case AmountRole:
        return element.amount;
    case ShownRole:
        return element.shown;
    default:
        // An invalid QVariant reaches QML as undefined.
        return QVariant();
    }
}

} // namespace dravo::store
