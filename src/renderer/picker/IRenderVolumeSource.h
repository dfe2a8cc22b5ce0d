#pragma once

#include <memory>

namespace dravo::worldmap {

class TWorldMapCuboid;
class TWorldMapViewport;

// What input handling needs to know of this frame's drawing: the block of
// fields that is rendered and the viewport it was chosen for.
class IRenderVolumeSource {
public:
    virtual ~IRenderVolumeSource() = default;
    virtual TWorldMapCuboid renderVolume() const = 0;
    virtual std::shared_ptr<TWorldMapViewport> worldMapViewport() const = 0;
};

} // namespace dravo::worldmap
