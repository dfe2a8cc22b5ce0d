#include "appearances/tracker/TInstanceBlockPool.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using dravo::appearances::TInstanceBlockPool;

constexpr std::size_t ThingSize = 128;

// Each thread has stacks and a share of its own: run on a new thread, a test
// starts from none kept, whatever the tests before it left.
template<typename TBody>
void onAThreadOfItsOwn(TBody body)
{
    std::thread(body).join();
}

struct TLiveBlock {
    std::size_t m_Size;
    unsigned char m_Fill;
};

// Blocks of sizes around the class steps, made and ended in a random order:
// a block handed out never overlaps a live one, and what its owner wrote is
// still there when it ends, so no kept block is handed out twice or written
// while in use.
TEST(InstanceBlockPoolTest, ALiveBlockIsNeverHandedOutAgainNorWrittenByThePool)
{
    constexpr std::size_t Sizes[] = { 1, 8, 16, 17, 100, 112, 113, 120, 128, 129, 200, 255, 256, 257, 600 };
    std::mt19937 random(61);
    std::map<std::uintptr_t, TLiveBlock> live;
    const auto end = [&live](std::map<std::uintptr_t, TLiveBlock>::iterator it) {
        auto *pBytes = reinterpret_cast<unsigned char *>(it->first);
        for (std::size_t i = 0; i < it->second.m_Size; ++i)
            ASSERT_EQ(pBytes[i], it->second.m_Fill)
                << "block of " << it->second.m_Size << " bytes, byte " << i;
        TInstanceBlockPool::deallocate(pBytes, it->second.m_Size);
        live.erase(it);
    };
    for (int step = 0; step < 40000; ++step) {
        if (live.empty() || random() % 100 < 55) {
            const std::size_t size = Sizes[random() % std::size(Sizes)];
            void *pBlock = TInstanceBlockPool::allocate(size);
            const auto start = reinterpret_cast<std::uintptr_t>(pBlock);
            const auto next = live.lower_bound(start);
            if (next != live.end()) {
                ASSERT_LE(start + size, next->first) << "handed out over a live block";
            }
            if (next != live.begin()) {
                ASSERT_LE(std::prev(next)->first + std::prev(next)->second.m_Size, start)
                    << "handed out inside a live block";
            }
            const auto fill = static_cast<unsigned char>(step);
            std::memset(pBlock, fill, size);
            live.emplace(start, TLiveBlock { size, fill });
        } else {
            auto it = live.begin();
            std::advance(it, random() % live.size());
            end(it);
        }
    }
    while (!live.empty())
        end(live.begin());
}

// A thread keeps ended blocks up to its share and gives the rest back to the
// heap; a block kept for one size serves every size of its class and no
// other, and each kept block is handed out once, the last ended first.
TEST(InstanceBlockPoolTest, AThreadKeepsNoMoreThanItsShareAndHandsEachKeptBlockOutOnce)
{
    if (!TInstanceBlockPool::keepsBlocks())
        GTEST_SKIP() << "nothing is kept under AddressSanitizer";
    onAThreadOfItsOwn([] {
        const std::size_t share = TInstanceBlockPool::MaximumKeptBytes / ThingSize;
        std::vector<void *> blocks;
        for (std::size_t i = 0; i < share + 100; ++i)
            blocks.push_back(TInstanceBlockPool::allocate(ThingSize));
        for (void *pBlock : blocks)
            TInstanceBlockPool::deallocate(pBlock, ThingSize);
        EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), share);
        EXPECT_EQ(TInstanceBlockPool::keptBytes(), share * ThingSize);
        void *pSmall = TInstanceBlockPool::allocate(16);
        TInstanceBlockPool::deallocate(pSmall, 16);
        EXPECT_EQ(TInstanceBlockPool::keptBlocks(16), 0U) << "kept beyond the thread's share";

        std::set<void *> kept(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(share));
        EXPECT_EQ(TInstanceBlockPool::allocate(113), blocks[share - 1]);
        kept.erase(blocks[share - 1]);
        // 112 bytes are of the class below.
        void *pBelow = TInstanceBlockPool::allocate(112);
        EXPECT_EQ(kept.count(pBelow), 0U);
        TInstanceBlockPool::deallocate(pBelow, 112);
        while (!kept.empty()) {
            void *pBlock = TInstanceBlockPool::allocate(ThingSize);
            ASSERT_EQ(kept.erase(pBlock), 1U) << "not a kept block, or one handed out before";
        }
        EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), 0U);
        EXPECT_EQ(TInstanceBlockPool::keptBytes(), 16U * 7);
        for (std::size_t i = 0; i < share; ++i)
            TInstanceBlockPool::deallocate(blocks[i], ThingSize);
    });
}

// An instance may end on another thread than the one that made it: its block
// joins the stacks of the thread it ends on, which hands it out next, and
// the thread that made it is none the wiser.
TEST(InstanceBlockPoolTest, ABlockEndedOnAnotherThreadIsKeptByThatThread)
{
    if (!TInstanceBlockPool::keepsBlocks())
        GTEST_SKIP() << "nothing is kept under AddressSanitizer";
    onAThreadOfItsOwn([] {
        void *pOwn = TInstanceBlockPool::allocate(ThingSize);
        void *pHandedOver = TInstanceBlockPool::allocate(ThingSize);
        TInstanceBlockPool::deallocate(pOwn, ThingSize);
        onAThreadOfItsOwn([pHandedOver] {
            TInstanceBlockPool::deallocate(pHandedOver, ThingSize);
            EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), 1U);
            void *pAgain = TInstanceBlockPool::allocate(ThingSize);
            EXPECT_EQ(pAgain, pHandedOver);
            EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), 0U);
            TInstanceBlockPool::deallocate(pAgain, ThingSize);
        });
        EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), 1U);
        void *pAgain = TInstanceBlockPool::allocate(ThingSize);
        EXPECT_EQ(pAgain, pOwn);
        TInstanceBlockPool::deallocate(pAgain, ThingSize);
    });
}

#if defined(__GLIBC__)
// What a thread keeps goes back to the heap when the thread ends, so that
// short-lived threads leave nothing behind.
TEST(InstanceBlockPoolTest, AThreadsKeptBlocksGoBackToTheHeapAsItEnds)
{
    if (!TInstanceBlockPool::keepsBlocks())
        GTEST_SKIP() << "nothing is kept under AddressSanitizer";
    static constexpr std::size_t Blocks = 4096;
    const std::size_t before = mallinfo2().uordblks;
    onAThreadOfItsOwn([] {
        std::vector<void *> blocks;
        for (std::size_t i = 0; i < Blocks; ++i)
            blocks.push_back(TInstanceBlockPool::allocate(ThingSize));
        for (void *pBlock : blocks)
            TInstanceBlockPool::deallocate(pBlock, ThingSize);
        EXPECT_EQ(TInstanceBlockPool::keptBlocks(ThingSize), Blocks);
    });
    EXPECT_LT(mallinfo2().uordblks, before + Blocks * ThingSize / 4);
}
#endif

} // namespace
