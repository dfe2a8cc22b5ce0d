#pragma once

namespace dravo::cyclopedia {

// The experience rates of the running hunting session.
class IExperiencePerHourProvider {
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double experiencePerHour() const = 0;
    virtual double experiencePerMinute() const = 0;
};

} // namespace dravo::cyclopedia
