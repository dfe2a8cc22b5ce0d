/*
 * Computes step durations from the ground, the creature's speed and the server's beat. The two
 * public duration methods differ only in whether a diagonal step costs more; both end in
 * calculateStepDuration, which passes the raw speed through the logarithmic formula and rounds the
 * time up to whole beats. Formula and beat are shared by all creatures that use this calculator,
 * so a change affects every later call.
 */
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"

#include "creatures/creature/TCreature.h"
#include "creatures/movement/CreatureDirections.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <algorithm>
#include <cmath>

namespace dravo::creatures {

namespace {

bool isDiagonal(std::uint32_t direction)
{
    return direction == MOVE_NORTH_EAST || direction == MOVE_SOUTH_EAST || direction == MOVE_SOUTH_WEST ||
        direction == MOVE_NORTH_WEST;
}

} // namespace

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

std::uint16_t TCreatureMovementSpeedCalculator::getEffectiveSpeed(std::uint16_t speed) const
{
    // The added 0.5 makes the later truncation round positive values to the nearest integer.
    const double effective = m_A * std::log(static_cast<double>(speed) + m_B) + m_C + 0.5;
    // The cut to 16 bits keeps the low bits of the truncated value; a value
    // that has no integer (a logarithm of 0 or less) counts as no speed.
    if (!std::isfinite(effective) || std::fabs(effective) >= 9.0e18)
        return 0;
    // Goes through 64 bits because converting a double straight to a 16-bit type is undefined when
    // the value does not fit. 70000 becomes 4464.
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(effective));
}

void TCreatureMovementSpeedCalculator::setSpeedFormula(double a, double b, double c)
{
    m_A = a;
    m_B = b;
    m_C = c;
}

void TCreatureMovementSpeedCalculator::setBeatDuration(std::uint16_t beatDuration)
{
    m_BeatDuration = beatDuration;
}

double TCreatureMovementSpeedCalculator::getSpeedFormulaA() const
{
    return m_A;
}

double TCreatureMovementSpeedCalculator::getSpeedFormulaB() const
{
    return m_B;
}

double TCreatureMovementSpeedCalculator::getSpeedFormulaC() const
{
    return m_C;
}

std::uint16_t TCreatureMovementSpeedCalculator::getBeatDuration() const
{
    return m_BeatDuration;
}

std::int64_t TCreatureMovementSpeedCalculator::getDiagonalStepDuration(
    const TCreature &creature, const worldmap::TWorldMapExtent &step, std::uint16_t groundSpeed) const
{
    return calculateStepDuration(creature, step, groundSpeed, true);
}

std::int64_t TCreatureMovementSpeedCalculator::getStepDuration(
    const TCreature &creature, const worldmap::TWorldMapExtent &step, std::uint16_t groundSpeed) const
{
    return calculateStepDuration(creature, step, groundSpeed, false);
}

std::int64_t TCreatureMovementSpeedCalculator::calculateStepDuration(const TCreature &creature,
    const worldmap::TWorldMapExtent &step, std::uint16_t groundSpeed, bool diagonalFactor) const
{
    // Stands before the speed check, so an invalid step throws even for a creature without speed.
    const auto direction = static_cast<std::uint32_t>(worldmap::directionFromOffset(step));
    const double ground = (diagonalFactor && isDiagonal(direction) ? 3.0 : 1.0) * groundSpeed;
    // A beat of 0 would otherwise be a divisor below.
    const std::int64_t beat = std::max<std::int64_t>(1, m_BeatDuration);
    const std::uint16_t effectiveSpeed = getEffectiveSpeed(creature.getSpeed());
    if (effectiveSpeed == 0)
        return beat;
    // Ground 150 at effective speed 400 takes 375 ms; with a beat of 50 that is 7.5 beats, rounded
    // up to 8, so 400 ms. As a diagonal with the factor it is 1125 ms, 23 beats, 1150 ms.
    const auto duration = static_cast<std::int64_t>(ground * 1000.0 / effectiveSpeed);
    const auto beats = static_cast<std::int64_t>(std::ceil(static_cast<double>(duration) / beat));
    // A ground speed of 0 gives no beats and is raised to one.
    return std::max<std::int64_t>(1, beats) * beat;
}

} // namespace dravo::creatures
