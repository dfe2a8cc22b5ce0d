/*
 * Checks what the client does around its start: swallowing close requests, finding the launcher,
 * extending PATH, reading bounded settings, logging to a file, containing exceptions and loading
 * the start screen's QML. Several tests change state that belongs to the whole process, namely
 * environment variables, the Qt message handler, the log hook and the logging filter rules. Each
 * of these puts its change back before it ends, because later tests run in the same process. Files
 * and settings live in temporary directories that vanish with the test.
 */
#include "client/ClientResources.h"
#include "client/application/ExceptionBoundary.h"
#include "client/application/TPreventCloseEventFilter.h"
#include "client/gameclient/TGameClient.h"
#include "client/gameclient/TQmlPreloader.h"
#include "client/launcher/LauncherHelpers.h"
#include "client/logging/QtMessageLogging.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A filter is enabled from construction. Returning true from eventFilter stops the event, so the
// first close request is swallowed and signalled, while the show event passes. Once disabled, the
// filter lets the close request through and the signal count stays at 1.
TEST(PreventCloseEventFilterTest, SwallowsCloseRequestsOnlyWhileEnabled)
{
    dravo::client::TPreventCloseEventFilter filter;
    QSignalSpy prevented(&filter, &dravo::client::TPreventCloseEventFilter::preventedClose);
    QObject window;
    QCloseEvent close;
    QEvent show(QEvent::Show);

    EXPECT_TRUE(filter.eventFilter(&window, &close));
    EXPECT_FALSE(filter.eventFilter(&window, &show));
    EXPECT_EQ(prevented.count(), 1);

    filter.setEnabled(false);
    EXPECT_FALSE(filter.eventFilter(&window, &close));
    EXPECT_EQ(prevented.count(), 1);
}

// Each test searches upwards from a/b/bin in a fresh tree that holds directories only, and places
// its own launcher files in it.
class LauncherSearchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("a/b/bin"))); }

    QString path(const QString &relative) const { return m_root.filePath(relative); }

    // Opening for writing creates the file, and an empty one is enough for the search to accept
    // it.
    void createFile(const QString &relative) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
};

TEST_F(LauncherSearchTest, LauncherTwoLevelsAboveIsFound)
{
    createFile(QStringLiteral("a/Dravo"));
    EXPECT_EQ(dravo::client::findLauncher(QDir(path(QStringLiteral("a/b/bin")))),
        std::optional<QString>(path(QStringLiteral("a/Dravo"))));
}

// Going up from a/b/bin, the search meets the directory a/b/Dravo first. Only a file counts, so it
// goes on to the one in the root, three levels above the start.
TEST_F(LauncherSearchTest, DirectoryOfTheLaunchersNameIsPassedBy)
{
    createFile(QStringLiteral("Dravo"));
    ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("a/b/Dravo")));
    EXPECT_EQ(dravo::client::findLauncher(QDir(path(QStringLiteral("a/b/bin")))),
        std::optional<QString>(path(QStringLiteral("Dravo"))));
}

// The starting directory itself is searched, and before its parents: with a launcher in both the
// root and a/b/bin, the one in a/b/bin is returned.
TEST_F(LauncherSearchTest, NearestLauncherWins)
{
    createFile(QStringLiteral("Dravo"));
    createFile(QStringLiteral("a/b/bin/Dravo"));
    EXPECT_EQ(dravo::client::findLauncher(QDir(path(QStringLiteral("a/b/bin")))),
        std::optional<QString>(path(QStringLiteral("a/b/bin/Dravo"))));
}

TEST(LauncherHelpersTest, PrependToAnEmptyPathLeavesTheDirectoryAndASeparator)
{
    // PATH belongs to the whole process, so the old value is kept here and set again after the
    // check.
    const QByteArray previous = qgetenv("PATH");
    qputenv("PATH", "");
    dravo::client::prependToPath(QStringLiteral("/opt/angle"));
    EXPECT_EQ(qgetenv("PATH"), QByteArray("/opt/angle;"));
    qputenv("PATH", previous);
}

// One group, key and default as read at start, and what a stored value becomes.
struct BoundedReadParams {
    const char *name;
    std::optional<QVariant> stored;
    std::uint32_t expected;
    // Empty when reading must leave the stored value, or its absence, as it was.
    std::optional<std::uint32_t> writtenBack;
};

class ConfigurationAccessTest : public ::testing::TestWithParam<BoundedReadParams> { };

TEST_P(ConfigurationAccessTest, DownloadCountIsAtLeastOneAndCorrectionsAreStored)
{
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    const QString key = QStringLiteral("NETWORK/maxConcurrentDownloads");
    if (GetParam().stored)
        pSettings->setValue(key, *GetParam().stored);
    dravo::config::TDravoConfig config(pSettings);

    // The default is 5 and the least value 1. A missing key gives 5 and stays missing, 9 is
    // returned untouched, and 0 or -3 becomes 1, which is also stored. Text that is no number,
    // such as "many", is raised to 1 as well and does not fall back to 5.
    EXPECT_EQ(
        config.getUIntAtLeast(QStringLiteral("NETWORK"), QStringLiteral("maxConcurrentDownloads"), 5, 1),
        GetParam().expected);
    // The test reads through the same QSettings object the configuration holds, so a correction
    // shows at once. For a missing key, value() returns an invalid QVariant, which equals the
    // QVariant() expected here.
    if (GetParam().writtenBack)
        EXPECT_EQ(pSettings->value(key), QVariant(*GetParam().writtenBack));
    else
        EXPECT_EQ(pSettings->value(key), GetParam().stored.value_or(QVariant()));
}

// The names become part of the test names, where googletest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Values, ConfigurationAccessTest,
    ::testing::Values(BoundedReadParams { "missing", std::nullopt, 5, std::nullopt },
        BoundedReadParams { "zero", QVariant(0), 1, 1u },
        BoundedReadParams { "nine", QVariant(9), 9, std::nullopt },
        BoundedReadParams { "negative", QVariant(QStringLiteral("-3")), 1, 1u },
        BoundedReadParams { "notANumber", QVariant(QStringLiteral("many")), 1, 1u }),
    [](const ::testing::TestParamInfo<BoundedReadParams> &info) { return std::string(info.param.name); });

TEST(ConfigurationAccessTest, AccessorsReadRelativeToAnOpenGroup)
{
    QTemporaryDir directory;
    auto pSettings =
        std::make_shared<QSettings>(directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    pSettings->setValue(
        QStringLiteral("URLS/loginWebService"), QStringLiteral("https://login.example/service"));
    pSettings->setValue(
        QStringLiteral("OUTER/URLS/loginWebService"), QStringLiteral("https://nested.example/"));
    dravo::config::TDravoConfig config(pSettings);

    EXPECT_EQ(
        config.getUrl(QStringLiteral("loginWebService"), QUrl()).host(), QStringLiteral("login.example"));
    // QSettings puts the open group in front of each key, and the configuration shares this
    // object. The same call therefore reads OUTER/URLS/loginWebService until endGroup(), and
    // URLS/loginWebService outside the group.
    pSettings->beginGroup(QStringLiteral("OUTER"));
    EXPECT_EQ(
        config.getUrl(QStringLiteral("loginWebService"), QUrl()).host(), QStringLiteral("nested.example"));
    pSettings->endGroup();
}

TEST(QtMessageLoggingTest, SecondInstallationIsRefused)
{
    QTemporaryDir directory;
    dravo::client::configureFileLogger(directory.filePath(QStringLiteral("client.log")));
    dravo::client::installQtMessageHandler();
    try {
        dravo::client::installQtMessageHandler();
        ADD_FAILURE() << "second installation accepted";
    } catch (const std::runtime_error &error) {
        // The refusal is an exception whose text is the violated condition itself, so rewording
        // that condition breaks this comparison.
        EXPECT_STREQ(error.what(), "CurrentQtMessageHandler != nullptr");
    }
    // Only the first installation took effect, so one removal is enough; without it the next
    // test's installation would be refused.
    dravo::client::uninstallQtMessageHandler();
}

TEST(QtMessageLoggingTest, LogFileStartsAnewAtOneMebibyte)
{
    QTemporaryDir directory;
    const QString logPath = directory.filePath(QStringLiteral("client.log"));
    dravo::client::configureFileLogger(logPath);
    dravo::client::installQtMessageHandler();
    std::vector<QString> hooked;
    // The hook holds a reference to the local vector, so it must be cleared before the test
    // returns.
    dravo::client::logMessageHook = [&hooked](const QString &text) { hooked.push_back(text); };

    const QString line(1000, QLatin1Char('x'));
    qint64 largest = 0;
    // 1300 lines of 1000 characters make at least 1,300,000 bytes, more than the 1,048,576 of one
    // mebibyte, so the limit is certain to be reached.
    for (int count = 0; count < 1300; ++count) {
        qInfo().noquote() << line;
        // A QFileInfo remembers the size it has read, so a new one is made for each line.
        largest = std::max(largest, QFileInfo(logPath).size());
    }
    dravo::client::logMessageHook = nullptr;
    dravo::client::uninstallQtMessageHandler();

    EXPECT_EQ(hooked.size(), 1300u);
    // The file may pass the limit by one line: 1000 characters and up to 100 bytes for whatever
    // the logger adds to them.
    EXPECT_LE(largest, 1048576 + 1100);
    EXPECT_LT(QFileInfo(logPath).size(), 1300 * 1000) << "the file never started anew";
}

} // namespace

namespace {

TEST(ExceptionBoundaryTest, ExceptionsBecomeCriticalLogLinesAndTheFallback)
{
    EXPECT_EQ(dravo::client::runCatchingExceptions("a test", 7, [] { return 3; }), 3);
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which does not fit the fallback 7.
    EXPECT_EQ(dravo::client::runCatchingExceptions(
                  "a test", 7, []() -> int { throw std::runtime_error("broken"); }),
        7);
    // An int is no std::exception, so this shows that other thrown types end in the fallback as
    // well.
    EXPECT_EQ(dravo::client::runCatchingExceptions("a test", 7, []() -> int { throw 42; }), 7);
}

} // namespace

namespace {

// A file renamed or moved would leave its preload doing nothing at all.
TEST(StartScreenQmlTest, EveryFileTheClientPreloadsIsOneItCanMake)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    // Declared after the engine, the preloader is destroyed before the engine it was given.
    const dravo::client::TQmlPreloader preloader(&engine, dravo::client::TGameClient::startScreenQmlUrls());
    for (const QUrl &url : dravo::client::TGameClient::startScreenQmlUrls()) {
        QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(component.isReady())
            << url.toString().toStdString() << ": " << component.errorString().toStdString();
    }
}

} // namespace

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry a capture.
QStringList g_DiskCacheMessages;

// While this is installed, messages of other categories are dropped, not passed on to the previous
// handler.
void collectDiskCacheMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("qt.qml.diskcache"))
        g_DiskCacheMessages.append(message);
}

// The next start takes the start screen's compiled QML from the disk cache;
// a file the cache turns down (an inline component does that here) is
// compiled anew on every start.
TEST(StartScreenQmlTest, TheNextStartTakesTheStartScreenFromTheDiskCache)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QTemporaryDir cacheHome;
    const QByteArray previousCacheHome = qgetenv("XDG_CACHE_HOME");
    // Set before the first engine is made, so that the run starts with an empty cache and leaves
    // the user's own alone.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    const auto makeStartScreen = [] {
        // A new engine for each call keeps the second run from reusing types that the first one
        // still held in memory.
        QQmlEngine engine;
        for (const QUrl &url : dravo::client::TGameClient::startScreenQmlUrls()) {
            QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
            EXPECT_TRUE(component.isReady()) << url.toString().toStdString();
        }
    };
    // Fills the cache. It runs before the handler is installed, since complaints about files not
    // cached yet are expected here.
    makeStartScreen();

    // Without this rule the category's debug messages would not be written, and the empty list
    // below would prove nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.diskcache.debug=true"));
    g_DiskCacheMessages.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(&collectDiskCacheMessage);
    makeStartScreen();
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules(QString());
    qputenv("XDG_CACHE_HOME", previousCacheHome);

    EXPECT_TRUE(g_DiskCacheMessages.isEmpty()) << g_DiskCacheMessages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
