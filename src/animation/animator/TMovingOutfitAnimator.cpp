/*
 * Derives the walking phase from the time since the step began instead of stepping it on as the
 * base class does. setCycleLength fixes the shortest and longest phase, setStepDuration the speed
 * and the starting point, and update then divides elapsed time by phaseDuration and folds the
 * quotient into the phases there are.
 */
#include "animation/animator/TMovingOutfitAnimator.h"

#include <algorithm>

namespace dravo::animation {

namespace {

TAnimationDescription synchronizedCopy(TAnimationDescription description)
{
    // The walking phase follows the step, not the time of creation.
    description.m_IsSynchronized = true;
    description.m_IsRandomStart = false;
    return description;
}

} // namespace

// The adjusted description is a temporary, so the base must be made through the constructor that
// copies the phases.
TMovingOutfitAnimator::TMovingOutfitAnimator(const TAnimationDescription &description)
    : TAnimator(synchronizedCopy(description), 0)
    , m_PhaseCount(description.m_Phases.size())
    , m_IsPingPong(description.m_LoopKind == TAnimationDescription::LOOP_PINGPONG)
{
    // A ping-pong of 3 phases runs 0, 1, 2, 1 and so takes 4 steps.
    setCycleLength(m_IsPingPong && m_PhaseCount > 1 ? 2 * m_PhaseCount - 2 : m_PhaseCount);
}

void TMovingOutfitAnimator::setCycleLength(std::uint64_t cycleLength)
{
    m_CycleLengthInPhases = cycleLength;
    // At least 1, as an outfit without phases gives a cycle of 0. A cycle of 8 steps allows 35 to
    // 90 ms a phase.
    const auto divisor = static_cast<std::int64_t>(std::max<std::uint64_t>(cycleLength, 1));
    m_PhaseMinimum = s_CycleMinimum / divisor;
    m_PhaseMaximum = s_CycleMaximum / divisor;
}

std::int64_t TMovingOutfitAnimator::phaseDuration() const
{
    if (m_CycleLengthInPhases == 0)
        return 0;
    std::int64_t duration = static_cast<std::int64_t>(m_StepDuration / m_CycleLengthInPhases);
    duration = std::max(duration, m_PhaseMinimum);
    return std::min(duration, m_PhaseMaximum);
}

void TMovingOutfitAnimator::setStepDuration(std::uint64_t duration, ::shared::TMilliseconds now)
{
    if (duration == m_StepDuration)
        return;
    m_StepDuration = duration;
    m_StepStart = now;
    const std::int64_t d = phaseDuration();
    // Phase 3 at fraction 0.5 with 50 ms phases gives 175 ms, which update divides back to phase
    // 3.
    m_TimeOffset =
        d * static_cast<std::int64_t>(m_Phase) + static_cast<long>(static_cast<double>(d) * m_Fraction);
}

void TMovingOutfitAnimator::reset()
{
    m_Phase = 0;
}

std::pair<std::uint64_t, double> TMovingOutfitAnimator::phaseAndFractionAt(::shared::TMilliseconds now) const
{
    const std::int64_t d = phaseDuration();
    if (d <= 0)
        return { m_Phase, 0.0 };
    const std::int64_t position = m_TimeOffset + now;
    return { static_cast<std::uint64_t>(position / d),
        static_cast<double>(position % d) / static_cast<double>(d) };
}

double TMovingOutfitAnimator::fraction() const
{
    return m_Fraction;
}

void TMovingOutfitAnimator::update(const ::shared::TMilliseconds &now)
{
    const std::int64_t d = phaseDuration();
    // A cycle of more than 280 phase steps makes short steps last 0 ms: stand still.
    if (d <= 0 || m_PhaseCount == 0)
        return;
    const std::int64_t elapsed = now < m_StepStart ? m_TimeOffset : m_TimeOffset + (now - m_StepStart);
    auto e = static_cast<std::uint64_t>(static_cast<std::uint32_t>(elapsed / d));
    if (m_IsPingPong) {
        if (m_PhaseCount == 1) {
            e = 0;
        } else {
            // With 4 phases the period is 6, and step 4 folds back to phase 2.
            const std::uint64_t period = 2 * m_PhaseCount - 2;
            e %= period;
            if (e > m_PhaseCount - 1)
                e = period - e;
        }
    } else {
        // The owner may set a cycle longer than the phases: never step past them.
        e = (e % m_CycleLengthInPhases) % m_PhaseCount;
    }
    m_Phase = e;
    m_Fraction = phaseAndFractionAt(now).second;
}

} // namespace dravo::animation
