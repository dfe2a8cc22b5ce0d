/*
 * Tests the asset manager from the catalogs on disk to completion: the number of deliveries, the
 * progress values, the errors and the final state. Each test fills an AssetLoading tree, starts
 * the manager and lets an event loop run until a signal arrives or the time is up. One test
 * carries on through the spritesheet manager to decoded pixels. The others cover broken catalogs,
 * missing or repeated files, requests made before or after loading, and a load that consists of
 * the appearances alone.
 */
#include "AssetLoading.h"
#include "SpritesheetImage.h"
#include "TAssetGenerator.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "assets/loading/TAssetAsyncLoader.h"
#include "assets/loading/TAssetManager.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace dravo::assets;
using dravo::assetgenerator::TAssetGenerator;
using dravo::assetgenerator::TGeneratedSpritesheet;
using ::shared::NormalizedProgress;

// The parameter is the number of loader threads.
class AssetManagerThreadsTest : public ::testing::TestWithParam<int> { };

TEST_P(AssetManagerThreadsTest, LoadsEveryListedFileOnceAndCompletes)
{
    AssetLoading loading(GetParam());
    loading.m_Generator.writeCompleteAssets(false);
    loading.m_pManager->loadCatalogs();
    ASSERT_TRUE(loading.m_Complete.wait(Timeout)) << loading.errors();

    EXPECT_EQ(loading.errors(), "");
    EXPECT_EQ(loading.m_pManager->getState(), COMPLETE);
    const int content = loading.m_Generator.getContentEntryCount();
    const int sound = loading.m_Generator.getSoundEntryCount();
    QStringList delivered = loading.deliveredNames();
    // Checked before and after duplicates are removed: the first comparison finds missing or
    // surplus deliveries, the second a name delivered twice in place of another.
    EXPECT_EQ(delivered.size(), content + sound);
    delivered.removeDuplicates();
    EXPECT_EQ(delivered.size(), content + sound);

    // Progress: (0, 1) while the catalogs load, then one step per file against the content entries.
    const std::vector<NormalizedProgress> progress = loading.progress();
    // With 10 content and 3 sound entries, for example, there are 16 values: three at the start,
    // then thirteen steps at indexes 3 to 15. The last is 13 of 10, since sound files count as
    // done but not towards the total.
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(3 + content + sound));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(progress[i], (NormalizedProgress { 0, i < 2 ? 1 : content })) << i;
    for (int done = 1; done <= content + sound; ++done)
        EXPECT_EQ(progress[static_cast<std::size_t>(2 + done)], (NormalizedProgress { done, content }));

    ASSERT_EQ(loading.m_Metadata.count(), 1);
    // The count asserted above makes it valid to take the first emission here.
    const auto pMetadata = loading.m_Metadata.front().front().value<TSpritesMetadataManagerPointer>();
    ASSERT_TRUE(pMetadata);
    EXPECT_EQ(pMetadata->getSpritesheetIDs().size(), loading.m_Generator.getSpritesheets().size());

    // The appearances are queued first and with priority: a single worker takes them first.
    if (GetParam() == 1) {
        // Not checked with four workers, where another file may overtake it. value(0) gives an
        // empty string for an empty list, so a missing delivery fails the comparison instead of
        // reading past the end.
        EXPECT_EQ(loading.deliveredNames().value(0).toStdString(), "appearances.dat");
    }
    EXPECT_EQ(loading.m_Complete.count(), 1);
}

// One worker gives a fixed order, four let deliveries overlap; the counts have to hold for both.
INSTANTIATE_TEST_SUITE_P(Workers, AssetManagerThreadsTest, ::testing::Values(1, 4));

// From the catalog on disk to a decoded pixel: every listed sprite is found in
// its sheet and its colour names it; damaged sheets end magenta.
TEST(AssetManagerTest, SpritesReachTheSpritesheetManagerAndDecode)
{
    using namespace dravo::sprites;
    AssetLoading loading(2);
    loading.m_Generator.writeCompleteAssets(true);
    auto pDecompressor =
        std::make_shared<TSpritesheetDecompressorThreadpool>(QSize(SpritesheetSize, SpritesheetSize));
    // The cache has to keep the decoded sheets until their pixels are read below; a sheet dropped
    // earlier would come back empty there.
    auto pSpritesheets =
        std::make_shared<TSpritesheetManager>(pDecompressor, std::make_shared<TSpritesheetCache>(32));
    // The spritesheet manager is the receiver, so the connection ends with it, before the captured
    // pointer could be used too late.
    QObject::connect(loading.m_pManager.get(), &TAssetManager::assetDataAccessible, pSpritesheets.get(),
        [&](const TAsset &asset, const TCompressedSpritesheetPointer &pBlob) {
            // The signal covers files of every type, and only the sheets belong in the spritesheet
            // manager.
            if (asset.m_Type == SPRITESHEET)
                pSpritesheets->addCompressedSpritesheet(asset.m_FileName, pBlob);
        });
    loading.m_pManager->loadCatalogs();
    ASSERT_TRUE(loading.m_Complete.wait(Timeout));
    const auto pMetadata = loading.m_Metadata.front().front().value<TSpritesMetadataManagerPointer>();

    // Both spies have to be in place before the first request for a sheet, or an early result
    // would go uncounted.
    QSignalSpy finished(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    QSignalSpy failed(pSpritesheets.get(), &TSpritesheetManager::spritesheetUncompressFailed);
    const auto &sheets = loading.m_Generator.getSpritesheets();
    // The first request finds no decoded image and returns empty, but it sets the decompression
    // going.
    for (const TGeneratedSpritesheet &sheet : sheets)
        EXPECT_FALSE(pSpritesheets->getSpritesheet(sheet.m_CatalogName));
    // Several sheets may finish during one wait, so the loop goes by the count and not by the
    // number of waits. A timeout makes wait return false and ends the loop; the assertion after it
    // then reports the shortfall.
    while (finished.count() < static_cast<int>(sheets.size()) && finished.wait(Timeout)) { }
    ASSERT_EQ(finished.count(), static_cast<int>(sheets.size()));

    int damaged = 0;
    for (const TGeneratedSpritesheet &sheet : sheets) {
        const TSpritesheetPointer pImage = pSpritesheets->getSpritesheet(sheet.m_CatalogName);
        ASSERT_TRUE(pImage) << sheet.m_CatalogName.toStdString();
        // Both ends of the range belong to the sheet.
        for (std::uint32_t id = sheet.m_FirstSpriteID; id <= sheet.m_LastSpriteID; ++id) {
            const TSpritesheetMetadata metadata = pMetadata->getSpritesheetMetadata(id);
            ASSERT_EQ(metadata.m_SpritesheetID, sheet.m_CatalogName);
            // The middle of the sprite's rectangle is sampled, so a rectangle that is off by a
            // whole sprite hits a colour that stands for another id.
            const QRgb pixel = pImage->pixel(metadata.getSpriteRect(id).center());
            // An empty m_Fault marks an intact sheet. An ASSERT stops at the first wrong pixel,
            // which avoids one message for each sprite of a misread sheet.
            if (sheet.m_Fault.isEmpty())
                ASSERT_EQ(dravo::assetgenerator::spriteIDForColor(pixel), id)
                    << sheet.m_CatalogName.toStdString();
            else
                ASSERT_EQ(pixel, QColor(Qt::magenta).rgba()) << sheet.m_CatalogName.toStdString();
        }
        damaged += sheet.m_Fault.isEmpty() ? 0 : 1;
    }
    // Damaged sheets were counted as finished above too, so failure is signalled in addition and
    // leaves a magenta image behind.
    EXPECT_EQ(failed.count(), damaged);
    // Sprite ids in the gaps the generator leaves between sheets belong to no sheet.
    EXPECT_FALSE(pMetadata->getSpritesheetMetadata(sheets.front().m_LastSpriteID + 1).isValid());
}

struct FailureCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // among the cases.
    const char *name;
    // Catalog texts; a null pointer leaves the generated catalog in place, "-" removes it.
    const char *content;
    const char *sound;
    // The reported error; %1 stands for the content directory.
    const char *message;
};

class AssetManagerFailureTest : public ::testing::TestWithParam<FailureCase> { };

// A broken catalog is reported once and stops everything after it: no file it
// lists is loaded and loading never completes.
TEST_P(AssetManagerFailureTest, BrokenCatalogIsReportedAndNothingIsLoaded)
{
    const FailureCase &c = GetParam();
    AssetLoading loading(2);
    loading.m_Generator.writeCompleteAssets(false);
    // The old file is removed first, so "-" simply stops there. Other text is written with the
    // content file writer for both directories: the path steps up and back down, as in
    // "../sounds/catalog-sound.json", which relies on the two directories lying side by side.
    const auto replace = [&](const QDir &directory, const QString &name, const char *text) {
        if (text == nullptr)
            return;
        QFile::remove(directory.filePath(name));
        if (QByteArray(text) != "-")
            loading.m_Generator.writeContentFile(
                QStringLiteral("../") + directory.dirName() + QLatin1Char('/') + name, QByteArray(text));
    };
    replace(loading.m_Generator.getContentDirectory(), QStringLiteral("catalog-content.json"), c.content);
    replace(loading.m_Generator.getSoundDirectory(), QStringLiteral("catalog-sound.json"), c.sound);

    // Waits until both catalog files have arrived or failed.
    int catalogFiles = 0;
    // Completion cannot be waited for, because it must not come. Waiting for both catalog files
    // instead makes sure that the checks for absent signals are not simply made too early.
    QEventLoop bothCatalogs;
    const auto count = [&] {
        if (++catalogFiles == 2)
            bothCatalogs.quit();
    };
    QObject::connect(loading.m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, &bothCatalogs, count);
    QObject::connect(loading.m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, &bothCatalogs, count);
    // Ends the loop if a catalog file does not turn up; the count checked after exec then tells a
    // timeout from a normal end.
    QTimer::singleShot(Timeout, &bothCatalogs, &QEventLoop::quit);
    loading.m_pManager->loadCatalogs();
    // The results have to arrive while this loop runs, because a quit made before exec has no
    // effect.
    bothCatalogs.exec();
    ASSERT_EQ(catalogFiles, 2);
    // Replacing the marker leaves messages without one as they are.
    const QString expected = QString::fromUtf8(c.message).replace(
        QLatin1String("%1"), loading.m_Generator.getContentDirectory().path());
    // Comparing the whole text also shows that there is just one error and that the other catalog
    // caused none.
    EXPECT_EQ(loading.errors(), expected.toStdString());
    // Catalog files are not passed on as assets either: the intact one was read and still does not
    // appear here.
    EXPECT_TRUE(loading.m_Delivered.empty());
    EXPECT_EQ(loading.m_Metadata.count(), 0);
    EXPECT_EQ(loading.m_Complete.count(), 0);
    EXPECT_EQ(loading.m_pManager->getState(), LOADING_CATALOGS);
}

// Each case breaks one catalog in one way. In DuplicateSheet the ranges 1 to 9 and 10 to 19 are
// disjoint, which leaves the repeated file name as the only fault. In OverlappingSheets the names
// differ and the ids 5 to 9 lie in both ranges.
INSTANTIATE_TEST_SUITE_P(Catalogs, AssetManagerFailureTest,
    ::testing::Values(FailureCase { "NotJson", "[{\"type\":", nullptr,
                          "Failed to decode data from 'catalog-content.json': unterminated object" },
        FailureCase { "TopLevelObject", "{}", nullptr,
            "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
        FailureCase { "FileOutsideDirectory", R"([{"type":"map","file":"../conf/config.ini"}])", nullptr,
            "Failed to decode data from 'catalog-content.json': Invalid catalog data." },
        FailureCase { "DuplicateSheet",
            R"([{"type":"sprite","file":"a","firstspriteid":1,"lastspriteid":9,"spritetype":0},
                        {"type":"sprite","file":"a","firstspriteid":10,"lastspriteid":19,"spritetype":0}])",
            nullptr, "Failed to decode data from 'catalog-content.json': Spritesheet already stored" },
        FailureCase { "OverlappingSheets",
            R"([{"type":"sprite","file":"a","firstspriteid":1,"lastspriteid":9,"spritetype":0},
                        {"type":"sprite","file":"b","firstspriteid":5,"lastspriteid":19,"spritetype":0}])",
            nullptr,
            "Failed to decode data from 'catalog-content.json': Spritesheet 'b' shares sprite ids with 'a'" },
        FailureCase { "InvertedRange",
            R"([{"type":"sprite","file":"a","firstspriteid":9,"lastspriteid":1,"spritetype":0}])", nullptr,
            "Failed to decode data from 'catalog-content.json': Spritesheet 'a' has its first sprite id "
            "above its last" },
        FailureCase { "MissingContentCatalog", "-", nullptr,
            "Failed to load asset 'catalog-content.json': I/O error on file '%1/catalog-content.json': File "
            "does not exist" },
        FailureCase { "InvalidSoundCatalog", nullptr, R"([{"type":"music","file":"a.ogg"}])",
            "Failed to decode data from 'catalog-sound.json': Invalid catalog data." }),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// Completion follows every distinct file, loaded or failed: a listed file that
// is missing is reported, a file listed twice loads once, and neither holds
// completion back for ever.
TEST(AssetManagerTest, CompletesOverMissingAndRepeatedFiles)
{
    AssetLoading loading(2);
    loading.m_Generator.writeContentFile(QStringLiteral("map.dat"), "map");
    loading.m_Generator.writeContentCatalog(QJsonDocument::fromJson(R"([{"type":"map","file":"map.dat"},
        {"type":"map","file":"map.dat"},{"type":"staticdata","file":"absent.dat"}])")
                                                .array());
    loading.m_Generator.writeSoundCatalog(
        QJsonDocument::fromJson(R"([{"type":"sounds","file":"none.dat"}])").array());
    loading.m_Generator.writeSoundFile(QStringLiteral("none.dat"), "sounds");

    // Asked for before the catalogs are read: held back, then loaded with the rest.
    loading.m_pManager->onNewAdditionalAssetToLoad(TAsset(MAP_RESOURCE, QStringLiteral("map.dat")), true);
    // With reporting switched off, a failed load adds no error, but the file still has to count as
    // dealt with or completion would not come.
    TAsset quiet(MAP_RESOURCE, QStringLiteral("quietly-missing.dat"));
    quiet.m_ReportLoadError = false;
    loading.m_pManager->onNewAdditionalAssetToLoad(quiet, false);
    loading.m_pManager->onNewAdditionalAssetToLoad(
        TAsset(MAP_RESOURCE, QStringLiteral("../escape.dat")), false);

    loading.m_pManager->loadCatalogs();
    ASSERT_TRUE(loading.m_Complete.wait(Timeout));
    QStringList delivered = loading.deliveredNames();
    delivered.sort();
    // map.dat was asked for three times, twice by the catalog as a map and once as a map resource,
    // and arrives once. Files are thus told apart by name and not by type.
    EXPECT_EQ(delivered.join(' ').toStdString(), "map.dat none.dat");
    // The name that leaves the directory is refused during the call, before any file is read, so
    // its error comes first. The quiet file does not appear.
    EXPECT_EQ(loading.errors(),
        "Could not add asset '../escape.dat' to queue: not a plain file name\n"
        "Failed to load asset 'absent.dat': I/O error on file '" +
            loading.contentPath("absent.dat").toStdString() + "': File does not exist");
    EXPECT_EQ(loading.m_Complete.count(), 1);

    // Late data and late requests change nothing once loading is complete or stopped.
    loading.m_pManager->stopLoading();
    loading.m_pManager->onNewAdditionalAssetToLoad(TAsset(MAP, QStringLiteral("late.dat")), false);
    EXPECT_EQ(loading.m_Errors.last().front().toString().toStdString(),
        "Could not add asset 'late.dat' to queue: Loader is already terminated");
    // Stopping is final: the same manager cannot be started again.
    EXPECT_THROW(loading.m_pManager->loadCatalogs(), std::runtime_error);
}

// The appearances move loading past its prioritized phase; arriving last, they
// must not take the state back out of completion.
TEST(AssetManagerTest, AppearancesArrivingLastLeaveLoadingComplete)
{
    // With one worker and one file, the appearances are both the first and the last to arrive.
    AssetLoading loading(1);
    // An empty file is enough, because the manager hands the bytes on without decoding them.
    loading.m_Generator.writeContentFile(QStringLiteral("appearances.dat"), QByteArray());
    loading.m_Generator.writeContentCatalog(
        QJsonDocument::fromJson(R"([{"type":"appearances","file":"appearances.dat"}])").array());
    // Listed in both catalogs, the file is still loaded once, so its single arrival has to
    // complete the loading.
    loading.m_Generator.writeSoundCatalog(
        QJsonDocument::fromJson(R"([{"type":"appearances","file":"appearances.dat"}])").array());
    loading.m_pManager->loadCatalogs();
    ASSERT_TRUE(loading.m_Complete.wait(Timeout)) << loading.errors();
    EXPECT_EQ(loading.deliveredNames().join(' ').toStdString(), "appearances.dat");
    EXPECT_EQ(loading.m_pManager->getState(), COMPLETE);
}

} // namespace
