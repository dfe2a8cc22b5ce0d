#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace dravo::appearances {

struct TAppearanceType;

// The live instances of every appearance type, one counter per category and
// type id. Counters change without a lock, since every thing the map makes
// and drops is counted; their storage is made in blocks on first use and kept
// to the end.
//
// One thread at a time may keep the counts of the instances it ends for the
// next ones it makes of the same types: its counter changes then need no
// atomic read-modify-write at all. A kept count still counts the type as
// used, so no other thread sees it reach zero until the keeper releases it.
class TAppearanceInstanceCounts {
public:
    TAppearanceInstanceCounts() = default;
    TAppearanceInstanceCounts(const TAppearanceInstanceCounts &) = delete;
    TAppearanceInstanceCounts &operator=(const TAppearanceInstanceCounts &) = delete;
    ~TAppearanceInstanceCounts();

    // The live instances, without the kept counts.
    std::uint32_t count(const TAppearanceType &type) const;
    // Raises or lowers a count that does not start or end at zero and says
    // whether it did; the first and the last instance of a type are left to
    // the caller, who orders them under a lock of its own.
    bool incrementUnlessFirst(const TAppearanceType &type);
    bool decrementUnlessLast(const TAppearanceType &type);
    // The count before; throws std::out_of_range for a category outside 0 to 3.
    std::uint32_t increment(const TAppearanceType &type);
    // The count after; none when it was zero already.
    std::optional<std::uint32_t> decrement(const TAppearanceType &type);

    // The keeping thread alone calls these three.
    // Keeps the count of an ending instance; false when none is alive.
    bool keep(const TAppearanceType &type);
    // Gives a kept count to a new instance; none when none is kept, else the
    // live instances before it.
    std::optional<std::uint32_t> takeKept(const TAppearanceType &type);
    // Lowers the counts by what is kept of them, to be called under the
    // caller's lock for first and last instances; the types whose count
    // reached zero, valid until the next call.
    const std::vector<const TAppearanceType *> &releaseKept();

private:
    static constexpr std::size_t Categories = 4;
    static constexpr std::size_t IdsPerBlock = 256;
    static constexpr std::size_t BlocksPerCategory = 0x10000 / IdsPerBlock;

    struct TCounter {
        // The live instances and the kept counts.
        std::atomic<std::uint32_t> m_Count { 0 };
        // Written by the keeping thread only, read by any.
        std::atomic<std::uint32_t> m_Kept { 0 };
        // Whether m_KeptTypes names the type; the keeping thread's alone.
        bool m_IsListed = false;
    };
    using TBlock = std::array<TCounter, IdsPerBlock>;

    // None when the type's block is not made yet.
    TCounter *findCounter(const TAppearanceType &type) const;
    TCounter &counter(const TAppearanceType &type);

    std::array<std::array<std::atomic<TBlock *>, BlocksPerCategory>, Categories> m_Blocks {};
    // The keeping thread's: the types with kept counts, and those that
    // reached zero when they were released.
    std::vector<const TAppearanceType *> m_KeptTypes;
    std::vector<const TAppearanceType *> m_EndedTypes;
};

} // namespace dravo::appearances
