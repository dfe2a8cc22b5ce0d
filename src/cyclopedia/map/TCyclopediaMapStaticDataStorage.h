#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/consumers/IMapDataConsumer.h"
#include "cyclopedia/map/TStaticMapAreaRecord.h"
#include "cyclopedia/map/TStaticMapSubAreaRecord.h"
#include "cyclopedia/map/WorldMapAreaData.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dravo::minimap {
class TMinimapMarkerStorage;
}

namespace dravo::protobuf::map {
class Map;
}

namespace dravo::cyclopedia {

class THousesStorage;
struct TStaticMapIndexes;

// The image layers of the map: the satellite and minimap images of the map
// asset, and the grid of the client's own minimap tiles.
enum EMapTileLayer : std::int32_t { SatelliteTileLayer = 0, MinimapImageTileLayer = 1, MinimapTileLayer = 2 };

// What the client knows about the world map without asking the server: the
// areas, sub-areas and NPCs of the map asset and the bounds of the map, and
// the player's minimap markers. Loaded once from the "map" asset; the image
// files the map names are asked for as further assets. The places are kept in
// spatial indexes for the maps that draw and hit-test them. Sub-area masks
// arrive one by one as resolved images; house markers follow the houses
// storage.
class TCyclopediaMapStaticDataStorage : public QObject, public assets::IMapDataConsumer {
    Q_OBJECT

public:
    // The kinds of picture the map asset has of the world, each at some scales.
    enum class EMapPictureType {
        Satellite,
        Minimap,
    };

    // Without a marker storage there are no minimap markers to find.
    explicit TCyclopediaMapStaticDataStorage(
        std::shared_ptr<minimap::TMinimapMarkerStorage> pMinimapMarkerStorage = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // Throws std::runtime_error when the bytes are no map or bound a map
    // wider or higher than any world; nothing is kept then. A new map
    // replaces the one loaded before.
    void loadStaticMapData(const QByteArray &fileContents) override;
    // One marker per house and floor of the house's map area, all at the
    // same place of the sheared plane.
    virtual void updateHouseMarkerAreas(const std::shared_ptr<THousesStorage> &pHousesStorage);

    // Empty for an unknown id.
    QString getAreaName(std::uint16_t areaId) const;
    QString getSubareaName(std::uint16_t subAreaId) const;
    // Whether the field is on the sub-area's floor and its mask marks it.
    bool isCoordinateInSubarea(
        std::uint16_t subAreaId, const worldmap::TWorldMapCoordinate &coordinate) const;

    const std::map<std::uint16_t, TStaticMapAreaRecord> &getAreas() const { return m_Areas; }
    const std::map<std::uint16_t, TStaticMapSubAreaRecord> &getSubAreas() const { return m_SubAreas; }
    const worldmap::TWorldMapCuboid &getMapBounds() const { return m_MapBounds; }

    // The sub-areas whose volume touches the one-floor volume, on its floor.
    std::vector<worldmap::TWorldMapAreaEntry> getAreasInRect(const worldmap::TWorldMapCuboid &volume) const;
    // The same sub-areas, each handed to the visitor without a copy.
    void visitAreasInRect(const worldmap::TWorldMapCuboid &volume,
        const std::function<void(const worldmap::TWorldMapAreaEntry &)> &visit) const;
    // The scales at which pictures of the kind exist, smallest first.
    std::vector<float> getMapPictureScales(EMapPictureType type) const;
    // The pictures of the kind whose fields touch the volume, on its floorCount
    // floors from its top floor, in no meaningful order.
    std::vector<worldmap::TWorldMapAreaEntry> getMapPicturesInVolume(
        EMapPictureType type, const worldmap::TWorldMapCuboid &volume, int floorCount) const;
    // The NPCs, the minimap markers, then the house markers that lie in the
    // one-floor volume.
    std::vector<worldmap::TWorldMapAreaEntry> getMarkerAreasInRect(
        const worldmap::TWorldMapCuboid &volume) const;

    // The spatial indexes, declared in TStaticMapIndexes.h.
    const TStaticMapIndexes &getIndexes() const { return *m_pIndexes; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

public slots:
    // Takes the mask images that the sprite resolver answers with.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // From now on the sub-area masks can be resolved: they are asked for now,
    // or as soon as a map arrives.
    void onGameClientMainWindowInitialized();
    // Indexes the marker storage's markers anew.
    void updateMinimapMarkerAreas();

private:
    void readResourceFiles(const protobuf::map::Map &map);
    void placeAreasAndLabels();
    void indexSubAreasAndNPCs();
    void indexMinimapTiles();
    void requestSubAreaMasks();

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::unique_ptr<TStaticMapIndexes> m_pIndexes;
    std::map<std::uint16_t, TStaticMapAreaRecord> m_Areas;
    std::map<std::uint16_t, TStaticMapSubAreaRecord> m_SubAreas;
    worldmap::TWorldMapCuboid m_MapBounds;
    bool m_MainWindowInitialized = false;
};

} // namespace dravo::cyclopedia
