/*
 * Passes its visible area to the marker storage, which does the filtering; nothing is cached, so
 * each call asks anew.
 */
#include "minimap/providers/TMinimapMarkerRenderProvider.h"

#include "minimap/markers/TMinimapMarkerStorage.h"

namespace dravo::minimap {

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getVisibleMinimapMarkers() const
{
    // Either pointer may be null; the result is then an empty list.
    if (!m_pVisibleArea || !m_pMarkerStorage)
        return {};
    return m_pMarkerStorage->getMarkersInVisibleArea(*m_pVisibleArea);
}

} // namespace dravo::minimap
