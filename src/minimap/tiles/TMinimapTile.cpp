#include "minimap/tiles/TMinimapTile.h"

#include <tuple>

namespace dravo::minimap {

bool TMinimapTileIDLess::operator()(const TMinimapTileID &a, const TMinimapTileID &b) const
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

TMinimapTile::TMinimapTile(
    const TMinimapTileID &origin, const QImage &colorImage, const QImage &waypointCostImage)
    : m_Origin(origin)
    , m_ColorImage(colorImage)
    , m_WaypointCostImage(waypointCostImage)
{
}

TMinimapTile::~TMinimapTile() = default;

TMinimapTileID TMinimapTile::getCoordinate() const
{
    return m_Origin;
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointCostImage;
}

bool TMinimapTile::isChanged() const
{
    return m_Changed;
}

void TMinimapTile::setChanged(bool changed)
{
    m_Changed = changed;
}

} // namespace dravo::minimap
