/*
 * Field data enters through setMinimapDataOfField, which paints the tile and keeps the flagged
 * fields and the cost mirror in step with it. Disk work is only asked for by signals; the answers
 * come back through the two loading slots, and saveAndDropTiles leaves a tile alone until its load
 * is marked finished. Changes gather in m_ChangedTiles until a zero-interval timer announces them.
 * The methods that read the world map do nothing before setWorldMapStorage has been given one.
 */
#include "minimap/tiles/TMinimapTileStorage.h"

#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "minimap/tiles/IMinimapWorldMapStorage.h"
#include "minimap/tiles/TMinimapDataOfOneField.h"

#include <algorithm>
#include <cstdint>

namespace dravo::minimap {

namespace {

// Tiles within this many fields of a requested area stay in memory.
constexpr int KeptMargin = 128;
// Map coordinates are 16 bits wide; no tile starts beyond the last one.
constexpr std::int64_t LastTileStart = 65536 - TMinimapTile::TileSize;

// Both branches round down to a multiple of the tile size before the clamp. 300 gives 256; -1
// gives -256 and is raised to 0; 70000 gives 69888 and is lowered to 65280, the start of the last
// tile.
std::int64_t tileStartWithinMap(std::int64_t coordinate)
{
    const std::int64_t start = coordinate >= 0
        ? coordinate / TMinimapTile::TileSize * TMinimapTile::TileSize
        : -((-coordinate + TMinimapTile::TileSize - 1) / TMinimapTile::TileSize) * TMinimapTile::TileSize;
    return std::clamp<std::int64_t>(start, 0, LastTileStart);
}

} // namespace

TMinimapTileStorage::TMinimapTileStorage()
{
    // Interval 0 lets the timer fire once control is back in the event loop, so painting hundreds
    // of fields in one go costs a single timeout.
    m_AsyncEmitTileChangedTimer.setSingleShot(true);
    m_AsyncEmitTileChangedTimer.setInterval(0);
    m_Connections.add(connect(&m_AsyncEmitTileChangedTimer, &QTimer::timeout, this,
        &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout));
}

TMinimapTileStorage::~TMinimapTileStorage()
{
    // The slot is called by hand below, so the timer must no longer reach it. Receivers still get
    // these last signals, because QObject cuts their connections only in its own destructor, which
    // runs later. Nothing is saved here: saveAllTilesToDisk has to be called beforehand.
    m_Connections.disconnectAll();
    // Changes painted in the last turn are still announced.
    m_AsyncEmitTileChangedTimer.stop();
    onAsyncEmitTileChangedTimerTimeout();
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<IMinimapWorldMapStorage> pWorldMapStorage)
{
    m_pWorldMapStorage = std::move(pWorldMapStorage);
}

void TMinimapTileStorage::setCurrentFloor(int floor)
{
    // The floor is remembered even without a world map, since onWorldMapFieldChanged filters by
    // it.
    const bool changed = floor != m_CurrentFloor;
    m_CurrentFloor = floor;
    if (!changed || !m_pWorldMapStorage)
        return;
    for (const auto &[coordinate, data] : m_pWorldMapStorage->minimapDataOfFloor(floor))
        setMinimapDataOfField(coordinate, data.color, data.waypointCost, data.blocksPath, data.pathFlag);
}

void TMinimapTileStorage::markVoidFieldsOfStoredVolume()
{
    if (!m_pWorldMapStorage)
        return;
    const worldmap::TWorldMapCuboid volume = m_pWorldMapStorage->storedVolume();
    const worldmap::TWorldMapCoordinate &origin = volume.origin();
    // The end is exclusive: floors from origin.z to end().z - 1 belong to the volume.
    if (m_CurrentFloor < origin.z || m_CurrentFloor >= volume.end().z)
        return;
    // The volume is given for its top floor; deeper floors lie shifted.
    const int shift = origin.z - m_CurrentFloor;
    // With an origin at x 100 on floor 5 and the recorded floor 7, the shift is -2 and the columns
    // start at 98. The width stays that of the extent.
    for (int x = origin.x + shift; x < origin.x + shift + volume.extent().x; ++x) {
        for (int y = origin.y + shift; y < origin.y + shift + volume.extent().y; ++y) {
            const worldmap::TWorldMapCoordinate coordinate(x, y, m_CurrentFloor);
            if (!m_pWorldMapStorage->hasField(coordinate))
                setMinimapDataOfField(coordinate, TMinimapTile::colorOfIndex(TMinimapTile::UnseenColorIndex),
                    TMinimapTile::BlockedCost, true, false);
        }
    }
}

int TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const worldmap::TWorldMapCoordinate &coordinate)
{
    // Changes on other floors can be ignored, as setCurrentFloor paints a floor's stored fields
    // when it becomes the recorded one.
    if (coordinate.z == m_CurrentFloor)
        updateField(coordinate);
}

void TMinimapTileStorage::updateField(const worldmap::TWorldMapCoordinate &coordinate)
{
    if (!m_pWorldMapStorage)
        return;
    const std::shared_ptr<TMinimapDataOfOneField> pData = m_pWorldMapStorage->minimapDataAt(coordinate);
    setMinimapDataOfField(coordinate, pData->color, pData->waypointCost, pData->blocksPath, pData->pathFlag);
}

void TMinimapTileStorage::setMinimapDataOfField(const worldmap::TWorldMapCoordinate &coordinate,
    const QColor &color, std::uint8_t waypointCost, bool blocksPath, bool pathFlag)
{
    const TMinimapTileID origin = TMinimapTile::tileOriginOf(coordinate);
    // Has to come before at(), which throws for a missing tile. A new tile is painted while still
    // empty, without waiting for its files; what they hold is merged in later.
    requestTile(origin);
    m_Tiles.at(origin)->setColorAndWaypointCost(coordinate, color, waypointCost, blocksPath);
    // The erase matters as much as the insert: a field that was flagged once and is now reported
    // without the flag must leave the set.
    if (pathFlag)
        m_PathFlaggedFields.insert(coordinate);
    else
        m_PathFlaggedFields.erase(coordinate);
    // Blocking wins over the cost: a field with cost 100 that blocks the path is mirrored as
    // BlockedCost.
    m_WaypointCostMirror.setCost(coordinate, blocksPath ? TMinimapTile::BlockedCost : waypointCost);
    markTileChanged(origin);
}

const std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> &
TMinimapTileStorage::getTiles() const
{
    // This is the live map, not a copy. Iterators into it become invalid when their tile is
    // dropped, so don't keep them across calls that unload or reload.
    return m_Tiles;
}

const std::set<worldmap::TWorldMapCoordinate> &TMinimapTileStorage::getPathFlaggedFields() const
{
    return m_PathFlaggedFields;
}

void TMinimapTileStorage::prunePathFlaggedFields()
{
    if (!m_pWorldMapStorage)
        return;
    // erase returns the following element, so the iterator is advanced by hand only when the field
    // is kept.
    for (auto it = m_PathFlaggedFields.begin(); it != m_PathFlaggedFields.end();) {
        if (m_pWorldMapStorage->isInStoredVolume(*it))
            ++it;
        else
            it = m_PathFlaggedFields.erase(it);
    }
}

const TWaypointCostMap &TMinimapTileStorage::getWaypointCostMirror() const
{
    return m_WaypointCostMirror;
}

void TMinimapTileStorage::unloadTilesOutsideArea(
    const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent)
{
    // Summed in 64 bits, because requestTilesForArea may pass values at the limits of 32 bits.
    const std::int64_t left = topLeft.x;
    const std::int64_t top = topLeft.y;
    const std::int64_t right = left + extent.width();
    const std::int64_t bottom = top + extent.height();
    saveAndDropTiles([&](const TMinimapTileID &origin) {
        // The recorded floor is spared along with the viewed one, so looking at another floor does
        // not unload the tiles being painted around the player.
        if (origin.z != topLeft.z && origin.z != m_CurrentFloor)
            return true;
        const std::int64_t tileRight = static_cast<std::int64_t>(origin.x) + TMinimapTile::TileSize;
        const std::int64_t tileBottom = static_cast<std::int64_t>(origin.y) + TMinimapTile::TileSize;
        // Edges are half open. For an area starting at x 300 the tile at 0 ends at 256 and goes,
        // while the tile at 256 stays; a tile that starts exactly at the right edge goes too.
        return tileRight <= left || origin.x >= right || tileBottom <= top || origin.y >= bottom;
    });
}

void TMinimapTileStorage::requestTilesForArea(
    const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent)
{
    const auto grown = [](std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    };
    // An area at x 1000 and 200 wide keeps what touches 872 up to 1328. The margin stops small
    // moves back and forth across a tile border from saving and reading the same tile again and
    // again.
    unloadTilesOutsideArea(worldmap::TWorldMapCoordinate(grown(std::int64_t { topLeft.x } - KeptMargin),
                               grown(std::int64_t { topLeft.y } - KeptMargin), topLeft.z),
        worldmap::TWorldMapExtent(grown(std::int64_t { extent.width() } + 2 * KeptMargin),
            grown(std::int64_t { extent.height() } + 2 * KeptMargin), extent.floorCount()));
    requestTilesCoveringArea(topLeft, extent);
}

void TMinimapTileStorage::reloadTilesForArea(
    const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent)
{
    // Unlike saveAndDropTiles this also forgets tiles still waiting for their files. The cost
    // mirror keeps its old costs until the new files arrive and overwrite them.
    m_Tiles.clear();
    m_ChangedTiles.clear();
    requestTilesCoveringArea(topLeft, extent);
}

void TMinimapTileStorage::requestTilesCoveringArea(
    const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent)
{
    if (extent.width() <= 0 || extent.height() <= 0)
        return;
    const std::int64_t firstX = tileStartWithinMap(topLeft.x);
    // The last field is inclusive, hence the -1: from x 200, a width of 56 ends at 255 and needs
    // only the tile at 0, a width of 57 also needs the one at 256.
    const std::int64_t lastX = tileStartWithinMap(static_cast<std::int64_t>(topLeft.x) + extent.width() - 1);
    const std::int64_t firstY = tileStartWithinMap(topLeft.y);
    const std::int64_t lastY = tileStartWithinMap(static_cast<std::int64_t>(topLeft.y) + extent.height() - 1);
    for (std::int64_t y = firstY; y <= lastY; y += TMinimapTile::TileSize) {
        for (std::int64_t x = firstX; x <= lastX; x += TMinimapTile::TileSize)
            requestTile(TMinimapTileID(static_cast<int>(x), static_cast<int>(y), topLeft.z));
    }
}

void TMinimapTileStorage::requestTileAt(const worldmap::TWorldMapCoordinate &field)
{
    requestTile(TMinimapTile::tileOriginOf(field));
}

void TMinimapTileStorage::requestTile(const TMinimapTileID &origin)
{
    if (m_Tiles.count(origin) == 0)
        createTile(origin);
}

void TMinimapTileStorage::removeTilesFromWaypointCostMirror(const std::vector<TMinimapTileID> &origins)
{
    m_WaypointCostMirror.removeTiles(origins);
}

void TMinimapTileStorage::copyTileIntoWaypointCostMirror(const TMinimapTileID &origin)
{
    m_WaypointCostMirror.setTile(origin, m_Tiles.at(origin)->getWaypointCostImage());
}

void TMinimapTileStorage::replaceTileAndReadItsFiles(std::shared_ptr<TMinimapTile> pTile)
{
    // Read before the move, which leaves pTile empty.
    const TMinimapTileID origin = pTile->getCoordinate();
    m_Tiles[origin] = std::move(pTile);
    emit startLoadingMinimapTileFromDisk(origin);
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk)
{
    const TMinimapTileID origin = MinimapTileFromDisk.getCoordinate();
    const auto held = m_Tiles.find(origin);
    if (held == m_Tiles.end())
        return;
    // Merge first, then copy: the mirror must receive the combined tile, not just what was painted
    // or just what was on disk.
    held->second->mergeFrom(MinimapTileFromDisk);
    copyTileIntoWaypointCostMirror(origin);
    markTileChanged(origin);
}

void TMinimapTileStorage::loadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    const auto held = m_Tiles.find(MinimapTileID);
    // Without this mark a tile that has no files could never be saved or dropped. Its picture is
    // unchanged, so nothing is announced.
    if (held != m_Tiles.end())
        held->second->setDiskLoadFinished(true);
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    saveAndDropTiles([](const TMinimapTileID &) { return true; });
}

void TMinimapTileStorage::createTile(const TMinimapTileID &origin)
{
    // The tile is stored before the signal goes out, because a receiver that answers at once is
    // ignored if the tile is not yet held.
    m_Tiles.emplace(origin, TMinimapTile::createEmpty(origin));
    emit startLoadingMinimapTileFromDisk(origin);
}

void TMinimapTileStorage::markTileChanged(const TMinimapTileID &origin)
{
    m_ChangedTiles.insert(origin);
    // A running timer is left alone, so steady painting cannot keep pushing the announcement back.
    if (!m_AsyncEmitTileChangedTimer.isActive())
        m_AsyncEmitTileChangedTimer.start();
}

template<typename TPredicate>
void TMinimapTileStorage::saveAndDropTiles(TPredicate isToDrop)
{
    // A tile still waiting for its files stays: saving it now would write
    // over what is on disk with the little painted so far.
    std::vector<TMinimapTileID> dropped;
    for (const auto &[origin, pTile] : m_Tiles) {
        if (pTile->isDiskLoadFinished() && isToDrop(origin))
            dropped.push_back(origin);
    }
    // Collected first: a receiver of the save may ask for tiles.
    for (const TMinimapTileID &origin : dropped) {
        // Looked up anew for each origin, since a receiver of an earlier save may have removed the
        // tile.
        const auto held = m_Tiles.find(origin);
        if (held == m_Tiles.end())
            continue;
        const std::shared_ptr<TMinimapTile> pTile = held->second;
        emit startSavingMinimapTileToDisk(pTile);
        // The receiver may have put another tile at this origin meanwhile; comparing pointers
        // keeps that one from being erased unsaved.
        const auto still = m_Tiles.find(origin);
        if (still != m_Tiles.end() && still->second == pTile)
            m_Tiles.erase(still);
    }
    removeTilesFromWaypointCostMirror(dropped);
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    // Tiles are collected and the set is emptied before the first signal. A receiver that paints
    // therefore fills a fresh set for the next turn instead of changing the one being walked.
    // Tiles dropped since their change are skipped.
    std::vector<std::shared_ptr<TMinimapTile>> changed;
    for (const TMinimapTileID &origin : m_ChangedTiles) {
        const auto found = m_Tiles.find(origin);
        if (found != m_Tiles.end())
            changed.push_back(found->second);
    }
    m_ChangedTiles.clear();
    for (const std::shared_ptr<TMinimapTile> &pTile : changed)
        emit minimapTileChanged(pTile);
}

} // namespace dravo::minimap
