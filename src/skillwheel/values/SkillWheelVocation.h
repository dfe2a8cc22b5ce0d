#pragma once

#include "shared/valuetypes/EVocation.h"

#include <cstdint>

namespace skillwheel {

// The wheel's own numbering of the four vocations that have a wheel: a wheel
// record's and an export code's vocation, and the index of every table that
// differs by vocation. The creatures and the player data number them from 1
// (::shared::EVocation); the two conversions below are the only bridge.
enum ESkillWheelVocation : std::int32_t {
    WheelKnight = 0,
    WheelPaladin = 1,
    WheelSorcerer = 2,
    WheelDruid = 3,
};

constexpr int VocationCount = 4;

constexpr bool isSkillWheelVocation(std::int32_t vocation)
{
    return vocation >= WheelKnight && vocation <= WheelDruid;
}

// The wheel vocation of a creature vocation: knight, paladin, sorcerer and
// druid (1 to 4) become 0 to 3, values above 5 give the knight's. No vocation
// (0) and 5 throw std::invalid_argument.
ESkillWheelVocation TransformCreatureToSkillWheelVocation(std::uint8_t creatureVocation);

// The creature vocation of a wheel vocation; none outside 0 to 3.
::shared::EVocation creatureVocationOfWheel(std::int32_t wheelVocation);

} // namespace skillwheel
