#pragma once

#include "appearances/types/TAppearanceType.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace dravo::appearances {

// The live instances of every appearance type, one counter per category and
// type id. Counters change without a lock, since every thing the map makes
// and drops is counted; their storage is made in blocks on first use and kept
// to the end.
class TAppearanceInstanceCounts {
public:
    TAppearanceInstanceCounts() = default;
    TAppearanceInstanceCounts(const TAppearanceInstanceCounts &) = delete;
    TAppearanceInstanceCounts &operator=(const TAppearanceInstanceCounts &) = delete;
    ~TAppearanceInstanceCounts();

    std::uint32_t count(const TAppearanceType &type) const;
    // Raises or lowers a count that does not start or end at zero and says
    // whether it did; the first and the last instance of a type are left to
    // the caller, who orders them under a lock of its own. Inline, as every
    // thing made and dropped asks.
    bool incrementUnlessFirst(const TAppearanceType &type);
    bool decrementUnlessLast(const TAppearanceType &type);
    // The count before; throws std::out_of_range for a category outside 0 to 3.
    std::uint32_t increment(const TAppearanceType &type);
    // The count after; none when it was zero already.
    std::optional<std::uint32_t> decrement(const TAppearanceType &type);

private:
    static constexpr std::size_t Categories = 4;
    static constexpr std::size_t IdsPerBlock = 256;
    static constexpr std::size_t BlocksPerCategory = 0x10000 / IdsPerBlock;
    using TBlock = std::array<std::atomic<std::uint32_t>, IdsPerBlock>;

    // None when the type's block is not made yet.
    std::atomic<std::uint32_t> *findCounter(const TAppearanceType &type) const;
    std::atomic<std::uint32_t> &counter(const TAppearanceType &type);

    std::array<std::array<std::atomic<TBlock *>, BlocksPerCategory>, Categories> m_Blocks {};
};

inline std::atomic<std::uint32_t> *TAppearanceInstanceCounts::findCounter(const TAppearanceType &type) const
{
    const auto category = static_cast<std::size_t>(type.m_Category);
    if (category >= Categories)
        return nullptr;
    TBlock *pBlock = m_Blocks[category][type.m_ID / IdsPerBlock].load(std::memory_order_acquire);
    return pBlock ? &(*pBlock)[type.m_ID % IdsPerBlock] : nullptr;
}

inline bool TAppearanceInstanceCounts::incrementUnlessFirst(const TAppearanceType &type)
{
    std::atomic<std::uint32_t> *pCounter = findCounter(type);
    if (!pCounter)
        return false;
    std::uint32_t count = pCounter->load(std::memory_order_relaxed);
    while (count != 0) {
        if (pCounter->compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

inline bool TAppearanceInstanceCounts::decrementUnlessLast(const TAppearanceType &type)
{
    std::atomic<std::uint32_t> *pCounter = findCounter(type);
    if (!pCounter)
        return false;
    std::uint32_t count = pCounter->load(std::memory_order_relaxed);
    while (count > 1) {
        if (pCounter->compare_exchange_weak(count, count - 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

} // namespace dravo::appearances
