#include "minimap/tiles/TMinimapTileStorage.h"

#include "mapcoordinates/TWorldMapCuboid.h"
#include "minimap/tiles/IMinimapWorldMapStorage.h"
#include "minimap/tiles/TMinimapDataOfOneField.h"
#include "shared/valuetypes/ProtocolValues.h"

namespace dravo::minimap {

namespace {

constexpr std::uint8_t UnseenColorIndex = 0;

} // namespace

TMinimapTileStorage::TMinimapTileStorage()
{
    m_AsyncEmitTileChangedTimer.setSingleShot(true);
    m_AsyncEmitTileChangedTimer.setInterval(0);
    connect(&m_AsyncEmitTileChangedTimer, &QTimer::timeout, this,
        &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout);
}

TMinimapTileStorage::~TMinimapTileStorage()
{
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
    if (m_CurrentFloor < origin.z || m_CurrentFloor >= volume.end().z)
        return;
    // The volume is given for its top floor; deeper floors lie shifted.
    const int shift = origin.z - m_CurrentFloor;
    for (int x = origin.x + shift; x < origin.x + shift + volume.extent().x; ++x) {
        for (int y = origin.y + shift; y < origin.y + shift + volume.extent().y; ++y) {
            const worldmap::TWorldMapCoordinate coordinate(x, y, m_CurrentFloor);
            if (!m_pWorldMapStorage->hasField(coordinate))
                setMinimapDataOfField(coordinate, dravo::shared::colorFromEightBitIndex(UnseenColorIndex),
                    TWaypointCostMap::BlockedCost, true, false);
        }
    }
}

int TMinimapTileStorage::getCurrentFloor() const
{
    return m_CurrentFloor;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const worldmap::TWorldMapCoordinate &coordinate)
{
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
    const TMinimapTileID origin = TWaypointCostMap::tileOriginOf(coordinate);
    requestTile(origin);
    m_Tiles.at(origin)->setColorAndWaypointCost(coordinate, color, waypointCost, blocksPath);
    if (pathFlag)
        m_PathFlaggedFields.insert(coordinate);
    else
        m_PathFlaggedFields.erase(coordinate);
    m_WaypointCostMirror.setCost(coordinate, blocksPath ? TWaypointCostMap::BlockedCost : waypointCost);
    m_ChangedTiles.insert(origin);
    if (!m_AsyncEmitTileChangedTimer.isActive())
        m_AsyncEmitTileChangedTimer.start();
}

const std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> &
TMinimapTileStorage::getTiles() const
{
    return m_Tiles;
}

const std::set<worldmap::TWorldMapCoordinate> &TMinimapTileStorage::getPathFlaggedFields() const
{
    return m_PathFlaggedFields;
}

const TWaypointCostMap &TMinimapTileStorage::getWaypointCostMirror() const
{
    return m_WaypointCostMirror;
}

void TMinimapTileStorage::requestTile(const TMinimapTileID &origin)
{
    if (m_Tiles.count(origin) != 0)
        return;
    m_Tiles.emplace(origin, TMinimapTile::createEmpty(origin));
    emit startLoadingMinimapTileFromDisk(origin);
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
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
