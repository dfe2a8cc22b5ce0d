#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/consumers/IMapDataConsumer.h"
#include "cyclopedia/map/TStaticMapAreaRecord.h"
#include "cyclopedia/map/TStaticMapSubAreaRecord.h"
#include "cyclopedia/map/WorldMapAreaData.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::minimap {
class TMinimapMarkerStorage;
}

namespace dravo::cyclopedia {

// What the client knows about the world map without asking the server: the
// areas, sub-areas and NPCs of the map asset and the bounds of the map, and
// the player's minimap markers. Loaded once from the "map" asset; the image
// files the map names are asked for as further assets. The places are kept in
// spatial indexes for the maps that draw and hit-test them.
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

    // Throws std::runtime_error when the bytes are no map; nothing is kept then.
    void loadStaticMapData(const QByteArray &fileContents) override;

    // Empty for an unknown id.
    QString getAreaName(std::uint16_t areaId) const;
    QString getSubareaName(std::uint16_t subAreaId) const;

    const std::map<std::uint16_t, TStaticMapAreaRecord> &getAreas() const { return m_Areas; }
    const std::map<std::uint16_t, TStaticMapSubAreaRecord> &getSubAreas() const { return m_SubAreas; }
    const worldmap::TWorldMapCuboid &getMapBounds() const { return m_MapBounds; }

    // The sub-areas whose volume touches the one-floor volume, on its floor.
    std::vector<worldmap::TWorldMapAreaEntry> getAreasInRect(const worldmap::TWorldMapCuboid &volume) const;
    // The scales at which pictures of the kind exist, smallest first.
    std::vector<float> getMapPictureScales(EMapPictureType type) const;
    // The pictures of the kind whose fields touch the volume, on its floorCount
    // floors from its top floor, in no meaningful order.
    std::vector<worldmap::TWorldMapAreaEntry> getMapPicturesInVolume(
        EMapPictureType type, const worldmap::TWorldMapCuboid &volume, int floorCount) const;
    // The NPCs, then the minimap markers, that lie in the one-floor volume.
    std::vector<worldmap::TWorldMapAreaEntry> getMarkerAreasInRect(
        const worldmap::TWorldMapCuboid &volume) const;

signals:
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

public slots:
    // Indexes the marker storage's markers anew.
    void updateMinimapMarkerAreas();

private:
    struct TAreaIndexes;

    void placeAreasAndLabels();
    void indexSubAreasAndNPCs();

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::unique_ptr<TAreaIndexes> m_pIndexes;
    std::map<std::uint16_t, TStaticMapAreaRecord> m_Areas;
    std::map<std::uint16_t, TStaticMapSubAreaRecord> m_SubAreas;
    worldmap::TWorldMapCuboid m_MapBounds;
};

} // namespace dravo::cyclopedia
