/*
 * Turns item details, statistics and the figures of a new offer into translated, formatted text.
 * The offer texts share two helpers, offerValue for the worth of the pieces and
 * marketOfferCreationFee for the fee, so the separate price and fee texts agree with the total.
 * Nothing is stored here; each text is built from the arguments alone.
 */
#include "market/view/MarketTexts.h"

#include "input/dialoghelpers/DialogTextHelpers.h"
#include "market/storage/TMarketStorage.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace dravo::market {

namespace {

// The labels of the detail texts, in the order of their fields.
constexpr std::array<const char *, TMarketItemDetails::TextFieldCount> DetailLabels { "market_stats_armor",
    "market_stats_attack", "market_stats_capacity", "market_stats_defence", "market_stats_description",
    "market_stats_expires_after", "market_stats_protection", "market_stats_minimum_level",
    "market_stats_minimum_magic_level", "market_stats_vocations", "market_stats_spell",
    "market_stats_skill_boost", "market_stats_charges", "market_stats_weapon_type", "market_stats_weight",
    "market_stats_augments", "market_stats_imbuement_slots", "market_stats_magic_shield_capacity",
    "market_stats_cleave", "market_stats_damage_reflection", "market_stats_maximum_range_bonus",
    "market_stats_classification", "market_stats_tier" };

// The formatter is given a signed number, so larger values are shown as INT64_MAX instead of
// turning negative.
QString grouped(std::uint64_t value)
{
    return shared::formatNumberWithThousandSeparators(
        static_cast<qint64>(std::min<std::uint64_t>(value, INT64_MAX)));
}

void appendStatistics(QStringList &lines, const TMarketStatistics &statistics)
{
    // Without transactions the average is 0, which avoids a division by zero. Fractions are cut
    // off: a total of 1,000 over 3 transactions reads 333.
    const std::uint64_t average = statistics.transactionCount == 0
        ? 0
        : static_cast<std::uint64_t>(std::trunc(
              static_cast<double>(statistics.totalPrice) / static_cast<double>(statistics.transactionCount)));
    lines << QStringLiteral("  ") +
            qtTrId("market_stats_number_of_transactions").arg(statistics.transactionCount)
          << QStringLiteral("  ") + qtTrId("market_stats_highest_price").arg(grouped(statistics.highestPrice))
          << QStringLiteral("  ") + qtTrId("market_stats_average_price").arg(grouped(average))
          << QStringLiteral("  ") + qtTrId("market_stats_lowest_price").arg(grouped(statistics.lowestPrice));
}

// Negative input counts as 0; cast directly to unsigned it would become a huge value.
std::uint64_t offerValue(std::int32_t amount, std::int64_t piecePrice)
{
    return static_cast<std::uint64_t>(std::max<std::int32_t>(amount, 0)) *
        static_cast<std::uint64_t>(std::max<std::int64_t>(piecePrice, 0));
}

QString multiString(std::int64_t value)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(value), false);
}

} // namespace

QString marketItemDetailsText(const TMarketItemDetails &details)
{
    QStringList lines;
    // Runs in the order of ETextField, which DetailLabels must follow entry by entry. A new field
    // needs its label at the same place, or the labels after it shift. text() does not check its
    // index, so details.texts must hold TextFieldCount entries.
    for (int field = 0; field < TMarketItemDetails::TextFieldCount; ++field) {
        const QString &text = details.text(static_cast<TMarketItemDetails::ETextField>(field));
        if (text.isEmpty())
            continue;
        const QString line = qtTrId(DetailLabels[static_cast<std::size_t>(field)]).arg(text);
        lines << (field == TMarketItemDetails::Description ? line + QLatin1Char('.') : line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString marketItemStatisticsText(const TMarketItemDetails &details)
{
    QStringList lines { qtTrId("market_buy_offers_nocount") };
    // Adds its four indented lines to the end, so each heading has to be in the list before its
    // statistics.
    appendStatistics(lines, details.buyStatistics);
    lines << qtTrId("market_sell_offers_nocount");
    appendStatistics(lines, details.sellStatistics);
    return lines.join(QLatin1Char('\n'));
}

std::uint64_t marketOfferCreationFee(std::int32_t amount, std::int64_t piecePrice)
{
    if (piecePrice <= 0)
        return 0;
    // An amount of 0 at a price of 500 is charged as one piece: 2 % is 10, raised to the minimum
    // of 20. Negative amounts are treated the same way.
    return marketFee(
        amount > 0 ? static_cast<std::uint64_t>(amount) : 1, static_cast<std::uint64_t>(piecePrice));
}

QString marketPriceOrProfitText(std::int32_t amount, std::int64_t piecePrice)
{
    return multiString(static_cast<std::int64_t>(offerValue(amount, piecePrice)));
}

QString marketFeeText(std::int32_t amount, std::int64_t piecePrice)
{
    // The cast loses nothing, as marketFee stops at MarketMaximumFee.
    return input::formatNumberWithLengthVariants(
        static_cast<std::uint32_t>(marketOfferCreationFee(amount, piecePrice)));
}

QString marketTotalPriceOrProfitText(EMarketOfferType offerType, std::int32_t amount, std::int64_t piecePrice)
{
    // Both are made signed before the subtraction, since a fee can exceed the value: selling 1
    // piece at 5 gold gives 5 - 20 = -15. With an amount of 0 the value is 0 but the fee still
    // counts, so a buy offer shows the fee alone.
    const auto value = static_cast<std::int64_t>(offerValue(amount, piecePrice));
    const auto fee = static_cast<std::int64_t>(marketOfferCreationFee(amount, piecePrice));
    return multiString(offerType == SELL ? value - fee : value + fee);
}

} // namespace dravo::market
