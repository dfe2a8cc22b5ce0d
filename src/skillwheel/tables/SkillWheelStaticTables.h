#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skillwheel {

constexpr int BasicModCount = 49;
constexpr int SupremeModCount = 76;
constexpr int ModGradeCount = 4;

// What a basic mod adds to: resistances (0 to 8) and the mitigation
// multiplier (9) in per cent, hit points, mana and capacity (10 to 12) in points.
enum EBasicModStat : std::int32_t {
    PhysicalResistance = 0,
    HolyResistance = 1,
    DeathResistance = 2,
    FireResistance = 3,
    EarthResistance = 4,
    IceResistance = 5,
    EnergyResistance = 6,
    ManaDrainResistance = 7,
    LifeDrainResistance = 8,
    MitigationMultiplier = 9,
    HitPoints = 10,
    Mana = 11,
    Capacity = 12,
};

// One stat of a basic mod, by wheel vocation and then by mod grade.
struct TBasicModStat {
    EBasicModStat stat;
    std::array<std::array<double, ModGradeCount>, 4> values;
};

using TBasicModStatList = std::vector<TBasicModStat>;

// The stats of each basic mod, in the order its texts list them; the ids 32,
// 42 and 43 are not in use and have none.
extern const std::array<TBasicModStatList, BasicModCount> BasicModStats;
// The stats of a basic mod; an id outside 0 to 48 throws std::out_of_range.
const TBasicModStatList &basicModStats(std::int32_t basicMod);

// The basic mods in use, ascending.
extern const std::set<std::int32_t> AllBasicMods;

enum class ESupremeModKind : std::uint8_t {
    Dodge = 0,
    CriticalExtraDamage = 1,
    LifeLeech = 2,
    ManaLeech = 3,
    SpellAugmentation = 4,
    RevelationMastery = 5,
};

extern const std::array<ESupremeModKind, SupremeModCount> SupremeModKinds;
// An id outside 0 to 75 throws std::runtime_error "Invalid SupremeMod value".
ESupremeModKind supremeModKind(std::int32_t supremeMod);

// How a spell augmentation changes its spell; the damage, healing and critical
// damage values are hundredths of a per cent.
enum ESpellAugmentationType : std::int32_t {
    ManaCost = 1,
    PercentageDamage = 2,
    PercentageHealing = 3,
    Duration = 4,
    ChainLength = 5,
    Cooldown = 6,
    SecondaryGroupCooldown = 7,
    AffectedArea = 8,
    SapStrength = 9,
    SecondAffectedArea = 11,
    BoostedEffect = 12,
    SkillIncrease = 13,
    LifeLeechAugmentation = 14,
    ManaLeechAugmentation = 15,
    CriticalDamage = 16,
    MeanDamage = 17,
};

struct TSpellAugmentation {
    ESpellAugmentationType type;
    // Spell id to value; most augmentations name one spell.
    std::map<std::int32_t, std::int32_t> values;
};

using TSpellAugmentationLevels = std::pair<std::vector<TSpellAugmentation>, std::vector<TSpellAugmentation>>;

// The augmentations of the conviction perks that augment spells, for the
// perk's first and second level.
extern const std::unordered_map<std::int32_t, TSpellAugmentationLevels> SpellAugmentationPerks;

// The preset the wheel page treats as the player's default one.
inline const QString DefaultPresetName = QStringLiteral("Default-Preset");
// The keys of the presets in the per-character configuration.
inline const QString PresetsConfigurationKey = QStringLiteral("presets");
inline const QString PresetNameConfigurationKey = QStringLiteral("name");
inline const QString PresetExportStringConfigurationKey = QStringLiteral("exportString");

} // namespace skillwheel
