/*
 * Checks the constant tables of basic mods, supreme mods and spell augmentations through their
 * lookup functions and containers. Sizes and end points catch added or lost entries, while single
 * values picked across vocations and grades catch shifted columns. Bad ids are tested too, and the
 * lookups differ there: basicModStats throws std::out_of_range, supremeModKind a
 * std::runtime_error with a fixed text.
 */
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace skillwheel {
namespace {

// The sum of a mod's contributions to one stat, as the readers take it.
double statOf(int basicMod, EBasicModStat kind, int vocation, int grade)
{
    // A stat the mod doesn't have gives 0 and no error, so a wrong kind in a test row shows up as
    // a value mismatch.
    double sum = 0;
    for (const auto &stat : basicModStats(basicMod)) {
        if (stat.stat == kind)
            sum += stat.values[static_cast<std::size_t>(vocation)][static_cast<std::size_t>(grade)];
    }
    return sum;
}

TEST(SkillWheelStaticTables, BasicModsInUseAreExactlyThoseWithStats)
{
    // The ids run from 0 to 48, which is 49, and three of them (32, 42 and 43) are unused, leaving
    // 46. An unused id yields an empty list; only an id outside the range throws.
    EXPECT_EQ(AllBasicMods.size(), 46U);
    EXPECT_EQ(*AllBasicMods.begin(), 0);
    EXPECT_EQ(*AllBasicMods.rbegin(), 48);
    for (int mod = 0; mod < BasicModCount; ++mod)
        EXPECT_EQ(AllBasicMods.count(mod) == 1, !basicModStats(mod).empty()) << "mod " << mod;
    for (const int unused : { 32, 42, 43 })
        EXPECT_TRUE(basicModStats(unused).empty());
    EXPECT_THROW(basicModStats(49), std::out_of_range);
    EXPECT_THROW(basicModStats(-1), std::out_of_range);
}

TEST(SkillWheelStaticTables, BasicModValuesFollowTheGradeRule)
{
    struct Case {
        int mod;
        EBasicModStat stat;
        int vocation;
        int grade;
        double value;
    };
    // Bonuses grow with the grade and penalties don't. Mod 7's holy resistance is 1.65 at grade 1
    // and 2.25 at grade 3, which fits 1.5 times 1.1 and 1.5, while its death resistance is -1 at
    // both grade 0 and grade 3.
    const Case cases[] {
        { 7, HolyResistance, 0, 3, 2.25 },
        { 7, HolyResistance, 2, 1, 1.65 },
        { 7, DeathResistance, 1, 0, -1 },
        { 7, DeathResistance, 3, 3, -1 },
        { 15, EarthResistance, 0, 3, -2 },
        { 31, HitPoints, 0, 0, 300 },
        { 31, HitPoints, 3, 3, 150 },
        { 37, Mana, 2, 2, 720 },
        { 48, Capacity, 1, 3, 600 },
        { 30, MitigationMultiplier, 2, 3, 7.5 },
        { 29, LifeDrainResistance, 0, 1, 1.65 },
        { 44, FireResistance, 3, 2, 1.2 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(statOf(c.mod, c.stat, c.vocation, c.grade), c.value) << "mod " << c.mod;
    // Stored as the double nearest the decimal, not as a product.
    EXPECT_EQ(basicModStats(7)[0].values[0][1], 1.65);
}

TEST(SkillWheelStaticTables, SupremeModKindsCoverSeventySixMods)
{
    EXPECT_EQ(supremeModKind(0), ESupremeModKind::Dodge);
    EXPECT_EQ(supremeModKind(3), ESupremeModKind::ManaLeech);
    EXPECT_EQ(supremeModKind(4), ESupremeModKind::SpellAugmentation);
    EXPECT_EQ(supremeModKind(21), ESupremeModKind::RevelationMastery);
    EXPECT_EQ(supremeModKind(72), ESupremeModKind::SpellAugmentation);
    EXPECT_EQ(supremeModKind(75), ESupremeModKind::RevelationMastery);
    int revelations = 0;
    // The comparison adds 1 or 0, so this counts the mods of that kind.
    for (int mod = 0; mod < SupremeModCount; ++mod)
        revelations += supremeModKind(mod) == ESupremeModKind::RevelationMastery;
    EXPECT_EQ(revelations, 13);
    // A std::out_of_range would slip past this handler and fail the test, as it derives from
    // std::logic_error.
    for (const int invalid : { 76, -1 }) {
        try {
            supremeModKind(invalid);
            FAIL() << "no throw for " << invalid;
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Invalid SupremeMod value");
        }
    }
}

TEST(SkillWheelStaticTables, SpellAugmentationPerksNameTheirSpells)
{
    EXPECT_EQ(SpellAugmentationPerks.size(), 20U);
    for (const int notAugmenting : { 15, 16, 17, 23, 28, 34, 35 })
        EXPECT_EQ(SpellAugmentationPerks.count(notAugmenting), 0U) << notAugmenting;

    const auto &focus = SpellAugmentationPerks.at(27);
    // Both levels must name the same two keys. With a size of 2, the first and last key of the
    // ordered map fix them all, and the ASSERT stops the test before begin() is read on an empty
    // map.
    for (const auto *level : { &focus.first, &focus.second }) {
        for (const auto &augmentation : *level) {
            ASSERT_EQ(augmentation.values.size(), 2U);
            EXPECT_EQ(augmentation.values.begin()->first, 24);
            EXPECT_EQ(augmentation.values.rbegin()->first, 119);
        }
    }
    const auto &chain = SpellAugmentationPerks.at(20).second;
    ASSERT_EQ(chain.size(), 2U);
    // The order within a level is part of the expectation: Duration comes before Cooldown.
    EXPECT_EQ(chain[0].type, Duration);
    EXPECT_EQ(chain[1].type, Cooldown);
    EXPECT_EQ(SpellAugmentationPerks.at(21).second[0].values.at(57), 38000);
}

} // namespace
} // namespace skillwheel
