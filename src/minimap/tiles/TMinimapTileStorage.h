#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/tiles/TWaypointCostMap.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace dravo::minimap {

class IMinimapWorldMapStorage;

// The minimap the character records as it walks: one colour and one walking
// cost per field seen, in tiles of 256 x 256 fields of one floor, painted as
// the world map reports its fields. Changed tiles are announced once per turn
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
    virtual const TWaypointCostMap &getWaypointCostMirror() const;
    virtual void requestTile(const TMinimapTileID &origin);

signals:
    void startLoadingMinimapTileFromDisk(dravo::minimap::TMinimapTileID MinimapTileID);
    void minimapTileChanged(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);

public slots:
    void onAsyncEmitTileChangedTimerTimeout();

private:
    std::shared_ptr<IMinimapWorldMapStorage> m_pWorldMapStorage;
    std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>, TMinimapTileIDLess> m_Tiles;
    std::set<worldmap::TWorldMapCoordinate> m_PathFlaggedFields;
    TWaypointCostMap m_WaypointCostMirror;
    int m_CurrentFloor = 0;
    std::set<TMinimapTileID, TMinimapTileIDLess> m_ChangedTiles;
    QTimer m_AsyncEmitTileChangedTimer;
};

} // namespace dravo::minimap
