#include "client/gameclient/ImageProviders.h"

#include "game/spells/TSpellInfoStorage.h"
#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QResource>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

// The graphics file the client ships has an icon for every spell: the
// cooldown bar leaves out a spell whose icon is beyond the strip.
TEST(ImageProvidersTest, TheSpellStripHoldsTheIconOfEverySpell)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QQmlEngine engine;
    dravo::client::registerImageProviders(&engine);
    dravo::game::TSpellInfoStorage spells;
    ASSERT_GT(spells.spellCount(), 0u);
    for (const dravo::game::TSpellInfo &spell : spells)
        EXPECT_LT(spell.iconIndex, dravo::client::spellIcon20FrameCount) << spell.formulaRaw.toStdString();
    QResource::unregisterResource(graphics);
}

// The store's picture item shows the placeholders while a picture loads and
// when it cannot be had, the offer page the gender buttons, every price and
// balance its coins; without them either shows nothing at all.
TEST(ImageProvidersTest, TheStoresOwnPicturesAreShipped)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    const std::vector<std::pair<const char *, QSize>> pictures {
        { ":/images/dynamic/dynamic-image-loading.png", { 32, 32 } },
        { ":/images/dynamic/dynamic-image-loading_13x13.png", { 13, 13 } },
        { ":/images/dynamic/dynamic-image-error.png", { 32, 32 } },
        { ":/images/dynamic/dynamic-image-error_13x13.png", { 13, 13 } },
        { ":/images/button-gendermale-up.png", { 22, 22 } },
        { ":/images/button-gendermale-down.png", { 22, 22 } },
        { ":/images/button-genderfemale-up.png", { 22, 22 } },
        { ":/images/button-genderfemale-down.png", { 22, 22 } },
        { ":/images/icon-dravocoin.png", { 12, 12 } },
        { ":/images/icon-dravocointransferable.png", { 12, 12 } },
        { ":/images/icon-currency-tournamentcoin.png", { 12, 12 } },
        { ":/images/icon-goldcoin.png", { 12, 12 } },
    };
    for (const auto &[path, size] : pictures)
        EXPECT_EQ(QImage(QString::fromLatin1(path)).size(), size) << path;
    QResource::unregisterResource(graphics);
}

// Every picture the store's pages, dialogs, button and premium panel name
// is shipped: a missing one shows as nothing.
TEST(ImageProvidersTest, EveryPictureTheStoresQmlNamesIsShipped)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    const QRegularExpression picture(QStringLiteral("\"(/images/[^\"]+\\.png)\""));
    QStringList files = QDir(QStringLiteral(DRAVO_SOURCE_DIR "/src/store/view/qml"))
                            .entryList({ QStringLiteral("*.qml") }, QDir::Files);
    for (QString &file : files)
        file.prepend(QStringLiteral(DRAVO_SOURCE_DIR "/src/store/view/qml/"));
    files << QStringLiteral(DRAVO_SOURCE_DIR "/src/game/view/qml/PremiumPanel.qml");
    int named = 0;
    for (const QString &path : files) {
        QFile qml(path);
        ASSERT_TRUE(qml.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(qml.readAll());
        for (auto match = picture.globalMatch(text); match.hasNext(); ++named) {
            const QString name = match.next().captured(1);
            EXPECT_FALSE(QImage(QLatin1Char(':') + name).isNull())
                << name.toStdString() << " in " << path.toStdString();
        }
    }
    EXPECT_GT(named, 20);
    QResource::unregisterResource(graphics);
}

} // namespace
