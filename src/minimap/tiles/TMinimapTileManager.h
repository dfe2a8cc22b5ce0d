#pragma once

#include "appearances/spriteresolver/IMinimapTileImageProvider.h"
#include "input/gameactions/IGameAction.h"
#include "minimap/tiles/TMinimapTile.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <set>

namespace dravo::minimap {

class TMinimapDiskIO;
class TMinimapTileStorage;

// Hands minimap tiles to the sprite resolver from a cache of its own. A tile
// that is neither cached nor held by the tile storage is read from disk
// once; when it arrives the textures made of the placeholder meanwhile are
// dropped, so that the next frame shows the tile. It also brings the default
// tiles shipped in the resources into the tile storage.
class TMinimapTileManager : public QObject, public sprites::IMinimapTileImageProvider {
    Q_OBJECT

public:
    // The image kinds of a tile's sprite identifier.
    static constexpr std::int32_t ColorImage = 0;
    static constexpr std::int32_t UnexploredMaskImage = 1;
    // The scale at which the minimap's tiles are identified in the sprite cache.
    static constexpr float TileScale = 0.03125F;

    TMinimapTileManager(
        std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage);
    ~TMinimapTileManager() override;

    // Null while the tile is being read or when there is none on disk; a
    // tile without files is read again when asked for again.
    virtual std::shared_ptr<TMinimapTile> getTile(const TMinimapTileID &origin);
    std::optional<QImage> getMinimapTileImage(const TMinimapTileID &tileOrigin, std::int32_t layer) override;
    // Default tiles are named as the tile files, with five-digit x and y.
    virtual void loadDefaultTilesFromDirectory(const QString &directoryPath);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onLoadingMinimapTileSucceeded(dravo::minimap::TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(dravo::minimap::TMinimapTileID MinimapTileID);
    // The tile storage painted the tile: the textures of its old pictures go,
    // so that the next frame draws the new ones.
    void onMinimapTileChangedInStorage(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void publishRemoveTileFromSpriteCache(const TMinimapTileID &origin);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> m_TileCache;
    std::set<TMinimapTileID, TMinimapTileIDLess> m_PendingTileLoads;
};

} // namespace dravo::minimap
