/*
 * Flies a missile in a straight line between two fields. The constructor converts both ends to
 * sub-fields, creates the movement tween and picks the sprite cell for the direction. Each update
 * passes the time to the animation and to the tween, and the tween alone then decides the position
 * and the end of the effect.
 */
#include "appearances/instances/TMissileEffectInstance.h"

#include "animation/tween/TWorldMapLinearMovementTween.h"

#include <cmath>

namespace dravo::appearances {

namespace {

// A range of angles, both ends included, and the grid cell shown for it.
struct TDirectionRow {
    double from;
    double to;
    std::uint32_t x;
    std::uint32_t y;
};

// Angles in degrees with north at +90; the first row that holds the angle wins.
constexpr TDirectionRow DirectionRows[] = {
    { 112.5, 157.5, 0, 0 }, // north-west
    { 67.5, 112.5, 1, 0 }, // north
    { 22.5, 67.5, 2, 0 }, // north-east
    { 157.5, 180.0, 0, 1 }, // west
    { -180.0, -157.5, 0, 1 }, // west
    { -22.5, 22.5, 2, 1 }, // east
    { -157.5, -112.5, 0, 2 }, // south-west
    { -112.5, -67.5, 1, 2 }, // south
    { -67.5, -22.5, 2, 2 }, // south-east
};

::shared::TMilliseconds flightDuration(const worldmap::TWorldMapCoordinate &start,
    const worldmap::TWorldMapCoordinate &target, ::shared::TMilliseconds flyDelay)
{
    // Converted to double before subtracting, so distant coordinates cannot overflow an integer.
    const double dx = static_cast<double>(target.x) - start.x;
    const double dy = static_cast<double>(target.y) - start.y;
    // The duration grows with the square root of the distance, rounded down: 3 fields across and 4
    // down are 5 apart, the root is about 2.24, so the flight takes 2 times flyDelay. Equal fields
    // give a duration of 0.
    return flyDelay *
        static_cast<::shared::TMilliseconds>(std::floor(std::sqrt(std::sqrt(dx * dx + dy * dy))));
}

} // namespace

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType &type,
    const worldmap::TWorldMapCoordinate &start, std::uint8_t startElevation,
    const worldmap::TWorldMapCoordinate &target, std::uint8_t targetElevation,
    ::shared::TMilliseconds flyDelay, const TAnimationInfo &animationInfo)
    : TEffectInstance(type, start, animationInfo)
{
    const worldmap::TWorldMapSubfieldCoordinate from = subfieldOf(start, startElevation);
    const worldmap::TWorldMapSubfieldCoordinate to = subfieldOf(target, targetElevation);
    const ::shared::TMilliseconds startTime = animationInfo.m_StartTime;
    m_pFlight = std::make_shared<animation::TWorldMapLinearMovementTween>(
        startTime, startTime + flightDuration(start, target, flyDelay), from, to.x - from.x, to.y - from.y);
    // Uses the lifted sub-field ends, so a difference in elevation also influences the direction.
    setPattern(directionPattern(from, to));
}

TAppearanceInstancePattern TMissileEffectInstance::directionPattern(
    const worldmap::TWorldMapSubfieldCoordinate &start, const worldmap::TWorldMapSubfieldCoordinate &target)
{
    constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;
    // The y difference is taken as start minus target because y grows southwards: a target
    // straight north gives +90 and cell 1, 0. Identical points give 0, which selects the east
    // cell.
    const double angle =
        std::atan2(static_cast<double>(start.y) - target.y, static_cast<double>(target.x) - start.x) *
        DegreesPerRadian;
    for (const TDirectionRow &row : DirectionRows) {
        // Neighbouring rows share their bounds, so table order settles ties: exactly 112.5 is
        // north-west, not north.
        if (angle >= row.from && angle <= row.to)
            return { row.x, row.y, 0 };
    }
    return { 1, 0, 0 };
}

bool TMissileEffectInstance::updateAnimation(::shared::TMilliseconds now)
{
    TEffectInstance::updateAnimation(now);
    m_pFlight->update(now);
    // Reports a change on every update, whatever the base returned, because the missile may move
    // while its animation phase stays the same.
    return true;
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::getSubfieldPosition() const
{
    const ::shared::TCoordinate position = m_pFlight->position();
    return worldmap::TWorldMapSubfieldCoordinate(position.x, position.y, position.z);
}

bool TMissileEffectInstance::isFinished() const
{
    // Ends with the flight, regardless of whether the sprite animation has run out.
    return m_pFlight->isFinished();
}

} // namespace dravo::appearances
