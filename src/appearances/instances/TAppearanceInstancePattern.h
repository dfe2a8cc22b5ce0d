#pragma once

#include <cstdint>

namespace dravo::appearances {

// One cell of a frame group's sprite grid: x below the pattern width, y below
// the pattern height, z below the pattern depth.
struct TAppearanceInstancePattern {
    std::uint32_t m_X = 0;
    std::uint32_t m_Y = 0;
    std::uint32_t m_Z = 0;

    bool operator==(const TAppearanceInstancePattern &other) const
    {
        return m_X == other.m_X && m_Y == other.m_Y && m_Z == other.m_Z;
    }
    bool operator!=(const TAppearanceInstancePattern &other) const { return !(*this == other); }
};

} // namespace dravo::appearances
