/*
 * Holds the fixed data of the skill wheel: what each basic mod adds per vocation and grade, which
 * basic mods are in use, the kind of each supreme mod and the spell augmentations of the
 * conviction perks. Constexpr grade rows are combined into vocation tables, and stat() turns
 * either form into an entry of BasicModStats. Mod ids are plain indices into the arrays, so moving
 * a row changes the meaning of the ids, and both lookup functions throw for ids outside their
 * table. The vectors, sets and maps are filled at program start, so static initialisers in other
 * source files must not read them.
 */
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <stdexcept>

namespace skillwheel {

namespace {

using TGradeValues = std::array<double, ModGradeCount>;
using TVocationValues = std::array<TGradeValues, 4>;

// A positive value b stands for b, 1.1 b, 1.2 b and 1.5 b at the grades 0 to
// 3, written out as decimals; a malus is the same at every grade.
constexpr TGradeValues Grades1 { 1, 1.1, 1.2, 1.5 };
// The name carries the base value, with the underscore as decimal point: 1.5 * 1.1 = 1.65, 1.5 *
// 1.2 = 1.8 and 1.5 * 1.5 = 2.25.
constexpr TGradeValues Grades1_5 { 1.5, 1.65, 1.8, 2.25 };
constexpr TGradeValues Grades2 { 2, 2.2, 2.4, 3 };
constexpr TGradeValues Grades3 { 3, 3.3, 3.6, 4.5 };
constexpr TGradeValues Grades5 { 5, 5.5, 6, 7.5 };
constexpr TGradeValues Malus1 { -1, -1, -1, -1 };
constexpr TGradeValues Malus2 { -2, -2, -2, -2 };
constexpr TGradeValues Grades50 { 50, 55, 60, 75 };
constexpr TGradeValues Grades100 { 100, 110, 120, 150 };
constexpr TGradeValues Grades150 { 150, 165, 180, 225 };
constexpr TGradeValues Grades200 { 200, 220, 240, 300 };
constexpr TGradeValues Grades250 { 250, 275, 300, 375 };
constexpr TGradeValues Grades300 { 300, 330, 360, 450 };
constexpr TGradeValues Grades400 { 400, 440, 480, 600 };
constexpr TGradeValues Grades500 { 500, 550, 600, 750 };
constexpr TGradeValues Grades600 { 600, 660, 720, 900 };

// Repeats one grade row for the four vocations, for stats that don't depend on the vocation. With
// Grades2, the value at grade 3 is 3 whichever vocation is looked up.
constexpr TVocationValues forAll(const TGradeValues &grades)
{
    return { grades, grades, grades, grades };
}

// Knight, paladin, sorcerer, druid.
constexpr TVocationValues HitPointsLarge { Grades300, Grades200, Grades100, Grades100 };
// Each small table is half of its large one in every cell, such as 150 against 300 for a knight at
// grade 0. The small ones go into mods that pair the points with a resistance, the large ones into
// mods that grant the points alone.
constexpr TVocationValues HitPointsSmall { Grades150, Grades100, Grades50, Grades50 };
constexpr TVocationValues ManaLarge { Grades100, Grades300, Grades600, Grades600 };
constexpr TVocationValues ManaSmall { Grades50, Grades150, Grades300, Grades300 };
constexpr TVocationValues CapacityLarge { Grades500, Grades400, Grades200, Grades200 };
constexpr TVocationValues CapacitySmall { Grades250, Grades200, Grades100, Grades100 };

TBasicModStat stat(EBasicModStat kind, const TVocationValues &values)
{
    return { kind, values };
}

// The overloads differ only in how deeply the array is nested: one row for everyone here, a row
// per vocation above. This lets BasicModStats mix both forms without marking which is meant.
TBasicModStat stat(EBasicModStat kind, const TGradeValues &grades)
{
    return { kind, forAll(grades) };
}

} // namespace

// The index is the basic mod id, so an unused id keeps its empty list; dropping it would shift the
// mods after it. The first element names its type because a bare inner brace at that place would
// be taken as the brace of the array's own storage, and the other elements would then be too many.
const std::array<TBasicModStatList, BasicModCount> BasicModStats {
    TBasicModStatList { stat(PhysicalResistance, Grades1) },
    { stat(HolyResistance, Grades1) },
    { stat(DeathResistance, Grades1) },
    { stat(FireResistance, Grades2) },
    { stat(EarthResistance, Grades2) },
    { stat(IceResistance, Grades2) },
    { stat(EnergyResistance, Grades2) },
    { stat(HolyResistance, Grades1_5), stat(DeathResistance, Malus1) },
    { stat(DeathResistance, Grades1_5), stat(HolyResistance, Malus1) },
    { stat(FireResistance, Grades1), stat(EarthResistance, Grades1) },
    { stat(FireResistance, Grades1), stat(IceResistance, Grades1) },
    { stat(FireResistance, Grades1), stat(EnergyResistance, Grades1) },
    { stat(EarthResistance, Grades1), stat(IceResistance, Grades1) },
    { stat(EarthResistance, Grades1), stat(EnergyResistance, Grades1) },
    { stat(IceResistance, Grades1), stat(EnergyResistance, Grades1) },
    { stat(FireResistance, Grades3), stat(EarthResistance, Malus2) },
    { stat(FireResistance, Grades3), stat(IceResistance, Malus2) },
    { stat(FireResistance, Grades3), stat(EnergyResistance, Malus2) },
    { stat(EarthResistance, Grades3), stat(FireResistance, Malus2) },
    { stat(EarthResistance, Grades3), stat(IceResistance, Malus2) },
    { stat(EarthResistance, Grades3), stat(EnergyResistance, Malus2) },
    { stat(IceResistance, Grades3), stat(EarthResistance, Malus2) },
    { stat(IceResistance, Grades3), stat(FireResistance, Malus2) },
    { stat(IceResistance, Grades3), stat(EnergyResistance, Malus2) },
    { stat(EnergyResistance, Grades3), stat(EarthResistance, Malus2) },
    { stat(EnergyResistance, Grades3), stat(IceResistance, Malus2) },
    { stat(EnergyResistance, Grades3), stat(FireResistance, Malus2) },
    { stat(ManaDrainResistance, Grades3) },
    { stat(LifeDrainResistance, Grades3) },
    { stat(ManaDrainResistance, Grades1_5), stat(LifeDrainResistance, Grades1_5) },
    { stat(MitigationMultiplier, Grades5) },
    { stat(HitPoints, HitPointsLarge) },
    {},
    { stat(Mana, ManaSmall), stat(FireResistance, Grades1) },
    { stat(Mana, ManaSmall), stat(EnergyResistance, Grades1) },
    { stat(Mana, ManaSmall), stat(EarthResistance, Grades1) },
    { stat(Mana, ManaSmall), stat(IceResistance, Grades1) },
    { stat(Mana, ManaLarge) },
    { stat(HitPoints, HitPointsSmall), stat(FireResistance, Grades1) },
    { stat(HitPoints, HitPointsSmall), stat(EnergyResistance, Grades1) },
    { stat(HitPoints, HitPointsSmall), stat(EarthResistance, Grades1) },
    { stat(HitPoints, HitPointsSmall), stat(IceResistance, Grades1) },
    {},
    {},
    { stat(Capacity, CapacitySmall), stat(FireResistance, Grades1) },
    { stat(Capacity, CapacitySmall), stat(EnergyResistance, Grades1) },
    { stat(Capacity, CapacitySmall), stat(EarthResistance, Grades1) },
    { stat(Capacity, CapacitySmall), stat(IceResistance, Grades1) },
    { stat(Capacity, CapacityLarge) },
};

// The unused ids 32, 42 and 43 are in range and give an empty list instead of an exception. The
// reference points into the static table, so it stays valid while the program runs.
const TBasicModStatList &basicModStats(std::int32_t basicMod)
{
    // A negative id wraps to a huge index, which at() rejects as well.
    return BasicModStats.at(static_cast<std::size_t>(basicMod));
}

const std::set<std::int32_t> AllBasicMods = [] {
    std::set<std::int32_t> mods { 3, 4, 5, 6, 31, 38, 39, 40, 41, 37, 33, 34, 35, 36, 48, 44, 45, 46, 47,
        30 };
    // Adds 0 to 29; the ids 3 to 6 are in the list above too, which the set absorbs. Together that
    // leaves out just 32, 42 and 43, the ids with empty lists in BasicModStats, and the two tables
    // have to agree on this.
    for (std::int32_t mod = 0; mod <= 29; ++mod)
        mods.insert(mod);
    return mods;
}();

const std::array<ESupremeModKind, SupremeModCount> SupremeModKinds = [] {
    // The numbers are the values of ESupremeModKind, by supreme mod id: id 4 is a
    // SpellAugmentation, id 5 a RevelationMastery. The compiler rejects too many numbers but fills
    // missing ones with 0, which is Dodge, so raising SupremeModCount needs new numbers here as
    // well.
    constexpr std::uint8_t kinds[SupremeModCount] { 0, 1, 2, 3, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
        4, 4, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
        4, 4, 4, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5 };
    std::array<ESupremeModKind, SupremeModCount> table {};
    for (std::size_t mod = 0; mod < table.size(); ++mod)
        table[mod] = static_cast<ESupremeModKind>(kinds[mod]);
    return table;
}();

ESupremeModKind supremeModKind(std::int32_t supremeMod)
{
    // The check has to come before the access, since operator[] doesn't test its index and -1
    // would be cast to a huge one.
    if (supremeMod < 0 || supremeMod >= SupremeModCount)
        throw std::runtime_error("Invalid SupremeMod value");
    return SupremeModKinds[static_cast<std::size_t>(supremeMod)];
}

namespace {

TSpellAugmentation augment(ESpellAugmentationType type, std::int32_t spell, std::int32_t value)
{
    return { type, { { spell, value } } };
}

// The focus-spells augmentation changes two spells at once.
TSpellAugmentation augmentFocusSpells(ESpellAugmentationType type, std::int32_t value)
{
    // Both spells get the same value. The map is sorted by spell id, so 24 comes first, and code
    // that reads just the first entry, as the perk texts do, sees 24 and not 119.
    return { type, { { 24, value }, { 119, value } } };
}

} // namespace

// The key is the conviction perk; the pair holds the lists for the first and the second level, and
// a level may hold several augmentations, as the second level of perk 20 does. Units depend on the
// type: a damage value of 1250 means 12.5 per cent, while mana costs and cooldowns are shown as
// they stand, such as -30. The keys match the perk ranges tested in
// buildConvictionPerkDescription, so a new perk needs an entry here and a place in those ranges.
const std::unordered_map<std::int32_t, TSpellAugmentationLevels> SpellAugmentationPerks {
    { 10, { { augment(ManaCost, 105, -30) }, { augment(PercentageDamage, 105, 1000) } } },
    { 11, { { augment(PercentageHealing, 158, 12500) }, { augment(Cooldown, 158, -300) } } },
    { 12, { { augment(LifeLeechAugmentation, 59, 5) }, { augment(PercentageDamage, 59, 1400) } } },
    { 13, { { augment(PercentageDamage, 106, 1250) }, { augment(Cooldown, 106, -2) } } },
    { 14, { { augment(ManaCost, 237, -20) }, { augment(ChainLength, 237, 1) } } },
    { 18, { { augment(ManaCost, 124, -20) }, { augment(PercentageDamage, 124, 850) } } },
    { 19, { { augment(SecondaryGroupCooldown, 134, -8) }, { augment(Cooldown, 134, -6) } } },
    { 20, { { augment(ChainLength, 238, 1) }, { augment(Duration, 238, 4), augment(Cooldown, 238, -4) } } },
    { 21, { { augment(Cooldown, 57, -2) }, { augment(PercentageDamage, 57, 38000) } } },
    { 22,
        { { augment(SecondaryGroupCooldown, 135, -8) },
            { augment(Cooldown, 135, -6), augment(SkillIncrease, 135, 5) } } },
    { 24, { { augment(CriticalDamage, 240, 1500) }, { augment(PercentageDamage, 240, 500) } } },
    { 25, { { augment(PercentageDamage, 13, 500) }, { augment(AffectedArea, 13, 15) } } },
    { 26, { { augment(SecondAffectedArea, 244, 1) }, { augment(SapStrength, 244, 1) } } },
    { 27,
        { { augmentFocusSpells(PercentageDamage, 500) },
            { augmentFocusSpells(Cooldown, -4), augmentFocusSpells(SecondaryGroupCooldown, -4) } } },
    { 29, { { augment(ManaCost, 84, -10) }, { augment(PercentageHealing, 84, 550) } } },
    { 30, { { augment(PercentageDamage, 120, 650) }, { augment(LifeLeechAugmentation, 120, 5) } } },
    { 31, { { augment(ManaLeechAugmentation, 43, 3) }, { augment(PercentageDamage, 43, 1000) } } },
    { 32, { { augment(PercentageHealing, 82, 400) }, { augment(SecondAffectedArea, 82, 1) } } },
    { 33, { { augment(PercentageHealing, 242, 1100) }, { augment(Cooldown, 242, -10) } } },
    { 36, { { augment(BoostedEffect, 44, 1) }, { augment(Cooldown, 44, -6) } } },
};

} // namespace skillwheel
