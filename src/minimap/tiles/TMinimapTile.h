#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QImage>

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

    virtual TMinimapTileID getCoordinate() const;
    virtual QImage getColorImage() const;
    virtual QImage getWaypointCostImage() const;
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
