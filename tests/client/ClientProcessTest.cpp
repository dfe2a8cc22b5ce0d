// Starts the real client program in a temporary installation and checks what
// it leaves behind: log lines, the options file, the launcher hand-over.
#include "ClientInstallation.h"
#include "TAssetGenerator.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using clienttest::ClientInstallation;

TEST_F(ClientInstallation, MissingGraphicsResourceFileEndsTheStartWithItsPath)
{
    ASSERT_TRUE(QFile::remove(binDirectory() + QStringLiteral("/graphics_resources.rcc")));
    startClient();
    waitForExit();

    EXPECT_NE(m_client.exitCode(), 0);
    const QString expected =
        QStringLiteral("Could not register resource 'graphics'. File '%1/graphics_resources.rcc' not found")
            .arg(binDirectory());
    EXPECT_TRUE(m_output.contains(expected)) << m_output.toStdString();
    EXPECT_TRUE(readText(logPath()).contains(expected));
}

TEST_F(ClientInstallation, PatchMarkerHandsOverToTheLauncherAboveTheProgramAndCloses)
{
    createForcePatchMarker();
    installLauncher(baseDirectory());
    startClient();
    waitForExit();

    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_client.exitCode(), 0) << m_output.toStdString();
    ASSERT_TRUE(waitForLauncherRecord());
    const QString canonicalBase = QDir(baseDirectory()).canonicalPath();
    const QStringList record = readText(launcherRecordPath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = { QStringLiteral("--patch"), binDirectory() + QStringLiteral("/client"),
        QStringLiteral("cwd=") + canonicalBase, QStringLiteral("lib=") + canonicalBase };
    EXPECT_EQ(record, expected);
}

TEST_F(ClientInstallation, LogLinesCarryTheirTimeAndGoToStandardOutputAndTheLogFile)
{
    createForcePatchMarker();
    installLauncher(baseDirectory());
    startClient();
    waitForExit();

    const QString log = readText(logPath());
    const QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << m_output.toStdString();
    const QRegularExpression linePattern(QStringLiteral(R"(^\[ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \] )"));
    for (const QString &line : lines) {
        EXPECT_TRUE(linePattern.match(line).hasMatch()) << line.toStdString();
        EXPECT_TRUE(m_output.contains(line.mid(28))) << line.toStdString();
    }
}

TEST_F(ClientInstallation, OptionsFileIsRewrittenInTheCurrentLayoutAndKeepsItsValues)
{
    writeOptions(QJsonObject { { QStringLiteral("clientOptionsVersion"), 7 },
        { QStringLiteral("options"),
            QJsonObject {
                { QStringLiteral("rendererIndex"), 3 }, { QStringLiteral("frameRateLimit"), 90 } } } });
    createForcePatchMarker();
    installLauncher(baseDirectory());
    startClient();
    waitForExit();

    const QJsonObject options = readOptions();
    EXPECT_EQ(options.value(QStringLiteral("clientOptionsVersion")).toInt(), 8);
    const QJsonObject values = options.value(QStringLiteral("options")).toObject();
    EXPECT_EQ(values.value(QStringLiteral("rendererIndex")).toInt(), 3);
    EXPECT_EQ(values.value(QStringLiteral("frameRateLimit")).toInt(), 90);
    // Closing stores where the window stood; nothing was stored before, so the
    // window kept the size its QML gives it.
    const QJsonObject window = options.value(QStringLiteral("clientWindowOptions")).toObject();
    EXPECT_EQ(window.value(QStringLiteral("clientWindowWidth")).toInt(), 1280);
    EXPECT_EQ(window.value(QStringLiteral("clientWindowHeight")).toInt(), 800);
}

// A file in the current layout is the player's own as long as no option
// changes: the start reads it and leaves it as it is, however few members it
// names.
TEST_F(ClientInstallation, ACurrentOptionsFileIsLeftAsItIsByTheStart)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    const QByteArray before = readText(optionsPath()).toUtf8();
    startClient();

    ASSERT_TRUE(waitForOutput(QStringLiteral("Asset loading complete"))) << m_output.toStdString();
    EXPECT_EQ(readText(optionsPath()).toUtf8(), before);
}

TEST_F(ClientInstallation, ConfigurationValuesBelowTheirMinimumAreCorrectedInTheFile)
{
    {
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("GRAPHICS/qsgAtlasWidth"), 100);
        config.setValue(QStringLiteral("GRAPHICS/qsgAtlasHeight"), 4096);
        config.setValue(QStringLiteral("NETWORK/maxConcurrentDownloads"), 0);
    }
    createForcePatchMarker();
    installLauncher(baseDirectory());
    startClient();
    waitForExit();

    QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(config.value(QStringLiteral("GRAPHICS/qsgAtlasWidth")).toUInt(), 512u);
    EXPECT_EQ(config.value(QStringLiteral("GRAPHICS/qsgAtlasHeight")).toUInt(), 4096u) << "no upper bound";
    EXPECT_EQ(config.value(QStringLiteral("NETWORK/maxConcurrentDownloads")).toUInt(), 1u);
}

TEST_F(ClientInstallation, LauncherInTheWorkingDirectoryIsNotStarted)
{
    QTemporaryDir elsewhere;
    installLauncher(elsewhere.path());
    createForcePatchMarker();
    startClient({}, elsewhere.path());

    EXPECT_TRUE(waitForOutput(QStringLiteral("The launcher could not be started.")))
        << m_output.toStdString();
    EXPECT_FALSE(QFile::exists(launcherRecordPath()));
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

TEST_F(ClientInstallation, OptionsSaveFailureAtStartIsShownOnceTheWindowIsThere)
{
    // A directory where the options file belongs cannot be written.
    ASSERT_TRUE(QFile::remove(optionsPath()));
    ASSERT_TRUE(QDir().mkpath(optionsPath()));
    startClient({}, {}, { { QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software") } });

    const QString message =
        QStringLiteral("Dravo could not save your configuration:\nI/O error on file '%1'").arg(optionsPath());
    // Logged when the writer's answer arrives, as the popup shows it: before
    // the window is there it is held back and logged again when shown.
    ASSERT_TRUE(waitForOutput(message + QStringLiteral(": Could not open file.\n")));
    EXPECT_FALSE(m_output.contains(QStringLiteral("Component creation error")));
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

// Without the patch marker the catalogs beside the program are loaded; the
// client says when every listed file is in.
TEST_F(ClientInstallation, GeneratedAssetsLoadToCompletion)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    startClient();

    EXPECT_TRUE(waitForOutput(QStringLiteral("Asset loading complete"))) << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("Failed to"))) << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

// The start sets every environment variable it needs before it starts a
// thread: a thread that reads a variable while another one is set can read
// the environment's freed array. The start is watched until the assets are
// in, when the loader, pool and audio threads all run.
TEST_F(ClientInstallation, TheEnvironmentIsNotChangedWhileAnotherThreadRuns)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    startClient({}, {}, { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_ENVIRONMENT_WATCH) } });

    ASSERT_TRUE(waitForOutput(QStringLiteral("Asset loading complete"))) << m_output.toStdString();
    const QStringList changes =
        m_output.split(QLatin1Char('\n')).filter(QStringLiteral("ENVIRONMENT CHANGED WITH OTHER THREADS"));
    EXPECT_TRUE(changes.isEmpty()) << changes.join(QLatin1Char('\n')).toStdString();
}

// Damaged static data is reported with its file and sends the player to the
// launcher to repair the installation.
TEST_F(ClientInstallation, DamagedStaticDataIsReportedAndHandsOverToTheLauncher)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(true);
    installLauncher(baseDirectory());
    startClient();
    waitForExit();

    // The loader stops at the first damaged file it decodes, and its threads
    // may come to any of the four first.
    EXPECT_TRUE(m_output.contains(QRegularExpression(QStringLiteral(
        "Failed to decode data from 'damaged-staticdata-[a-z-]+\\.dat(\\.lzma)?': Invalid static data\\."))))
        << m_output.toStdString();
    EXPECT_EQ(m_client.exitCode(), 0) << m_output.toStdString();
    ASSERT_TRUE(waitForLauncherRecord());
    EXPECT_EQ(readText(launcherRecordPath()).split(QLatin1Char('\n')).value(0), QStringLiteral("--patch"));
}

// The compiled QML that Qt keeps between starts, in a cache of the test's own.
class CompiledQmlCacheTest : public ClientInstallation {
protected:
    void SetUp() override
    {
        ClientInstallation::SetUp();
        dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    }

    QString cacheHome() const { return m_root.filePath(QStringLiteral("cache")); }
    QString compiledQmlFolder() const { return cacheHome() + QStringLiteral("/Veltrak GmbH/Dravo/qmlcache"); }

    // Starts the client, as a player does, to its login form and ends it there.
    void startToTheLoginForm()
    {
        m_output.clear();
        startClient({}, {},
            { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
                { QStringLiteral("XDG_CACHE_HOME"), cacheHome() } });
        EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();
        m_client.kill();
        m_client.waitForFinished();
    }
};

// A full disk cuts an entry at a block of its file system, or anywhere past
// the header that Qt checks before it reads the rest.
TEST_F(CompiledQmlCacheTest, CutEntriesDoNotEndTheNextStart)
{
    startToTheLoginForm();
    const QFileInfoList entries = QDir(compiledQmlFolder()).entryInfoList(QDir::Files);
    ASSERT_FALSE(entries.isEmpty());
    constexpr qint64 CutLengths[] = { 256, 1024, 4096 };
    for (int i = 0; i < entries.size(); ++i) {
        QFile entry(entries.at(i).filePath());
        ASSERT_TRUE(entry.resize(std::min(CutLengths[i % 3], entry.size() / 2)));
    }

    startToTheLoginForm();
}

// Qt reads an entry back as soon as it has written it: one cut by a full disk
// would end the start that wrote it, and every later one while the disk stays
// full. Which entry the disk cuts, and whether reading it crashes, depends on
// the room left: several rooms are tried.
TEST_F(CompiledQmlCacheTest, StartsOnAFullDiskReachTheLoginForm)
{
    for (const int room : { 12, 20, 24, 32, 48 }) {
        SCOPED_TRACE(QStringLiteral("%1 KiB left").arg(room).toStdString());
        const dravo::test::TFullDisk disk(dravo::test::EFullDisk::SmallTmpfs, cacheHome());
        if (!disk.whyNotAvailable().isEmpty())
            GTEST_SKIP() << disk.whyNotAvailable().toStdString();
        const auto full = disk.fill(room * 1024);
        startToTheLoginForm();
        startToTheLoginForm();
    }
}

} // namespace

// With an audio device (here OpenAL Soft's silent one) the start screen's
// title music of the generated catalogue starts once its file is in.
TEST_F(ClientInstallation, TheTitleMusicPlaysAtStart)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    startClient({}, {},
        { { QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("null") },
            { QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sound.music.debug=true") } });

    EXPECT_TRUE(waitForOutput(QStringLiteral("starting \"title music\" \"original-music-title.wav (1)\"")))
        << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("Sound engine could not be initialized")));
}

// Without one the client runs silent, says so once, and loads all the same.
TEST_F(ClientInstallation, WithoutAnAudioDeviceTheClientRunsSilent)
{
    dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
    startClient({}, {}, { { QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("no-such-driver") } });

    EXPECT_TRUE(waitForOutput(QStringLiteral("Asset loading complete"))) << m_output.toStdString();
    EXPECT_EQ(m_output.count(QStringLiteral("Sound engine could not be initialized")), 1);
    EXPECT_EQ(m_client.state(), QProcess::Running);
}
