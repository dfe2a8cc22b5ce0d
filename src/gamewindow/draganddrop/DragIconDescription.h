#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::input {
class IGameActionContext;
}

namespace dravo::gamewindow {

// How the drag icon shows the dragged object: its liquid, its upgrade tier, a
// pile as one piece, or a decoration kit as the object it unpacks into.
appearances::TObjectAppearanceInstanceTypeID describeDragIcon(
    const input::IGameActionContext &objectContext, const appearances::TAppearanceType &objectType);

} // namespace dravo::gamewindow
