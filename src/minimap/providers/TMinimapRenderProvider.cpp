/*
 * Goes through the tiles of the tile storage and collects origin and colour image of those the
 * visible area accepts, anew on each call.
 */
#include "minimap/providers/TMinimapRenderProvider.h"

#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"

namespace dravo::minimap {

TMinimapRenderProvider::TMinimapRenderProvider(
    std::shared_ptr<TMinimapTileStorage> pTileStorage, std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pVisibleArea(std::move(pVisibleArea))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

std::vector<TMinimapTileRenderInfo> TMinimapRenderProvider::getVisibleMinimapTiles() const
{
    std::vector<TMinimapTileRenderInfo> tiles;
    if (!m_pTileStorage || !m_pVisibleArea)
        return tiles;
    for (const auto &[origin, pTile] : m_pTileStorage->getTiles()) {
        // Copies of a QImage share pixels and cache key until one is written to, so the quick item
        // can recognise an unchanged tile by that key.
        if (m_pVisibleArea->isTileVisible(*pTile))
            tiles.push_back({ pTile->getCoordinate(), pTile->getColorImage() });
    }
    return tiles;
}

} // namespace dravo::minimap
