/*
 * Answers requests for tile images from a cache of tile copies, filled from the tile storage or,
 * failing that, by a disk load whose answer arrives in one of the two loading slots. When a stored
 * tile changes, removal actions are published; handleGameAction() drops the cached copy when such
 * an action reaches it, so that the next request fetches a fresh one. Default tiles are read from
 * a directory and handed to the storage. The storage may be null, the disk interface may not.
 */
#include "minimap/tiles/TMinimapTileManager.h"

#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/gameactions/TGameActionValue.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "shared/dravofilesystemhelper/MinimapFileNames.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"

#include <QDir>
#include <QRegularExpression>

namespace dravo::minimap {

namespace {

// A default tile that cannot be a tile is skipped, so that nothing reads past it.
QImage readDefaultTileImage(const QDir &directory, const QString &fileName)
{
    // A missing or undecodable file gives a null image, which fails the check too, so callers need
    // to test only for null.
    const QImage image(directory.filePath(fileName), "PNG");
    return TMinimapTile::isTileImage(image) ? image : QImage();
}

} // namespace

TMinimapTileManager::TMinimapTileManager(
    std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage)
    : m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
{
    connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
        &TMinimapTileManager::onLoadingMinimapTileSucceeded);
    connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
        &TMinimapTileManager::onLoadingMinimapTileFailed);
    if (m_pTileStorage) {
        connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
            &TMinimapTileManager::onMinimapTileChangedInStorage);
    }
}

TMinimapTileManager::~TMinimapTileManager() = default;

// Null means that the tile is not at hand yet: the caller has to ask again later, since the load
// is only started here.
std::shared_ptr<TMinimapTile> TMinimapTileManager::getTile(const TMinimapTileID &origin)
{
    const auto cached = m_TileCache.find(origin);
    if (cached != m_TileCache.end())
        return cached->second;
    if (m_pTileStorage) {
        const auto &held = m_pTileStorage->getTiles();
        const auto found = held.find(origin);
        if (found != held.end()) {
            // A stored tile takes the same way as one from disk: its old sprites are removed and
            // the cache gets its own copy. The lookup below relies on the storage keeping a tile
            // under that tile's own origin, because the slot caches it by getCoordinate().
            onLoadingMinimapTileSucceeded(*found->second);
            return m_TileCache.at(origin);
        }
    }
    // The insertion succeeds only for an origin not yet pending, so repeated requests queue a
    // single read until its answer arrives.
    if (m_PendingTileLoads.insert(origin).second)
        m_pDiskIO->loadTileFromFileSystemIfItExists(origin);
    return {};
}

// No value means the tile is not loaded yet and is worth asking for again; a null image means the
// layer is neither of the two known ones.
std::optional<QImage> TMinimapTileManager::getMinimapTileImage(
    const TMinimapTileID &tileOrigin, std::int32_t layer)
{
    const std::shared_ptr<TMinimapTile> pTile = getTile(tileOrigin);
    if (!pTile)
        return std::nullopt;
    if (layer == ColorImage)
        return pTile->getColorImage();
    if (layer == UnexploredMaskImage)
        return pTile->getUnexploredMaskImage();
    return QImage();
}

void TMinimapTileManager::loadDefaultTilesFromDirectory(const QString &directoryPath)
{
    // Captures x, y and the floor: Minimap_Color_32000_31744_7.png gives (32000, 31744, 7).
    static const QRegularExpression fileNamePattern(
        QStringLiteral("^Minimap_(Color|WaypointCost)_(\\d{5})_(\\d{5})_(\\d{1,2}).png$"));
    const QDir directory(directoryPath);
    // The set joins the colour file and the cost file of a tile into one origin, so that the tile
    // is built once.
    std::set<TMinimapTileID, TMinimapTileIDLess> origins;
    for (const QString &fileName : directory.entryList(QDir::Files, QDir::Unsorted)) {
        const QRegularExpressionMatch match = fileNamePattern.match(fileName);
        if (!match.hasMatch())
            continue;
        const TMinimapTileID origin(
            match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
        if (origin != TMinimapTileID(0, 0, 0))
            origins.insert(origin);
    }
    // Both file names are made again from the origin, and a tile with only one usable image is
    // left out.
    for (const TMinimapTileID &origin : origins) {
        const QImage color = readDefaultTileImage(directory, minimapColorFileName(origin));
        const QImage waypointCost = readDefaultTileImage(directory, minimapWaypointCostFileName(origin));
        if (color.isNull() || waypointCost.isNull())
            continue;
        auto pTile = std::make_shared<TMinimapTile>(origin, color, waypointCost);
        if (m_pTileStorage) {
            // The default tile's known pixels win; the held tile fills the rest.
            const auto &held = m_pTileStorage->getTiles();
            const auto found = held.find(origin);
            if (found != held.end())
                pTile->mergeFrom(*found->second);
        }
        // The player's own files are merged in next, under what is known;
        // being changed, the tile is written when it is dropped.
        pTile->setDiskLoadFinished(false);
        // Both flags have to be set after mergeFrom(), which marks the disk load as finished.
        pTile->setChanged(true);
        if (m_pTileStorage)
            m_pTileStorage->replaceTileAndReadItsFiles(std::move(pTile));
    }
}

// Runs for answers from disk and for tiles getTile() finds in the storage. Were the tile cached
// first, a removal delivered during the emit would erase it again, and getTile() would then throw
// from at().
void TMinimapTileManager::onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile)
{
    const TMinimapTileID origin = MinimapTile.getCoordinate();
    // Published before the tile is cached: the removal also clears this cache.
    publishRemoveTileFromSpriteCache(origin);
    m_TileCache[origin] = std::make_shared<TMinimapTile>(std::move(MinimapTile));
    // Cleared so that the tile can be requested from disk again once it has left the cache.
    m_PendingTileLoads.erase(origin);
}

// The failure is not remembered: the next getTile() for this origin queues another load unless the
// storage holds the tile by then.
void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    m_PendingTileLoads.erase(MinimapTileID);
}

// The cache holds copies, which do not follow what is painted in the storage. Removing the sprites
// also gets the outdated copy dropped, and getTile() then copies the stored tile anew.
void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    if (pMinimapTile && pMinimapTile->isChanged())
        publishRemoveTileFromSpriteCache(pMinimapTile->getCoordinate());
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The action type is what makes each static_cast valid, so a case must cast to the class whose
    // ActionType it names.
    switch (pGameAction->getActionType()) {
    case input::TGameActionRemoveSpriteIdentifierFromCache::ActionType: {
        const auto &pIdentifier =
            static_cast<const input::TGameActionRemoveSpriteIdentifierFromCache &>(*pGameAction)
                .getIdentifier();
        // The kind is compared before the cast because the action can carry identifiers of other
        // sprites. Removing either image drops the whole tile, since the cached tile holds both.
        if (pIdentifier && pIdentifier->kind() == sprites::TMinimapTileSpritesheetIdentifier::Kind)
            m_TileCache.erase(static_cast<const sprites::TMinimapTileSpritesheetIdentifier &>(*pIdentifier)
                                  .getTileCoordinate());
        break;
    }
    case input::TGameActionLoadDefaultMinimapTilesFromResources::ActionType:
        loadDefaultTilesFromDirectory(
            static_cast<const input::TGameActionLoadDefaultMinimapTilesFromResources &>(*pGameAction)
                .getValue());
        break;
    default:
        break;
    }
}

void TMinimapTileManager::publishRemoveTileFromSpriteCache(const TMinimapTileID &origin)
{
    // Each image of a tile has an identifier of its own, so one tile takes two removals; with only
    // one, the other image would stay outdated in the sprite cache.
    for (const std::int32_t imageKind : { UnexploredMaskImage, ColorImage }) {
        emit publishGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
            std::make_shared<sprites::TMinimapTileSpritesheetIdentifier>(origin, imageKind, TileScale)));
    }
}

} // namespace dravo::minimap
