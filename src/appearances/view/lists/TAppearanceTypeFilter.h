#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace dravo::appearances {
struct TAppearanceType;
struct TUpgradeableAppearanceType;
} // namespace dravo::appearances

namespace dravo::appearances {

// One drop-down choice of an item filter: its mode (0 no filter; the
// meaning of the others depends on the filter), its value and its text.
struct TAppearanceTypeFilterSelection {
    std::int32_t mode = 0;
    std::int32_t value = 0;
    QString text;

    friend bool operator==(const TAppearanceTypeFilterSelection &a, const TAppearanceTypeFilterSelection &b)
    {
        return a.mode == b.mode && a.value == b.value && a.text == b.text;
    }
};

// The item filters of the market-like lists beside the category and the name.
struct TAppearanceTypeFilterSettings {
    // The selection modes that filter.
    static constexpr std::int32_t OnlyUnclassified = 1;
    static constexpr std::int32_t AnyValue = 2;
    static constexpr std::int32_t OnlyThisValue = 3;

    bool FilterByLevel = false;
    bool FilterByVocation = false;
    bool OnlyOneHandWeapons = false;
    bool OnlyTwoHandWeapons = false;
    // 1 only objects without classification, 3 only the given classification.
    TAppearanceTypeFilterSelection classification;
    // 3 only the given tier.
    TAppearanceTypeFilterSelection tier;
    // 3 only objects that the named trader buys.
    TAppearanceTypeFilterSelection trader;

    friend bool operator==(const TAppearanceTypeFilterSettings &a, const TAppearanceTypeFilterSettings &b)
    {
        return a.FilterByLevel == b.FilterByLevel && a.FilterByVocation == b.FilterByVocation &&
            a.OnlyOneHandWeapons == b.OnlyOneHandWeapons && a.OnlyTwoHandWeapons == b.OnlyTwoHandWeapons &&
            a.classification == b.classification && a.tier == b.tier && a.trader == b.trader;
    }
    friend bool operator!=(const TAppearanceTypeFilterSettings &a, const TAppearanceTypeFilterSettings &b)
    {
        return !(a == b);
    }
};

struct TAppearanceTypeFilter {
    // Whether an object type passes the settings for a player of this level
    // and vocation. The tier word's low byte says whether the object can carry
    // a tier, its high byte which tier it has.
    static bool accepts(const TAppearanceTypeFilterSettings &settings,
        const appearances::TAppearanceType &type, std::uint16_t tierWord, std::uint16_t playerLevel,
        std::uint8_t playerVocation);
    static std::uint16_t tierWord(bool canCarryTier, std::uint8_t tier)
    {
        return static_cast<std::uint16_t>((tier << 8) | (canCarryTier ? 1 : 0));
    }
};

// A classification box's choice as a filter: index 0 every object, 1 those
// without classification, n >= 2 the (n - 2)-th classification; no filter
// while the box is off or for an index it does not offer.
TAppearanceTypeFilterSelection classificationFilterFromIndex(
    bool enabled, int index, const std::vector<std::uint8_t> &classifications);
// The box's entries for those choices; one empty entry while it is off.
QStringList classificationFilterTexts(bool enabled, const std::vector<std::uint8_t> &classifications);

// Which upgrade classifications the listed object types have and which tiers
// each of them offers, as the classification and tier boxes list them.
struct TUpgradeClassificationData {
    static constexpr std::uint8_t HighestTier = 10;

    std::vector<std::uint8_t> classifications;
    // Ascending; a classification without an entry offers no tier.
    std::map<std::uint8_t, std::vector<std::uint8_t>> tiersByClassification;
    // Every tier of any classification, ascending and once each.
    std::vector<std::uint8_t> tiers;

    // Every classification offers the tiers 0 to HighestTier.
    static TUpgradeClassificationData fromAppearanceTypes(
        const std::vector<TUpgradeableAppearanceType> &types);
    const std::vector<std::uint8_t> &tiersOf(std::uint8_t classification) const;
    const std::vector<std::uint8_t> &allTiers() const { return tiers; }
    // A classified type once for each of its tiers (once at tier 0 when its
    // classification offers none), any other type once.
    std::vector<TUpgradeableAppearanceType> withTiers(
        const std::vector<TUpgradeableAppearanceType> &types) const;

    friend bool operator==(const TUpgradeClassificationData &a, const TUpgradeClassificationData &b)
    {
        return a.classifications == b.classifications && a.tiersByClassification == b.tiersByClassification &&
            a.tiers == b.tiers;
    }
};

// A tier box's choice beside a classification choice: the tier at the index
// among those of the one classification, or among all tiers for every
// object; no filter while the boxes are off, for another classification
// choice or for an index the box does not offer.
TAppearanceTypeFilterSelection tierFilterFromIndex(bool enabled,
    const TAppearanceTypeFilterSelection &classification, int index, const TUpgradeClassificationData &data);
// The tier box's entries; one empty entry while it is off, none beside a
// classification choice that has no tiers.
QStringList tierFilterTexts(bool enabled, const TAppearanceTypeFilterSelection &classification,
    const TUpgradeClassificationData &data);

} // namespace dravo::appearances
