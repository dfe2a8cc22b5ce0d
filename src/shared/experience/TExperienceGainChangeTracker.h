#pragma once

#include "shared/experience/IExperienceGainChangeTracker.h"

namespace dravo::shared {

class TExperienceGainChangeTracker : public IExperienceGainChangeTracker {
public:
    // Stores the value and answers true when it differs from the last one; NaN
    // never compares equal and so always counts as a change.
    bool update(double value) override;

private:
    double m_lastValue = 0.0;
};

} // namespace dravo::shared
