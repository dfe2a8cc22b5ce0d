/*
 * Builds the translated questions shown before a prey payment, choosing the text by comparing the
 * price with what the player owns.
 */
#include "prey/view/PreyConfirmationTexts.h"

#include "shared/textformatting/NumberFormatting.h"

namespace dravo::prey {

QString preyAmountText(std::int64_t amount)
{
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(amount));
}

TPreyConfirmationText listRerollConfirmation(bool free, std::int64_t gold, std::uint32_t price)
{
    if (free)
        return { qtTrId("prey_confirm_list_reroll_free") };
    if (gold >= static_cast<std::int64_t>(price))
        return { qtTrId("prey_confirm_list_reroll_normal").arg(preyAmountText(price), preyAmountText(gold)) };
    // The amounts swap places here: the gold owned comes first, then the price, so the
    // translations must number their placeholders accordingly.
    return { qtTrId("prey_confirm_list_reroll_not_possible").arg(preyAmountText(gold), preyAmountText(price)),
        false };
}

QString wildcardConfirmationText(std::uint32_t price, std::uint32_t wildcards)
{
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    // Paying 5 of 5 wildcards picks the text for the last ones. Affordability is not checked here.
    if (wildcards == price)
        return qtTrId("prey_confirm_use_prey_wildcard_last").arg(preyAmountText(price), currency);
    return qtTrId("prey_confirm_use_prey_wildcard")
        .arg(preyAmountText(price), preyAmountText(wildcards), currency);
}

} // namespace dravo::prey
