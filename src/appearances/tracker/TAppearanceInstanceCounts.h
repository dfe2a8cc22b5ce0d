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

    // One type's count. It lasts as long as the counts, so that a thing can
    // keep the counter of its type from its making to its end.
    using TCounter = std::atomic<std::uint32_t>;

    std::uint32_t count(const TAppearanceType &type) const;
    // Raises a count that does not start at zero and hands out its counter,
    // or lowers, on the counter handed out, one that does not end at zero and
    // says whether it did. The first and the last instance of a type are left
    // to the caller, who orders them under a lock of its own. Inline, as
    // every thing made and dropped asks.
    TCounter *incrementUnlessFirst(const TAppearanceType &type);
    static bool decrementUnlessLast(TCounter &counter);
    // Made on first use; throws std::out_of_range for a category outside 0
    // to 3.
    TCounter &counter(const TAppearanceType &type);
    // The count after; none when it was zero already.
    std::optional<std::uint32_t> decrement(const TAppearanceType &type);
    // Whether any type's count is above zero; walks every block made.
    bool hasLiveInstances() const;

private:
    static constexpr std::size_t Categories = 4;
    static constexpr std::size_t IdsPerBlock = 256;
    static constexpr std::size_t BlocksPerCategory = 0x10000 / IdsPerBlock;
    using TBlock = std::array<TCounter, IdsPerBlock>;

    // None when the type's block is not made yet.
    TCounter *findCounter(const TAppearanceType &type) const;

    std::array<std::array<std::atomic<TBlock *>, BlocksPerCategory>, Categories> m_Blocks {};
};

inline TAppearanceInstanceCounts::TCounter *TAppearanceInstanceCounts::findCounter(
    const TAppearanceType &type) const
{
    const auto category = static_cast<std::size_t>(type.m_Category);
    if (category >= Categories)
        return nullptr;
    TBlock *pBlock = m_Blocks[category][type.m_ID / IdsPerBlock].load(std::memory_order_acquire);
    return pBlock ? &(*pBlock)[type.m_ID % IdsPerBlock] : nullptr;
}

inline TAppearanceInstanceCounts::TCounter *TAppearanceInstanceCounts::incrementUnlessFirst(
    const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return nullptr;
    std::uint32_t count = pCounter->load(std::memory_order_relaxed);
    while (count != 0) {
        if (pCounter->compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return pCounter;
    }
    return nullptr;
}

inline bool TAppearanceInstanceCounts::decrementUnlessLast(TCounter &counter)
{
    std::uint32_t count = counter.load(std::memory_order_relaxed);
    while (count > 1) {
        if (counter.compare_exchange_weak(count, count - 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

} // namespace dravo::appearances
