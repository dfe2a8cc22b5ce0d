#include "client/gameclient/ImageProviders.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/spells/TSpellInfoStorage.h"
#include "shared/imageprovider/CooldownPie.h"
#include "shared/imageprovider/PlayerStateFlagImage.h"
#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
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

// The pictures a source names literally ("/images/...", ":/images/...",
// "qrc:/images/...", or ":images/..." resolved against the resource root),
// with the files that name them.
std::map<QString, QStringList> picturesNamedBySources()
{
    const QRegularExpression picture(
        QStringLiteral("\"(?:qrc:/|:/|:|/)((?:images|animations)/[^\"%]+\\.png)\""));
    std::map<QString, QStringList> named;
    QDirIterator files(QStringLiteral(DRAVO_SOURCE_DIR "/src"),
        { QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.js") },
        QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile source(files.next());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto match = picture.globalMatch(text); match.hasNext();)
            named[match.next().captured(1)] << files.fileName();
    }
    return named;
}

// Every picture a source under src/ names is shipped: a missing one shows
// as nothing, with only a line in the log.
TEST(ImageProvidersTest, EveryPictureTheSourcesNameIsShipped)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    const std::map<QString, QStringList> named = picturesNamedBySources();
    for (const auto &[name, files] : named)
        EXPECT_FALSE(QImage(QStringLiteral(":/") + name).isNull())
            << name.toStdString() << " in " << files.join(QStringLiteral(", ")).toStdString();
    // The scan itself still finds the pictures.
    EXPECT_GT(named.size(), 180u);
    QResource::unregisterResource(graphics);
}

// The pictures whose names the client builds from a pattern are shipped for
// every value: the resistance icon of each damage type under its English
// name, each mod grade, each empty inventory slot; the status bar's fills,
// the loot and waste analysers' title icons, the party hunt's row icons.
TEST(ImageProvidersTest, EveryPictureNamedByAPatternIsShipped)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/client.en.qm")));
    QCoreApplication::installTranslator(&english);
    QStringList paths;
    for (std::int32_t damageType = 0; damageType <= 11; ++damageType)
        paths << dravo::appearances::getMonsterResistIconUrl(damageType);
    for (std::int32_t grade = 0; grade <= 3; ++grade)
        paths << dravo::appearances::getSkillWheelModGradeIconUrl(grade);
    for (std::int32_t slot = 1; slot <= 11; ++slot)
        paths << dravo::appearances::getInventorySlotImageUrl(slot);
    QCoreApplication::removeTranslator(&english);
    for (const char *size : { "small", "large" }) {
        for (const char *orientation : { "", "-vertical" }) {
            for (const char *share : { "4", "10", "30", "60", "95", "100" })
                paths << QStringLiteral("/images/progressbar-%1-%2%3.png").arg(size, share, orientation);
            paths << QStringLiteral("/images/progressbar-blue-%1%2.png").arg(size, orientation);
        }
    }
    for (const char *name : { "icon-lootanalyser-widget", "icon-wasteanalyser-widget", "icon-balance",
             "icon-damage", "icon-healing" })
        paths << QStringLiteral("/images/skin/classic/%1.png").arg(name);
    for (const QString &path : paths)
        EXPECT_FALSE(QImage(QLatin1Char(':') + path).isNull()) << path.toStdString();
    QResource::unregisterResource(graphics);
}

// The cells of a registered strip as the client asks for them, by index;
// none when no provider of that name is registered.
std::vector<QImage> stripCells(QQmlEngine &engine, const char *strip, int count)
{
    std::vector<QImage> cells;
    auto *pProvider = dynamic_cast<dravo::shared::TImagestripImageProvider *>(engine.imageProvider(strip));
    for (int index = 0; pProvider && index < count; ++index) {
        QSize size;
        cells.push_back(pProvider->requestImage(QString::number(index), &size, QSize())
                            .convertToFormat(QImage::Format_ARGB32));
    }
    return cells;
}

// Purchase Complete shows the server's text beside a square blue button
// that its animations play on: every frame, idle or pressed, is that blue
// button, its face blue all along its edge, not a frame of another colour.
TEST(ImageProvidersTest, PurchaseCompletesButtonStaysBlueInEveryFrame)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QQmlEngine engine;
    dravo::client::registerImageProviders(&engine);
    for (const auto &[strip, frames] : { std::pair { "purchasecomplete-idle-animation", 6 },
             std::pair { "purchasecomplete-pressed-animation", 13 } }) {
        const std::vector<QImage> cells = stripCells(engine, strip, frames);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(frames)) << strip;
        for (int frame = 0; frame < frames; ++frame) {
            const QImage &cell = cells[static_cast<std::size_t>(frame)];
            ASSERT_FALSE(cell.isNull()) << strip << " " << frame;
            // A band along the face's edge, inside the button's rounded border.
            int blue = 0, band = 0;
            for (int y = 12; y < cell.height() - 12; ++y) {
                for (int x = 12; x < cell.width() - 12; ++x) {
                    if (x >= 20 && x < cell.width() - 20 && y >= 20 && y < cell.height() - 20)
                        continue;
                    ++band;
                    const QColor colour = QColor::fromRgba(cell.pixel(x, y));
                    blue += colour.alpha() == 255 && colour.hsvHue() >= 200 && colour.hsvHue() <= 240 &&
                        colour.hsvSaturation() > 100;
                }
            }
            EXPECT_GT(blue, band * 9 / 10) << strip << " frame " << frame;
        }
    }
    QResource::unregisterResource(graphics);
}

// The dragon a few dialogs wear above their text reads as a dragon in every
// frame of its flight: its head, raised wings and legs stand over most of
// the header's height, not a flat streak along its middle, and its wings beat.
TEST(ImageProvidersTest, TheDragonHeaderShowsADragonInEveryFrame)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QQmlEngine engine;
    dravo::client::registerImageProviders(&engine);
    const std::vector<QImage> cells = stripCells(engine, "dragonheader-animation", 8);
    ASSERT_EQ(cells.size(), 8u);
    std::set<int> wingTops;
    for (std::size_t frame = 0; frame < cells.size(); ++frame) {
        const QImage &cell = cells[frame];
        ASSERT_EQ(cell.size(), QSize(192, 48)) << "frame " << frame;
        int top = cell.height(), bottom = -1;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                if (qAlpha(cell.pixel(x, y)) > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GE(bottom - top + 1, 40) << "frame " << frame << " spans rows " << top << " to " << bottom;
        wingTops.insert(top);
    }
    EXPECT_GE(wingTops.size(), 3u) << "the wings stand still";
    QResource::unregisterResource(graphics);
}

// An imbuement in its slot and a resting-area bonus on the reward wall each
// show a picture of the power they give: not a square of one hue with a
// light spot, which the placeholder cells are (three colours in all), and
// not the same picture as the power before it.
TEST(ImageProvidersTest, ThePowersIconsArePicturesEachOfItsOwn)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QQmlEngine engine;
    dravo::client::registerImageProviders(&engine);
    for (const auto &[strip, cells] :
        { std::pair { "imbuement-icons", 64 }, std::pair { "resting-area-bonuses-levels", 8 } }) {
        const std::vector<QImage> shown = stripCells(engine, strip, cells);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(cells)) << strip;
        QImage previous;
        for (int index = 0; index < cells; ++index) {
            const QImage &cell = shown[static_cast<std::size_t>(index)];
            ASSERT_FALSE(cell.isNull()) << strip << " " << index;
            std::set<QRgb> colours;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    colours.insert(cell.pixel(x, y));
            EXPECT_GT(colours.size(), 4U) << strip << " " << index;
            EXPECT_NE(cell, previous) << strip << " " << index;
            previous = cell;
        }
    }
    QResource::unregisterResource(graphics);
}

// A strip's cells as the client cuts them: a registered provider by its
// name, or (for a path) square cells as high as the picture, as the
// minimap's resource sprites are cut.
struct TStripLayout {
    const char *strip;
    QSize cell;
    int cellCount;
    // The cooldown pie of 0 percent darkens nothing.
    int firstDrawnCell = 0;
};

// Each strip holds every cell the client can ask for, each as large as the
// provider cuts it, not empty, and told apart from the others.
TEST(ImageProvidersTest, EveryStripHoldsEveryCellTheClientAsksFor)
{
    const QString graphics = QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc");
    ASSERT_TRUE(QResource::registerResource(graphics));
    QQmlEngine engine;
    dravo::client::registerImageProviders(&engine);
    const TStripLayout layouts[] = {
        { "creaturestateflags-speech", { 11, 11 }, 7 },
        { "creaturestateflags-summon", { 11, 11 }, 2 },
        { "creaturestateflags-playerkiller", { 11, 11 }, 6 },
        { "creaturestateflags-party", { 11, 11 }, 11 },
        { "creaturestateflags-guild", { 11, 11 }, 5 },
        { "creaturestateflags-otherplayericons", { 11, 11 }, 7 },
        { "creaturestateflags-othercreatureicons", { 11, 11 }, 7 },
        { dravo::shared::PlayerStateFlagsProviderName, { 9, 9 }, 41 },
        { dravo::shared::PlayerKillerFlagsProviderName, { 9, 9 }, 6 },
        { dravo::shared::GuildWarFlagProviderName, { 9, 9 }, 1 },
        { "minimap-markers", { 20, 20 }, 20 },
        // The VIP editor offers 11 icons; the list shows them 12 pixels large.
        { "vip-icons", { 12, 12 }, 11 },
        { "spellgroup-icons-20x20", { 20, 20 }, 11 },
        { "premium-icons-20x20", { 20, 20 }, 40 },
        { "premium-icons-32x32", { 32, 32 }, 40 },
        { "imbuement-icons", { 32, 32 }, 64 },
        { "tutorial-mouse-hint-icons", { 32, 32 }, 4 },
        // Image indices 0 to 8 of the nine blessings.
        { "blessings-icons", { 32, 32 }, 9 },
        { "friendbadge-icons", { 16, 16 }, 32 },
        { "spell-icons-20x20", { 20, 20 }, 161 },
        { "spell-icons-32x32", { 32, 32 }, 161 },
        { "passiveability-icons-32x32", { 32, 32 }, 1 },
        { "action-bar-cooldown", { ::shared::CooldownPieFrameSize, ::shared::CooldownPieFrameSize },
            ::shared::CooldownPieFrameCount, 1 },
        { "store-button-animation", { 106, 26 }, 10 },
        // The purchase dialog's six idle frames and its pressed frames 0 to 12.
        { "purchasecomplete-idle-animation", { 108, 108 }, 6 },
        { "purchasecomplete-pressed-animation", { 108, 108 }, 13 },
        { "dragonheader-animation", { 192, 48 }, 8 },
        { "resting-area-bonuses-levels", { 16, 16 }, 8 },
        // A bonus effect is a byte.
        { "monster-bonus-effects", { 16, 16 }, 256 },
        // "None" and the 21 classes.
        { "monster-classifications", { 16, 16 }, 22 },
        { "store-description-icons", { 16, 16 }, 24 },
        { "map-layers", { 14, 14 }, 16 },
        // The skills widget's icons 0 to 8, 9 pixels large.
        { "skills-icons", { 9, 9 }, 9 },
        // Loot-value classes 1 to 5.
        { "containerslot-glowingborders", { 34, 34 }, 5 },
        { "containerslot-coloredges", { 34, 34 }, 5 },
        // Highlight categories 0 to 14, 9 pixels wide.
        { "charactertrade-categories", { 9, 9 }, 15 },
        // An upgrade tier is a byte; tier t is cell t - 1.
        { "upgrade-tiers", { 9, 9 }, 255 },
        { "upgrade-tiers-big", { 18, 18 }, 255 },
        { "icons-skillwheel-mediumperks", { 32, 32 }, 48 },
        { "icons-skillwheel-smallperks", { 16, 16 }, 48 },
        { "icons-skillwheel-largeperks", { 48, 48 }, 48 },
        // 12 per vocation: domain affinity times 3 plus gem quality.
        { "icons-skillwheel-gemvariants", { 32, 32 }, 48 },
        // Vessel level 1 to 3, plus domain times 3, plus 12 when no gem fits.
        { "icons-skillwheel-sockets", { 40, 40 }, 25 },
        { "icons-skillwheel-gem-domainaffinity", { 16, 16 }, 4 },
        { "icons-skillwheel-gem-basicmods", { 16, 16 }, 49 },
        { "icons-skillwheel-gem-suprememods", { 16, 16 }, 76 },
        // Grades 0 to 3, and highlighted at grade plus 4.
        { "backdrop-mod-grade", { 16, 16 }, 8 },
        { "overlay-mod-grade-potential", { 16, 16 }, 4 },
        // The 27 frames of the animation over a grade circle and its line.
        { "backdrop-grades-circle-bottom", { 64, 64 }, 27 },
        { "backdrop-grades-circle-mid", { 64, 64 }, 27 },
        { "backdrop-grades-circle-top", { 64, 64 }, 27 },
        { "backdrop-grades-line", { 4, 32 }, 27 },
        // House states 0 and 1 as the server assigns them, 2 until then.
        { ":images/icon-map-house-status.png", { 11, 11 }, 3 },
    };
    for (const TStripLayout &layout : layouts) {
        SCOPED_TRACE(layout.strip);
        const QString strip = QString::fromLatin1(layout.strip);
        std::unique_ptr<dravo::shared::TImagestripImageProvider> pOwnStrip;
        if (strip.startsWith(QLatin1Char(':')))
            pOwnStrip = dravo::shared::TImagestripImageProvider::fromFile(strip, 0);
        auto *pProvider = pOwnStrip
            ? pOwnStrip.get()
            : dynamic_cast<dravo::shared::TImagestripImageProvider *>(engine.imageProvider(strip));
        EXPECT_NE(pProvider, nullptr);
        if (!pProvider)
            continue;
        EXPECT_GE(pProvider->frameCount(), layout.cellCount);
        QSet<QByteArray> cells;
        for (int index = 0; index < layout.cellCount; ++index) {
            QSize size;
            const QImage cell = pProvider->requestImage(QString::number(index), &size, QSize())
                                    .convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(size, layout.cell) << "cell " << index;
            bool drawn = false;
            bool allRed = true;
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    drawn = drawn || qAlpha(cell.pixel(x, y)) != 0;
                    allRed = allRed && cell.pixel(x, y) == qRgb(255, 0, 0);
                }
            }
            EXPECT_TRUE((drawn || index < layout.firstDrawnCell) && !allRed) << "cell " << index;
            cells.insert(
                QByteArray(reinterpret_cast<const char *>(cell.constBits()), int(cell.sizeInBytes())));
        }
        EXPECT_EQ(cells.size(), layout.cellCount);
    }
    QResource::unregisterResource(graphics);
}

} // namespace
