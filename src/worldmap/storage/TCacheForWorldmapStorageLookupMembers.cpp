/*
 * Caches a yes-or-no answer for each field of the stored volume. lookup() asks the predicate only
 * where no answer is known, while a change signalled by the storage recomputes that field at once
 * and marks the answers depending on it unknown. A new volume resizes the arrays and forgets
 * everything. Cell numbers are valid only for the volume they were computed from, so bounds,
 * arrays and index deltas are replaced together.
 */
#include "worldmap/storage/TCacheForWorldmapStorageLookupMembers.h"

#include "worldmap/storage/TWorldMapStorage.h"

namespace dravo::worldmap {

// Each offset leads from a changed field to a field whose answer depends on it, not the other way
// round. The lambda given to the base class reads the members only when called, after they are set
// up.
TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(
    std::shared_ptr<TWorldMapStorage> pStorage, TCacheableWorldMapFunction predicate,
    const std::vector<TWorldMapExtent> &dependencyOffsets)
    : TCacheableWorldMapFunction([this](const TWorldMapCoordinate &coordinate) { return lookup(coordinate); })
    , m_pStorage(std::move(pStorage))
    , m_Predicate(std::move(predicate))
    , m_DependencyOffsets(dependencyOffsets)
{
    // The signal reports later changes only, so the current volume is taken here; the storage must
    // not be null.
    onStoredVolumeChanged(m_pStorage->storedVolume());
    connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::onStoredVolumeChanged);
    connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
        &TCacheForWorldmapStorageLookupMembers::onInformationAtCoordinateChanged);
}

TCacheForWorldmapStorageLookupMembers::~TCacheForWorldmapStorageLookupMembers() = default;

bool TCacheForWorldmapStorageLookupMembers::lookup(const TWorldMapCoordinate &coordinate)
{
    const std::int64_t cell = cellOf(coordinate);
    // Outside the stored volume the answer is false and the predicate is not asked.
    if (cell < 0)
        return false;
    if (!m_Known[static_cast<std::size_t>(cell)])
        recompute(coordinate, cell);
    return m_Values[static_cast<std::size_t>(cell)];
}

// Fifteen offsets: the same x and y at 1 to 7 higher z, and the field one less in x and y at 0 to
// 7 higher z. The field itself is left out because recompute() renews it anyway.
const std::vector<TWorldMapExtent> &TCacheForWorldmapStorageLookupMembers::openSkyDependencyOffsets()
{
    static const std::vector<TWorldMapExtent> offsets = [] {
        std::vector<TWorldMapExtent> result;
        for (int dz = 1; dz <= 7; ++dz)
            result.emplace_back(0, 0, dz);
        for (int dz = 0; dz <= 7; ++dz)
            result.emplace_back(-1, -1, dz);
        return result;
    }();
    return offsets;
}

void TCacheForWorldmapStorageLookupMembers::onStoredVolumeChanged(const TWorldMapCuboid &volume)
{
    m_Origin = volume.origin();
    m_End = volume.end();
    m_Extent = volume.extent();
    const bool hasCells = m_Extent.x >= 1 && m_Extent.y >= 1 && m_Extent.z >= 1;
    const auto cells = hasCells ? static_cast<std::size_t>(std::int64_t(m_Extent.x) * m_Extent.y * m_Extent.z)
                                : std::size_t(0);
    m_Values.resize(cells);
    // Old values may survive the resize, but none is read before its field is computed again.
    m_Known.assign(cells, false);
    // Width and height can change while the number of cells stays.
    m_IndexDeltas.clear();
    // The distance in cells for each offset, with the shift per floor that cellOf() applies. In a
    // volume 18 wide and 14 high, (0, 0, 1) gives 1 + (14 + 1) * 18 = 271.
    for (const TWorldMapExtent &offset : m_DependencyOffsets) {
        m_IndexDeltas.push_back((std::int64_t(offset.x) + offset.z) +
            (std::int64_t(offset.z) * m_Extent.y + (offset.y + offset.z)) * m_Extent.x);
    }
}

void TCacheForWorldmapStorageLookupMembers::onInformationAtCoordinateChanged(
    const TWorldMapCoordinate &coordinate)
{
    const std::int64_t cell = cellOf(coordinate);
    if (cell >= 0)
        recompute(coordinate, cell);
}

std::int64_t TCacheForWorldmapStorageLookupMembers::cellOf(const TWorldMapCoordinate &coordinate) const
{
    if (m_Known.empty())
        return -1;
    const std::int64_t floor = std::int64_t(coordinate.z) - m_Origin.z;
    // Each floor above the origin's z shifts x and y by one. With origin (100, 100, 0) and an
    // extent of 18 by 14, (98, 99, 2) becomes column 0, row 1 of floor 2: cell (2 * 14 + 1) * 18 =
    // 522.
    const std::int64_t x = coordinate.x + floor;
    const std::int64_t y = coordinate.y + floor;
    if (x < m_Origin.x || x >= m_End.x || y < m_Origin.y || y >= m_End.y || coordinate.z < m_Origin.z ||
        coordinate.z >= m_End.z)
        return -1;
    return (x - m_Origin.x) + (floor * m_Extent.y + (y - m_Origin.y)) * m_Extent.x;
}

void TCacheForWorldmapStorageLookupMembers::recompute(
    const TWorldMapCoordinate &coordinate, std::int64_t cell)
{
    // The answers that depend on this field are asked again when next needed;
    // a dependant outside the volume is nobody's cell, even when its index
    // falls inside the cells.
    for (std::size_t i = 0; i < m_DependencyOffsets.size(); ++i) {
        if (cellOf(coordinate + m_DependencyOffsets[i]) >= 0)
            m_Known[static_cast<std::size_t>(cell + m_IndexDeltas[i])] = false;
    }
    m_Values[static_cast<std::size_t>(cell)] = m_Predicate(coordinate);
    m_Known[static_cast<std::size_t>(cell)] = true;
}

} // namespace dravo::worldmap
