#pragma once

#include <cstdint>

namespace skillwheel {

// What the server lets the player do with the wheel it sent.
enum ESkillWheelChangeMode : std::int32_t {
    // Nothing may be changed: another character's wheel, or a preview.
    NothingChangeable = 0,
    // Points may be added and removed, and presets managed.
    PointsAddedAndRemoved = 1,
    // Points may only be added.
    PointsAddedOnly = 2,
};

// A character has a wheel from this level on; the notice that it has none
// names it.
constexpr std::uint16_t SkillWheelMinimumLevel = 51;

constexpr bool hasSkillWheelLevel(std::uint32_t level)
{
    return level >= SkillWheelMinimumLevel;
}

} // namespace skillwheel
