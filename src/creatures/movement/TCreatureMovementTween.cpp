#include "creatures/movement/TCreatureMovementTween.h"

#include "animation/tween/TDurationTween.h"
#include "creatures/movement/CreatureDirections.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <algorithm>

namespace dravo::creatures {

namespace {

std::int32_t subfields(double fields)
{
    return static_cast<std::int32_t>(fields * worldmap::SubfieldsPerField);
}

} // namespace

TCreatureMovementTween::TCreatureMovementTween()
    : m_pTiming(std::make_shared<animation::TDurationTween>(0, 0))
{
}

TCreatureMovementTween::~TCreatureMovementTween() = default;

bool TCreatureMovementTween::update(::shared::TMilliseconds now)
{
    return m_pTiming->update(now).first;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getDrawFieldOffset() const
{
    const bool pastHalf = normalisedProgress() >= 0.5;
    if (m_Confirmed == 1)
        return pastHalf ? worldmap::TWorldMapCoordinate(0, 0, 0) : m_ReverseOffset;
    return pastHalf ? m_StepOffset : worldmap::TWorldMapCoordinate(0, 0, 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getDrawSubfieldOffset() const
{
    return normalisedProgress() >= 0.5 ? getSubfieldOffsetFromDestination() : getSubfieldOffsetFromOrigin();
}

void TCreatureMovementTween::setConfirmed(std::int32_t confirmed)
{
    m_Confirmed = confirmed;
}

std::int32_t TCreatureMovementTween::getConfirmed() const
{
    return m_Confirmed;
}

void TCreatureMovementTween::start(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime,
    const worldmap::TWorldMapCoordinate &origin, std::uint32_t direction, std::uint8_t originElevation,
    std::uint8_t destinationElevation, std::int32_t confirmed)
{
    m_Scale = 1.0;
    if (!m_pTiming->isFinished() && m_Confirmed == 1 && isSameField(getDestination(), origin)) {
        m_PreviousReverseOffset = m_ReverseOffset;
        const double progress = m_pTiming->update(startTime).second;
        m_Scale = 1.0 + std::min(0.5, 1.0 - progress);
    }
    m_Origin = origin;
    m_OriginElevation = originElevation;
    m_DestinationElevation = destinationElevation;
    m_StepOffset = directionToOffset(direction);
    m_ReverseOffset = worldmap::TWorldMapCoordinate(-m_StepOffset.x, -m_StepOffset.y, 0);
    m_pTiming = std::make_shared<animation::TDurationTween>(startTime, endTime);
    m_Confirmed = confirmed;
}

::shared::TMilliseconds TCreatureMovementTween::getStartTime() const
{
    return m_pTiming->startTime();
}

::shared::TMilliseconds TCreatureMovementTween::getEndTime() const
{
    return m_pTiming->endTime();
}

bool TCreatureMovementTween::isFinishedAndConfirmed() const
{
    return m_pTiming->isFinished() && m_Confirmed == 1;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_pTiming->isFinished();
}

std::pair<bool, double> TCreatureMovementTween::isPastHalf() const
{
    const double progress = normalisedProgress();
    return { progress >= 0.5, progress };
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getOrigin() const
{
    return m_Origin;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return worldmap::TWorldMapCoordinate(
        m_Origin.x + m_StepOffset.x, m_Origin.y + m_StepOffset.y, m_Origin.z + m_StepOffset.z);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getSubfieldOffsetFromDestination() const
{
    const double remaining = remainingFields();
    if (remaining > 1.0) {
        const double overshoot = getOvershoot();
        return worldmap::TWorldMapSubfieldExtent(
            subfields(m_ReverseOffset.x) + subfields(m_PreviousReverseOffset.x * overshoot),
            subfields(m_ReverseOffset.y) + subfields(m_PreviousReverseOffset.y * overshoot), 0);
    }
    return worldmap::TWorldMapSubfieldExtent(
        subfields(m_ReverseOffset.x * remaining), subfields(m_ReverseOffset.y * remaining), 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getSubfieldOffsetFromOrigin() const
{
    const worldmap::TWorldMapSubfieldExtent fromDestination = getSubfieldOffsetFromDestination();
    const worldmap::TWorldMapCoordinate destination = getDestination();
    return worldmap::TWorldMapSubfieldExtent(
        (destination.x - m_Origin.x) * worldmap::SubfieldsPerField + fromDestination.x,
        (destination.y - m_Origin.y) * worldmap::SubfieldsPerField + fromDestination.y,
        destination.z - m_Origin.z);
}

double TCreatureMovementTween::getOvershoot() const
{
    return std::max(0.0, remainingFields() - 1.0);
}

std::uint8_t TCreatureMovementTween::getOriginElevation() const
{
    return m_OriginElevation;
}

std::uint8_t TCreatureMovementTween::getDestinationElevation() const
{
    return m_DestinationElevation;
}

double TCreatureMovementTween::normalisedProgress() const
{
    return m_pTiming->progress() / m_Scale;
}

double TCreatureMovementTween::remainingFields() const
{
    return (1.0 - m_pTiming->progress()) * m_Scale;
}

} // namespace dravo::creatures
