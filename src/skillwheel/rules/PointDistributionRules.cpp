/*
 * Decides which point distributions the skill wheel accepts and applies single edits to it. A
 * distribution is judged by a path search over the slot grid; the edit and query functions build a
 * changed copy of the slot points and have that search judge it, and addPointsToSlot writes the
 * copy back only when it passes. The whole-wheel check adds rules for the socketed gems. The
 * wheel's slotGridConfiguration is dereferenced unchecked, so it must be set before a call.
 */
#include "skillwheel/rules/PointDistributionRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skillwheel {

namespace {

// Bits kept per slot in m_Flags. NotFull is set before the searches start, HoldsPoints when a
// search enters the slot, and Connected when a successful path contains it.
enum ESlotFlag : std::uint8_t {
    NotFull = 2,
    Connected = 4,
    HoldsPoints = 8,
};

// Searches, from each slot in turn, a chain of full slots to a centre slot.
// Slots found connected stay marked, so later starts may end on them. Works
// on fixed arrays: a wheel edit re-validates the board many times.
class TGridPathSolver {
public:
    // Keeps references, so the grid and the points must outlive the solver.
    TGridPathSolver(const TGridConfiguration &grid, const TSlotPoints &slotPoints)
        : m_Grid(grid)
        , m_SlotPoints(slotPoints)
    {
    }

    bool isValid()
    {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (m_SlotPoints[index(slot)] > m_Grid.getSlotMaxPoints(slot))
                return false;
        }
        m_Flags.fill(0);
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (m_SlotPoints[index(slot)] != m_Grid.getSlotMaxPoints(slot))
                m_Flags[index(slot)] |= NotFull;
        }
        // Each slot serves once as a start, which also gives each slot with points its HoldsPoints
        // bit; the final check relies on that.
        for (int start = 0; start < SlotCount; ++start) {
            m_Visited.fill(false);
            m_Path[0] = start;
            m_PathLength = 1;
            m_Finished = false;
            m_Found = false;
            findPathToRoot();
            if (m_Found) {
                for (std::size_t step = 0; step < m_PathLength; ++step)
                    m_Flags[index(m_Path[step])] |= Connected;
            }
        }
        return std::none_of(m_Flags.begin(), m_Flags.end(),
            [](std::uint8_t flags) { return (flags & HoldsPoints) && !(flags & Connected); });
    }

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }

    void finish(bool found)
    {
        m_Finished = true;
        m_Found = found;
    }

    void findPathToRoot()
    {
        if (m_PathLength == 0)
            throw std::runtime_error("Invalid grid path solver call with empty pathData");
        const int slot = m_Path[m_PathLength - 1];
        if (m_Visited[index(slot)]) {
            throw std::runtime_error("Invalid recursive grid path solver call for an already visited tile: " +
                std::to_string(slot));
        }
        if (m_Finished)
            throw std::runtime_error("Invalid recursive grid path solver call for an already finished path.");

        std::uint8_t &flags = m_Flags[index(slot)];
        if (m_SlotPoints[index(slot)] > 0)
            flags |= HoldsPoints;
        m_Visited[index(slot)] = true;
        if (!(flags & HoldsPoints)) {
            if (m_PathLength == 1)
                finish(false);
            return;
        }
        const auto &roots = m_Grid.getRootSlots();
        if ((flags & Connected) || std::find(roots.begin(), roots.end(), slot) != roots.end()) {
            finish(true);
            return;
        }
        for (const std::int32_t neighbour : skillWheelSlotNeighbours()[index(slot)]) {
            // NotFull is tested before Connected: a partly filled slot can be connected itself but
            // passes no connection on. Next to a full centre slot, a slot B at 10 of 50 is
            // accepted, while points in a slot reachable only through B are not.
            const std::uint8_t neighbourFlags = m_Flags[index(neighbour)];
            if (neighbourFlags & NotFull)
                continue;
            if (neighbourFlags & Connected) {
                finish(true);
                return;
            }
            if (m_Visited[index(neighbour)])
                continue;
            m_Path[m_PathLength++] = neighbour;
            findPathToRoot();
            // After a result the calls unwind without popping, so m_Path still holds the chain
            // that isValid marks.
            if (m_Finished)
                return;
        }
        // A dead end pops only itself and stays visited, so the caller goes on with its next
        // neighbour and no slot is entered twice in one search.
        if (m_PathLength == 1)
            finish(false);
        else
            --m_PathLength;
    }

    const TGridConfiguration &m_Grid;
    const TSlotPoints &m_SlotPoints;
    std::array<std::uint8_t, SlotCount> m_Flags {};
    std::array<bool, SlotCount> m_Visited {};
    std::array<int, SlotCount> m_Path {};
    std::size_t m_PathLength = 0;
    bool m_Finished = false;
    bool m_Found = false;
};

// Does no range check; the callers here pass the slot through getSlotPoints first, which throws
// for a bad index.
TSlotPoints withSlotPoints(const TSlotPoints &slotPoints, int slot, std::int32_t points)
{
    TSlotPoints changed = slotPoints;
    changed[static_cast<std::size_t>(slot)] = points;
    return changed;
}

} // namespace

bool isSlotDistributionValid(const TGridConfiguration &grid, const TSlotPoints &slotPoints)
{
    return TGridPathSolver(grid, slotPoints).isValid();
}

bool isSlotDistributionValid(const TSkillWheelData &wheel)
{
    return isSlotDistributionValid(*wheel.slotGridConfiguration, wheel.slotPoints);
}

std::int32_t getSlotPoints(const TSkillWheelData &wheel, int slot)
{
    if (slot < 0 || slot >= SlotCount)
        throw std::runtime_error("Tile index " + std::to_string(slot) + " is out of bounds!");
    return wheel.slotPoints[static_cast<std::size_t>(slot)];
}

bool addPointsToSlot(TSkillWheelData &wheel, int slot, int delta)
{
    const std::int32_t maximum = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
    const std::int32_t current = getSlotPoints(wheel, slot);
    // The sum is taken in 64 bits so that a large delta cannot overflow. With a maximum of 100, 80
    // plus 50 becomes 100 and 30 minus 50 becomes 0; for 100 plus 50 or 0 minus 5 nothing changes
    // and the answer is false.
    std::int64_t wanted = std::max<std::int64_t>(0, std::int64_t { current } + delta);
    if (wanted > maximum) {
        if (current == maximum)
            return false;
        wanted = maximum;
    } else if (wanted == current) {
        return false;
    }
    TSlotPoints changed = withSlotPoints(wheel.slotPoints, slot, static_cast<std::int32_t>(wanted));
    if (!isSlotDistributionValid(*wheel.slotGridConfiguration, changed))
        return false;
    wheel.slotPoints = changed;
    return true;
}

bool canFillSlot(const TSkillWheelData &wheel, int slot)
{
    const std::int32_t maximum = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
    if (getSlotPoints(wheel, slot) >= maximum)
        return false;
    return isSlotDistributionValid(
        *wheel.slotGridConfiguration, withSlotPoints(wheel.slotPoints, slot, maximum));
}

bool canClearSlot(const TSkillWheelData &wheel, int slot)
{
    const std::int32_t maximum = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
    const std::int32_t current = getSlotPoints(wheel, slot);
    // A partly filled slot carries no chain, so it can always be emptied.
    if (current != maximum)
        return current > 0;
    // Emptying a full slot may cut off slots that reach a centre only through it, so the board is
    // judged again without its points.
    return isSlotDistributionValid(*wheel.slotGridConfiguration, withSlotPoints(wheel.slotPoints, slot, 0));
}

bool isSkillWheelDataValid(const TSkillWheelData &wheel)
{
    if (!isSlotDistributionValid(wheel))
        return false;
    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto &socket = wheel.socketedGems[static_cast<std::size_t>(domain)];
        if (!socket)
            continue;
        // The array position is the domain, so a gem in vessel 1 needs domainAffinity 1. Empty
        // vessels pass.
        if (socket->domainAffinity != domain || (socket->hasSupremeMod && !socket->hasBasicMod2))
            return false;
    }
    return true;
}

} // namespace skillwheel
