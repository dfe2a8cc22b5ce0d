#pragma once

#include "appearances/spriteresolver/IMinimapTileImageProvider.h"
#include "input/gameactions/IGameAction.h"
#include "minimap/tiles/TMinimapTile.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace dravo::minimap {

class TMinimapDiskIO;

// Hands minimap tiles to the sprite resolver. A tile that is not cached yet
// is read from disk once; when it arrives the textures made of the
// placeholder meanwhile are dropped, so that the next frame shows the tile.
class TMinimapTileManager : public QObject, public sprites::IMinimapTileImageProvider {
    Q_OBJECT

public:
    explicit TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO);
    ~TMinimapTileManager() override;

    // Empty while the tile is being read or when there is none on disk; a
    // tile without files is read again when asked for again.
    virtual std::shared_ptr<const TMinimapTile> getTile(const TMinimapTileID &origin);
    // The colour image is layer 0, the waypoint-cost image layer 1.
    std::optional<QImage> getMinimapTileImage(const TMinimapTileID &tileOrigin, std::int32_t layer) override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onLoadingMinimapTileSucceeded(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);
    void onLoadingMinimapTileFailed(dravo::minimap::TMinimapTileID MinimapTileID);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The tile storage painted the tile: the textures of its old pictures go,
    // so that the next frame draws the new ones.
    void onMinimapTileChanged(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);

private:
    void publishRemoveTileFromSpriteCache(const TMinimapTileID &origin);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::map<TMinimapTileID, std::shared_ptr<const TMinimapTile>, TMinimapTileIDLess> m_TileCache;
    std::set<TMinimapTileID, TMinimapTileIDLess> m_PendingTileLoads;
};

} // namespace dravo::minimap
