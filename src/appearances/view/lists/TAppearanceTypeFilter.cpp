#include "appearances/view/lists/TAppearanceTypeFilter.h"

#include "appearances/types/TAppearanceType.h"

#include <algorithm>

namespace dravo::appearances {

namespace {

// The clothes slots of one-hand and two-hand weapons.
constexpr std::uint16_t OneHandSlot = 6;
constexpr std::uint16_t TwoHandSlot = 0;

bool passesHands(const TAppearanceTypeFilterSettings &settings, const appearances::TAppearanceType &type)
{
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
    if ((tierWord & 0xff) != 0)
        return (tierWord >> 8) == selection.value;
    return selection.value <= 0;
}

bool passesTrader(const TAppearanceTypeFilterSelection &selection, const appearances::TAppearanceType &type)
{
    if (selection.mode != TAppearanceTypeFilterSettings::OnlyThisValue)
        return true;
    if (!type.m_pNpcTradeData)
        return false;
    return std::any_of(type.m_pNpcTradeData->begin(), type.m_pNpcTradeData->end(),
        [&](const appearances::TNpcTradeData &trader) {
            return trader.m_NpcName == selection.text && trader.m_BuyPrice != 0;
        });
}

} // namespace

bool TAppearanceTypeFilter::accepts(const TAppearanceTypeFilterSettings &settings,
    const appearances::TAppearanceType &type, std::uint16_t tierWord, std::uint16_t playerLevel,
    std::uint8_t playerVocation)
{
    const appearances::TAppearanceMarketProperties *pRequirements = type.m_pMarketProperties.get();
    if (settings.FilterByLevel && playerLevel < (pRequirements ? pRequirements->m_MinimumLevel : 0))
        return false;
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
    const int position = index - 2;
    if (position < 0 || position >= static_cast<int>(classifications.size()))
        return {};
    return { TAppearanceTypeFilterSettings::OnlyThisValue,
        classifications[static_cast<std::size_t>(position)], QString() };
}

QStringList classificationFilterTexts(bool enabled, const std::vector<std::uint8_t> &classifications)
{
    if (!enabled)
        return { QString() };
    QStringList texts { qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none") };
    for (const std::uint8_t classification : classifications)
        texts.append(qtTrId("market_filter_class").arg(classification));
    return texts;
}

} // namespace dravo::appearances
