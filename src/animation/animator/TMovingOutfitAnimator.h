#pragma once

#include "animation/animator/TAnimator.h"

#include <cstdint>
#include <utility>

namespace dravo::animation {

// The animator of a walking outfit: one walking cycle lasts about one step of
// the creature, but never less than 280 ms nor more than 720 ms.
class TMovingOutfitAnimator : public TAnimator {
public:
    explicit TMovingOutfitAnimator(const TAnimationDescription &description);

    void update(const ::shared::TMilliseconds &now) override;
    // Phase steps in one walking cycle.
    virtual void setCycleLength(std::uint64_t cycleLength);
    // Keeps the current phase and the fraction reached within it at the new speed.
    virtual void setStepDuration(std::uint64_t duration, ::shared::TMilliseconds now);
    virtual std::int64_t phaseDuration() const;
    virtual void reset();
    virtual std::pair<std::uint64_t, double> phaseAndFractionAt(::shared::TMilliseconds now) const;
    virtual double fraction() const;

private:
    static constexpr std::int64_t s_CycleMinimum = 280;
    static constexpr std::int64_t s_CycleMaximum = 720;

    std::uint64_t m_StepDuration = 0;
    ::shared::TMilliseconds m_StepStart = 0;
    std::int64_t m_TimeOffset = 0;
    std::uint64_t m_CycleLengthInPhases = 0;
    std::uint64_t m_PhaseCount = 0;
    bool m_IsPingPong = false;
    std::int64_t m_PhaseMinimum = 0;
    std::int64_t m_PhaseMaximum = 0;
    double m_Fraction = 0.0;
};

} // namespace dravo::animation
