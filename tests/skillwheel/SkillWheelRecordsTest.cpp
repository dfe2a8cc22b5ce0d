/*
 * Pins the equality rules and the vocation mappings of the skill wheel's value types. The equality
 * tests start from two default objects and change them step by step, so an expectation rests on
 * the state that the lines above it left, and the steps can't be reordered freely. The mapping
 * tests run small tables through free functions, with values on both sides of the range limits.
 */
#include "skillwheel/values/SkillWheelRecords.h"

#include "skillwheel/values/SkillWheelVocation.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace skillwheel {
namespace {

// An empty subclass is enough, because the comparison test needs only an address that differs from
// the pointers in a fresh wheel.
class TOtherGrid : public TGridConfiguration { };

TEST(SkillWheelRecords, WheelsCompareWithoutTheirGridPointers)
{
    const TOtherGrid otherGrid;
    TSkillWheelData a;
    TSkillWheelData b;
    b.gridConfiguration = &otherGrid;
    b.slotGridConfiguration = &otherGrid;
    EXPECT_EQ(a, b);

    // Each field is put back before the next one changes, so an inequality has a single cause.
    // Going back to WheelKnight works because that is a fresh wheel's vocation.
    b.slotPoints[35] = 1;
    EXPECT_NE(a, b);
    b.slotPoints[35] = 0;
    b.vocation = WheelPaladin;
    EXPECT_NE(a, b);
    b.vocation = WheelKnight;

    gems::TInventoryGem gem;
    b.socketedGems[0] = gem;
    EXPECT_NE(a, b) << "a gem present on one side only";
    a.socketedGems[0] = gem;
    EXPECT_EQ(a, b);
}

TEST(SkillWheelRecords, GemsCompareTheirOptionalModsOnlyWherePresent)
{
    gems::TInventoryGem a;
    // The value is set while hasBasicMod2 is still false, so a leftover number behind a cleared
    // flag must not make two gems differ.
    a.basicMod2 = 7;
    gems::TInventoryGem b;
    EXPECT_EQ(a, b) << "an absent second mod's value does not count";
    a.hasBasicMod2 = true;
    EXPECT_NE(a, b);
    b.hasBasicMod2 = true;
    b.basicMod2 = 7;
    EXPECT_EQ(a, b);
    // The lock counts for equality but not for hasSameModsAs, which looks at the mods alone.
    b.isLocked = true;
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.hasSameModsAs(b));
    b.supremeMod = 3;
    b.hasSupremeMod = true;
    EXPECT_FALSE(a.hasSameModsAs(b));
}

TEST(SkillWheelRecords, SupremeModsBelongToTheirVocations)
{
    struct Case {
        int mod;
        bool knight, paladin, sorcerer, druid;
    };
    // The rows hold the first and last id of each vocation's own range: 6 to 23, 24 to 41, 42 to
    // 58 and 59 to 75. Mod 4 is shared by two vocations, and 76 and -1 lie just outside and belong
    // to none.
    const Case cases[] {
        { 0, true, true, true, true },
        { 3, true, true, true, true },
        { 4, false, false, true, true },
        { 5, true, true, true, true },
        { 6, true, false, false, false },
        { 23, true, false, false, false },
        { 24, false, true, false, false },
        { 41, false, true, false, false },
        { 42, false, false, true, false },
        { 58, false, false, true, false },
        { 59, false, false, false, true },
        { 75, false, false, false, true },
        { 76, false, false, false, false },
        { -1, false, false, false, false },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isSupremeModOfVocation(c.mod, WheelKnight), c.knight) << c.mod;
        EXPECT_EQ(isSupremeModOfVocation(c.mod, WheelPaladin), c.paladin) << c.mod;
        EXPECT_EQ(isSupremeModOfVocation(c.mod, WheelSorcerer), c.sorcerer) << c.mod;
        EXPECT_EQ(isSupremeModOfVocation(c.mod, WheelDruid), c.druid) << c.mod;
    }
}

TEST(SkillWheelRecords, CreatureAndWheelVocationsConvertBothWays)
{
    using ::shared::EVocation;
    const std::pair<EVocation, ESkillWheelVocation> pairs[] { { EVocation::Knight, WheelKnight },
        { EVocation::Paladin, WheelPaladin }, { EVocation::Sorcerer, WheelSorcerer },
        { EVocation::Druid, WheelDruid } };
    for (const auto &[creature, wheel] : pairs) {
        EXPECT_EQ(TransformCreatureToSkillWheelVocation(::shared::vocationByte(creature)), wheel);
        EXPECT_EQ(creatureVocationOfWheel(wheel), creature) << int { wheel };
    }
    // 6 and 255 fall back to the knight, whereas 0 and 5 below throw.
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(6), WheelKnight);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(255), WheelKnight);
    // This direction reports a bad number by returning None and doesn't throw.
    for (const int outside : { -1, VocationCount })
        EXPECT_EQ(creatureVocationOfWheel(outside), EVocation::None) << outside;
    for (const std::uint8_t invalid : { 0, 5 }) {
        try {
            TransformCreatureToSkillWheelVocation(invalid);
            // The conversion to int matters: a std::uint8_t would be streamed as a character, not
            // as a number.
            FAIL() << "no throw for " << int { invalid };
        } catch (const std::invalid_argument &error) {
            EXPECT_EQ(std::string(error.what()),
                "TransformCreatureToSkillWheelVocation: invalid vocation " + std::to_string(invalid));
        }
    }
}

} // namespace
} // namespace skillwheel
