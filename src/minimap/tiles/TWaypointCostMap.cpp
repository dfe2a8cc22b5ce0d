/*
 * Costs are kept as one byte per field in flat tile buffers, written singly by setCost or as a
 * whole tile by setTile, and read back by cost with the same index formula. Tiles lie unsorted in
 * a vector and are found by linear search. Adding or removing a tile may move the others, so a
 * pointer from findTile is good only until then.
 */
#include "minimap/tiles/TWaypointCostMap.h"

#include "minimap/tiles/TMinimapTile.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace dravo::minimap {

namespace {

constexpr std::size_t TileCellCount = TWaypointCostMap::TileSize * TWaypointCostMap::TileSize;

// Both formats hold one byte per pixel, and that raw byte is taken as the cost; the colour table
// of an indexed image plays no part.
bool isEightBitImage(const QImage &image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8;
}

} // namespace

TWaypointCostMap::~TWaypointCostMap() = default;

worldmap::TWorldMapCoordinate TWaypointCostMap::tileOriginOf(const worldmap::TWorldMapCoordinate &coordinate)
{
    return TMinimapTile::tileOriginOf(coordinate);
}

void TWaypointCostMap::setCost(const worldmap::TWorldMapCoordinate &coordinate, std::uint8_t cost)
{
    const worldmap::TWorldMapCoordinate origin = tileOriginOf(coordinate);
    TTile &tile = tileOrCreate(origin);
    // Field (300, 513) lies in the tile at (256, 512), so its index is 1 * 256 + 44 = 300.
    tile.costs[static_cast<std::size_t>((coordinate.y - origin.y) * TileSize + (coordinate.x - origin.x))] =
        cost;
}

void TWaypointCostMap::setTile(const worldmap::TWorldMapCoordinate &origin, const QImage &image)
{
    if (!isEightBitImage(image) || image.width() != TileSize || image.height() != TileSize) {
        qWarning() << "Waypoint cost tile" << origin.x << origin.y << origin.z
                   << "refused: not an 8-bit image of 256 x 256 pixels";
        return;
    }
    TTile &tile = tileOrCreate(origin);
    // Line by line, since scan lines may be padded.
    for (int y = 0; y < TileSize; ++y)
        std::memcpy(&tile.costs[static_cast<std::size_t>(y * TileSize)], image.constScanLine(y), TileSize);
}

void TWaypointCostMap::removeTiles(const std::vector<worldmap::TWorldMapCoordinate> &origins)
{
    // Origins for which no tile exists are simply passed over.
    m_Tiles.erase(std::remove_if(m_Tiles.begin(), m_Tiles.end(),
                      [&origins](const TTile &tile) {
                          return std::find(origins.begin(), origins.end(), tile.origin) != origins.end();
                      }),
        m_Tiles.end());
}

std::uint8_t TWaypointCostMap::cost(const worldmap::TWorldMapCoordinate &coordinate) const
{
    const worldmap::TWorldMapCoordinate origin = tileOriginOf(coordinate);
    const TTile *pTile = findTile(origin);
    if (!pTile)
        return UnknownCost;
    return pTile
        ->costs[static_cast<std::size_t>((coordinate.y - origin.y) * TileSize + (coordinate.x - origin.x))];
}

const TWaypointCostMap::TTile *TWaypointCostMap::findTile(const worldmap::TWorldMapCoordinate &origin) const
{
    const auto found = std::find_if(
        m_Tiles.begin(), m_Tiles.end(), [&origin](const TTile &tile) { return tile.origin == origin; });
    return found == m_Tiles.end() ? nullptr : &*found;
}

TWaypointCostMap::TTile &TWaypointCostMap::tileOrCreate(const worldmap::TWorldMapCoordinate &origin)
{
    // The cast is allowed because this method is not const, so the tile found is an element of a
    // modifiable vector.
    if (const TTile *pTile = findTile(origin))
        return const_cast<TTile &>(*pTile);
    // The whole tile starts as UnknownCost, so setting one field does not make its neighbours look
    // walkable.
    m_Tiles.push_back({ origin, std::vector<std::uint8_t>(TileCellCount, UnknownCost) });
    return m_Tiles.back();
}

} // namespace dravo::minimap
