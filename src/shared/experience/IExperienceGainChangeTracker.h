#pragma once

namespace dravo::shared {

// Tells whether an experience-gain value differs from the one seen last.
class IExperienceGainChangeTracker {
public:
    virtual ~IExperienceGainChangeTracker() = default;
    virtual bool update(double value) = 0;
};

} // namespace dravo::shared
