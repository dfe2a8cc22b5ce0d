/*
 * Decides whether an appearance type passes the chosen filters, and turns the positions of the
 * classification and tier boxes into such filters. The texts and the index lookups walk the same
 * lists in the same order, so a position in a box leads back to the value it shows.
 * TUpgradeClassificationData supplies those lists: it is gathered from the known types, and it
 * also expands each classified type into one entry per tier. The tiers on offer depend on the
 * classification choice, so that choice has to be made before a tier index can be read.
 */
#include "appearances/view/lists/TAppearanceTypeFilter.h"

#include "appearances/types/TAppearanceType.h"

#include <algorithm>
#include <set>

namespace dravo::appearances {

namespace {

// The clothes slots of one-hand and two-hand weapons.
constexpr std::uint16_t OneHandSlot = 6;
constexpr std::uint16_t TwoHandSlot = 0;

bool passesHands(const TAppearanceTypeFilterSettings &settings, const appearances::TAppearanceType &type)
{
    // With both flags set no type passes, since one type cannot be in both slots.
    if (settings.OnlyOneHandWeapons)
        return type.m_ClothesSlot == OneHandSlot && !settings.OnlyTwoHandWeapons;
    if (settings.OnlyTwoHandWeapons)
        return type.m_ClothesSlot == TwoHandSlot;
    return true;
}

bool passesClassification(
    const TAppearanceTypeFilterSelection &selection, const appearances::TAppearanceType &type)
{
    if (selection.mode == 0)
        return true;
    // A classified type passes OnlyThisValue when the values are equal and fails OnlyUnclassified.
    // For a type without a classification it is the other way round: OnlyThisValue rejects it and
    // OnlyUnclassified lets it through.
    if (type.m_UpgradeClassification.has_value()) {
        if (selection.mode == TAppearanceTypeFilterSettings::OnlyThisValue)
            return *type.m_UpgradeClassification == selection.value;
        return selection.mode != TAppearanceTypeFilterSettings::OnlyUnclassified;
    }
    return selection.mode != TAppearanceTypeFilterSettings::OnlyThisValue;
}

bool passesTier(const TAppearanceTypeFilterSelection &selection, std::uint16_t tierWord)
{
    if (selection.mode != TAppearanceTypeFilterSettings::OnlyThisValue)
        return true;
    // The low byte tells whether the word carries a tier, the high byte which one: 0x0301 is tier
    // 3. With a low byte of 0 the high byte is ignored and only a selected tier of 0 or less
    // matches.
    if ((tierWord & 0xff) != 0)
        return (tierWord >> 8) == selection.value;
    return selection.value <= 0;
}

// The tiers a tier box offers beside this classification choice, or none.
const std::vector<std::uint8_t> *tiersBeside(
    const TAppearanceTypeFilterSelection &classification, const TUpgradeClassificationData &data)
{
    // The result points into the data or to a shared empty list, so it must not be used after the
    // data is gone. Null means that no tiers are offered beside this choice.
    if (classification.mode == TAppearanceTypeFilterSettings::AnyValue)
        return &data.allTiers();
    if (classification.mode == TAppearanceTypeFilterSettings::OnlyThisValue)
        return &data.tiersOf(static_cast<std::uint8_t>(classification.value));
    return nullptr;
}

bool passesTrader(const TAppearanceTypeFilterSelection &selection, const appearances::TAppearanceType &type)
{
    if (selection.mode != TAppearanceTypeFilterSettings::OnlyThisValue)
        return true;
    // A type without trade data has no traders, so it fails every trader choice.
    if (!type.m_pNpcTradeData)
        return false;
    return std::any_of(type.m_pNpcTradeData->begin(), type.m_pNpcTradeData->end(),
        [&](const appearances::TNpcTradeData &trader) {
            // The name alone is not enough: a trader listed with a buy price of 0 does not match.
            return trader.m_NpcName == selection.text && trader.m_BuyPrice != 0;
        });
}

} // namespace

bool TAppearanceTypeFilter::accepts(const TAppearanceTypeFilterSettings &settings,
    const appearances::TAppearanceType &type, std::uint16_t tierWord, std::uint16_t playerLevel,
    std::uint8_t playerVocation)
{
    const appearances::TAppearanceMarketProperties *pRequirements = type.m_pMarketProperties.get();
    // A type without market properties has a minimum level of 0 and no vocation limit, so it
    // passes both checks.
    if (settings.FilterByLevel && playerLevel < (pRequirements ? pRequirements->m_MinimumLevel : 0))
        return false;
    // An empty vocation list means no restriction, not that every vocation is shut out.
    if (settings.FilterByVocation && pRequirements && !pRequirements->m_RestrictToVocations.empty()) {
        const auto &vocations = pRequirements->m_RestrictToVocations;
        if (std::find(vocations.begin(), vocations.end(), playerVocation) == vocations.end())
            return false;
    }
    return passesHands(settings, type) && passesClassification(settings.classification, type) &&
        passesTier(settings.tier, tierWord) && passesTrader(settings.trader, type);
}

TAppearanceTypeFilterSelection classificationFilterFromIndex(
    bool enabled, int index, const std::vector<std::uint8_t> &classifications)
{
    if (!enabled)
        return {};
    if (index == 0)
        return { TAppearanceTypeFilterSettings::AnyValue, 0, QString() };
    if (index == 1)
        return { TAppearanceTypeFilterSettings::OnlyUnclassified, 0, QString() };
    // The first two positions are the fixed entries, so the list starts at 2: with classifications
    // 1 and 3, index 3 is position 1 and selects 3. An index outside the list gives the default
    // selection.
    const int position = index - 2;
    if (position < 0 || position >= static_cast<int>(classifications.size()))
        return {};
    return { TAppearanceTypeFilterSettings::OnlyThisValue,
        classifications[static_cast<std::size_t>(position)], QString() };
}

QStringList classificationFilterTexts(bool enabled, const std::vector<std::uint8_t> &classifications)
{
    // A disabled box still gets one blank entry, not an empty list.
    if (!enabled)
        return { QString() };
    // These two fixed texts must stay in front and in this order, as classificationFilterFromIndex
    // gives indexes 0 and 1 their meaning.
    QStringList texts { qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none") };
    for (const std::uint8_t classification : classifications)
        texts.append(qtTrId("market_filter_class").arg(classification));
    return texts;
}

TUpgradeClassificationData TUpgradeClassificationData::fromAppearanceTypes(
    const std::vector<TUpgradeableAppearanceType> &types)
{
    // The set sorts the classifications and drops duplicates: 3, 1, none, 3 and 0 become 1 and 3.
    // A classification of 0 is treated like a missing one.
    std::set<std::uint8_t> found;
    for (const auto &entry : types) {
        if (entry.m_AppearanceType.m_UpgradeClassification.value_or(0) != 0)
            found.insert(*entry.m_AppearanceType.m_UpgradeClassification);
    }
    TUpgradeClassificationData data;
    data.classifications.assign(found.begin(), found.end());
    // HighestTier itself is included. It must stay below 255, or the 8-bit counter would wrap to 0
    // and the loop would not end.
    for (std::uint8_t tier = 0; tier <= HighestTier; ++tier)
        data.tiers.push_back(tier);
    // Every classification found gets the same full list of tiers.
    for (const std::uint8_t classification : data.classifications)
        data.tiersByClassification[classification] = data.tiers;
    return data;
}

const std::vector<std::uint8_t> &TUpgradeClassificationData::tiersOf(std::uint8_t classification) const
{
    // The empty list is static so that a reference to it can be returned for an unknown
    // classification.
    static const std::vector<std::uint8_t> none;
    const auto found = tiersByClassification.find(classification);
    return found == tiersByClassification.end() ? none : found->second;
}

std::vector<TUpgradeableAppearanceType> TUpgradeClassificationData::withTiers(
    const std::vector<TUpgradeableAppearanceType> &types) const
{
    std::vector<TUpgradeableAppearanceType> expanded;
    expanded.reserve(types.size());
    for (const auto &entry : types) {
        const std::uint8_t classification = entry.m_AppearanceType.m_UpgradeClassification.value_or(0);
        if (classification == 0) {
            // An entry without a classification is kept as it came, including its tier.
            expanded.push_back(entry);
            continue;
        }
        const std::vector<std::uint8_t> &offered = tiersOf(classification);
        // A classification missing from this data has no tiers, yet its type must not vanish from
        // the result, so it gets one entry at tier 0. Otherwise the entry's own tier is replaced
        // by each offered one in turn.
        if (offered.empty())
            expanded.push_back({ entry.m_AppearanceType, std::uint8_t { 0 } });
        for (const std::uint8_t tier : offered)
            expanded.push_back({ entry.m_AppearanceType, tier });
    }
    return expanded;
}

TAppearanceTypeFilterSelection tierFilterFromIndex(bool enabled,
    const TAppearanceTypeFilterSelection &classification, int index, const TUpgradeClassificationData &data)
{
    const std::vector<std::uint8_t> *pTiers = enabled ? tiersBeside(classification, data) : nullptr;
    // Whether the box is disabled, offers no tiers or has an index outside its list, the result is
    // the default selection, which carries no chosen tier.
    if (!pTiers || index < 0 || index >= static_cast<int>(pTiers->size()))
        return {};
    return { TAppearanceTypeFilterSettings::OnlyThisValue, (*pTiers)[static_cast<std::size_t>(index)],
        QString() };
}

QStringList tierFilterTexts(bool enabled, const TAppearanceTypeFilterSelection &classification,
    const TUpgradeClassificationData &data)
{
    if (!enabled)
        return { QString() };
    // When no tiers are offered the list stays empty, unlike the single blank entry of a disabled
    // box.
    QStringList names;
    if (const std::vector<std::uint8_t> *pTiers = tiersBeside(classification, data)) {
        for (const std::uint8_t tier : *pTiers)
            names.append(qtTrId("market_filter_tier").arg(tier));
    }
    return names;
}

} // namespace dravo::appearances
