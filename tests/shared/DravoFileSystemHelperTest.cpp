/*
 * Checks the paths, directories and file contents that a file system helper produces, each fixture
 * test working in a temporary base directory of its own. Expected paths are put together by the
 * fixture, and put() and contentOf() reach the disk without the helper, so a mistake in the helper
 * cannot hide itself. Parameter tables cover directories, file names, refused names and cache
 * files; the remaining tests write through the helper, read back, and in places damage or add
 * files by hand in between.
 */
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/valuetypes/TCoordinate.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::shared::EDirectory;
using dravo::shared::TDravoFileSystemHelper;

using dravo::test::errorOf;
using dravo::test::text;

class DravoFileSystemHelperTest : public ::testing::Test {
protected:
    // Joins without cleaning the path, so a relative path has to be given in the form the helper
    // is expected to return.
    QString inBase(const QString &relativePath) const { return QDir(m_base.path()).filePath(relativePath); }
    bool existsInBase(const QString &relativePath) const { return QFileInfo::exists(inBase(relativePath)); }
    // Lists just the top level, sorted by name and without "." and "..". An empty list means the
    // helper has created nothing so far.
    QStringList baseEntries() const
    {
        return QDir(m_base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Makes missing parent directories and replaces existing content. A failed ASSERT returns from
    // this method only; the calling test is marked as failed but goes on.
    void put(const QString &relativePath, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(inBase(relativePath)).absolutePath());
        QFile file(inBase(relativePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    // A file that cannot be opened also yields an empty array, so this suits comparisons with
    // content that is not empty.
    QByteArray contentOf(const QString &relativePath) const
    {
        QFile file(inBase(relativePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these members matters: m_files is initialised from the two above it and needs
    // the base directory to exist already.
    QTemporaryDir m_base;
    std::shared_ptr<shared::TFileSystemHelper> m_pHelper = std::make_shared<shared::TFileSystemHelper>();
    TDravoFileSystemHelper m_files { QDir(m_base.path()), m_pHelper };
};

// --- directories ------------------------------------------------------------------

enum class ERootOfCase {
    // Expected below the temporary base directory.
    BASE,
    // Expected below the directory of the running executable.
    APPLICATION,
    // The path in the row is complete as it stands.
    NONE,
};

struct DirectoryCase {
    const char *name;
    EDirectory directory;
    ERootOfCase root;
    QString path; // relative to the root
};

class DravoDirectoryTest : public DravoFileSystemHelperTest,
                           public ::testing::WithParamInterface<DirectoryCase> { };

TEST_P(DravoDirectoryTest, ResolvesBelowItsRootAndIsMadeOnFirstUse)
{
    const DirectoryCase &c = GetParam();
    // Holds for the rows without a root; the other two kinds get their root put in front.
    QString expected = c.path;
    if (c.root == ERootOfCase::BASE)
        expected = m_base.path() + QStringLiteral("/") + c.path;
    else if (c.root == ERootOfCase::APPLICATION)
        expected = QCoreApplication::applicationDirPath() + QStringLiteral("/") + c.path;

    EXPECT_EQ(text(m_files.getDirectoryPath(c.directory)), text(expected));
    // The name is the last component of the path, for example "conf". Rows without a root have an
    // empty name, even the tutorial with its path ":/tutorial".
    EXPECT_EQ(text(m_files.getSubdirectoryName(c.directory)),
        text(c.root == ERootOfCase::NONE ? QString() : QFileInfo(c.path).fileName()));
    // The result is dropped on purpose: the call is made to show that working out a path touches
    // nothing on disk.
    m_files.getFilePath(c.directory, QStringLiteral("file.txt"));
    EXPECT_TRUE(baseEntries().isEmpty()) << "path operations create nothing";

    // The checks below make the directory, so they are confined to the temporary base and leave
    // the executable's directory alone.
    if (c.root != ERootOfCase::BASE)
        return;
    const QDir directory = m_files.getDirectory(c.directory);
    EXPECT_TRUE(directory.exists());
    EXPECT_EQ(text(directory.path()), text(expected));
}

// The value 99 matches no enumerator and must give an empty path and name instead of an error. The
// tutorial path starts with ":/", which Qt resolves to embedded resources.
INSTANTIATE_TEST_SUITE_P(Kinds, DravoDirectoryTest,
    ::testing::Values(DirectoryCase { "assets", EDirectory::ASSETS, ERootOfCase::BASE, "assets" },
        DirectoryCase { "minimap", EDirectory::MINIMAP, ERootOfCase::BASE, "minimap" },
        DirectoryCase { "tempMinimap", EDirectory::TEMPORARY_MINIMAP, ERootOfCase::BASE, "tempminimap" },
        DirectoryCase { "cache", EDirectory::CACHE, ERootOfCase::BASE, "cache" },
        DirectoryCase { "configuration", EDirectory::CONFIGURATION, ERootOfCase::BASE, "conf" },
        DirectoryCase { "log", EDirectory::LOG, ERootOfCase::BASE, "log" },
        DirectoryCase { "crashDump", EDirectory::CRASH_DUMP, ERootOfCase::BASE, "crashdump" },
        DirectoryCase { "storeImages", EDirectory::STORE_IMAGES, ERootOfCase::BASE, "storeimages" },
        DirectoryCase { "licences", EDirectory::THIRD_PARTY_LICENCES, ERootOfCase::BASE, "3rdpartylicences" },
        DirectoryCase { "characterData", EDirectory::CHARACTER_DATA, ERootOfCase::BASE, "characterdata" },
        DirectoryCase { "screenshots", EDirectory::SCREENSHOTS, ERootOfCase::BASE, "screenshots" },
        DirectoryCase { "sounds", EDirectory::SOUNDS, ERootOfCase::BASE, "sounds" },
        DirectoryCase { "angleV1", EDirectory::ANGLE_V1, ERootOfCase::APPLICATION, "angle_v1" },
        DirectoryCase {
            "angleCurrent", EDirectory::ANGLE_CURRENT, ERootOfCase::APPLICATION, "angle_current" },
        DirectoryCase { "tutorial", EDirectory::TUTORIAL, ERootOfCase::NONE, ":/tutorial" },
        DirectoryCase { "outsideEnumeration", static_cast<EDirectory>(99), ERootOfCase::NONE, "" }),
    [](const ::testing::TestParamInfo<DirectoryCase> &info) { return info.param.name; });

// --- file names -------------------------------------------------------------------

struct FilePathCase {
    const char *name;
    // A callable lets rows with different methods and arguments share one test body.
    std::function<QString(const TDravoFileSystemHelper &)> resolve;
    QString expected; // relative to the base directory; its directory is made
};

class DravoFilePathTest : public DravoFileSystemHelperTest,
                          public ::testing::WithParamInterface<FilePathCase> { };

TEST_P(DravoFilePathTest, LiesInItsDirectoryWhichIsMade)
{
    const FilePathCase &c = GetParam();
    EXPECT_EQ(text(c.resolve(m_files)), text(inBase(c.expected)));
    // Looks at the parent of the expected path, so "log/client.log" checks "log". For the
    // character data row that is "characterdata", not the directory of the single character. The
    // call above has to come first, as it makes the directory.
    EXPECT_TRUE(QFileInfo(QFileInfo(inBase(c.expected)).path()).isDir());
}

// A name may contain ".." as long as the cleaned result stays inside: "day/../shot.png" becomes
// "shot.png". Log text names keep their blanks and gain ".txt".
INSTANTIATE_TEST_SUITE_P(Files, DravoFilePathTest,
    ::testing::Values(FilePathCase { "logFile", [](const auto &f) { return f.getLogFilePath("client.log"); },
                          "log/client.log" },
        FilePathCase { "logText", [](const auto &f) { return f.getLogTextFilePath("Loot Channel"); },
            "log/Loot Channel.txt" },
        FilePathCase { "colourTile",
            [](const auto &f) {
                // The three numbers enter the name in constructor order, joined by underscores:
                // 32000, 31744 and 7.
                return f.getMinimapColorTileFilePath(::shared::TCoordinate(32000, 31744, 7));
            },
            "minimap/Minimap_Color_32000_31744_7.png" },
        FilePathCase { "waypointCostTile",
            [](const auto &f) {
                // A negative coordinate keeps its minus sign, giving "-256_0_15".
                return f.getMinimapWaypointCostTileFilePath(::shared::TCoordinate(-256, 0, 15));
            },
            "minimap/Minimap_WaypointCost_-256_0_15.png" },
        FilePathCase { "markers", [](const auto &f) { return f.getMinimapMarkersFilePath(); },
            "minimap/minimapmarkers.bin" },
        FilePathCase {
            "compendium", [](const auto &f) { return f.getCompendiumFilePath(); }, "cache/compendium.json" },
        FilePathCase { "eventSchedule", [](const auto &f) { return f.getEventScheduleFilePath(); },
            "cache/eventschedule.json" },
        FilePathCase { "onlineNumbers", [](const auto &f) { return f.getOnlineNumbersFilePath(); },
            "cache/onlinenumbers.json" },
        FilePathCase { "boostedCreature", [](const auto &f) { return f.getBoostedCreatureFilePath(); },
            "cache/boostedcreature.json" },
        FilePathCase { "screenshot", [](const auto &f) { return f.getScreenshotFilePath("Knight_2024.png"); },
            "screenshots/Knight_2024.png" },
        FilePathCase { "screenshotStaysInside",
            [](const auto &f) { return f.getScreenshotFilePath("day/../shot.png"); },
            "screenshots/shot.png" },
        FilePathCase { "configuration",
            [](const auto &f) { return f.getConfigurationFilePath("clientoptions.json"); },
            "conf/clientoptions.json" },
        FilePathCase { "characterData",
            [](const auto &f) { return f.getCharacterDataDirectory("123456").path(); },
            "characterdata/123456" }),
    [](const ::testing::TestParamInfo<FilePathCase> &info) { return info.param.name; });

struct OutsideNameCase {
    const char *name;
    std::function<void(const TDravoFileSystemHelper &)> resolve;
    QString directory; // relative to the base directory
    // The name as the helper reports it, after its own additions: "../../etc/passwd" is refused as
    // "../../etc/passwd.txt".
    QString refusedName;
};

class DravoOutsideNameTest : public DravoFileSystemHelperTest,
                             public ::testing::WithParamInterface<OutsideNameCase> { };

TEST_P(DravoOutsideNameTest, IsRefused)
{
    const OutsideNameCase &c = GetParam();
    // Compares the full message, so the test also fixes which directory the name is measured
    // against.
    EXPECT_EQ(errorOf([&] { c.resolve(m_files); }),
        text(QStringLiteral("Name '%1' leads outside of directory '%2'.")
                 .arg(c.refusedName, inBase(c.directory))));
    // The intended directory itself is made before the name is refused, so it is the one entry
    // allowed. For "../conf" this shows that "conf" was not created.
    const QStringList allowed { c.directory.section('/', 0, 0) };
    EXPECT_EQ(baseEntries(), allowed) << "nothing is made outside the directory";
}

// The name "../logx/client.log" leads to a sibling whose name starts with "log", which a plain
// comparison of path beginnings would take for the log directory. An absolute name must not
// replace the directory either.
INSTANTIATE_TEST_SUITE_P(Names, DravoOutsideNameTest,
    ::testing::Values(
        OutsideNameCase { "screenshotParent", [](const auto &f) { f.getScreenshotFilePath("../x.png"); },
            "screenshots", "../x.png" },
        OutsideNameCase { "logTextClimbs", [](const auto &f) { f.getLogTextFilePath("../../etc/passwd"); },
            "log", "../../etc/passwd.txt" },
        OutsideNameCase { "characterParent", [](const auto &f) { f.getCharacterDataDirectory(".."); },
            "characterdata", ".." },
        OutsideNameCase { "characterIntoConfiguration",
            [](const auto &f) { f.getCharacterDataDirectory("../conf"); }, "characterdata", "../conf" },
        OutsideNameCase { "configurationAbsolute",
            [](const auto &f) { f.getConfigurationFilePath("/etc/passwd"); }, "conf", "/etc/passwd" },
        OutsideNameCase { "logFileSibling", [](const auto &f) { f.getLogFilePath("../logx/client.log"); },
            "log", "../logx/client.log" }),
    [](const ::testing::TestParamInfo<OutsideNameCase> &info) { return info.param.name; });

// --- construction and settings base -------------------------------------------------

TEST(DravoFileSystemHelperConstructionTest, MissingBaseDirectoryIsRefusedAndNothingIsMade)
{
    QTemporaryDir parent;
    // Lies in an existing parent but is itself not created, so the last check can tell whether the
    // constructor made it.
    const QString missing = parent.path() + QStringLiteral("/install");
    EXPECT_EQ(errorOf([&] {
        TDravoFileSystemHelper(QDir(missing), std::make_shared<shared::TFileSystemHelper>());
    }),
        text(QStringLiteral("base directory '%1' does not exist").arg(missing)));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DravoFileSystemHelperConstructionTest, WithoutFileHelperOperationsReportIt)
{
    QTemporaryDir base;
    // Construction accepts the null helper; the error comes with the first operation that needs
    // it.
    const TDravoFileSystemHelper files(QDir(base.path()), nullptr);
    EXPECT_EQ(errorOf([&] { files.getLogDirectory(); }), "m_pFileSystemHelper was not initialized yet");
}

TEST(DravoFileSystemHelperConstructionTest, BaseDirectoryOfInstallationIsAboveExecutable)
{
    // absolutePath() of a QFileInfo gives the containing directory, so an executable in
    // /opt/app/bin has the base directory /opt/app.
    EXPECT_EQ(text(dravo::shared::applicationBaseDir().absolutePath()),
        text(QFileInfo(QCoreApplication::applicationDirPath()).absolutePath()));
}

TEST_F(DravoFileSystemHelperTest, SettingsBaseMovesOnlyConfigurationAndCharacterData)
{
    QTemporaryDir other;
    m_files.setSettingsBaseDirectory(QDir(other.path()));
    EXPECT_EQ(text(m_files.getConfigurationFilePath("clientoptions.json")),
        text(other.path() + QStringLiteral("/conf/clientoptions.json")));
    EXPECT_EQ(text(m_files.getCharacterDataDirectory("7").path()),
        text(other.path() + QStringLiteral("/characterdata/7")));
    // Logs stay below the original base directory.
    EXPECT_EQ(text(m_files.getLogDirectory().path()), text(inBase("log")));

    // A QDir made from an empty string takes the override back, and configuration is found below
    // the base directory again.
    m_files.setSettingsBaseDirectory(QDir(QString()));
    EXPECT_EQ(text(m_files.getConfigurationFilePath("clientoptions.json")),
        text(inBase("conf/clientoptions.json")));
}

// An override of one path operation reaches every operation built on it.
class TRenamedLogDirectory : public TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;
    // Renames one directory and passes the others on to the base class.
    QString getSubdirectoryName(EDirectory directory) const override
    {
        return directory == EDirectory::LOG ? QStringLiteral("logs")
                                            : TDravoFileSystemHelper::getSubdirectoryName(directory);
    }
};

TEST_F(DravoFileSystemHelperTest, OwnOperationsGoThroughOverrides)
{
    const TRenamedLogDirectory files(QDir(m_base.path()), m_pHelper);
    // The returned path names the file that was written, here with the overridden directory
    // "logs".
    EXPECT_EQ(text(files.appendToLogTextFile("chat", "hello")), text(inBase("logs/chat.txt")));
    files.writeSystemSurvey("survey");
    EXPECT_EQ(contentOf("logs/systemsurvey.txt"), "survey");
    // A "log" directory would show that some operation had used the name without going through the
    // virtual method.
    EXPECT_FALSE(existsInBase("log"));
}

// --- configuration and JSON files -------------------------------------------------

TEST_F(DravoFileSystemHelperTest, ConfigurationFallsBackToEmbeddedCopy)
{
    // With no file on disk the settings come from the embedded resource, yet the "conf" directory
    // is made all the same.
    EXPECT_EQ(text(m_files.createConfigurationSettings()->fileName()), ":/conf/config.ini");
    EXPECT_TRUE(existsInBase("conf"));

    // Once the file exists it wins over the embedded copy. The choice is made on each call, so the
    // same helper sees the change.
    put("conf/config.ini", "[URLS]\nclientWebService=http://127.0.0.1/\n");
    const auto pSettings = m_files.createConfigurationSettings();
    EXPECT_EQ(text(pSettings->fileName()), text(inBase("conf/config.ini")));
    EXPECT_EQ(text(pSettings->value("URLS/clientWebService").toString()), "http://127.0.0.1/");
}

TEST_F(DravoFileSystemHelperTest, ClientOptionsRoundTripAndCorruptionThrows)
{
    // A missing file is no error and reads as a null document.
    EXPECT_TRUE(m_files.readClientOptions().isNull());

    const QJsonDocument options(QJsonObject { { "clientOptionsVersion", 8 } });
    m_files.writeClientOptions(options);
    EXPECT_EQ(m_files.readClientOptions(), options);
    // The file is written indented, with four spaces before each key, and not in compact form.
    EXPECT_TRUE(contentOf("conf/clientoptions.json").contains("\n    \"clientOptionsVersion\": 8"));

    // Cut-off JSON throws here, unlike in the cache files, where it reads as an empty object.
    put("conf/clientoptions.json", "{");
    EXPECT_EQ(errorOf([&] { m_files.readClientOptions(); }),
        text(QStringLiteral("Unable to load '%1', file might be corrupted")
                 .arg(inBase("conf/clientoptions.json"))));
}

TEST_F(DravoFileSystemHelperTest, TutorialFilesComeFromResourcesAndMakeNothing)
{
    // Both documents are null in this test program, and reading them leaves the base directory
    // untouched.
    EXPECT_TRUE(m_files.readTutorialClientOptions().isNull());
    EXPECT_TRUE(m_files.readTutorialCatalog().isNull());
    EXPECT_TRUE(baseEntries().isEmpty());
}

struct CacheCase {
    const char *name;
    QString file;
    // Member pointers pair the read and write methods of one cache file, so a single test body can
    // run them on the fixture's helper.
    QJsonDocument (TDravoFileSystemHelper::*read)() const;
    void (TDravoFileSystemHelper::*write)(const QJsonDocument &) const;
};

class DravoCacheFileTest : public DravoFileSystemHelperTest,
                           public ::testing::WithParamInterface<CacheCase> { };

TEST_P(DravoCacheFileTest, RoundTripsAndReadsCorruptionAsEmptyObject)
{
    const CacheCase &c = GetParam();
    const QJsonDocument document(QJsonObject { { "lastupdatetimestamp", 1700000000 } });
    (m_files.*c.write)(document);
    EXPECT_EQ((m_files.*c.read)(), document);

    // Overwrites the file just written with cut-off JSON. If the helper read from some other path,
    // the intact document would come back and the next checks would fail.
    put(c.file, "[1,");
    const QJsonDocument corrupt = (m_files.*c.read)();
    // Tells an empty object apart from a null document, which would also have no keys but is not
    // an object.
    EXPECT_TRUE(corrupt.isObject());
    EXPECT_TRUE(corrupt.object().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Caches, DravoCacheFileTest,
    ::testing::Values(
        CacheCase { "compendium", "cache/compendium.json", &TDravoFileSystemHelper::readCompendiumJson,
            &TDravoFileSystemHelper::writeCompendiumJson },
        CacheCase { "eventSchedule", "cache/eventschedule.json",
            &TDravoFileSystemHelper::readEventScheduleJson, &TDravoFileSystemHelper::writeEventScheduleJson },
        CacheCase { "onlineNumbers", "cache/onlinenumbers.json",
            &TDravoFileSystemHelper::readOnlineNumbersJson, &TDravoFileSystemHelper::writeOnlineNumbersJson },
        CacheCase { "boostedCreature", "cache/boostedcreature.json",
            &TDravoFileSystemHelper::readBoostedCreatureJson,
            &TDravoFileSystemHelper::writeBoostedCreatureJson }),
    [](const ::testing::TestParamInfo<CacheCase> &info) { return info.param.name; });

TEST_F(DravoFileSystemHelperTest, SoundCatalogIsReadFromAssets)
{
    EXPECT_TRUE(m_files.readSoundCatalog().isNull());
    // Looking for the missing catalogue has already made the directory.
    EXPECT_TRUE(existsInBase("assets"));
    put("assets/catalog-sound.json", "{\"sounds\": []}");
    EXPECT_TRUE(m_files.readSoundCatalog().object().contains("sounds"));
}

// --- minimap, screenshots and text files --------------------------------------------

TEST_F(DravoFileSystemHelperTest, MinimapTilesAndMarkersRoundTrip)
{
    const ::shared::TCoordinate origin(32000, 31744, 7);
    // A tile that does not exist gives a null pointer, while missing markers give an empty array.
    EXPECT_EQ(m_files.readMinimapColorTile(origin), nullptr);
    EXPECT_TRUE(m_files.readMinimapMarkers().isEmpty());

    QImage colour(4, 4, QImage::Format_ARGB32);
    colour.fill(qRgba(51, 102, 153, 255));
    QImage cost(4, 4, QImage::Format_ARGB32);
    cost.fill(qRgba(250, 250, 250, 255));
    m_files.writeMinimapColorTile(origin, colour);
    m_files.writeMinimapWaypointCostTile(origin, cost);
    // The explicit length of 4 is needed because of the zero byte; without it the array would end
    // after the second byte.
    m_files.writeMinimapMarkers(QByteArray("\x01\x02\x00\x03", 4));

    const auto pColour = m_files.readMinimapColorTile(origin);
    const auto pCost = m_files.readMinimapWaypointCostTile(origin);
    ASSERT_NE(pColour, nullptr);
    ASSERT_NE(pCost, nullptr);
    // Loading may give another pixel format than the one saved, and QImage counts a different
    // format as a different image, so both tiles are converted before the comparison.
    EXPECT_EQ(pColour->convertToFormat(QImage::Format_ARGB32), colour);
    EXPECT_EQ(pCost->convertToFormat(QImage::Format_ARGB32), cost);
    EXPECT_EQ(m_files.readMinimapMarkers(), QByteArray("\x01\x02\x00\x03", 4));
}

TEST_F(DravoFileSystemHelperTest, ScreenshotIsWrittenAsPng)
{
    QImage image(2, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_files.saveScreenshot("shot.png", image);
    // PNG files begin with the byte 0x89 followed by "PNG". The hex escape ends before "P", which
    // is not a hex digit.
    EXPECT_TRUE(contentOf("screenshots/shot.png").startsWith("\x89PNG"));
}

TEST_F(DravoFileSystemHelperTest, TextFilesAppendAndReplace)
{
    const QString path = m_files.appendToLogTextFile("Local Chat", "first\n");
    // The second call must add to the file of the first, as both use the same channel name.
    m_files.appendToLogTextFile("Local Chat", "second\n");
    EXPECT_EQ(text(path), text(inBase("log/Local Chat.txt")));
    EXPECT_EQ(contentOf("log/Local Chat.txt"), "first\nsecond\n");

    // Takes the text first and the path second, and replaces the whole content instead of
    // appending.
    m_files.saveTextFile("replaced", path);
    EXPECT_EQ(contentOf("log/Local Chat.txt"), "replaced");

    m_files.writeSystemSurvey("cores: 8");
    EXPECT_EQ(contentOf("log/systemsurvey.txt"), "cores: 8");
}

TEST_F(DravoFileSystemHelperTest, LicenceTextsAreJoinedByAnEmptyLine)
{
    // Without any licence file the result is an empty string.
    EXPECT_EQ(text(m_files.getAllLicenseTexts()), "");
    put("3rdpartylicences/zlib.txt", "zlib licence");
    // The two escaped bytes are the UTF-8 form of U+00E4, so the test also checks that licence
    // files are decoded as UTF-8.
    put("3rdpartylicences/qt.txt", "Qt licence \xc3\xa4");
    const QString texts = m_files.getAllLicenseTexts();
    const QString zlibFirst = QStringLiteral("zlib licence\n\nQt licence \u00e4");
    const QString qtFirst = QStringLiteral("Qt licence \u00e4\n\nzlib licence");
    // Either order of the two files is accepted; what is fixed is the single empty line between
    // them and none at the end.
    EXPECT_TRUE(texts == zlibFirst || texts == qtFirst) << text(texts);
}

TEST_F(DravoFileSystemHelperTest, TemporaryMinimapKeepsOnlyOtherFiles)
{
    put("tempminimap/a.png", "x");
    put("tempminimap/b.bin", "x");
    put("tempminimap/keep.txt", "x");
    m_files.clearTemporaryMinimapDirectory();
    // The .png and .bin files are gone, and the file with another extension remains.
    EXPECT_EQ(QDir(inBase("tempminimap")).entryList(QDir::Files), QStringList { "keep.txt" });
}

// --- crash dumps ------------------------------------------------------------------

TEST_F(DravoFileSystemHelperTest, OldestCrashDumpByModificationTime)
{
    // With no dump the path is empty, and the directory has been made by the search.
    EXPECT_EQ(text(m_files.getOldestCrashDumpFilePath()), "");
    EXPECT_TRUE(existsInBase("crashdump"));

    put("crashdump/b.dmp", "new");
    put("crashdump/a.dmp", "old");
    put("crashdump/z.dmp.json", "{}");
    // Opening for reading and writing keeps the content, and setFileTime() needs an open file.
    // Times are set explicitly because files written in quick succession may get the same one.
    const auto setModified = [this](const QString &name, qint64 secondsSinceEpoch) {
        QFile file(inBase(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(
            QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), QFileDevice::FileModificationTime));
    };
    setModified("crashdump/a.dmp", 1600000000);
    setModified("crashdump/b.dmp", 1700000000);
    // Older than both dumps, so it would be returned if side files were counted; its ending has to
    // rule it out.
    setModified("crashdump/z.dmp.json", 1500000000);
    EXPECT_EQ(text(m_files.getOldestCrashDumpFilePath()), text(inBase("crashdump/a.dmp")));
}

TEST_F(DravoFileSystemHelperTest, CrashDumpSideFilesAreFoundAndRemovedTogether)
{
    // Drops the directory of the dump path and appends to the full file name, so ".dmp" stays:
    // "123.dmp" gives "123.dmp.json".
    EXPECT_EQ(text(m_files.getCrashDumpAnnotationsFileName("/x/y/123.dmp")), "123.dmp.json");
    EXPECT_EQ(text(m_files.getCrashDumpSessionFileName("/x/y/123.dmp")), "123.dmp.session");

    put("crashdump/123.dmp", "dump");
    put("crashdump/123.dmp.json", "{\"version\":1}");
    put("crashdump/123.dmp.session", "session");
    put("crashdump/notes.txt", "keep");
    // The annotations are looked up in the crash-dump directory whatever the dump path says.
    EXPECT_EQ(m_files.readCrashDumpAnnotations("/elsewhere/123.dmp"), "{\"version\":1}");

    // Removes the dump with its two side files and leaves files of other kinds in place.
    m_files.removeAllCrashDumps();
    EXPECT_EQ(QDir(inBase("crashdump")).entryList(QDir::Files), QStringList { "notes.txt" });
}

// --- the installation's own files -----------------------------------------------

class AssetsHashTest : public DravoFileSystemHelperTest {
protected:
    // Can be initialised here because the base fixture, and with it the temporary directory, is
    // already constructed.
    const QString m_hashPath = inBase("assets.json.sha256");
};

TEST_F(AssetsHashTest, IsTrimmedAndEndsAtNul)
{
    QFile file(m_hashPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length of 20 covers 12 bytes up to the line end, the zero byte and the 7 letters after
    // it. Cutting at the zero byte and trimming the blank, tab and line end leaves "ab12cd34".
    file.write(QByteArray(" \tab12cd34\r\n\0garbage", 20));
    file.close();
    EXPECT_EQ(text(m_files.readAssetsHash()), "ab12cd34");
}

TEST_F(AssetsHashTest, MissingFileIsAnIOError)
{
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The rest of the message is the reason for the failure and is left open.
    EXPECT_EQ(
        errorOf([&] { m_files.readAssetsHash(); }).rfind("I/O error on file '" + text(m_hashPath) + "': ", 0),
        0u);
}

TEST_F(DravoFileSystemHelperTest, ProgramFileNames)
{
    EXPECT_EQ(text(m_files.getTranslationFileName()), "client.en");
    EXPECT_EQ(text(m_files.getApplicationDirectoryPath()), text(QCoreApplication::applicationDirPath()));
    // Compares the pointers: the helper hands back the very object it was constructed with.
    EXPECT_EQ(m_files.getFileSystemHelper(), m_pHelper);
}

} // namespace
