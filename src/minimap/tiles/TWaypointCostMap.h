#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace dravo::minimap {

// Walking costs of every known field in tiles of 256 x 256 fields of one
// floor: 0 to 250 the ground's waypoints, 254 unknown, 255 not walkable.
class TWaypointCostMap {
public:
    static constexpr int TileSize = 256;
    static constexpr std::uint8_t UnknownCost = 254;
    static constexpr std::uint8_t BlockedCost = 255;

    struct TTile {
        // x and y a multiple of 256, z the floor.
        worldmap::TWorldMapCoordinate origin;
        // Row by row: the cost of (x, y) lies at (y - origin.y) * 256 + (x - origin.x).
        std::vector<std::uint8_t> costs;
    };

    virtual ~TWaypointCostMap();

    // The origin of the tile that holds the field.
    static worldmap::TWorldMapCoordinate tileOriginOf(const worldmap::TWorldMapCoordinate &coordinate);

    virtual void setCost(const worldmap::TWorldMapCoordinate &coordinate, std::uint8_t cost);
    // Takes the costs of a decoded waypoint-cost tile file: an 8-bit image of
    // 256 x 256 pixels. Any other image is refused and logged, and the tile
    // keeps what it had. The origin is taken as it is, not rounded.
    virtual void setTile(const worldmap::TWorldMapCoordinate &origin, const QImage &image);
    virtual void removeTiles(const std::vector<worldmap::TWorldMapCoordinate> &origins);

    // 254 where no tile has been made.
    std::uint8_t cost(const worldmap::TWorldMapCoordinate &coordinate) const;
    // For readers that walk many fields of one tile; null when there is none.
    const TTile *findTile(const worldmap::TWorldMapCoordinate &origin) const;
    const std::vector<TTile> &tiles() const { return m_Tiles; }

private:
    TTile &tileOrCreate(const worldmap::TWorldMapCoordinate &origin);

    std::vector<TTile> m_Tiles;
};

} // namespace dravo::minimap
