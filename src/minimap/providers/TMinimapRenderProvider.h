#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QImage>

#include <memory>
#include <vector>

namespace dravo::minimap {

class TMinimapTileStorage;
class TMinimapVisibleArea;

// One tile the minimap item draws: its origin and its colour image, one
// pixel per field.
struct TMinimapTileRenderInfo {
    worldmap::TWorldMapCoordinate coordinate;
    QImage image;
};

// What the minimap item draws: the colour images of the tiles in memory
// that the visible area shows, in the storage's order. Tiles still on disk
// are not asked for here.
class TMinimapRenderProvider {
public:
    TMinimapRenderProvider(
        std::shared_ptr<TMinimapTileStorage> pTileStorage, std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    virtual ~TMinimapRenderProvider();

    virtual std::vector<TMinimapTileRenderInfo> getVisibleMinimapTiles() const;

private:
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
};

} // namespace dravo::minimap
