#include "AllocatorState.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

long minorPageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// What a translation baseline does each iteration: many small blocks of one
// large message, written to, then all dropped at once.
void buildAndDropAMessage()
{
    constexpr std::size_t BlockSize = 4096;
    static std::array<void *, 2048> blocks {};
    for (void *&pBlock : blocks) {
        pBlock = std::malloc(BlockSize);
        std::memset(pBlock, 1, BlockSize);
    }
    for (void *pBlock : blocks)
        std::free(pBlock);
}

TEST(AllocatorStateTest, MemoryAMessageFreedServesTheNextWithoutFreshPages)
{
    dravo::bench::keepFreedMemoryInTheHeap();
    buildAndDropAMessage();
    const long before = minorPageFaults();
    for (int iteration = 0; iteration < 5; ++iteration)
        buildAndDropAMessage();
    // Memory handed back to the kernel comes back as about 2,048 fresh pages
    // an iteration.
    EXPECT_LT(minorPageFaults() - before, 200);
}

} // namespace
