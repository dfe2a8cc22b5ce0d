#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::animation {

// What an animator needs to know of an animated sprite sequence.
struct TAnimationDescription {
    enum ELoopKind : std::int32_t {
        LOOP_INFINITE = 0,
        LOOP_PINGPONG = 1,
        LOOP_COUNTED = 2,
    };

    // Minimum and maximum duration of each phase in milliseconds.
    std::vector<std::pair<std::int64_t, std::int64_t>> m_Phases;
    std::int32_t m_LoopKind = LOOP_INFINITE;
    std::uint64_t m_LoopCount = 0;
    std::uint64_t m_DefaultStartPhase = 0;
    bool m_IsRandomStart = false;
    bool m_IsSynchronized = false;
    bool m_HasFixedDurations = true;
    // Sum of the maximum durations; 0 keeps the animation on its phase.
    std::int64_t m_CycleLength = 0;
};

} // namespace dravo::animation
