#pragma once

#include "shared/experience/IExperiencePerHourProvider.h"

namespace dravo::shared {

// Stands in where no hunting session is tracked: both rates are zero.
class TNullExperiencePerHourProvider : public cyclopedia::IExperiencePerHourProvider {
public:
    double experiencePerHour() const override { return 0.0; }
    double experiencePerMinute() const override { return 0.0; }
};

} // namespace dravo::shared
