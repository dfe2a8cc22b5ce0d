/*
 * Interpolates the drawn position of a creature between two fields. A call to start fixes the
 * geometry and a timing tween, update moves that tween on, and the drawing getters derive the
 * drawn field, the offset from it and the draw order from its progress. Those three switch from
 * origin to destination at the same halfway point, so they belong to the same update. A step that
 * follows a running one is stretched by m_Scale in distance, not in time.
 */
#include "creatures/movement/TCreatureMovementTween.h"

#include "animation/tween/TDurationTween.h"
#include "creatures/movement/CreatureDirections.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <algorithm>
#include <cmath>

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

void TCreatureMovementTween::freezeAtCurrentProgress()
{
    const ::shared::TMilliseconds startTime = m_pTiming->startTime();
    const auto elapsed = static_cast<::shared::TMilliseconds>(
        std::floor(m_pTiming->progress() * static_cast<double>(m_pTiming->endTime() - startTime)));
    // With start 1000, end 1400 and progress 0.5 this is 1200, and the new tween runs from 1199 to
    // 1200; m_Scale and the offsets stay.
    const ::shared::TMilliseconds frozen = startTime + elapsed;
    m_pTiming = std::make_shared<animation::TDurationTween>(frozen - 1, frozen);
    m_pTiming->update(m_Confirmed != 0 ? frozen : frozen - 1);
}

bool TCreatureMovementTween::update(::shared::TMilliseconds now)
{
    return m_pTiming->update(now).first;
}

worldmap::TWorldMapExtent TCreatureMovementTween::getDrawFieldOffset() const
{
    // In either case the origin is meant before halfway and the destination after it; m_Confirmed
    // only decides which of the two the offset counts from.
    const bool pastHalf = normalisedProgress() >= 0.5;
    if (m_Confirmed == 1)
        return pastHalf ? worldmap::TWorldMapExtent(0, 0, 0) : m_ReverseOffset;
    return pastHalf ? m_StepOffset : worldmap::TWorldMapExtent(0, 0, 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getDrawSubfieldOffset() const
{
    return normalisedProgress() >= 0.5 ? getSubfieldOffsetFromDestination() : getSubfieldOffsetFromOrigin();
}

std::uint32_t TCreatureMovementTween::getDrawOrder() const
{
    return normalisedProgress() < 0.5 ? m_DrawOrderFirstHalf : m_DrawOrderSecondHalf;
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
    const worldmap::TWorldMapCoordinate &origin, std::uint32_t direction, std::uint32_t drawOrderFirstHalf,
    std::uint32_t drawOrderSecondHalf, std::int32_t confirmed)
{
    m_Scale = 1.0;
    // A running confirmed step is continued only if it ends where this one begins. Its end and
    // offsets come from members overwritten below, so this block has to come first.
    if (!m_pTiming->isFinished() && m_Confirmed == 1 && getDestination() == origin) {
        m_PreviousReverseOffset = m_ReverseOffset;
        const double progress = m_pTiming->update(startTime).second;
        // A previous step at 0.7 leaves 0.3 and gives scale 1.3; one at 0.4 is capped at 1.5. With
        // that cap normalisedProgress still ends at about 0.67, past the halfway point.
        m_Scale = 1.0 + std::min(0.5, 1.0 - progress);
    }
    m_Origin = origin;
    m_DrawOrderFirstHalf = drawOrderFirstHalf;
    m_DrawOrderSecondHalf = drawOrderSecondHalf;
    m_StepOffset = directionToOffset(direction);
    m_ReverseOffset = worldmap::TWorldMapExtent(-m_StepOffset.x, -m_StepOffset.y, 0);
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
    return m_Origin + m_StepOffset;
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getSubfieldOffsetFromDestination() const
{
    const double remaining = remainingFields();
    // More than one field remaining means that the previous step is not yet over: with 1.3 the
    // creature is drawn one whole field back along this step and 0.3 back along the previous one.
    // At scale 1 the previous offset is not read.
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
    // Moves the reference by one step: 0.25 fields short of the destination is 0.75 fields past
    // the origin.
    return worldmap::TWorldMapSubfieldExtent(m_StepOffset.x * worldmap::SubfieldsPerField + fromDestination.x,
        m_StepOffset.y * worldmap::SubfieldsPerField + fromDestination.y, m_StepOffset.z);
}

double TCreatureMovementTween::getOvershoot() const
{
    return std::max(0.0, remainingFields() - 1.0);
}

double TCreatureMovementTween::normalisedProgress() const
{
    return m_pTiming->progress() / m_Scale;
}

double TCreatureMovementTween::remainingFields() const
{
    // Falls from m_Scale to 0 over the step, so a continued step covers more than one field in its
    // given time.
    return (1.0 - m_pTiming->progress()) * m_Scale;
}

} // namespace dravo::creatures
