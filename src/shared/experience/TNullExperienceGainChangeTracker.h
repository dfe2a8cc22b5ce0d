#pragma once

#include "shared/experience/IExperienceGainChangeTracker.h"

namespace dravo::shared {

// Used where no experience gain is tracked: never reports a change.
class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker {
public:
    bool update(double) override { return false; }
};

} // namespace dravo::shared
