#include "worldmap/storage/TWorldMapFieldCells.h"

#include "worldmap/storage/TWorldMapField.h"

namespace dravo::worldmap {

namespace {

constexpr int MaximumSlotBits = 18;
static_assert(TWorldMapFieldCells::MaximumSlots == std::int64_t(1) << MaximumSlotBits);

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
    if (widthBits == m_WidthBits && heightBits == m_HeightBits && depthBits == m_DepthBits)
        return;
    m_WidthBits = widthBits;
    m_HeightBits = heightBits;
    m_DepthBits = depthBits;
    reslot();
}

void TWorldMapFieldCells::reslot()
{
    std::vector<std::pair<TWorldMapCoordinate, TField>> fields;
    fields.reserve(m_Size);
    for (TSlot &slot : m_Slots) {
        if (slot.pField)
            fields.emplace_back(TWorldMapCoordinate(slot.x, slot.y, slot.z), std::move(slot.pField));
    }
    for (auto &[coordinate, pField] : m_Waiting)
        fields.emplace_back(coordinate, std::move(pField));
    m_Slots.assign(std::size_t(1) << (m_WidthBits + m_HeightBits + m_DepthBits), TSlot());
    m_Waiting.clear();
    m_Size = 0;
    for (auto &[coordinate, pField] : fields)
        insert(coordinate, std::move(pField));
}

void TWorldMapFieldCells::settle()
{
    for (auto it = m_Waiting.begin(); it != m_Waiting.end();) {
        TSlot &slot = m_Slots[slotOf(it->first)];
        if (slot.pField) {
            ++it;
            continue;
        }
        slot = { it->first.x, it->first.y, it->first.z, std::move(it->second) };
        it = m_Waiting.erase(it);
    }
}

const TWorldMapFieldCells::TField *TWorldMapFieldCells::find(const TWorldMapCoordinate &coordinate) const
{
    const TSlot &slot = m_Slots[slotOf(coordinate)];
    if (slot.holds(coordinate))
        return &slot.pField;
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
    TSlot &slot = m_Slots[slotOf(coordinate)];
    if (slot.pField)
        m_Waiting.emplace(coordinate, std::move(pField));
    else
        slot = { coordinate.x, coordinate.y, coordinate.z, std::move(pField) };
    ++m_Size;
}

TWorldMapFieldCells::TField TWorldMapFieldCells::take(const TWorldMapCoordinate &coordinate)
{
    TField pField;
    TSlot &slot = m_Slots[slotOf(coordinate)];
    if (slot.holds(coordinate)) {
        pField = std::move(slot.pField);
        slot.pField.reset();
    } else if (const auto found = m_Waiting.find(coordinate); found != m_Waiting.end()) {
        pField = std::move(found->second);
        m_Waiting.erase(found);
    } else {
        return nullptr;
    }
    --m_Size;
    return pField;
}

std::size_t TWorldMapFieldCells::slotOf(const TWorldMapCoordinate &coordinate) const
{
    // The projection onto floor 0 runs through as many consecutive values as
    // the volume is wide, on every floor of it, and so does the floor itself:
    // cells of one volume meet in no slot.
    const std::uint64_t x = std::uint64_t(std::int64_t(coordinate.x) + coordinate.z);
    const std::uint64_t y = std::uint64_t(std::int64_t(coordinate.y) + coordinate.z);
    const std::uint64_t z = std::uint64_t(std::int64_t(coordinate.z));
    const std::uint64_t slot = (x & ((std::uint64_t(1) << m_WidthBits) - 1)) |
        ((y & ((std::uint64_t(1) << m_HeightBits) - 1)) << m_WidthBits) |
        ((z & ((std::uint64_t(1) << m_DepthBits) - 1)) << (m_WidthBits + m_HeightBits));
    return static_cast<std::size_t>(slot);
}

} // namespace dravo::worldmap
