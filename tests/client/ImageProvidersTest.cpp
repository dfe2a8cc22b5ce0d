#include "client/gameclient/ImageProviders.h"

#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace {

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
