/*
 * Runs the minimap's asynchronous disk object against real files in a temporary folder and checks
 * what is written, read back, reported and set aside. Requests are queued on the disk object,
 * waitUntilIdle lets the queue drain, and only then are files, signal spies and captured log lines
 * examined. Some tests call the disk object directly; others connect the tile or marker storage to
 * it by signals, so that saving, failure and retry run through both sides. Spies and connections
 * have to be in place before the request whose result they carry.
 */
#include "MinimapTileImages.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/MinimapFlush.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapDiskIO;
using dravo::minimap::TMinimapDiskIOAsync;
using dravo::minimap::TMinimapMarker;
using dravo::minimap::TMinimapMarkerStorage;
using dravo::minimap::TMinimapTile;
using dravo::minimap::TMinimapTileStorage;
using dravo::protobuf::minimap::MinimapMarkerFileContent;
using dravo::worldmap::TWorldMapCoordinate;

// The minimap's signals carry its own types, which the spies must know.
class MinimapMetaTypes : public ::testing::Environment {
public:
    void SetUp() override { dravo::minimap::registerMinimapMetaTypes(); }
};
// Initialising this constant registers the environment before the tests are run, so its SetUp
// comes ahead of the first test. GoogleTest takes ownership of the object and deletes it, so it
// must come from new and must not be deleted here.
const auto *const pMinimapMetaTypes = ::testing::AddGlobalTestEnvironment(new MinimapMetaTypes);

// The tile used by most of the tests; its three numbers recur in the file names and in the
// expected log messages, so they must be changed together.
const TWorldMapCoordinate DiskOrigin(31744, 32000, 7);

// Builds a tile that the disk object will accept for saving: without the changed mark the save is
// skipped. The seeds make the images distinguishable. At pixel (10, 2) the tests expect index 12
// for seed 1, 16 for seed 3 and 20 for seed 5, so one pixel tells which image was stored.
std::shared_ptr<TMinimapTile> changedTile(const TWorldMapCoordinate &origin, int colorSeed, int costSeed)
{
    auto pTile =
        std::make_shared<TMinimapTile>(origin, minimapTileImage(colorSeed), minimapTileImage(costSeed));
    pTile->setChanged(true);
    return pTile;
}

class MinimapDiskTest : public testing::Test {
protected:
    QString minimapFile(const QString &name) const
    {
        return m_Base.filePath(QStringLiteral("minimap/") + name);
    }
    QString colorFile() const { return minimapFile(QStringLiteral("Minimap_Color_31744_32000_7.png")); }
    QString waypointCostFile() const
    {
        return minimapFile(QStringLiteral("Minimap_WaypointCost_31744_32000_7.png"));
    }
    QString markerFile() const { return minimapFile(QStringLiteral("minimapmarkers.bin")); }

    // Puts raw bytes in place of a file, past the disk object and its checks. The ASSERT leaves
    // only this helper, not the calling test, when the file cannot be opened.
    void writeBytes(const QString &path, const QByteArray &bytes)
    {
        // Called for its effect, not its result: QFile does not create missing folders, so the
        // minimap folder has to exist before the open.
        m_pFileSystemHelper->getMinimapDirectory();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are flushed when the QFile is destroyed on return, so a caller can have them
        // read at once.
        file.write(bytes);
    }

    // Reads the tile at DiskOrigin; null when the disk object reports it absent.
    std::shared_ptr<TMinimapTile> loadTile()
    {
        // Both spies are connected before the request is queued, or a quick answer could be
        // missed.
        QSignalSpy succeeded(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded);
        QSignalSpy failed(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileFailed);
        m_DiskIO.loadTileFromFileSystemIfItExists(DiskOrigin);
        m_DiskIO.waitUntilIdle();
        // A request must be answered by exactly one of the two signals; none or both is an error.
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        EXPECT_EQ(succeeded.count() + failed.count(), 1);
        if (succeeded.isEmpty())
            return nullptr;
        // The tile is copied out of the first signal's first argument, since the spy that holds it
        // ends with this function.
        return std::make_shared<TMinimapTile>(succeeded.at(0).at(0).value<TMinimapTile>());
    }

    // The order of these members matters. Each is built from the one before, and destruction runs
    // backwards, so the disk object is gone before the temporary folder is removed.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
    TMinimapDiskIOAsync m_DiskIO { m_pFileSystemHelper };
};

TEST_F(MinimapDiskTest, ASavedTileIsReadBackAsItWasWithItsTwoNamedFiles)
{
    m_DiskIO.saveTileToFileSystemIfPossible(changedTile(DiskOrigin, 1, 3));
    m_DiskIO.waitUntilIdle();
    EXPECT_TRUE(QFileInfo::exists(colorFile()));
    EXPECT_TRUE(QFileInfo::exists(waypointCostFile()));

    const auto pTile = loadTile();
    ASSERT_TRUE(pTile);
    EXPECT_EQ(pTile->getCoordinate(), DiskOrigin);
    // A tile fresh from disk counts as loaded and unchanged, so saving it again without painting
    // would write nothing.
    EXPECT_TRUE(pTile->isDiskLoadFinished());
    EXPECT_FALSE(pTile->isChanged());
    EXPECT_EQ(pTile->getColorImage().format(), QImage::Format_Indexed8);
    // The two images have different seeds, so swapping the colour and cost files would show as 16
    // here and 12 below.
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 12);
    EXPECT_EQ(pTile->getWaypointCostImage().pixelIndex(10, 2), 16);
}

TEST_F(MinimapDiskTest, AnUnchangedTileIsNotWritten)
{
    auto pTile = changedTile(DiskOrigin, 1, 3);
    pTile->setChanged(false);
    m_DiskIO.saveTileToFileSystemIfPossible(pTile);
    m_DiskIO.waitUntilIdle();
    EXPECT_FALSE(QFileInfo::exists(colorFile()));
    // With no file written, the later read must report the tile absent too.
    EXPECT_FALSE(loadTile());
}

TEST_F(MinimapDiskTest, WritesAndReadsOfOneTileRunInTheOrderQueued)
{
    m_DiskIO.saveTileToFileSystemIfPossible(changedTile(DiskOrigin, 1, 3));
    m_DiskIO.saveTileToFileSystemIfPossible(changedTile(DiskOrigin, 5, 7));
    // There is deliberately no wait after the two saves. Index 20 belongs to the second save's
    // seed 5; a 12 would mean that the read had overtaken it.
    const auto pTile = loadTile();
    ASSERT_TRUE(pTile);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 20);
}

TEST_F(MinimapDiskTest, OneFileAloneIsNoTileAndIsLeftAlone)
{
    // Written through the helper, because the disk object saves both files of a tile together. A
    // lone file counts as absent, but unlike a damaged one it keeps its name and causes no
    // warning.
    m_pFileSystemHelper->writeMinimapColorTile(DiskOrigin, minimapTileImage(1));
    TLogCapture log;
    EXPECT_FALSE(loadTile());
    EXPECT_TRUE(QFileInfo::exists(colorFile()));
    EXPECT_TRUE(log.warnings().isEmpty());
}

// A file that is no tile is set aside with its partner, so that nothing reads
// past it and the next save does not write over what can still be recovered.
TEST_F(MinimapDiskTest, ADamagedTileFileIsTreatedAsAbsentAndKeptAside)
{
    struct TCase {
        const char *name;
        QByteArray colorBytes;
    };
    QByteArray wrongFormat;
    {
        QBuffer buffer(&wrongFormat);
        buffer.open(QIODevice::WriteOnly);
        // The size is right, so only the pixel format can be the reason for refusal.
        QImage(256, 256, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    QByteArray wrongSize;
    {
        QBuffer buffer(&wrongSize);
        buffer.open(QIODevice::WriteOnly);
        // The cut-out keeps the indexed format, so only the size is wrong: 16 is too narrow and
        // 300 too high.
        minimapTileImage(1).copy(0, 0, 16, 300).save(&buffer, "PNG");
    }
    const TCase cases[] = {
        { "undecodable", QByteArray("\x89PNG\r\n\x1a\n broken", 16) },
        { "not indexed", wrongFormat },
        { "not 256 x 256", wrongSize },
    };
    for (const TCase &damage : cases) {
        SCOPED_TRACE(damage.name);
        // The previous round left these files behind; without removing them the last two checks
        // could pass on old results. In the first round there is nothing to remove and the failed
        // call does no harm.
        QFile::remove(colorFile() + QStringLiteral(".damaged"));
        QFile::remove(waypointCostFile() + QStringLiteral(".damaged"));
        // The partner has to be written anew each round, as it was moved away with the damaged
        // file. It is sound itself, which shows that damage to one file sets both aside.
        m_pFileSystemHelper->writeMinimapWaypointCostTile(DiskOrigin, minimapTileImage(3));
        writeBytes(colorFile(), damage.colorBytes);

        TLogCapture log;
        // A null tile alone would also fit a missing file; the warning is what tells damage from
        // absence.
        EXPECT_FALSE(loadTile());
        EXPECT_TRUE(log.warnings().join('\n').contains(
            QStringLiteral("Failed to load minimap tile at coordinate \"31744,32000,7\" due to:")))
            << log.warnings().join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(colorFile()));
        EXPECT_FALSE(QFileInfo::exists(waypointCostFile()));
        EXPECT_TRUE(QFileInfo::exists(colorFile() + QStringLiteral(".damaged")));
        EXPECT_TRUE(QFileInfo::exists(waypointCostFile() + QStringLiteral(".damaged")));
    }
}

TEST_F(MinimapDiskTest, AFailedTileWriteLeavesTheFileOnDiskWhole)
{
    m_DiskIO.saveTileToFileSystemIfPossible(changedTile(DiskOrigin, 1, 3));
    m_DiskIO.waitUntilIdle();
    // A null image cannot be encoded: the old file must survive it.
    auto pBroken = std::make_shared<TMinimapTile>(DiskOrigin, QImage(), minimapTileImage(7));
    // The mark is needed for the save to be tried at all; an unchanged tile would be skipped and
    // nothing would fail.
    pBroken->setChanged(true);
    TLogCapture log;
    m_DiskIO.saveTileToFileSystemIfPossible(pBroken);
    m_DiskIO.waitUntilIdle();
    // Besides what the player reads, whose words this test has no catalogue for.
    const QStringList failures =
        log.warnings().filter(QRegularExpression(QStringLiteral("^Failed to write minimap tile")));
    ASSERT_EQ(failures.size(), 1) << log.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failures.at(0).startsWith(
        QStringLiteral("Failed to write minimap tile at coordinate \"31744,32000,7\" to disk due to:")));
    const auto pTile = loadTile();
    ASSERT_TRUE(pTile);
    // Both old images must still be there. The new cost image could have been encoded, so 16 also
    // shows that a failed save does not leave a new cost file beside an old colour file.
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 12);
    EXPECT_EQ(pTile->getWaypointCostImage().pixelIndex(10, 2), 16);
}

// A disk that refuses every save would tell the player at every step: the
// first failure is told, the next only once a save has gone through again.
TEST_F(MinimapDiskTest, AFailingDiskIsToldOnceUntilASaveGoesThroughAgain)
{
    QSignalSpy told(&m_DiskIO, &TMinimapDiskIO::savingMinimapFileFailed);
    // Waiting after each save means that its outcome is settled before the next one starts, so the
    // signal counts below are exact.
    const auto save = [this](const std::shared_ptr<TMinimapTile> &pTile) {
        m_DiskIO.saveTileToFileSystemIfPossible(pTile);
        m_DiskIO.waitUntilIdle();
    };
    // The null colour image makes the save fail without touching the disk's permissions.
    const auto broken = [] {
        auto pTile = std::make_shared<TMinimapTile>(DiskOrigin, QImage(), minimapTileImage(7));
        pTile->setChanged(true);
        return pTile;
    };
    TLogCapture log;
    save(broken());
    save(broken());
    // Two failures in a row give one signal.
    EXPECT_EQ(told.count(), 1);
    // The successful save ends the silence, so the next failure is told again and the count goes
    // from 1 to 2.
    save(changedTile(DiskOrigin, 1, 3));
    save(broken());
    EXPECT_EQ(told.count(), 2);
}

TEST_F(MinimapDiskTest, TheMarkerFileHoldsEveryFieldOfEveryMarker)
{
    TMinimapMarkerStorage storage;
    // The storage does not write by itself: it emits the content and the disk object queues the
    // write.
    QObject::connect(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_DiskIO,
        &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
    // The time is fixed at zero so that the bytes do not change from run to run, and every field
    // has a value of its own.
    storage.setMarker({ TWorldMapCoordinate(32000, 31744, 7), 3, QStringLiteral("abc"),
        QDateTime::fromMSecsSinceEpoch(0) });
    storage.saveMarkersToDisk();
    m_DiskIO.waitUntilIdle();
    QFile file(markerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing the exact bytes pins down the file format. A changed field number would still
    // survive a save and load with the same code, but would make existing marker files unreadable.
    EXPECT_EQ(file.readAll().toHex(' '),
        QByteArray("0a 15 0a 0a 08 80 fa 01 10 80 f8 01 18 07 10 03 1a 03 61 62 63 20 00"));
}

TEST_F(MinimapDiskTest, MarkersAreReadBackAndAMissingFileGivesNone)
{
    QSignalSpy loaded(&m_DiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    m_DiskIO.waitUntilIdle();
    // A missing file is a success with empty content, not a failure.
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).value<MinimapMarkerFileContent>().markers_size(), 0);

    auto pContent = std::make_shared<MinimapMarkerFileContent>();
    auto *pMarker = pContent->add_markers();
    pMarker->mutable_coordinate()->set_x(100);
    // Text beyond ASCII shows that the bytes are not converted on the way to disk and back.
    pMarker->set_text("\xc3\xa4");
    m_DiskIO.saveMinimapMarkerFileContentToDiskIfPossible(pContent);
    // Queued straight after the save, so the read relies on the queue keeping its order.
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    m_DiskIO.waitUntilIdle();
    ASSERT_EQ(loaded.count(), 2);
    // Index 1 is the second load; the spy still holds the empty result of the first.
    const auto content = loaded.at(1).at(0).value<MinimapMarkerFileContent>();
    ASSERT_EQ(content.markers_size(), 1);
    EXPECT_EQ(content.markers(0).coordinate().x(), 100u);
    EXPECT_EQ(content.markers(0).text(), "\xc3\xa4");
}

TEST_F(MinimapDiskTest, ADamagedMarkerFileIsKeptAsideAndWhatWasReadIsKept)
{
    MinimapMarkerFileContent content;
    content.add_markers()->mutable_coordinate()->set_x(100);
    content.add_markers()->mutable_coordinate()->set_x(200);
    QByteArray bytes = QByteArray::fromStdString(content.SerializeAsString());
    bytes.append("\x0a\x7f\x0a", 3); // a third marker cut short
    writeBytes(markerFile(), bytes);

    QSignalSpy loaded(&m_DiskIO, &TMinimapDiskIO::loadingMinimapMarkersSucceeded);
    QSignalSpy damaged(&m_DiskIO, &TMinimapDiskIO::minimapMarkerFileDamaged);
    m_DiskIO.loadMinimapMarkerFileContentFromDiskIfPossible();
    m_DiskIO.waitUntilIdle();
    ASSERT_EQ(loaded.count(), 1);
    // At least two, because the parser may leave a partly read third marker in the content.
    EXPECT_GE(loaded.at(0).at(0).value<MinimapMarkerFileContent>().markers_size(), 2);
    ASSERT_EQ(damaged.count(), 1);
    // The signal carries the new path, under which the damaged file can be found.
    EXPECT_EQ(damaged.at(0).at(0).toString(), markerFile() + QStringLiteral(".damaged"));
    EXPECT_FALSE(QFileInfo::exists(markerFile()));
    QFile aside(markerFile() + QStringLiteral(".damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The file set aside must be the original byte for byte, with its broken end, not a rewritten
    // copy of the readable markers.
    EXPECT_EQ(aside.readAll(), bytes);
}

TEST_F(MinimapDiskTest, AFailedMarkerWriteKeepsTheMarkersToWriteAndTriesAgain)
{
    TMinimapMarkerStorage storage;
    // With no delay the retry is due as soon as the event loop runs, so the test need not sit out
    // a real interval.
    storage.setSaveRetryInterval(0);
    QObject::connect(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_DiskIO,
        &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
    // This is the way back: a failed write makes the storage dirty again and leads to the retry.
    QObject::connect(&m_DiskIO, &TMinimapDiskIO::savingMinimapMarkersFailed, &storage,
        &TMinimapMarkerStorage::onSavingMinimapMarkersFailed);
    // A folder in the file's place makes every write fail.
    m_pFileSystemHelper->getMinimapDirectory();
    ASSERT_TRUE(QDir().mkpath(markerFile()));
    QSignalSpy failed(&m_DiskIO, &TMinimapDiskIO::savingMinimapMarkersFailed);
    QSignalSpy saving(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);

    TLogCapture log;
    storage.setMarker(
        { TWorldMapCoordinate(100, 100, 7), 1, QStringLiteral("x"), QDateTime::fromMSecsSinceEpoch(0) });
    storage.onDelayedCallback();
    // The storage counts as clean once the content is handed over, before the write is known to
    // have worked. That is why the failure has to be reported back.
    EXPECT_FALSE(storage.isDirty());
    // Waiting runs the event loop, which lets the failure arrive.
    ASSERT_TRUE(failed.wait());
    EXPECT_TRUE(log.warnings().join('\n').contains(
        QStringLiteral("Failed to write minimap markers to disk due to:")));
    EXPECT_TRUE(storage.isDirty());

    // Once the disk takes it again, the retry writes the markers.
    ASSERT_TRUE(QDir(markerFile()).removeRecursively());
    // isFile is needed here, because a mere check for existence would also be met by the folder
    // that blocked the path.
    EXPECT_EVENTUALLY(QFileInfo(markerFile()).isFile());
    // How many retries failed before the folder was removed depends on timing, so only the first
    // attempt and one retry are certain.
    EXPECT_GE(saving.count(), 2);
    m_DiskIO.waitUntilIdle();
    EXPECT_FALSE(storage.isDirty());
}

// Closing must not lose what was seen while a tile's files were still being
// read: the read is finished and merged, then the tile is written.
TEST_F(MinimapDiskTest, FlushingFinishesPendingReadsAndSavesEverything)
{
    // Gives the tile at DiskOrigin files on disk, so that the storage below has something to read
    // and merge.
    m_DiskIO.saveTileToFileSystemIfPossible(changedTile(DiskOrigin, 1, 3));
    m_DiskIO.waitUntilIdle();

    TMinimapTileStorage tiles;
    TMinimapMarkerStorage markers;
    QObject::connect(&tiles, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, &m_DiskIO,
        &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
    QObject::connect(&tiles, &TMinimapTileStorage::startSavingMinimapTileToDisk, &m_DiskIO,
        &TMinimapDiskIO::saveTileToFileSystemIfPossible);
    // A queued result waits in the event queue until it is delivered, so the flush has to see to
    // that as well as to the read itself; otherwise the loaded pixels would be missing from the
    // merge.
    QObject::connect(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded, &tiles,
        &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    QObject::connect(&m_DiskIO, &TMinimapDiskIO::loadingMinimapTileFailed, &tiles,
        &TMinimapTileStorage::loadingMinimapTileFailed);
    QObject::connect(&markers, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_DiskIO,
        &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);

    // Painted while its files are still being read, and a tile without files.
    tiles.setMinimapDataOfField(
        TWorldMapCoordinate(DiskOrigin.x + 1, DiskOrigin.y, 7), QColor(255, 255, 255), 90, false, false);
    // The read of this tile fails for want of files, yet what was painted must still be written.
    tiles.setMinimapDataOfField(TWorldMapCoordinate(0, 0, 7), QColor(255, 255, 255), 90, false, false);
    markers.setMarker(
        { TWorldMapCoordinate(5, 5, 7), 2, QStringLiteral("m"), QDateTime::fromMSecsSinceEpoch(0) });
    dravo::minimap::flushMinimapToDisk(tiles, markers, m_DiskIO);

    // The flush leaves the storage empty, so the remaining checks have to go by the files.
    EXPECT_TRUE(tiles.getTiles().empty());
    EXPECT_TRUE(QFileInfo::exists(minimapFile(QStringLiteral("Minimap_Color_0_0_7.png"))));
    EXPECT_TRUE(QFileInfo::exists(markerFile()));
    const auto pTile = loadTile();
    ASSERT_TRUE(pTile);
    // The painted field lies one to the right of the origin, hence pixel (1, 0), where white is
    // stored as index 215. The 12 at (10, 2) comes from the older file, so the saved tile holds
    // both.
    EXPECT_EQ(pTile->getColorImage().pixelIndex(1, 0), 215);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 12);
}

} // namespace
