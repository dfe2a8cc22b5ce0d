#pragma once

#include "appearances/types/TAppearanceType.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace dravo::appearances {

// The live instances of every appearance type, one counter per category and
// type id, made in blocks on first use and kept to the end. Every thing the
// map makes and drops is counted, nearly always on the one thread that counts
// (the tracker's), which changes its counts with plain loads and stores: an
// atomic read-modify-write on every thing made and dropped costs a quarter
// of a scroll. What other threads make and end goes into a second, atomic
// count of the type, which the counting thread folds into its own; a type's
// live instances are the first count less the second.
class TAppearanceInstanceCounts {
public:
    TAppearanceInstanceCounts() = default;
    TAppearanceInstanceCounts(const TAppearanceInstanceCounts &) = delete;
    TAppearanceInstanceCounts &operator=(const TAppearanceInstanceCounts &) = delete;
    ~TAppearanceInstanceCounts();

    // One type's counts. They last as long as the counts, so that a thing
    // can keep the counter of its type from its making to its end.
    struct TCounter {
        // Written by the counting thread only, read by any.
        std::atomic<std::uint32_t> m_Counted { 0 };
        // The ends less the makings on other threads not folded in yet.
        std::atomic<std::int32_t> m_Elsewhere { 0 };
    };

    // What folding the other threads' makings and ends in changed: the
    // counting thread's count before and after (none below zero).
    struct TFold {
        std::uint32_t before = 0;
        std::uint32_t after = 0;
        // More ended than were counted.
        bool belowZero = false;
    };

    // Live instances: what the counting thread counted less what ended
    // elsewhere since.
    std::uint32_t count(const TAppearanceType &type) const;
    // On the counting thread only: raises a count that does not start at
    // zero and hands out its counter, or lowers, on the counter handed out,
    // one that does not end at zero and says whether it did. The first and
    // the last instance of a type are left to the caller, who orders them
    // under a lock of its own. Inline, as every thing made and dropped asks.
    TCounter *incrementUnlessFirst(const TAppearanceType &type);
    static bool decrementUnlessLast(TCounter &counter);
    // On the counting thread only.
    static TFold fold(TCounter &counter);
    // Made on first use, on any thread; throws std::out_of_range for a
    // category outside 0 to 3.
    TCounter &counter(const TAppearanceType &type);
    // Whether any type has live instances; walks every block made.
    bool hasLiveInstances() const;

private:
    static constexpr std::size_t Categories = 4;
    static constexpr std::size_t IdsPerBlock = 256;
    static constexpr std::size_t BlocksPerCategory = 0x10000 / IdsPerBlock;
    using TBlock = std::array<TCounter, IdsPerBlock>;

    // None when the type's block is not made yet.
    TCounter *findCounter(const TAppearanceType &type) const;
    static std::uint32_t liveOf(const TCounter &counter);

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
    const std::uint32_t count = pCounter->m_Counted.load(std::memory_order_relaxed);
    if (count == 0)
        return nullptr;
    pCounter->m_Counted.store(count + 1, std::memory_order_relaxed);
    return pCounter;
}

inline bool TAppearanceInstanceCounts::decrementUnlessLast(TCounter &counter)
{
    const std::uint32_t count = counter.m_Counted.load(std::memory_order_relaxed);
    if (count <= 1)
        return false;
    counter.m_Counted.store(count - 1, std::memory_order_relaxed);
    return true;
}

} // namespace dravo::appearances
