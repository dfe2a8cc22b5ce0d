#include "skillwheel/values/SkillWheelVocation.h"

#include <QString>

#include <stdexcept>

namespace skillwheel {

namespace {

// The wheel vocations count the creature vocations from the knight on.
constexpr int CreatureVocationOfWheelKnight = ::shared::vocationByte(::shared::EVocation::Knight);
// A creature byte above the druid's that has no wheel of its own.
constexpr std::uint8_t VocationWithoutWheel = ::shared::vocationByte(::shared::EVocation::Druid) + 1;

} // namespace

ESkillWheelVocation TransformCreatureToSkillWheelVocation(std::uint8_t creatureVocation)
{
    if (::shared::isVocation(creatureVocation, ::shared::EVocation::None) ||
        creatureVocation == VocationWithoutWheel) {
        throw std::invalid_argument(
            QStringLiteral("TransformCreatureToSkillWheelVocation: invalid vocation %1")
                .arg(creatureVocation)
                .toStdString());
    }
    if (creatureVocation > VocationWithoutWheel)
        return WheelKnight;
    return static_cast<ESkillWheelVocation>(creatureVocation - CreatureVocationOfWheelKnight);
}

::shared::EVocation creatureVocationOfWheel(std::int32_t wheelVocation)
{
    if (!isSkillWheelVocation(wheelVocation))
        return ::shared::EVocation::None;
    return static_cast<::shared::EVocation>(wheelVocation + CreatureVocationOfWheelKnight);
}

} // namespace skillwheel
