#include "minimap/tiles/TMinimapTileManager.h"

#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"

namespace dravo::minimap {

namespace {

// The scale at which the minimap draws its tiles: one pixel per field.
constexpr float MinimapTileScale = 0.03125F;
constexpr std::int32_t ColorLayer = 0;
constexpr std::int32_t WaypointCostLayer = 1;

} // namespace

TMinimapTileManager::TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO)
    : m_pDiskIO(std::move(pDiskIO))
{
    connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
        &TMinimapTileManager::onLoadingMinimapTileSucceeded);
    connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
        &TMinimapTileManager::onLoadingMinimapTileFailed);
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<const TMinimapTile> TMinimapTileManager::getTile(const TMinimapTileID &origin)
{
    const auto cached = m_TileCache.find(origin);
    if (cached != m_TileCache.end())
        return cached->second;
    if (m_PendingTileLoads.insert(origin).second)
        m_pDiskIO->loadTileFromFileSystemIfItExists(origin);
    return {};
}

std::optional<QImage> TMinimapTileManager::getMinimapTileImage(
    const TMinimapTileID &tileOrigin, std::int32_t layer)
{
    const std::shared_ptr<const TMinimapTile> pTile = getTile(tileOrigin);
    if (!pTile)
        return std::nullopt;
    if (layer == ColorLayer)
        return pTile->getColorImage();
    if (layer == WaypointCostLayer)
        return pTile->getWaypointCostImage();
    return QImage();
}

void TMinimapTileManager::onLoadingMinimapTileSucceeded(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    const TMinimapTileID origin = pMinimapTile->getCoordinate();
    // Published before the tile is cached: the removal also clears this cache.
    publishRemoveTileFromSpriteCache(origin);
    m_TileCache[origin] = std::move(pMinimapTile);
    m_PendingTileLoads.erase(origin);
}

void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    m_PendingTileLoads.erase(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChanged(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    if (pMinimapTile && pMinimapTile->isChanged())
        publishRemoveTileFromSpriteCache(pMinimapTile->getCoordinate());
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction->getActionType() != input::TGameActionRemoveSpriteIdentifierFromCache::ActionType)
        return;
    const auto &pIdentifier =
        static_cast<const input::TGameActionRemoveSpriteIdentifierFromCache &>(*pGameAction).getIdentifier();
    if (pIdentifier && pIdentifier->kind() == sprites::TMinimapTileSpritesheetIdentifier::Kind)
        m_TileCache.erase(static_cast<const sprites::TMinimapTileSpritesheetIdentifier &>(*pIdentifier)
                              .getTileCoordinate());
}

void TMinimapTileManager::publishRemoveTileFromSpriteCache(const TMinimapTileID &origin)
{
    for (const std::int32_t layer : { WaypointCostLayer, ColorLayer }) {
        emit publishGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_shared<sprites::TMinimapTileSpritesheetIdentifier>(origin, layer, MinimapTileScale)));
    }
}

} // namespace dravo::minimap
