#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/tiles/TWaypointCostMap.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace dravo::worldmap {
class TWorldMapExtent;
}

namespace dravo::minimap {

class IMinimapWorldMapStorage;

// The minimap the character records as it walks: one colour and one walking
// cost per field seen, in tiles of 256 x 256 fields of one floor, painted as
// the world map reports its fields. Only the tiles around what is looked at
// stay in memory: a tile is read from disk when it is first needed and handed
// on for saving when it is dropped. Changed tiles are announced once per turn
// of the event loop. It also keeps the walking costs and the fields to steer
// around for the path finder.
class TMinimapTileStorage : public QObject {
    Q_OBJECT

public:
    TMinimapTileStorage();
    ~TMinimapTileStorage() override;

    virtual void setWorldMapStorage(std::shared_ptr<IMinimapWorldMapStorage> pWorldMapStorage);
    // Paints every stored field of a floor it did not record before.
    virtual void setCurrentFloor(int floor);
    // Fields of the recorded floor inside the stored volume that the world map
    // does not hold are painted as unseen and not walkable.
    virtual void markVoidFieldsOfStoredVolume();
    virtual int getCurrentFloor() const;
    // Paints the field when it lies on the recorded floor.
    virtual void onWorldMapFieldChanged(const worldmap::TWorldMapCoordinate &coordinate);
    virtual void updateField(const worldmap::TWorldMapCoordinate &coordinate);
    virtual void setMinimapDataOfField(const worldmap::TWorldMapCoordinate &coordinate, const QColor &color,
        std::uint8_t waypointCost, bool blocksPath, bool pathFlag);
    virtual const std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> &
    getTiles() const;
    virtual const std::set<worldmap::TWorldMapCoordinate> &getPathFlaggedFields() const;
    // Forgets the flagged fields the world map no longer holds in its stored
    // volume, so that a walk is not steered around what is no longer seen.
    virtual void prunePathFlaggedFields();
    virtual const TWaypointCostMap &getWaypointCostMirror() const;
    // Drops every tile whose disk load has finished and that lies off the
    // area's floor and the recorded floor, or outside the area's rectangle;
    // each is handed on for saving first.
    virtual void unloadTilesOutsideArea(
        const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent);
    // Keeps the tiles within 128 fields of the area and creates those that
    // cover it. Coordinates are rounded down to their tiles and limited to
    // the map, so a far-off or negative area never creates tiles without end.
    virtual void requestTilesForArea(
        const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent);
    // After the files on disk were replaced: forgets every tile without
    // saving it and reads those that cover the area anew.
    virtual void reloadTilesForArea(
        const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent);
    virtual void requestTileAt(const worldmap::TWorldMapCoordinate &field);
    virtual void requestTile(const TMinimapTileID &origin);
    virtual void removeTilesFromWaypointCostMirror(const std::vector<TMinimapTileID> &origins);
    // Throws std::out_of_range when no tile with that origin is held.
    virtual void copyTileIntoWaypointCostMirror(const TMinimapTileID &origin);
    // Puts a tile in place of the one held at its origin and asks for its
    // files, which are merged in under what the tile already knows.
    virtual void replaceTileAndReadItsFiles(std::shared_ptr<TMinimapTile> pTile);

signals:
    void startLoadingMinimapTileFromDisk(dravo::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);
    void minimapTileChanged(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);
    // Everything shown is to be fetched again, after the files were replaced.
    void reloadVisibleMinimap();

public slots:
    // A result for a tile no longer held is dropped.
    void loadingMinimapTileSucceeded(dravo::minimap::TMinimapTile MinimapTileFromDisk);
    // The tile has no files: what was painted stays and can be saved.
    void loadingMinimapTileFailed(dravo::minimap::TMinimapTileID MinimapTileID);
    // Hands every tile whose disk load has finished on for saving and drops it.
    void saveAllTilesToDisk();
    void onAsyncEmitTileChangedTimerTimeout();

private:
    void createTile(const TMinimapTileID &origin);
    void requestTilesCoveringArea(
        const worldmap::TWorldMapCoordinate &topLeft, const worldmap::TWorldMapExtent &extent);
    void markTileChanged(const TMinimapTileID &origin);
    template<typename TPredicate>
    void saveAndDropTiles(TPredicate isToDrop);

    std::shared_ptr<IMinimapWorldMapStorage> m_pWorldMapStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> m_Tiles;
    std::set<worldmap::TWorldMapCoordinate> m_PathFlaggedFields;
    TWaypointCostMap m_WaypointCostMirror;
    int m_CurrentFloor = 0;
    std::set<TMinimapTileID, TMinimapTileIDLess> m_ChangedTiles;
    QTimer m_AsyncEmitTileChangedTimer;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace dravo::minimap
