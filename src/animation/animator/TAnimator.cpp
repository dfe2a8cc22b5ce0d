#include "animation/animator/TAnimator.h"

#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"

#include <algorithm>

namespace dravo::animation {

TAnimator::TAnimator(const TAnimationDescription &description, ::shared::TMilliseconds now,
    std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
    : TAnimator(TLastingAnimationDescription { description }, now, std::move(pRandom))
{
    // The description lasts while the animator is made, not beyond.
    m_OwnPhases = description.m_Phases;
    m_pPhases = &m_OwnPhases;
}

namespace {

// Whether an animator of the description ever draws a random number: for its
// start phase, or for a phase whose duration lies in a range.
bool drawsAtRandom(const TAnimationDescription &description)
{
    if (description.m_IsRandomStart)
        return true;
    return !description.m_HasFixedDurations &&
        std::any_of(description.m_Phases.begin(), description.m_Phases.end(),
            [](const auto &phase) { return phase.first != phase.second; });
}

} // namespace

// Most animated things of a map never draw: they are spared the look-up of
// the process-wide generator and the two atomic counts of holding it.
TAnimator::TAnimator(TLastingAnimationDescription lasting, ::shared::TMilliseconds now,
    std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
    : m_pRandom(pRandom || !drawsAtRandom(lasting.m_Description) ? std::move(pRandom)
                                                                 : ::shared::getRandomNumberGenerator())
    , m_TimeBase(lasting.m_Description.m_IsSynchronized ? 0 : now)
    , m_pPhases(&lasting.m_Description.m_Phases)
    , m_LoopKind(lasting.m_Description.m_LoopKind)
    , m_LoopCount(lasting.m_Description.m_LoopCount)
    , m_DefaultStartPhase(lasting.m_Description.m_DefaultStartPhase)
    , m_IsRandomStart(lasting.m_Description.m_IsRandomStart)
    , m_IsSynchronized(lasting.m_Description.m_IsSynchronized)
    , m_HasFixedDurations(lasting.m_Description.m_HasFixedDurations)
    , m_CycleLength(lasting.m_Description.m_CycleLength)
{
    const TPhaseDurations &phases = *m_pPhases;
    const bool anyPhaseLasts = std::any_of(phases.begin(), phases.end(),
        [this](const auto &phase) { return (m_HasFixedDurations ? phase.first : phase.second) > 0; });
    // Phases that all last no time would have update step round for ever.
    if (!anyPhaseLasts)
        m_CycleLength = 0;
    if (phases.empty())
        return;
    const std::uint64_t last = phases.size() - 1;
    if (m_IsRandomStart)
        m_Phase = m_pRandom->uniform(0ULL, static_cast<unsigned long long>(last));
    else
        // A start phase beyond the phases of the file would select no sprite.
        m_Phase = m_DefaultStartPhase <= last ? m_DefaultStartPhase : 0;
    m_PhaseEnd = m_TimeBase + drawDuration(m_Phase);
}

TAnimator::~TAnimator() = default;

std::uint64_t TAnimator::phase() const
{
    return m_Phase;
}

std::int64_t TAnimator::drawDuration(std::uint64_t phase)
{
    const auto [minimum, maximum] = (*m_pPhases)[phase];
    if (m_HasFixedDurations || minimum == maximum)
        return minimum;
    // A phase whose bounds are swapped in the file is still drawn from its range.
    return m_pRandom->uniform(static_cast<long long>(std::min(minimum, maximum)),
        static_cast<long long>(std::max(minimum, maximum)));
}

void TAnimator::advancePhase()
{
    const std::uint64_t last = m_pPhases->size() - 1;
    if (m_Phase == last) {
        if (m_LoopKind == TAnimationDescription::LOOP_INFINITE || m_RestartAfterLastPhase) {
            m_Phase = 0;
        } else if (m_LoopKind == TAnimationDescription::LOOP_PINGPONG && last > 0) {
            m_Direction = -m_Direction;
            m_Phase = last - 1;
        } else if (m_LoopKind == TAnimationDescription::LOOP_COUNTED) {
            ++m_LoopsDone;
            if (m_LoopsDone < m_LoopCount)
                m_Phase = 0;
            else
                m_IsFinished = true;
        } else {
            // Unknown loop kinds and single-phase ping-pong start over.
            m_Phase = 0;
        }
        return;
    }
    if (m_Phase == 0 && m_Direction < 0) {
        m_Direction = 1;
        m_Phase = 1;
        return;
    }
    m_Phase = m_Direction < 0 ? m_Phase - 1 : m_Phase + 1;
}

void TAnimator::update(const ::shared::TMilliseconds &now)
{
    if (m_IsFinished || m_CycleLength <= 0)
        return;
    if (now - m_PhaseEnd > m_CycleLength)
        m_PhaseEnd += m_CycleLength * ((now - m_PhaseEnd) / m_CycleLength);
    while (!m_IsFinished && now >= m_PhaseEnd) {
        advancePhase();
        if (!m_IsFinished)
            m_PhaseEnd += drawDuration(m_Phase);
    }
}

} // namespace dravo::animation
