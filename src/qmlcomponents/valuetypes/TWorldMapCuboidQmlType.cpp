/*
 * Describes a fixed block of map fields to QML and turns a running index into the field it stands
 * for. The corners and the extent are stored independently as given, and the index calculation
 * uses only the highest top-left corner and the extent.
 */
#include "qmlcomponents/valuetypes/TWorldMapCuboidQmlType.h"

#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"

namespace dravo::qmlcomponents {

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(const worldmap::TWorldMapCoordinate &highestTopLeft,
    const worldmap::TWorldMapCoordinate &lowestBottomRight, const worldmap::TWorldMapExtent &extent,
    QObject *pParent)
    : QObject(pParent)
    , m_HighestTopLeft(highestTopLeft)
    , m_LowestBottomRight(lowestBottomRight)
    , m_Extent(extent)
{
}

TWorldMapCoordinateQmlType *TWorldMapCuboidQmlType::highestTopLeftCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_HighestTopLeft);
}

TWorldMapCoordinateQmlType *TWorldMapCuboidQmlType::lowestBottomRightCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_LowestBottomRight);
}

TWorldMapCoordinateQmlType *TWorldMapCuboidQmlType::extent() const
{
    // The extent travels in a coordinate object, so its x, y and z are counts of columns, rows and
    // floors here, not a position.
    return TWorldMapCoordinateQmlType::create(
        worldmap::TWorldMapCoordinate(m_Extent.x, m_Extent.y, m_Extent.z));
}

TWorldMapCoordinateQmlType *
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
    int index) const
{
    // Widened to 64 bits so that the product of columns and rows below cannot overflow.
    const std::int64_t columns = m_Extent.x;
    const std::int64_t rows = m_Extent.y;
    const std::int64_t floors = m_Extent.z;
    // Also keeps the divisions and remainders below from dividing by zero.
    if (columns <= 0 || rows <= 0 || floors <= 0 || index < 0)
        return TWorldMapCoordinateQmlType::create(m_HighestTopLeft);
    const auto level = static_cast<std::int32_t>((index / (columns * rows)) % floors);
    const auto column = static_cast<std::int32_t>((index / rows) % columns);
    const auto row = static_cast<std::int32_t>(index % rows);
    // With 3 columns, 2 rows, 2 floors and the corner (100, 100, 6), index 7 gives level 1, column
    // 0 and row 1, hence (99, 100, 7).
    return TWorldMapCoordinateQmlType::create(worldmap::TWorldMapCoordinate(
        m_HighestTopLeft.x + column - level, m_HighestTopLeft.y + row - level, m_HighestTopLeft.z + level));
}

} // namespace dravo::qmlcomponents
