/*
 * Tests the provider that turns sprites into textures and keeps them in a cache. A fake creator
 * counts uploads and can pretend that the atlas is full, and a fake resolver can deliver
 * incomplete sprites. Time is counted in frames: onBeforeRenderNewFrame starts the next one, which
 * sets the age of entries and allows one more eviction from the atlas. A dropped entry may still
 * be held by a caller, so the cache marks it incomplete to tell the holder to ask again. The cache
 * measures its use in pixels.
 */
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/TFakeTextureCreator.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/texture/TSpriteTexture.h"
#include "renderer/texture/TSpriteTextureCache.h"
#include "renderer/texture/TSpriteTextureProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::renderer;
using dravo::testsupport::TFakeTextureCreator;
using dravo::testsupport::TSolidColorSpriteInfo;
using dravo::testsupport::TSolidColorSpriteResolver;

// Switches the global graphics backend for one test. The destructor also runs when an ASSERT
// leaves the test early, so later tests find OpenGL again.
struct BackendScope {
    explicit BackendScope(int value) { graphicsBackendValue = value; }
    ~BackendScope() { graphicsBackendValue = GRAPHICS_BACKEND_OPENGL; }
};

// gtest builds a new fixture for each test, so cache, frame count and upload count start afresh.
// The provider is declared last because it takes the other two.
struct ProviderFixture : ::testing::Test {
    std::shared_ptr<TFakeTextureCreator> pCreator = std::make_shared<TFakeTextureCreator>();
    std::shared_ptr<TSolidColorSpriteResolver> pResolver = std::make_shared<TSolidColorSpriteResolver>();
    TSpriteTextureProvider provider { pCreator, pResolver };
};

TEST_F(ProviderFixture, ASpriteIsUploadedOnceAndItsUseRefreshed)
{
    const TSolidColorSpriteInfo red(Qt::red);
    auto pFirst = provider.createSpriteTextureEntry(red);
    ASSERT_TRUE(pFirst);
    provider.onBeforeRenderNewFrame();
    // A second object with the same colour, so the match has to come from the content of the
    // sprite and not from its address.
    auto pSecond = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::red));
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(pCreator->m_Uploads, 1);
    // The sprite is 32 x 32 by default, so one texture counts 1024 pixels.
    EXPECT_EQ(provider.cache().used(), 32u * 32u);
}

TEST_F(ProviderFixture, AKeptEntryCarriesItsSpriteSoThatANodeShowingItNeedsNoLookUp)
{
    auto pEntry = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::red));
    ASSERT_TRUE(pEntry && pEntry->m_pIdentifier);
    EXPECT_TRUE(isSameSpriteTextureIdentifier(*pEntry->m_pIdentifier, TSolidColorSpriteInfo(Qt::red)));
    EXPECT_FALSE(isSameSpriteTextureIdentifier(*pEntry->m_pIdentifier, TSolidColorSpriteInfo(Qt::blue)));

    pResolver->m_MakeIncompleteSprites = true;
    auto pIncomplete = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::green));
    ASSERT_TRUE(pIncomplete);
    // Without an identifier no node can take the entry for a finished match.
    EXPECT_FALSE(pIncomplete->m_pIdentifier) << "an incomplete entry is asked for again anyway";
}

TEST_F(ProviderFixture, IncompleteSpritesAreDrawnButNeverKept)
{
    pResolver->m_MakeIncompleteSprites = true;
    const TSolidColorSpriteInfo blue(Qt::blue);
    // The same sprite is asked for twice and uploaded twice: an incomplete texture must not hide
    // the complete one that may follow.
    for (int frame = 0; frame < 2; ++frame) {
        auto pEntry = provider.createSpriteTextureEntry(blue);
        ASSERT_TRUE(pEntry);
        EXPECT_TRUE(pEntry->m_Incomplete);
    }
    EXPECT_EQ(pCreator->m_Uploads, 2);
    EXPECT_EQ(provider.cache().atlasEntryCount() + provider.cache().outOfAtlasEntryCount(), 0u);
}

TEST_F(ProviderFixture, AFullAtlasEvictsTheOldestFifthOnceAFrameAndKeepsTheNewTextureWeakly)
{
    // Ten unused atlas textures, one per frame.
    std::vector<TSolidColorSpriteInfo> infos;
    for (int i = 0; i < 10; ++i)
        infos.emplace_back(QColor(i, 0, 0));
    // A new frame after each texture gives every entry its own age, which makes the order of
    // eviction certain: infos[0] is the oldest.
    for (const auto &info : infos) {
        provider.createSpriteTextureEntry(info);
        provider.onBeforeRenderNewFrame();
    }
    ASSERT_EQ(provider.cache().used(), 10u * 1024u);

    pCreator->m_AtlasFull = true;
    // The atlas is full, so this request evicts and puts its own texture outside. A fifth of 10 *
    // 1024 pixels is 2048, which is exactly the two oldest textures. The result has to be held,
    // because the cache refers to it only weakly.
    auto pOutside = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::white));
    ASSERT_TRUE(pOutside);
    EXPECT_EQ(provider.cache().atlasEntryCount(), 8u) << "20 % by pixels, oldest first";
    EXPECT_EQ(provider.cache().used(), 8u * 1024u);
    EXPECT_EQ(provider.cache().outOfAtlasEntryCount(), 1u);

    // No new frame has begun since the last eviction, so the atlas keeps its eight entries
    // although this texture does not fit either.
    auto pSecondOutside = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::gray));
    EXPECT_EQ(provider.cache().atlasEntryCount(), 8u) << "no second eviction in one frame";

    // The evicted ones are made again; the kept ones are not.
    const int uploads = pCreator->m_Uploads;
    // The newest entry was kept and needs no upload; infos[0] below was evicted and costs one.
    provider.createSpriteTextureEntry(infos[9]);
    EXPECT_EQ(pCreator->m_Uploads, uploads);
    provider.createSpriteTextureEntry(infos[0]);
    EXPECT_EQ(pCreator->m_Uploads, uploads + 1);
}

TEST_F(ProviderFixture, TexturesOutsideTheAtlasGetANewChanceAfterFiftyFramesAndAreNotUploadedEveryFrame)
{
    provider.onBeforeRenderNewFrame();
    pCreator->m_AtlasFull = true;
    const TSolidColorSpriteInfo outside(Qt::green);
    // Held for the whole test: the cache alone would not keep a texture outside the atlas alive.
    auto pHeld = provider.createSpriteTextureEntry(outside);
    ASSERT_TRUE(pHeld);
    for (int frame = 0; frame < 10; ++frame) {
        provider.onBeforeRenderNewFrame();
        EXPECT_EQ(provider.createSpriteTextureEntry(outside), pHeld);
    }
    EXPECT_EQ(pCreator->m_Uploads, 1);

    // 51 frames without a request, one more than the fifty an outsider may go unused.
    for (int frame = 0; frame < 51; ++frame)
        provider.onBeforeRenderNewFrame();
    pCreator->m_AtlasFull = false;
    provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::cyan));
    pCreator->m_AtlasFull = true;
    // This eviction pass leaves the atlas below 90 % and refuses the old outsider.
    provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::magenta));
    EXPECT_TRUE(pHeld->m_Incomplete);

    // The replacement takes the refused entry's place instead of being made anew every frame.
    auto pRemade = provider.createSpriteTextureEntry(outside);
    ASSERT_TRUE(pRemade);
    EXPECT_NE(pRemade, pHeld);
    provider.onBeforeRenderNewFrame();
    EXPECT_EQ(provider.createSpriteTextureEntry(outside), pRemade);
}

TEST_F(ProviderFixture, TexturesOutsideTheAtlasAreNotOldInTheFirstFiftyFrames)
{
    pCreator->m_AtlasFull = true;
    auto pFirst = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::green));
    ASSERT_TRUE(pFirst);
    // The first entry is not asked for again, so its age equals the frame number. At frame 50 it
    // is exactly fifty frames old and still kept; frame 51 after the loop is the first that is too
    // old.
    for (int frame = 1; frame <= 50; ++frame) {
        provider.onBeforeRenderNewFrame();
        // Each new outsider runs an eviction pass over the older ones.
        provider.createSpriteTextureEntry(TSolidColorSpriteInfo(QColor(frame, 0, 0)));
        EXPECT_FALSE(pFirst->m_Incomplete) << frame;
    }
    provider.onBeforeRenderNewFrame();
    provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::blue));
    EXPECT_TRUE(pFirst->m_Incomplete) << "older than fifty frames";
}

TEST_F(ProviderFixture, TheSoftwareSceneGraphKeepsEverythingUpToItsPixelBudget)
{
    BackendScope software(GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH);
    // The creator refuses the atlas, yet the entry is counted among the atlas entries: with this
    // backend the cache keeps textures regardless of where they were made.
    pCreator->m_AtlasFull = true;
    auto pEntry = provider.createSpriteTextureEntry(TSolidColorSpriteInfo(Qt::red, QSize(256, 256)));
    ASSERT_TRUE(pEntry);
    EXPECT_EQ(provider.cache().atlasEntryCount(), 1u);
    EXPECT_EQ(provider.cache().budget(), TSpriteTextureCache::SoftwareBudget);
    // 256 * 256 = 65536 pixels.
    EXPECT_EQ(provider.cache().used(), 65536u) << "a 256 x 256 picture counts in full";
}

TEST_F(ProviderFixture, TheRemoveActionDropsTheTextureOfAChangedPicture)
{
    auto pInfo = std::make_shared<TSolidColorSpriteInfo>(Qt::red);
    auto pEntry = provider.createSpriteTextureEntry(*pInfo);
    // An action for another sprite must leave the red entry alone.
    provider.handleGameAction(std::make_shared<dravo::input::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_shared<TSolidColorSpriteInfo>(Qt::blue)));
    EXPECT_EQ(provider.cache().atlasEntryCount(), 1u);

    provider.handleGameAction(
        std::make_shared<dravo::input::TGameActionRemoveSpriteIdentifierFromCache>(pInfo));
    // The caller still holds the entry, so the object lives on after removal; the flag tells it
    // that the picture is out of date.
    EXPECT_TRUE(pEntry->m_Incomplete);
    EXPECT_EQ(provider.cache().atlasEntryCount(), 0u);
    EXPECT_EQ(provider.cache().used(), 0u);
}

TEST(SpriteTextureTest, TrimmedSpritesKeepTheirDrawnPosition)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it has to be cleared before its border can be judged
    // transparent.
    image.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 6; x < 30; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
    // The right edge stays where the starting rectangle had it.
    EXPECT_EQ(trimTransparentBorder(image, QRect(0, 0, 64, 64)), QRect(QPoint(6, 10), QPoint(63, 19)));

    // Takes the trimmed offset and size together with a scale of 2. The source rectangle stays in
    // image pixels and the target is divided by the scale: 6, 10, 58, 10 becomes 3, 5, 29, 5.
    // Keeping the offset in the target is what holds the picture in place after trimming.
    const TSpriteTexture entry(nullptr, QPoint(6, 10), QSize(58, 10), 2.0);
    EXPECT_EQ(entry.m_SourceRect, QRect(6, 10, 58, 10));
    EXPECT_EQ(entry.m_TargetRect, QRect(3, 5, 29, 5));
}

} // namespace
