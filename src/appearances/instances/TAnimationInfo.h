#pragma once

#include "shared/valuetypes/TimeTypes.h"

namespace dravo::appearances {

// How a new instance starts its animation.
struct TAnimationInfo {
    ::shared::TMilliseconds m_StartTime = 0;
};

} // namespace dravo::appearances
