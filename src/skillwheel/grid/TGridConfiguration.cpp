/*
 * Holds the fixed tables of the board and answers questions about them by slot, domain and
 * vocation. The tables are constants indexed directly by these numbers, so the order of their rows
 * carries meaning, and the class's lookups pass each index through checkedGridIndex first. The
 * neighbour lists are the one thing computed: built from the 6 x 6 layout plus a table of diagonal
 * links on first use, then kept. The tables depend on one another, as the domain lists, the ring
 * order and the slot maxima all describe the same board.
 */
#include "skillwheel/grid/TGridConfiguration.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace skillwheel {

namespace {

using TPerVocation = std::array<std::int32_t, VocationCount>;

// What one slot offers; convictionPerk is indexed by vocation, the other two hold for every
// vocation.
struct TSlotDefinition {
    std::int32_t maxPoints;
    std::int32_t dedicationType;
    TPerVocation convictionPerk;
};

// For a perk that is the same for every vocation.
constexpr TPerVocation all(std::int32_t perk)
{
    return { perk, perk, perk, perk };
}

// The conviction perks that differ by vocation (knight, paladin, sorcerer, druid).
constexpr TPerVocation SkillBonus { 7, 15, 34, 34 };
constexpr TPerVocation CornerTopLeft { 8, 17, 35, 28 };
constexpr TPerVocation CornerBottomRight { 9, 16, 23, 35 };
// Each of the sets A to E sits on two slots, A for instance on 15 and 30.
constexpr TPerVocation AugmentationA { 10, 18, 24, 29 };
constexpr TPerVocation AugmentationB { 11, 19, 25, 30 };
constexpr TPerVocation AugmentationC { 12, 22, 27, 31 };
constexpr TPerVocation AugmentationD { 13, 21, 36, 32 };
constexpr TPerVocation AugmentationE { 14, 20, 26, 33 };

// The row number is the slot number. The maxima grow from 50 at the centre to 200 in the corners,
// and the nine slots of each domain add up to 1000, the points at which getRevelationStage gives
// its last stage. Each vessel perk, 37 to 40, sits on three slots of its own domain, which is why
// a vessel level ends at 3.
constexpr std::array<TSlotDefinition, SlotCount> SlotDefinitions { {
    { 200, 2, CornerTopLeft },
    { 150, 4, all(5) },
    { 100, 0, all(37) },
    { 100, 1, SkillBonus },
    { 150, 0, all(38) },
    { 200, 2, AugmentationC },
    { 150, 4, all(37) },
    { 100, 0, AugmentationD },
    { 75, 1, all(6) },
    { 75, 3, all(38) },
    { 100, 1, AugmentationE },
    { 150, 0, all(5) },
    { 100, 0, AugmentationB },
    { 75, 1, SkillBonus },
    { 50, 3, all(37) },
    { 50, 4, AugmentationA },
    { 75, 3, all(6) },
    { 100, 1, all(38) },
    { 100, 4, all(39) },
    { 75, 0, all(5) },
    { 50, 1, AugmentationC },
    { 50, 0, all(40) },
    { 75, 4, SkillBonus },
    { 100, 3, AugmentationD },
    { 150, 3, all(6) },
    { 100, 4, AugmentationE },
    { 75, 0, all(39) },
    { 75, 4, all(5) },
    { 100, 3, AugmentationB },
    { 150, 1, all(40) },
    { 200, 2, AugmentationA },
    { 150, 3, all(39) },
    { 100, 4, SkillBonus },
    { 100, 3, all(40) },
    { 150, 1, all(6) },
    { 200, 2, CornerBottomRight },
} };

// Rows are domains, columns vocations. Domain 0 has perk 0 for every vocation. The last column
// runs 11, 10, 12, so a perk cannot be worked out from its neighbours.
constexpr std::array<TPerVocation, DomainCount> RevelationPerks { {
    { 0, 0, 0, 0 },
    { 1, 4, 7, 11 },
    { 2, 5, 8, 10 },
    { 3, 6, 9, 12 },
} };

// The first slot of each row is that domain's entry in RootSlots; change both together.
constexpr std::array<std::array<std::int32_t, SlotsPerDomain>, DomainCount> DomainSlots { {
    { 14, 13, 12, 8, 7, 6, 2, 1, 0 },
    { 15, 16, 17, 9, 10, 11, 3, 4, 5 },
    { 20, 19, 18, 26, 25, 24, 32, 31, 30 },
    { 21, 22, 23, 27, 28, 29, 33, 34, 35 },
} };

constexpr std::array<std::int32_t, DomainCount> RootSlots { 14, 15, 20, 21 };

// Rings of 4, 8, 12, 8 and 4 slots, whose maxima are 50, 75, 100, 150 and 200 points.
constexpr std::array<std::int32_t, SlotCount> SlotsByRing { 14, 15, 21, 20, 13, 8, 9, 16, 22, 27, 26, 19, 12,
    7, 2, 3, 10, 17, 23, 28, 33, 32, 25, 18, 6, 1, 4, 11, 29, 34, 31, 24, 0, 5, 35, 30 };

// The links between slots that touch only at a corner, each added to the
// list of its first slot.
constexpr std::pair<std::int32_t, std::int32_t> DiagonalLinks[] { { 1, 6 }, { 2, 7 }, { 3, 10 }, { 4, 11 },
    { 6, 1 }, { 7, 2 }, { 7, 12 }, { 8, 13 }, { 9, 16 }, { 10, 3 }, { 10, 17 }, { 11, 4 }, { 12, 7 },
    { 13, 8 }, { 16, 9 }, { 17, 10 }, { 18, 25 }, { 19, 26 }, { 22, 27 }, { 23, 28 }, { 24, 31 }, { 25, 18 },
    { 25, 32 }, { 26, 19 }, { 27, 22 }, { 28, 23 }, { 28, 33 }, { 29, 34 }, { 31, 24 }, { 32, 25 },
    { 33, 28 }, { 34, 29 } };

// Serves as the number of rows too, as the board is square.
constexpr int BoardWidth = 6;

// Returns the index so that the check can stand inside the subscript. It tests before converting,
// as a negative number would become a huge unsigned one.
std::size_t checkedGridIndex(int index, int bound, const char *what)
{
    if (index < 0 || index >= bound) {
        throw std::out_of_range(std::string("skill wheel ") + what + " index " + std::to_string(index) +
            " is outside 0.." + std::to_string(bound) + " (bound " + std::to_string(bound) + ")");
    }
    return static_cast<std::size_t>(index);
}

// Slot 7, in row 1 and column 1, gets 1, 8, 13 and 6 from the grid and then 2 and 12 from the
// diagonal links.
std::vector<std::vector<std::int32_t>> buildNeighbours()
{
    std::vector<std::vector<std::int32_t>> neighbours(SlotCount);
    for (std::int32_t slot = 0; slot < SlotCount; ++slot) {
        const std::int32_t row = slot / BoardWidth;
        const std::int32_t column = slot % BoardWidth;
        auto &list = neighbours[static_cast<std::size_t>(slot)];
        if (row > 0)
            list.push_back(slot - BoardWidth);
        // Without the edge test slot 5 would be linked to slot 6, which lies at the other end of
        // the next row.
        if (column < BoardWidth - 1)
            list.push_back(slot + 1);
        if (row < BoardWidth - 1)
            list.push_back(slot + BoardWidth);
        if (column > 0)
            list.push_back(slot - 1);
    }
    for (const auto &[from, to] : DiagonalLinks)
        neighbours[static_cast<std::size_t>(from)].push_back(to);
    return neighbours;
}

} // namespace

const TGridConfiguration StandardGridConfiguration;

std::int32_t TGridConfiguration::getSlotMaxPoints(int slot) const
{
    return SlotDefinitions[checkedGridIndex(slot, SlotCount, "slot")].maxPoints;
}

std::int32_t TGridConfiguration::getSlotDedicationType(int slot, int vocation) const
{
    // The vocation does not change the answer, but one out of range still throws.
    checkedGridIndex(vocation, VocationCount, "vocation");
    return SlotDefinitions[checkedGridIndex(slot, SlotCount, "slot")].dedicationType;
}

std::int32_t TGridConfiguration::getSlotConvictionPerk(int slot, int vocation) const
{
    return SlotDefinitions[checkedGridIndex(slot, SlotCount, "slot")]
        .convictionPerk[checkedGridIndex(vocation, VocationCount, "vocation")];
}

std::int32_t TGridConfiguration::getDomainRevelationPerk(int domain, int vocation) const
{
    return RevelationPerks[checkedGridIndex(domain, DomainCount, "domain")]
                          [checkedGridIndex(vocation, VocationCount, "vocation")];
}

std::int32_t TGridConfiguration::getRevelationStage(int points) const
{
    // Each limit belongs to the higher stage: 249 gives 0, 250 gives 1, 999 gives 2 and 1000 gives
    // 3.
    if (points < 250)
        return 0;
    if (points < 500)
        return 1;
    return points < 1000 ? 2 : 3;
}

const std::array<std::int32_t, DomainCount> &TGridConfiguration::getRootSlots() const
{
    return RootSlots;
}

const std::array<std::int32_t, SlotCount> &TGridConfiguration::getSlotsByRing() const
{
    return SlotsByRing;
}

const std::array<std::int32_t, SlotsPerDomain> &TGridConfiguration::getDomainSlots(int domain) const
{
    return DomainSlots[checkedGridIndex(domain, DomainCount, "domain")];
}

const std::vector<std::vector<std::int32_t>> &skillWheelSlotNeighbours()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::vector<std::int32_t>> neighbours = buildNeighbours();
    return neighbours;
}

std::int32_t gridTileToSlot(int tile)
{
    // Tile and slot numbers are equal, so the range check is all the work. It throws
    // std::runtime_error, unlike the lookups above.
    if (tile < 0 || tile >= SlotCount)
        throw std::runtime_error("unhandled enum value");
    return tile;
}

} // namespace skillwheel
