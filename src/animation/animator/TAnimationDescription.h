#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace dravo::animation {

// Minimum and maximum duration of each phase in milliseconds.
using TPhaseDurations = std::vector<std::pair<std::int64_t, std::int64_t>>;

// What an animator needs to know of an animated sprite sequence.
struct TAnimationDescription {
    enum ELoopKind : std::int32_t {
        LOOP_INFINITE = 0,
        LOOP_PINGPONG = 1,
        LOOP_COUNTED = 2,
    };

    TPhaseDurations m_Phases;
    std::int32_t m_LoopKind = LOOP_INFINITE;
    std::uint64_t m_LoopCount = 0;
    std::uint64_t m_DefaultStartPhase = 0;
    bool m_IsRandomStart = false;
    bool m_IsSynchronized = false;
    bool m_HasFixedDurations = true;
    // Sum of the maximum durations; 0 keeps the animation on its phase.
    std::int64_t m_CycleLength = 0;

    bool operator==(const TAnimationDescription &other) const
    {
        const auto values = [](const TAnimationDescription &d) {
            return std::tie(d.m_Phases, d.m_LoopKind, d.m_LoopCount, d.m_DefaultStartPhase, d.m_IsRandomStart,
                d.m_IsSynchronized, d.m_HasFixedDurations, d.m_CycleLength);
        };
        return values(*this) == values(other);
    }
};

// A description that outlives every animator made of it, which therefore
// reads its phases in place instead of copying them.
struct TLastingAnimationDescription {
    const TAnimationDescription &m_Description;
};

} // namespace dravo::animation
