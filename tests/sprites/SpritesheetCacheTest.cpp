/*
 * Pins down how a bounded image cache orders and drops its entries, using nothing but insert, get
 * and size. A successful get makes an entry the newest, while inserting an id that is already held
 * does not. Pointer identity shows which insert a returned image came from.
 */
#include "sprites/spritesheet/TSpritesheetCache.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sprites;

std::shared_ptr<QImage> picture(int side)
{
    return std::make_shared<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
}

TEST(SpritesheetCacheTest, ReadingRefreshesRecency)
{
    TSpritesheetCache cache(2);
    cache.insert("a", picture(1));
    cache.insert("b", picture(1));
    ASSERT_TRUE(cache.get("a"));
    // The get above left "b" as the oldest of two, so this third id pushes out "b" and not "a".
    cache.insert("c", picture(1));
    EXPECT_TRUE(cache.get("a"));
    EXPECT_FALSE(cache.get("b"));
    EXPECT_TRUE(cache.get("c"));
    EXPECT_EQ(cache.size(), 2U);
}

TEST(SpritesheetCacheTest, HeldIdKeepsImageAndRecencyWhenNotFull)
{
    TSpritesheetCache cache(3);
    const auto first = picture(1);
    cache.insert("a", first);
    cache.insert("b", picture(1));
    cache.insert("a", picture(2));
    EXPECT_EQ(cache.get("a"), first);
    EXPECT_EQ(cache.size(), 2U);

    // "a" was not refreshed by the second insert, but by the get above; "b" is oldest now.
    cache.insert("c", picture(1));
    cache.insert("d", picture(1));
    EXPECT_FALSE(cache.get("b"));
    EXPECT_EQ(cache.get("a"), first);
}

TEST(SpritesheetCacheTest, HeldIdIntoFullCacheEvictsOtherOldestFirst)
{
    TSpritesheetCache cache(2);
    cache.insert("a", picture(1));
    const auto keep = picture(1);
    cache.insert("b", keep);
    // The cache is full, so the oldest entry "a" is dropped before the held id matters. "b" then
    // keeps its first image, and one entry remains.
    cache.insert("b", picture(2));
    EXPECT_FALSE(cache.get("a"));
    EXPECT_EQ(cache.get("b"), keep);
    EXPECT_EQ(cache.size(), 1U);
}

TEST(SpritesheetCacheTest, HeldIdIntoFullCacheReplacesItselfWhenOldest)
{
    TSpritesheetCache cache(2);
    cache.insert("a", picture(1));
    cache.insert("b", picture(1));
    const auto replacement = picture(2);
    // Here the oldest entry is "a" itself: it is dropped and stored anew with the new image, while
    // "b" stays.
    cache.insert("a", replacement);
    EXPECT_EQ(cache.get("a"), replacement);
    EXPECT_EQ(cache.size(), 2U);
}

TEST(SpritesheetCacheTest, EvictedImageStaysValidForHolders)
{
    TSpritesheetCache cache(2);
    cache.insert("a", picture(3));
    const auto held = cache.get("a");
    cache.insert("b", picture(1));
    cache.insert("c", picture(1));
    ASSERT_FALSE(cache.get("a"));
    EXPECT_EQ(held->width(), 3);
}

TEST(SpritesheetCacheTest, NeverHoldsMoreThanCapacity)
{
    TSpritesheetCache cache(5);
    for (int i = 0; i < 100; ++i) {
        // The 17 inserted ids and 7 read ids overlap, which mixes hits, misses, repeated inserts
        // and evictions.
        cache.insert(QString::number(i % 17), picture(1));
        cache.get(QString::number(i % 7));
        ASSERT_LE(cache.size(), 5U);
    }
}

} // namespace
