#pragma once

#include "animation/animator/TAnimationDescription.h"
#include "shared/valuetypes/TimeTypes.h"

#include <cstdint>
#include <memory>

namespace shared {
class TRandomNumberGenerator;
}

namespace dravo::animation {

// Steps through the phases of an animated sprite sequence. Driven by the
// timestamps its owner hands to update; it has no timer of its own.
class TAnimator {
public:
    // Random start phases and durations come from the process-wide generator
    // unless another one is given; an animator that never draws holds none.
    TAnimator(const TAnimationDescription &description, ::shared::TMilliseconds now,
        std::shared_ptr<::shared::TRandomNumberGenerator> pRandom = {});
    // Making it allocates nothing.
    TAnimator(TLastingAnimationDescription description, ::shared::TMilliseconds now,
        std::shared_ptr<::shared::TRandomNumberGenerator> pRandom = {});
    // A copy would read the phases of the original.
    TAnimator(const TAnimator &) = delete;
    TAnimator &operator=(const TAnimator &) = delete;
    virtual ~TAnimator();

    virtual std::uint64_t phase() const;
    virtual void update(const ::shared::TMilliseconds &now);

    bool isFinished() const { return m_IsFinished; }
    // Restarts at phase 0 after the last phase whatever the loop kind.
    bool m_RestartAfterLastPhase = false;

protected:
    std::int64_t drawDuration(std::uint64_t phase);
    void advancePhase();

    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
    ::shared::TMilliseconds m_TimeBase = 0;
    std::uint64_t m_Phase = 0;
    ::shared::TMilliseconds m_PhaseEnd = 0;
    // The phases read: the lasting description's, or the animator's own copy.
    const TPhaseDurations *m_pPhases;
    TPhaseDurations m_OwnPhases;
    std::int32_t m_LoopKind = TAnimationDescription::LOOP_INFINITE;
    std::uint64_t m_LoopCount = 0;
    std::uint64_t m_DefaultStartPhase = 0;
    bool m_IsRandomStart = false;
    bool m_IsSynchronized = false;
    bool m_HasFixedDurations = true;
    std::int64_t m_CycleLength = 0;
    std::uint64_t m_LoopsDone = 0;
    std::int32_t m_Direction = 1;
    bool m_IsFinished = false;
};

} // namespace dravo::animation
