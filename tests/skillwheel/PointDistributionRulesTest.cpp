/*
 * Checks which wheels may be built: points must reach a root through full slots, a slot may not
 * exceed its maximum, and a gem must suit its socket. The helpers build wheels directly, without
 * the rules, so that forbidden wheels can be tested too. Validity is checked on whole wheels
 * first, then through canFillSlot, canClearSlot and addPointsToSlot, which judge a single change
 * by the same idea.
 */
#include "skillwheel/rules/PointDistributionRules.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace skillwheel {
namespace {

const TGridConfiguration &rulesGrid = StandardGridConfiguration;

// A wheel with the given slotList full.
TSkillWheelData wheelWithFullSlots(std::initializer_list<int> slotList)
{
    TSkillWheelData wheel;
    for (const int slot : slotList)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = rulesGrid.getSlotMaxPoints(slot);
    return wheel;
}

// Takes the wheel by value and returns the changed copy. Calls can therefore be nested to set
// several slots, and a wheel passed in by name stays as it was.
TSkillWheelData withPoints(TSkillWheelData wheel, int slot, int points)
{
    wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    return wheel;
}

TEST(PointDistributionRules, AnEmptyWheelCanBeFilledOnlyAtItsRoots)
{
    const TSkillWheelData empty;
    EXPECT_TRUE(isSlotDistributionValid(empty));
    for (int slot = 0; slot < SlotCount; ++slot) {
        // With no full slot on the board, only the four slots around the centre need no carrier.
        // Clearing is refused for all slots, since there is nothing to take away.
        const bool root = slot == 14 || slot == 15 || slot == 20 || slot == 21;
        EXPECT_EQ(canFillSlot(empty, slot), root) << "slot " << slot;
        EXPECT_FALSE(canClearSlot(empty, slot)) << "slot " << slot;
    }
}

TEST(PointDistributionRules, PointsMustHangOnARootThroughFullSlots)
{
    struct Case {
        const char *name;
        TSkillWheelData wheel;
        bool valid;
    };
    // The carrier must be full, not merely started: 49 of 50 points in slot 14 do not hold slot
    // 13. In the diagonal case slot 6 is the sole full neighbour of slot 1, so the wheel stands or
    // falls with that link. In the case across domains slot 9 of domain 1 carries slot 8 of domain
    // 0.
    const Case cases[] {
        { "roots only, partly filled", withPoints(withPoints(TSkillWheelData {}, 14, 1), 21, 49), true },
        { "all four roots full", wheelWithFullSlots({ 14, 15, 20, 21 }), true },
        { "13 beside a partly filled root", withPoints(withPoints(TSkillWheelData {}, 14, 49), 13, 1),
            false },
        { "13 beside a full root", withPoints(wheelWithFullSlots({ 14 }), 13, 1), true },
        { "chain 14, 13 full, 12 partly", withPoints(wheelWithFullSlots({ 14, 13 }), 12, 10), true },
        { "chain with a gap", withPoints(wheelWithFullSlots({ 14 }), 12, 10), false },
        { "across into the next domain", withPoints(wheelWithFullSlots({ 15, 9 }), 8, 1), true },
        { "only through the diagonal 1 to 6", withPoints(wheelWithFullSlots({ 14, 13, 12, 6 }), 1, 10),
            true },
        { "above the maximum", withPoints(TSkillWheelData {}, 14, 51), false },
        { "a lone corner", withPoints(TSkillWheelData {}, 0, 200), false },
        { "the whole board",
            wheelWithFullSlots({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 }),
            true },
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(isSlotDistributionValid(testCase.wheel), testCase.valid) << testCase.name;
}

TEST(PointDistributionRules, OnlySlotsThatCarryNoChainCanBeEmptied)
{
    // Clearing 13 or 14 would leave the 10 points in slot 12 without a carrier. Slot 13 cannot be
    // filled because it is full already, while 7 can because it touches 13. Slot 0 touches only 1
    // and 6, both empty.
    const TSkillWheelData chain = withPoints(wheelWithFullSlots({ 14, 13 }), 12, 10);
    EXPECT_FALSE(canClearSlot(chain, 13));
    EXPECT_FALSE(canClearSlot(chain, 14));
    EXPECT_TRUE(canClearSlot(chain, 12));
    EXPECT_FALSE(canFillSlot(chain, 13));
    EXPECT_TRUE(canFillSlot(chain, 12));
    EXPECT_TRUE(canFillSlot(chain, 7));
    EXPECT_FALSE(canFillSlot(chain, 0));
    // Slot 8 touches the root 14 itself: neither 13 nor 9 carries it.
    const TSkillWheelData twoWays = withPoints(wheelWithFullSlots({ 14, 13, 15, 9 }), 8, 5);
    EXPECT_TRUE(canClearSlot(twoWays, 13));
    EXPECT_TRUE(canClearSlot(twoWays, 9));
}

TEST(PointDistributionRules, AddingPointsClampsToTheSlotAndRefusesWhatChangesNothing)
{
    TSkillWheelData wheel;
    // The amount is cut to the room left, so 1000 puts 50 into slot 14. The result tells whether
    // the wheel changed: the same call on a full slot returns false, as does taking points from an
    // empty one.
    EXPECT_TRUE(addPointsToSlot(wheel, 14, 1000));
    EXPECT_EQ(wheel.slotPoints[14], 50);
    EXPECT_FALSE(addPointsToSlot(wheel, 14, 1));
    EXPECT_TRUE(addPointsToSlot(wheel, 13, 10));
    EXPECT_EQ(wheel.slotPoints[13], 10);
    EXPECT_FALSE(addPointsToSlot(wheel, 12, 1)) << "13 is not full";
    EXPECT_TRUE(addPointsToSlot(wheel, 13, -1000));
    EXPECT_EQ(wheel.slotPoints[13], 0);
    EXPECT_FALSE(addPointsToSlot(wheel, 13, -1));
    EXPECT_FALSE(addPointsToSlot(wheel, 13, 0));

    TSkillWheelData chain = withPoints(wheelWithFullSlots({ 14, 13 }), 12, 10);
    const TSkillWheelData before = chain;
    // Taking one point leaves 74 of 75 in slot 13. It is no longer full, so slot 12 would lose its
    // hold. A refused change must leave the whole wheel as it was.
    EXPECT_FALSE(addPointsToSlot(chain, 13, -1)) << "it would cut the chain to 12";
    EXPECT_EQ(chain, before);
    EXPECT_THROW(addPointsToSlot(chain, 36, 1), std::out_of_range);
    EXPECT_THROW(getSlotPoints(chain, 36), std::runtime_error);
}

TEST(PointDistributionRules, GemsMustSitInTheVesselOfTheirOwnDomain)
{
    TSkillWheelData wheel = wheelWithFullSlots({ 14 });
    EXPECT_TRUE(isSkillWheelDataValid(wheel));

    gems::TInventoryGem gem;
    gem.domainAffinity = 2;
    // The socket accepts the gem although no vessel slot of domain 2 is full; validity does not
    // ask for a vessel level. The socket holds a copy, so later changes to gem count only after it
    // is assigned again.
    wheel.socketedGems[2] = gem;
    EXPECT_TRUE(isSkillWheelDataValid(wheel));

    gem.domainAffinity = 1;
    wheel.socketedGems[2] = gem;
    EXPECT_FALSE(isSkillWheelDataValid(wheel)) << "a gem of domain 1 in vessel 2";

    gem.domainAffinity = 2;
    gem.hasSupremeMod = true;
    wheel.socketedGems[2] = gem;
    EXPECT_FALSE(isSkillWheelDataValid(wheel)) << "a supreme mod without a second basic mod";
    gem.hasBasicMod2 = true;
    wheel.socketedGems[2] = gem;
    EXPECT_TRUE(isSkillWheelDataValid(wheel));

    // The gem is still in order, but slot 0 has no carrier. Slots and gems must both pass.
    EXPECT_FALSE(isSkillWheelDataValid(withPoints(wheel, 0, 1)));
}

} // namespace
} // namespace skillwheel
