#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"
#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace dravo::animation {
class TDurationTween;
}

namespace dravo::creatures {

// One step of a creature from its origin to a neighbouring field, in
// sub-fields. A step that starts where a confirmed, still running step ends
// carries the rest of that step along (scale above 1), so that a walking
// creature does not jump back to the field it has not quite reached.
class TCreatureMovementTween {
public:
    // An idle tween: finished, confirmed, all offsets 0.
    TCreatureMovementTween();
    // Stops the step where it is drawn now: a confirmed step ends on its
    // destination at once, a predicted one is drawn at its origin and ends
    // one millisecond later.
    virtual void freezeAtCurrentProgress();
    virtual ~TCreatureMovementTween();

    // True only in the call in which the step ends.
    virtual bool update(::shared::TMilliseconds now);
    // The field the creature is drawn from, relative to its position.
    virtual worldmap::TWorldMapExtent getDrawFieldOffset() const;
    // The offset from the drawn field.
    virtual worldmap::TWorldMapSubfieldExtent getDrawSubfieldOffset() const;
    // The draw order of the field the creature is drawn from.
    virtual std::uint32_t getDrawOrder() const;
    // confirmed 1: the creature's position already is the destination; 0: still the origin.
    virtual void setConfirmed(std::int32_t confirmed);
    virtual std::int32_t getConfirmed() const;
    virtual void start(::shared::TMilliseconds startTime, ::shared::TMilliseconds endTime,
        const worldmap::TWorldMapCoordinate &origin, std::uint32_t direction,
        std::uint32_t drawOrderFirstHalf, std::uint32_t drawOrderSecondHalf, std::int32_t confirmed);
    virtual ::shared::TMilliseconds getStartTime() const;
    virtual ::shared::TMilliseconds getEndTime() const;
    virtual bool isFinishedAndConfirmed() const;
    virtual bool isFinished() const;
    // Whether half the step lies behind, and the step's progress.
    virtual std::pair<bool, double> isPastHalf() const;
    virtual worldmap::TWorldMapCoordinate getOrigin() const;
    virtual worldmap::TWorldMapCoordinate getDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent getSubfieldOffsetFromDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent getSubfieldOffsetFromOrigin() const;
    // How far the creature is drawn behind the origin of a continued step, in fields.
    virtual double getOvershoot() const;

private:
    double normalisedProgress() const;
    double remainingFields() const;

    std::shared_ptr<animation::TDurationTween> m_pTiming;
    worldmap::TWorldMapCoordinate m_Origin;
    std::uint32_t m_DrawOrderFirstHalf = 0;
    std::uint32_t m_DrawOrderSecondHalf = 0;
    worldmap::TWorldMapExtent m_StepOffset;
    worldmap::TWorldMapExtent m_ReverseOffset;
    worldmap::TWorldMapExtent m_PreviousReverseOffset;
    double m_Scale = 1.0;
    std::int32_t m_Confirmed = 1;
};

} // namespace dravo::creatures
