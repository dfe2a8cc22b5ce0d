#include "worldmap/storage/TWorldMapFieldCells.h"

#include "worldmap/storage/TWorldMapField.h"

namespace dravo::worldmap {

namespace {

// A ring holds at most 2^18 slots; a larger volume shares them.
constexpr int MaximumSlotBits = 18;

// The bits of the smallest power of two not below the extent.
int bitsCovering(std::int32_t extent)
{
    int bits = 0;
    while (bits < MaximumSlotBits && (std::int64_t(1) << bits) < extent)
        ++bits;
    return bits;
}

} // namespace

bool isInProjectedVolume(const TWorldMapCuboid &volume, const TWorldMapCoordinate &coordinate)
{
    const TWorldMapCoordinate &origin = volume.origin();
    const TWorldMapCoordinate &end = volume.end();
    const std::int64_t shift = std::int64_t(coordinate.z) - origin.z;
    const std::int64_t x = coordinate.x + shift;
    const std::int64_t y = coordinate.y + shift;
    return origin.x <= x && x < end.x && origin.y <= y && y < end.y && origin.z <= coordinate.z &&
        coordinate.z < end.z;
}

std::int64_t cellCountOfProjectedVolume(const TWorldMapCuboid &volume)
{
    const TWorldMapExtent &extent = volume.extent();
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return 0;
    // Two extents of 31 bits multiply without overflow, a third might not.
    const std::int64_t floorCells = std::int64_t(extent.x) * extent.y;
    if (floorCells > std::numeric_limits<std::int64_t>::max() / extent.z)
        return std::numeric_limits<std::int64_t>::max();
    return floorCells * extent.z;
}

TCellBounds boundsOfCellsLeftOver(const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut)
{
    const TWorldMapExtent &extent = volume.extent();
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return {};
    const TWorldMapExtent &outExtent = leftOut.extent();
    const bool leavesOut = outExtent.x > 0 && outExtent.y > 0 && outExtent.z > 0;
    TCellBounds bounds { std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min() };
    // Floor by floor: the volume's rectangle, less the one left out where that
    // covers it across, so that a scroll walks only the strip it leaves.
    for (std::int64_t floor = 0; floor < extent.z; ++floor) {
        const std::int64_t z = volume.origin().z + floor;
        std::int64_t x0 = volume.origin().x - floor;
        std::int64_t x1 = x0 + extent.x;
        std::int64_t y0 = volume.origin().y - floor;
        std::int64_t y1 = y0 + extent.y;
        const std::int64_t outFloor = z - leftOut.origin().z;
        if (leavesOut && 0 <= outFloor && outFloor < outExtent.z) {
            const std::int64_t outX0 = leftOut.origin().x - outFloor;
            const std::int64_t outX1 = outX0 + outExtent.x;
            const std::int64_t outY0 = leftOut.origin().y - outFloor;
            const std::int64_t outY1 = outY0 + outExtent.y;
            const bool acrossX = outX0 <= x0 && x1 <= outX1;
            const bool acrossY = outY0 <= y0 && y1 <= outY1;
            if (acrossX && acrossY)
                continue;
            // What is left of [from, to) without [outFrom, outTo) lies in the
            // part before it, the part after it, or both.
            const auto narrow = [](std::int64_t &from, std::int64_t &to, std::int64_t outFrom,
                                    std::int64_t outTo) {
                const std::int64_t newFrom = from < outFrom ? from : std::max(from, outTo);
                const std::int64_t newTo = to > outTo ? to : std::min(to, outFrom);
                from = newFrom;
                to = newTo;
            };
            if (acrossY)
                narrow(x0, x1, outX0, outX1);
            else if (acrossX)
                narrow(y0, y1, outY0, outY1);
        }
        if (x0 >= x1 || y0 >= y1)
            continue;
        bounds.x0 = std::min(bounds.x0, x0);
        bounds.x1 = std::max(bounds.x1, x1);
        bounds.y0 = std::min(bounds.y0, y0);
        bounds.y1 = std::max(bounds.y1, y1);
    }
    if (bounds.x0 >= bounds.x1 || bounds.y0 >= bounds.y1)
        return {};
    // No coordinate outside the range of one can hold a field.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
    bounds.x0 = std::max(bounds.x0, Lowest);
    bounds.x1 = std::min(bounds.x1, Highest + 1);
    bounds.y0 = std::max(bounds.y0, Lowest);
    bounds.y1 = std::min(bounds.y1, Highest + 1);
    return bounds;
}

TWorldMapFieldCells::TWorldMapFieldCells()
    : m_Slots(1)
{
}

TWorldMapFieldCells::~TWorldMapFieldCells() = default;

void TWorldMapFieldCells::cover(const TWorldMapCuboid &volume)
{
    const TWorldMapExtent &extent = volume.extent();
    int widthBits = bitsCovering(extent.x);
    int heightBits = bitsCovering(extent.y);
    int depthBits = bitsCovering(extent.z);
    // A volume too large for a ring shares the slots, halving its longest
    // side first.
    while (widthBits + heightBits + depthBits > MaximumSlotBits) {
        int &longest = widthBits >= heightBits && widthBits >= depthBits ? widthBits
            : heightBits >= depthBits                                    ? heightBits
                                                                         : depthBits;
        --longest;
    }
    const TShape shape(widthBits, heightBits, depthBits);
    if (shape == m_Shape)
        return;
    m_Shape = shape;
    // Room for a field in every cell of the volume that has a slot, so that
    // filling it moves no field.
    m_Held.reserve(static_cast<std::size_t>(
        std::min(cellCountOfProjectedVolume(volume), static_cast<std::int64_t>(shape.slotCount()))));
    reslot();
}

inline void TWorldMapFieldCells::hold(
    std::size_t slot, const TWorldMapCoordinate &coordinate, TField &&pField)
{
    m_Held.push_back({ coordinate, static_cast<std::uint32_t>(slot), std::move(pField) });
    m_Slots[slot] = TSlot(m_Held.size());
}

inline TWorldMapFieldCells::TField TWorldMapFieldCells::release(std::size_t slot)
{
    const std::size_t place = m_Slots[slot] - 1;
    m_Slots[slot] = 0;
    TField pField = std::move(m_Held[place].pField);
    if (place + 1 != m_Held.size()) {
        m_Held[place] = std::move(m_Held.back());
        m_Slots[m_Held[place].slot] = TSlot(place + 1);
    }
    m_Held.pop_back();
    return pField;
}

void TWorldMapFieldCells::reslot()
{
    m_Slots.assign(m_Shape.slotCount(), 0);
    // The fields keep their places; one whose slot a field before it took
    // waits beside the ring.
    for (std::size_t place = 0; place < m_Held.size();) {
        THeldField &field = m_Held[place];
        field.slot = static_cast<std::uint32_t>(slotOf(field.coordinate));
        TSlot &slot = m_Slots[field.slot];
        if (slot == 0) {
            slot = TSlot(place + 1);
            ++place;
            continue;
        }
        m_Waiting.emplace(field.coordinate, std::move(field.pField));
        // The last field has no slot yet: it takes this place and its turn.
        if (place + 1 != m_Held.size())
            field = std::move(m_Held.back());
        m_Held.pop_back();
    }
    settle();
}

void TWorldMapFieldCells::settle()
{
    for (auto it = m_Waiting.begin(); it != m_Waiting.end();) {
        const std::size_t slot = slotOf(it->first);
        if (m_Slots[slot] != 0) {
            ++it;
            continue;
        }
        hold(slot, it->first, std::move(it->second));
        it = m_Waiting.erase(it);
    }
}

const TWorldMapFieldCells::TField *TWorldMapFieldCells::find(const TWorldMapCoordinate &coordinate) const
{
    if (const THeldField *pHeld = heldAt(slotOf(coordinate), coordinate))
        return &pHeld->pField;
    if (m_Waiting.empty())
        return nullptr;
    const auto found = m_Waiting.find(coordinate);
    return found == m_Waiting.end() ? nullptr : &found->second;
}

TWorldMapFieldCells::TField *TWorldMapFieldCells::find(const TWorldMapCoordinate &coordinate)
{
    return const_cast<TField *>(std::as_const(*this).find(coordinate));
}

void TWorldMapFieldCells::insert(const TWorldMapCoordinate &coordinate, TField pField)
{
    const std::size_t slot = slotOf(coordinate);
    if (m_Slots[slot] != 0)
        m_Waiting.emplace(coordinate, std::move(pField));
    else
        hold(slot, coordinate, std::move(pField));
}

TWorldMapFieldCells::TField TWorldMapFieldCells::take(const TWorldMapCoordinate &coordinate)
{
    const std::size_t slot = slotOf(coordinate);
    if (heldAt(slot, coordinate))
        return release(slot);
    const auto found = m_Waiting.find(coordinate);
    if (found == m_Waiting.end())
        return nullptr;
    TField pField = std::move(found->second);
    m_Waiting.erase(found);
    return pField;
}

} // namespace dravo::worldmap
