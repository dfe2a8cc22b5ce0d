#pragma once

#include <QMetaType>

#include <cstdint>

namespace shared {

// Progress as a count of finished items out of a total. Done may exceed total
// when items arrive that the total did not foresee.
struct NormalizedProgress {
    std::int32_t m_Done = 0;
    std::int32_t m_Total = 0;

    bool operator==(const NormalizedProgress &other) const
    {
        return m_Done == other.m_Done && m_Total == other.m_Total;
    }
};

} // namespace shared

Q_DECLARE_METATYPE(::shared::NormalizedProgress)
