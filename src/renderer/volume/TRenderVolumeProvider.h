#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <memory>

namespace dravo::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace dravo::worldmap

namespace dravo::renderer {

// Which fields are drawn this frame: the viewport's block without the floors
// above the first floor the player can see. Recomputed once per frame and
// read by everything that draws or picks on the map.
class TRenderVolumeProvider {
public:
    TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
        std::shared_ptr<worldmap::TWorldMapStorage> pStorage);
    virtual ~TRenderVolumeProvider();

    virtual void updateRenderVolume();
    virtual worldmap::TWorldMapCuboid renderVolume() const;
    virtual void setRenderVolume(const worldmap::TWorldMapCuboid &volume);
    virtual worldmap::TWorldMapCuboid visibleFloorCuboid() const;
    virtual int floor() const;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> worldMapViewport() const;
    virtual void setLimitToVisibleFloors(bool on);
    virtual bool limitToVisibleFloors() const;
    virtual int firstVisibleFloor(const std::shared_ptr<worldmap::TWorldMapStorage> &pStorage,
        const worldmap::TWorldMapCoordinate &coordinate) const;

private:
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    worldmap::TWorldMapCuboid m_RenderVolume { worldmap::TWorldMapCoordinate(0, 0, 0),
        worldmap::TWorldMapExtent(1, 1, 1) };
    bool m_LimitToVisibleFloors = true;
};

} // namespace dravo::renderer
