#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <memory>

namespace dravo::minimap {

// The origin of a tile: x and y a multiple of 256, z the floor.
using TMinimapTileID = worldmap::TWorldMapCoordinate;

struct TMinimapTileIDLess {
    bool operator()(const TMinimapTileID &a, const TMinimapTileID &b) const;
};

// 256 × 256 fields of one floor as the character has seen them: a colour
// image and a waypoint-cost image, both 8-bit indexed.
class TMinimapTile {
public:
    TMinimapTile(const TMinimapTileID &origin, const QImage &colorImage, const QImage &waypointCostImage);
    virtual ~TMinimapTile();

    // A tile of which nothing has been seen: colour index 0 and cost 254 everywhere.
    static std::shared_ptr<TMinimapTile> createEmpty(const TMinimapTileID &origin);

    virtual TMinimapTileID getCoordinate() const;
    virtual QImage getColorImage() const;
    virtual QImage getWaypointCostImage() const;
    // The colour is stored as its index in the 6 x 6 x 6 colour cube; the cost
    // as 255 when the field blocks the path, else at most 250. A pixel is only
    // written, and the tile marked changed, when its value differs.
    virtual void setColorAndWaypointCost(
        const worldmap::TWorldMapCoordinate &field, const QColor &color, std::uint8_t cost, bool blocksPath);
    // Set when a pixel differs from what the tile held when it was made or
    // read: only changed tiles are written and drawn anew.
    virtual bool isChanged() const;
    virtual void setChanged(bool changed);

private:
    TMinimapTileID m_Origin;
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
    bool m_Changed = false;
};

} // namespace dravo::minimap
