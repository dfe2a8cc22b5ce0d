#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::worldmap {

class TWorldMapField;

// Whether the coordinate lies in the cuboid once projected onto its top floor.
bool isInProjectedVolume(const TWorldMapCuboid &volume, const TWorldMapCoordinate &coordinate);

// The floors [first, end) on which the cells of one column x belong to the
// volume, a cell belonging to it when its projection onto the volume's top
// floor lies inside: the floors below the top one are seen one field west and
// north per floor. What depends on x alone is worked out once for the column.
class TProjectedVolumeColumn {
public:
    TProjectedVolumeColumn(const TWorldMapCuboid &volume, std::int64_t x)
        : m_OriginY(volume.origin().y)
        , m_OriginZ(volume.origin().z)
        , m_EndY(m_OriginY + volume.extent().y)
        , m_First(std::max(std::int64_t(0), volume.origin().x - x))
        , m_End(std::min(
              std::int64_t(volume.extent().z), std::int64_t(volume.origin().x) + volume.extent().x - x))
    {
    }

    std::pair<std::int64_t, std::int64_t> floorsAt(std::int64_t y) const
    {
        const std::int64_t first = std::max(m_First, m_OriginY - y);
        const std::int64_t end = std::min(m_End, m_EndY - y);
        return { m_OriginZ + first, m_OriginZ + std::max(first, end) };
    }

private:
    std::int64_t m_OriginY;
    std::int64_t m_OriginZ;
    std::int64_t m_EndY;
    std::int64_t m_First;
    std::int64_t m_End;
};

// The columns [x0, x1) and rows [y0, y1) that hold every cell of a volume
// that does not belong to the one left out; empty when there is none.
struct TCellBounds {
    std::int64_t x0 = 0;
    std::int64_t x1 = 0;
    std::int64_t y0 = 0;
    std::int64_t y1 = 0;
};
TCellBounds boundsOfCellsLeftOver(const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut);

// Calls visit(coordinate) for every cell of the volume that does not belong to
// the one left out, in the order of the coordinates: x first, then y, then
// the floor.
template<typename TVisitor>
void forEachCellOfProjectedVolume(
    const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut, TVisitor &&visit)
{
    const TCellBounds bounds = boundsOfCellsLeftOver(volume, leftOut);
    const bool leavesOut = leftOut.extent().x > 0 && leftOut.extent().y > 0 && leftOut.extent().z > 0;
    const auto visitFloors = [&visit](std::int64_t x, std::int64_t y, std::int64_t first, std::int64_t end) {
        for (std::int64_t z = first; z < end; ++z) {
            visit(TWorldMapCoordinate(
                static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), static_cast<std::int32_t>(z)));
        }
    };
    for (std::int64_t x = bounds.x0; x < bounds.x1; ++x) {
        const TProjectedVolumeColumn column(volume, x);
        const TProjectedVolumeColumn outColumn(leftOut, x);
        for (std::int64_t y = bounds.y0; y < bounds.y1; ++y) {
            const auto [first, end] = column.floorsAt(y);
            if (!leavesOut) {
                visitFloors(x, y, first, end);
                continue;
            }
            // The floors left out are one run, so at most two runs are left.
            const auto [outFirst, outEnd] = outColumn.floorsAt(y);
            if (outFirst >= outEnd) {
                visitFloors(x, y, first, end);
                continue;
            }
            visitFloors(x, y, first, std::min(end, outFirst));
            visitFloors(x, y, std::max(first, outEnd), end);
        }
    }
}

// The number of cells of the volume, saturated for one too large to count.
std::int64_t cellCountOfProjectedVolume(const TWorldMapCuboid &volume);

// The fields of the world map by their coordinate, found without a search:
// each cell of the covered volume has a slot of its own in a ring that wraps
// round in every direction, so that a field keeps its slot while the volume
// moves and a scroll moves no field. A field outside the covered volume, or
// one whose slot is taken (while the volume moves, or when the volume is too
// large for a ring), waits in an ordered map beside it.
//
// Maps are made and dropped often (the fuzz target makes one per input) while
// most slots of a ring stay empty: so the fields lie side by side in an array
// of their own and a slot only says where, which makes a ring cheap to clear
// (it is zeroed) and to free (only the fields held are released).
class TWorldMapFieldCells {
public:
    using TField = std::shared_ptr<TWorldMapField>;

    TWorldMapFieldCells();
    ~TWorldMapFieldCells();

    // Gives the volume's cells their slots, keeping every field held.
    void cover(const TWorldMapCuboid &volume);
    // Moves the fields waiting beside the ring into their slots where those
    // are free.
    void settle();

    std::size_t size() const { return m_Held.size() + m_Waiting.size(); }
    // Null when no field is held at the coordinate. What is found stays valid
    // until the cells change.
    const TField *find(const TWorldMapCoordinate &coordinate) const;
    TField *find(const TWorldMapCoordinate &coordinate);
    // The coordinate must hold no field yet.
    void insert(const TWorldMapCoordinate &coordinate, TField pField);
    // Empty when no field was held there.
    TField take(const TWorldMapCoordinate &coordinate);

    // Calls visit(coordinate, field) for every field held, in no order.
    template<typename TVisitor>
    void forEach(TVisitor &&visit) const;
    // Calls visit(coordinate, field) for the fields that lie in the volume but
    // not in the one left out, in the order of their coordinates.
    template<typename TVisitor>
    void forEachInVolume(
        const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut, TVisitor &&visit) const;
    template<typename TVisitor>
    void forEachInVolume(const TWorldMapCuboid &volume, TVisitor &&visit) const
    {
        forEachInVolume(volume, TWorldMapCuboid(), std::forward<TVisitor>(visit));
    }

private:
    // A field of the ring with its coordinate, which tells it from the fields
    // of other cells that share its slot, and the slot, which a field moved
    // to another place points to anew.
    struct THeldField {
        TWorldMapCoordinate coordinate;
        std::uint32_t slot = 0;
        TField pField;
    };
    // The place of the slot's field in m_Held plus one; 0 for a free slot.
    using TSlot = std::uint32_t;

    // The projection onto floor 0 runs through as many consecutive values as
    // the volume is wide, on every floor of it, and so does the floor itself:
    // cells of one volume meet in no slot.
    std::size_t slotOf(const TWorldMapCoordinate &coordinate) const
    {
        const std::uint64_t x = std::uint64_t(std::int64_t(coordinate.x) + coordinate.z);
        const std::uint64_t y = std::uint64_t(std::int64_t(coordinate.y) + coordinate.z);
        const std::uint64_t z = std::uint64_t(std::int64_t(coordinate.z));
        return static_cast<std::size_t>((x & m_Shape.widthMask) +
            (y & m_Shape.heightMask) * m_Shape.rowSlots + (z & m_Shape.depthMask) * m_Shape.floorSlots);
    }
    // The field of the ring at the coordinate, if the ring holds it there.
    const THeldField *heldAt(std::size_t slot, const TWorldMapCoordinate &coordinate) const
    {
        const TSlot held = m_Slots[slot];
        if (held == 0)
            return nullptr;
        const THeldField &field = m_Held[held - 1];
        return field.coordinate == coordinate ? &field : nullptr;
    }
    void hold(std::size_t slot, const TWorldMapCoordinate &coordinate, TField &&pField);
    // Frees the slot and fills the place of its field with the last one.
    TField release(std::size_t slot);
    // Gives every field the slot the present shape gives it.
    void reslot();

    std::vector<TSlot> m_Slots;
    std::vector<THeldField> m_Held;
    std::map<TWorldMapCoordinate, TField> m_Waiting;
    // The ring's shape, a power of two in every direction, as the masks and
    // steps that every look-up works its slot out with.
    struct TShape {
        TShape() = default;
        TShape(int widthBits, int heightBits, int depthBits)
            : widthMask((std::uint64_t(1) << widthBits) - 1)
            , heightMask((std::uint64_t(1) << heightBits) - 1)
            , depthMask((std::uint64_t(1) << depthBits) - 1)
            , rowSlots(widthMask + 1)
            , floorSlots(rowSlots * (heightMask + 1))
        {
        }
        bool operator==(const TShape &other) const
        {
            return widthMask == other.widthMask && heightMask == other.heightMask &&
                depthMask == other.depthMask;
        }
        std::size_t slotCount() const { return static_cast<std::size_t>(floorSlots * (depthMask + 1)); }

        std::uint64_t widthMask = 0;
        std::uint64_t heightMask = 0;
        std::uint64_t depthMask = 0;
        std::uint64_t rowSlots = 1;
        std::uint64_t floorSlots = 1;
    };
    TShape m_Shape;
};

template<typename TVisitor>
void TWorldMapFieldCells::forEach(TVisitor &&visit) const
{
    for (const THeldField &field : m_Held)
        visit(field.coordinate, field.pField);
    for (const auto &[coordinate, pField] : m_Waiting)
        visit(coordinate, pField);
}

template<typename TVisitor>
void TWorldMapFieldCells::forEachInVolume(
    const TWorldMapCuboid &volume, const TWorldMapCuboid &leftOut, TVisitor &&visit) const
{
    if (size() == 0)
        return;
    // A volume of no more cells than the ring has slots is walked cell by
    // cell; the fields of a larger one are gathered and ordered.
    if (cellCountOfProjectedVolume(volume) <= std::int64_t(m_Slots.size())) {
        forEachCellOfProjectedVolume(volume, leftOut, [this, &visit](const TWorldMapCoordinate &coordinate) {
            if (const TField *pField = find(coordinate))
                visit(coordinate, *pField);
        });
        return;
    }
    std::vector<std::pair<TWorldMapCoordinate, TField>> fields;
    fields.reserve(size());
    forEach([&fields, &volume, &leftOut](const TWorldMapCoordinate &coordinate, const TField &pField) {
        if (isInProjectedVolume(volume, coordinate) && !isInProjectedVolume(leftOut, coordinate))
            fields.emplace_back(coordinate, pField);
    });
    std::sort(fields.begin(), fields.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[coordinate, pField] : fields)
        visit(coordinate, pField);
}

} // namespace dravo::worldmap
