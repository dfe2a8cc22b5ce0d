#pragma once

#include "assets/catalog/TAsset.h"
#include "cyclopedia/map/TStaticMapAreaRecord.h"
#include "cyclopedia/map/TStaticMapSubAreaRecord.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <map>

namespace dravo::cyclopedia {

// What the client knows about the world map without asking the server: the
// areas and sub-areas of the map asset and the bounds of the map. Loaded once
// from the "map" asset; the image files the map names are asked for as further
// assets.
class TCyclopediaMapStaticDataStorage : public QObject {
    Q_OBJECT

public:
    TCyclopediaMapStaticDataStorage();
    ~TCyclopediaMapStaticDataStorage() override;

    // Throws std::runtime_error when the bytes are no map; nothing is kept then.
    virtual void loadStaticMapData(const QByteArray &fileContents);

    // Empty for an unknown id.
    QString getAreaName(std::uint16_t areaId) const;
    QString getSubareaName(std::uint16_t subAreaId) const;

    const std::map<std::uint16_t, TStaticMapAreaRecord> &getAreas() const { return m_Areas; }
    const std::map<std::uint16_t, TStaticMapSubAreaRecord> &getSubAreas() const { return m_SubAreas; }
    const worldmap::TWorldMapCuboid &getMapBounds() const { return m_MapBounds; }

signals:
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);

private:
    void placeAreasAndLabels();

    std::map<std::uint16_t, TStaticMapAreaRecord> m_Areas;
    std::map<std::uint16_t, TStaticMapSubAreaRecord> m_SubAreas;
    worldmap::TWorldMapCuboid m_MapBounds;
};

} // namespace dravo::cyclopedia
