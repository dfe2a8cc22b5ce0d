#pragma once

namespace dravo::cyclopedia {

// The experience rates of the running hunting session. The cyclopedia's
// analytics provide them; the interface stands this low so that shared code
// can stand in for them where no session is tracked.
class IExperiencePerHourProvider {
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double experiencePerHour() const = 0;
    virtual double experiencePerMinute() const = 0;
};

} // namespace dravo::cyclopedia
