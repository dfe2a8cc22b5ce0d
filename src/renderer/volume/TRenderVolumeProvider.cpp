/*
 * Works out which block of map fields is to be drawn, from the viewport's volume and the topmost
 * floor to show. The result is stored, so after the viewport or the map changes it stays as it was
 * until updateRenderVolume runs again, while floor and visibleFloorCuboid ask the viewport each
 * time.
 */
#include "renderer/volume/TRenderVolumeProvider.h"

#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <algorithm>
#include <limits>

namespace dravo::renderer {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
    std::shared_ptr<worldmap::TWorldMapStorage> pStorage)
    : m_pViewport(std::move(pViewport))
    , m_pStorage(std::move(pStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::updateRenderVolume()
{
    const int centreFloor = m_pViewport->floor();
    // Without the limit, a centre at GroundFloor or a smaller number shows everything from floor
    // 0; a larger number shows at most UndergroundRange floors above the centre and none up to
    // GroundFloor.
    int topFloor = 0;
    if (m_LimitToVisibleFloors)
        topFloor = firstVisibleFloor(m_pStorage, m_pViewport->centerField());
    else if (centreFloor > worldmap::GroundFloor)
        topFloor = std::clamp(
            centreFloor - worldmap::UndergroundRange, worldmap::GroundFloor + 1, worldmap::HighestFloor);

    // The width and height are meant not to cut anything. Starting at 0 keeps origin plus extent
    // within an int.
    constexpr int Unbounded = std::numeric_limits<int>::max();
    const TWorldMapCuboid floorsFromTop(TWorldMapCoordinate(0, 0, topFloor),
        TWorldMapExtent(Unbounded, Unbounded, worldmap::HighestFloor + 1 - topFloor));
    const TWorldMapCuboid visible =
        worldmap::intersectWorldMapCuboids(m_pViewport->worldMapVolume(), floorsFromTop);
    // The top floor's part that covers the viewport's screen area lies one
    // field right and down for every floor it is above the centre.
    const int shift = centreFloor - visible.origin().z;
    m_RenderVolume = TWorldMapCuboid(
        TWorldMapCoordinate(visible.origin().x + shift, visible.origin().y + shift, visible.origin().z),
        visible.extent());
}

TWorldMapCuboid TRenderVolumeProvider::renderVolume() const
{
    return m_RenderVolume;
}

// Replaces the computed volume only until the next updateRenderVolume.
void TRenderVolumeProvider::setRenderVolume(const TWorldMapCuboid &volume)
{
    m_RenderVolume = volume;
}

TWorldMapCuboid TRenderVolumeProvider::visibleFloorCuboid() const
{
    return m_pViewport->visibleFloorCuboid();
}

int TRenderVolumeProvider::floor() const
{
    return m_pViewport->floor();
}

std::shared_ptr<worldmap::TWorldMapViewport> TRenderVolumeProvider::worldMapViewport() const
{
    return m_pViewport;
}

void TRenderVolumeProvider::setLimitToVisibleFloors(bool on)
{
    // An unchanged setting returns early and so keeps a volume given through setRenderVolume.
    if (on == m_LimitToVisibleFloors)
        return;
    m_LimitToVisibleFloors = on;
    updateRenderVolume();
}

bool TRenderVolumeProvider::limitToVisibleFloors() const
{
    return m_LimitToVisibleFloors;
}

// Dereferences the storage, so it must not be null once the limit is on.
int TRenderVolumeProvider::firstVisibleFloor(const std::shared_ptr<worldmap::TWorldMapStorage> &pStorage,
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    return worldmap::firstVisibleFloor(*pStorage, coordinate);
}

} // namespace dravo::renderer
