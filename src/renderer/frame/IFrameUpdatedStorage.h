#pragma once

#include "shared/valuetypes/TimeTypes.h"

namespace dravo::renderer {

// A storage of a feature above the renderer whose contents run out with time;
// the next-frame updater advances it with the frame's timestamp.
class IFrameUpdatedStorage {
public:
    virtual ~IFrameUpdatedStorage() = default;

    virtual void update(::shared::TMilliseconds now) = 0;
};

} // namespace dravo::renderer
