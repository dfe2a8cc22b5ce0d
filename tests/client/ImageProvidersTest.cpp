#include "client/gameclient/ImageProviders.h"

#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QQmlEngine>

#include <climits>
#include <gtest/gtest.h>

namespace {

struct FlagUrlCase {
    int flag;
    const char *url;
};

class PlayerStateFlagUrlTest : public ::testing::TestWithParam<FlagUrlCase> { };

TEST_P(PlayerStateFlagUrlTest, AddressesTheFrameOfTheFlag)
{
    EXPECT_EQ(dravo::client::getPlayerStateFlagImageUrl(GetParam().flag), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Flags, PlayerStateFlagUrlTest,
    ::testing::Values(FlagUrlCase { 5, "image://playerstate-flags/5" },
        FlagUrlCase { 99, "image://playerstate-flags/99" },
        FlagUrlCase { 100, "image://playerstate-flags/29" },
        // Negative flags count as large unsigned ones, without overflow.
        FlagUrlCase { INT_MIN, "image://playerstate-flags/-2147483719" }));

// Without the graphics resource file every strip is a null image: the
// providers are registered all the same, and the spell strip has no frames.
TEST(ImageProvidersTest, EveryProviderIsRegisteredEvenWithoutItsImage)
{
    QQmlEngine engine;
    dravo::client::spellIcon20FrameCount = 7;
    dravo::client::registerImageProviders(&engine);

    for (const char *name : { "creaturestateflags-speech", "spell-icons-20x20", "map-layers",
             "upgrade-tiers-big", "backdrop-grades-line", "friendbadge-icons" })
        EXPECT_NE(
            dynamic_cast<dravo::shared::TImagestripImageProvider *>(engine.imageProvider(name)), nullptr)
            << name;
    EXPECT_NE(dynamic_cast<dravo::shared::TOptimized1PixelBorderImageProvider *>(
                  engine.imageProvider("optimized1pixelborderimage")),
        nullptr);
    EXPECT_EQ(dravo::client::spellIcon20FrameCount, 0);
}

} // namespace
