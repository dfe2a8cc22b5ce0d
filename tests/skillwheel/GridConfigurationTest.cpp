/*
 * Checks the constant tables of the six by six board: stage thresholds, the split into domains,
 * perks per slot and vocation, index checks and links between slots. Slots are numbered row by
 * row, so slot / 6 is the row and slot % 6 the column. The tests read one shared configuration and
 * change nothing, so their order does not matter.
 */
#include "skillwheel/grid/TGridConfiguration.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

namespace skillwheel {
namespace {

using ::testing::ElementsAre;

const TGridConfiguration &grid = StandardGridConfiguration;

TEST(GridConfiguration, RevelationStagesChangeAtTheirThresholds)
{
    // The thresholds belong to the higher stage: 249 points give stage 0, 250 give stage 1.
    // Negative points stay at stage 0, and points beyond 1000 stay at stage 3.
    const std::pair<int, int> cases[] { { -5, 0 }, { 0, 0 }, { 249, 0 }, { 250, 1 }, { 499, 1 }, { 500, 2 },
        { 999, 2 }, { 1000, 3 }, { 4000, 3 } };
    for (const auto &[points, stage] : cases)
        EXPECT_EQ(grid.getRevelationStage(points), stage) << points << " points";
}

TEST(GridConfiguration, EachDomainTakesAThousandPointsOverItsOwnNineSlots)
{
    // Gathers the slots of all domains. Sorted, they must equal 0 to 35, which fails both for a
    // slot that no domain lists and for one listed twice.
    std::vector<int> seen;
    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto &slotList = grid.getDomainSlots(domain);
        EXPECT_EQ(slotList.front(), grid.getRootSlots()[static_cast<std::size_t>(domain)]);
        int sum = 0;
        for (const int slot : slotList) {
            sum += grid.getSlotMaxPoints(slot);
            // Rows and columns 0 to 2 are the left and top halves.
            EXPECT_EQ((slot / 6 >= 3) * 2 + (slot % 6 >= 3), domain) << "slot " << slot;
            seen.push_back(slot);
        }
        EXPECT_EQ(sum, 1000) << "domain " << domain;
    }
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(SlotCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(seen, all);
}

TEST(GridConfiguration, PerksDependOnSlotAndVocation)
{
    EXPECT_EQ(grid.getSlotMaxPoints(0), 200);
    EXPECT_EQ(grid.getSlotMaxPoints(14), 50);
    EXPECT_EQ(grid.getSlotDedicationType(35, 3), 2);
    EXPECT_EQ(grid.getSlotConvictionPerk(0, 0), 8);
    EXPECT_EQ(grid.getSlotConvictionPerk(0, 3), 28);
    EXPECT_EQ(grid.getSlotConvictionPerk(35, 2), 23);
    EXPECT_EQ(grid.getDomainRevelationPerk(0, 2), 0);
    EXPECT_EQ(grid.getDomainRevelationPerk(1, 3), 11);
    EXPECT_EQ(grid.getDomainRevelationPerk(2, 3), 10);
    // Each vessel lies on three slotList of its own domain.
    for (int vessel = 37; vessel <= 40; ++vessel) {
        // The vessel perks are numbered in domain order from 37, so perk 38 belongs to domain 1.
        const auto &slotList = grid.getDomainSlots(vessel - 37);
        EXPECT_EQ(std::count_if(slotList.begin(), slotList.end(),
                      [vessel](int slot) { return grid.getSlotConvictionPerk(slot, 1) == vessel; }),
            3);
    }
}

TEST(GridConfiguration, IndicesOutsideTheBoardThrowNamingTheBound)
{
    EXPECT_THROW(grid.getSlotMaxPoints(36), std::out_of_range);
    EXPECT_THROW(grid.getSlotMaxPoints(-1), std::out_of_range);
    EXPECT_THROW(grid.getSlotConvictionPerk(0, 4), std::out_of_range);
    EXPECT_THROW(grid.getDomainRevelationPerk(4, 0), std::out_of_range);
    // Written out because EXPECT_THROW does not look at the message. FAIL leaves the test if the
    // call returns.
    try {
        grid.getSlotDedicationType(36, 0);
        FAIL() << "no throw";
    } catch (const std::out_of_range &error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("36"));
    }
    EXPECT_EQ(gridTileToSlot(35), 35);
    EXPECT_THROW(gridTileToSlot(36), std::runtime_error);
}

TEST(GridConfiguration, NeighboursListStraightLinksBeforeDiagonalOnes)
{
    const auto &neighbours = skillWheelSlotNeighbours();
    // ElementsAre also checks the order: up, right, down, left, then the diagonals. Slot 7 has
    // only the diagonals up right (2) and down left (12); 0 and 14 are not linked to it.
    EXPECT_THAT(neighbours[7], ElementsAre(1, 8, 13, 6, 2, 12));
    EXPECT_THAT(neighbours[0], ElementsAre(1, 6));
    EXPECT_THAT(neighbours[35], ElementsAre(29, 34));
    EXPECT_THAT(neighbours[28], ElementsAre(22, 29, 34, 27, 23, 33));
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const int other : neighbours[static_cast<std::size_t>(slot)]) {
            const auto &back = neighbours[static_cast<std::size_t>(other)];
            EXPECT_NE(std::find(back.begin(), back.end(), slot), back.end()) << slot << " -> " << other;
        }
    }
}

TEST(GridConfiguration, EverySlotButTheRootsTouchesOneNearerTheCentre)
{
    const auto &ring = grid.getSlotsByRing();
    // The place in the ring list serves as the distance from the centre, so two slots of one ring
    // are told apart by list order. The test shows that a pass in this order meets a possible
    // carrier of each slot before the slot itself.
    const auto position = [&ring](
                              int slot) { return std::find(ring.begin(), ring.end(), slot) - ring.begin(); };
    const auto &roots = grid.getRootSlots();
    for (const int slot : ring) {
        if (std::find(roots.begin(), roots.end(), slot) != roots.end())
            continue;
        const auto &neighbours = skillWheelSlotNeighbours()[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(std::any_of(neighbours.begin(), neighbours.end(),
            [&](int other) { return position(other) < position(slot); }))
            << "slot " << slot;
    }
}

} // namespace
} // namespace skillwheel
