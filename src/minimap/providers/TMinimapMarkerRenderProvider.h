#pragma once

#include "minimap/markers/TMinimapMarker.h"

#include <memory>
#include <vector>

namespace dravo::minimap {

class TMinimapMarkerStorage;
class TMinimapVisibleArea;

// The markers the marker overlay draws: those the visible area shows, with
// its margin, so that icons reaching over the edge are drawn too.
class TMinimapMarkerRenderProvider {
public:
    TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
        std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider();

    virtual std::vector<std::shared_ptr<TMinimapMarker>> getVisibleMinimapMarkers() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace dravo::minimap
