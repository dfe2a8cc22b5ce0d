#include "appearances/tracker/TAppearanceInstanceCounts.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::appearances {

TAppearanceInstanceCounts::~TAppearanceInstanceCounts()
{
    for (auto &blocks : m_Blocks) {
        for (std::atomic<TBlock *> &pBlock : blocks)
            delete pBlock.load(std::memory_order_relaxed);
    }
}

TAppearanceInstanceCounts::TCounter &TAppearanceInstanceCounts::counter(const TAppearanceType &type)
{
    if (TCounter *pCounter = findCounter(type))
        return *pCounter;
    const auto category = static_cast<std::size_t>(type.m_Category);
    if (category >= Categories)
        throw std::out_of_range("no instances are counted for the appearance category");
    std::atomic<TBlock *> &slot = m_Blocks[category][type.m_ID / IdsPerBlock];
    // Counters that start at zero; whichever thread publishes its block
    // first wins, the other drops its own.
    auto pBlock = new TBlock {};
    TBlock *pExpected = nullptr;
    if (!slot.compare_exchange_strong(pExpected, pBlock, std::memory_order_acq_rel)) {
        delete pBlock;
        pBlock = pExpected;
    }
    return (*pBlock)[type.m_ID % IdsPerBlock];
}

std::uint32_t TAppearanceInstanceCounts::count(const TAppearanceType &type) const
{
    const TCounter *pCounter = findCounter(type);
    return pCounter ? pCounter->load(std::memory_order_relaxed) : 0;
}

std::optional<std::uint32_t> TAppearanceInstanceCounts::decrement(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return std::nullopt;
    std::uint32_t count = pCounter->load(std::memory_order_relaxed);
    while (count != 0) {
        if (pCounter->compare_exchange_weak(count, count - 1, std::memory_order_relaxed))
            return count - 1;
    }
    return std::nullopt;
}

bool TAppearanceInstanceCounts::hasLiveInstances() const
{
    for (const auto &blocks : m_Blocks) {
        for (const std::atomic<TBlock *> &slot : blocks) {
            const TBlock *pBlock = slot.load(std::memory_order_acquire);
            if (pBlock && std::any_of(pBlock->begin(), pBlock->end(), [](const TCounter &counter) {
                    return counter.load(std::memory_order_relaxed) != 0;
                }))
                return true;
        }
    }
    return false;
}

} // namespace dravo::appearances
