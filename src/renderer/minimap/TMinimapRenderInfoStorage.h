#pragma once

#include "cyclopedia/map/WorldMapAreaData.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace dravo::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::sprites {
class TResourceSpritesManager;
}

namespace dravo::minimap {

// What the maps are asked to draw besides the areas, as their items set it.
struct TMinimapRenderInfoOptions {
    bool showPassages = false;
    bool showHouses = false;
    bool showPointsOfInterest = true;
    std::set<std::uint8_t> shownMarkerSymbols;
};

// The places that the cyclopedia map and the larger map views draw as icons
// over the part of the world their camera shows, and the places under a
// field for hovering and clicking. Both lists are caches, rebuilt on the next
// call after anything they depend on has changed.
class TMinimapRenderInfoStorage : public QObject {
    Q_OBJECT

public:
    // Throws std::invalid_argument without a camera.
    explicit TMinimapRenderInfoStorage(std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    ~TMinimapRenderInfoStorage() override;

    virtual void setStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    virtual void setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager);

    virtual void setShowPassages(bool show);
    virtual void setShowHouses(bool show);
    virtual void setShowPointsOfInterest(bool show);
    // Symbol i is shown when entry i is true.
    virtual void setMinimapMarkersFilter(const QList<bool> &filter);

    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    // The sub-areas whose zones pulse over the map.
    virtual void setHighlightedSubAreas(std::set<std::uint16_t> subAreaIds);
    const std::set<std::uint16_t> &getHighlightedSubAreas() const { return m_HighlightedSubAreas; }
    // The highlighted sub-areas in view, kept between builds of the map;
    // marked for rebuilding when the camera moves or the highlights change.
    bool areZonesDirty() const { return m_ZonesDirty; }
    void setZonesDirty(bool dirty) { m_ZonesDirty = dirty; }
    std::vector<worldmap::TWorldMapAreaEntry> &zones() { return m_Zones; }

    // The places drawn as icons in the camera's view, filtered by the options.
    virtual std::vector<worldmap::TWorldMapAreaEntry> updateRenderInfos();
    // The places whose drawn rectangle covers the field, the topmost first.
    virtual std::vector<worldmap::TWorldMapAreaEntry> getAreasAtCoordinate(
        const worldmap::TWorldMapCoordinate &coordinate);

signals:
    void renderInfosChanged();

public slots:
    void onCameraViewportChanged();
    void onMinimapMarkersChanged();

private:
    struct THitIndex;

    void markStale();
    void rebuildHitIndex();

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::vector<worldmap::TWorldMapAreaEntry> m_RenderInfos;
    bool m_RenderInfosStale = true;
    std::unique_ptr<THitIndex> m_pHitIndex;
    bool m_HitIndexStale = true;
    TMinimapRenderInfoOptions m_Options;
    std::set<std::uint16_t> m_HighlightedSubAreas;
    std::vector<worldmap::TWorldMapAreaEntry> m_Zones;
    bool m_ZonesDirty = true;
};

} // namespace dravo::minimap
