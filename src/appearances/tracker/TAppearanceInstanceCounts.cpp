#include "appearances/tracker/TAppearanceInstanceCounts.h"

#include "appearances/types/TAppearanceType.h"

#include <stdexcept>

namespace dravo::appearances {

TAppearanceInstanceCounts::~TAppearanceInstanceCounts()
{
    for (auto &blocks : m_Blocks) {
        for (std::atomic<TBlock *> &pBlock : blocks)
            delete pBlock.load(std::memory_order_relaxed);
    }
}

TAppearanceInstanceCounts::TCounter *TAppearanceInstanceCounts::findCounter(const TAppearanceType &type) const
{
    const auto category = static_cast<std::size_t>(type.m_Category);
    if (category >= Categories)
        return nullptr;
    TBlock *pBlock = m_Blocks[category][type.m_ID / IdsPerBlock].load(std::memory_order_acquire);
    return pBlock ? &(*pBlock)[type.m_ID % IdsPerBlock] : nullptr;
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
    if (!pCounter)
        return 0;
    const std::uint32_t count = pCounter->m_Count.load(std::memory_order_relaxed);
    const std::uint32_t kept = pCounter->m_Kept.load(std::memory_order_relaxed);
    // Read while the keeper releases, the kept part may be gone already.
    return count > kept ? count - kept : 0;
}

std::uint32_t TAppearanceInstanceCounts::increment(const TAppearanceType &type)
{
    return counter(type).m_Count.fetch_add(1, std::memory_order_relaxed);
}

std::optional<std::uint32_t> TAppearanceInstanceCounts::decrement(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return std::nullopt;
    std::uint32_t count = pCounter->m_Count.load(std::memory_order_relaxed);
    while (count != 0) {
        if (pCounter->m_Count.compare_exchange_weak(count, count - 1, std::memory_order_relaxed))
            return count - 1;
    }
    return std::nullopt;
}

bool TAppearanceInstanceCounts::incrementUnlessFirst(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return false;
    std::uint32_t count = pCounter->m_Count.load(std::memory_order_relaxed);
    while (count != 0) {
        if (pCounter->m_Count.compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

bool TAppearanceInstanceCounts::decrementUnlessLast(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return false;
    std::uint32_t count = pCounter->m_Count.load(std::memory_order_relaxed);
    while (count > 1) {
        if (pCounter->m_Count.compare_exchange_weak(count, count - 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

bool TAppearanceInstanceCounts::keep(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return false;
    const std::uint32_t kept = pCounter->m_Kept.load(std::memory_order_relaxed);
    // Other threads only lower the count of their own live instances, so
    // with this one alive it stays above the kept part.
    if (pCounter->m_Count.load(std::memory_order_relaxed) <= kept)
        return false;
    pCounter->m_Kept.store(kept + 1, std::memory_order_relaxed);
    if (!pCounter->m_IsListed) {
        pCounter->m_IsListed = true;
        m_KeptTypes.push_back(&type);
    }
    return true;
}

std::optional<std::uint32_t> TAppearanceInstanceCounts::takeKept(const TAppearanceType &type)
{
    TCounter *pCounter = findCounter(type);
    if (!pCounter)
        return std::nullopt;
    const std::uint32_t kept = pCounter->m_Kept.load(std::memory_order_relaxed);
    if (kept == 0)
        return std::nullopt;
    pCounter->m_Kept.store(kept - 1, std::memory_order_relaxed);
    const std::uint32_t count = pCounter->m_Count.load(std::memory_order_relaxed);
    return count > kept ? count - kept : 0;
}

const std::vector<const TAppearanceType *> &TAppearanceInstanceCounts::releaseKept()
{
    m_EndedTypes.clear();
    for (const TAppearanceType *pType : m_KeptTypes) {
        TCounter &counter = *findCounter(*pType);
        counter.m_IsListed = false;
        const std::uint32_t kept = counter.m_Kept.load(std::memory_order_relaxed);
        if (kept == 0)
            continue;
        counter.m_Kept.store(0, std::memory_order_relaxed);
        // Only a release of more instances than were made could have taken
        // the count below the kept part; it stops at zero then.
        std::uint32_t count = counter.m_Count.load(std::memory_order_relaxed);
        while (!counter.m_Count.compare_exchange_weak(
            count, count > kept ? count - kept : 0, std::memory_order_relaxed)) { }
        if (count <= kept)
            m_EndedTypes.push_back(pType);
    }
    m_KeptTypes.clear();
    return m_EndedTypes;
}

} // namespace dravo::appearances
