/*
 * Checks how the static getters of TDravoConfig turn settings text into bounded numbers and write
 * a corrected value back, and which source the object itself reads from. The parameterised test
 * writes a small ini file, reads one key through a getter and reopens the file to see what it now
 * says. Further tests read the embedded defaults, first directly and then through a TDravoConfig
 * with and without a file in the configuration directory. The last one checks the computation that
 * derives a cache size from the amount of memory.
 */
#include "config/dravoconfig/TDravoConfig.h"

#include "config/ConfigResources.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::config::TDravoConfig;

// Owns a temporary directory with one config.ini in it, so each test works on its own file. The
// directory disappears with the object, which must therefore outlive the settings opened on its
// path.
class ConfigurationFile {
public:
    // The file object closes at the end of the constructor, so the content is written out before
    // anyone opens the path as settings.
    explicit ConfigurationFile(const QByteArray &content)
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    QString path() const { return m_directory.filePath(QStringLiteral("config.ini")); }

    // A missing key gives an invalid variant and hence an empty string. The row
    // missingKeyWritesNothing uses this to show that a default is returned without being stored.
    QString readBack(const QString &groupAndKey) const
    {
        QSettings settings(path(), QSettings::IniFormat);
        return settings.value(groupAndKey).toString();
    }

private:
    QTemporaryDir m_directory;
};

// The reader returns qint64 so that getters with signed and unsigned results fit one table. The
// name becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
struct BoundRow {
    const char *name;
    const char *ini;
    std::function<qint64(QSettings &)> read;
    qint64 expected;
    const char *groupAndKey;
    const char *writtenBack; // the file's text afterwards
};

class ConfigurationBoundTest : public ::testing::TestWithParam<BoundRow> { };

TEST_P(ConfigurationBoundTest, ValueOutsideItsBoundIsReplacedAndWrittenBack)
{
    const BoundRow &row = GetParam();
    ConfigurationFile file(row.ini);
    {
        // The settings live in a scope of their own: their destructor writes pending changes,
        // which has to happen before the file is read back.
        QSettings settings(file.path(), QSettings::IniFormat);
        EXPECT_EQ(row.read(settings), row.expected);
        EXPECT_EQ(row.read(settings), row.expected) << "a second read sees the corrected value";
    }
    EXPECT_EQ(file.readBack(QString::fromLatin1(row.groupAndKey)), QString::fromLatin1(row.writtenBack));
}

// Text that does not convert counts as 0 before the bound is applied. So "lots" becomes 0 and is
// raised to 5, and -5 for the unsigned atlas height becomes 0 and is raised to 512. The number of
// effects has an upper bound only: "many" gives 0, which is within it, and the file keeps its
// text. The upload rate is signed, so -20 stays a number and is raised to 1.
INSTANTIATE_TEST_SUITE_P(Keys, ConfigurationBoundTest,
    ::testing::Values(BoundRow { "atlasWidthRaised", "[GRAPHICS]\nqsgAtlasWidth=100\n",
                          TDravoConfig::getQsgAtlasWidth, 512, "GRAPHICS/qsgAtlasWidth", "512" },
        BoundRow { "atlasWidthNoUpperBound", "[GRAPHICS]\nqsgAtlasWidth=8192\n",
            TDravoConfig::getQsgAtlasWidth, 8192, "GRAPHICS/qsgAtlasWidth", "8192" },
        BoundRow { "atlasHeightNegativeIsUnconvertible", "[GRAPHICS]\nqsgAtlasHeight=-5\n",
            TDravoConfig::getQsgAtlasHeight, 512, "GRAPHICS/qsgAtlasHeight", "512" },
        BoundRow { "effectsLowered", "[GRAPHICS]\nmaximumNumberOfEffects=5000\n",
            TDravoConfig::getMaximumNumberOfEffects, 800, "GRAPHICS/maximumNumberOfEffects", "800" },
        BoundRow { "effectsLettersGiveNone", "[GRAPHICS]\nmaximumNumberOfEffects=many\n",
            TDravoConfig::getMaximumNumberOfEffects, 0, "GRAPHICS/maximumNumberOfEffects", "many" },
        BoundRow { "spritesheetRaised", "[GRAPHICS]\nspritesheetCacheSize=1\n",
            TDravoConfig::getSpritesheetCacheSize, 2, "GRAPHICS/spritesheetCacheSize", "2" },
        BoundRow { "sampleRateRaised", "[FPSHISTORY]\nsampleRateMsec=50\n",
            TDravoConfig::getFpsHistorySampleRateMsec, 100, "FPSHISTORY/sampleRateMsec", "100" },
        BoundRow { "uploadRateZero", "[FPSHISTORY]\nuploadRateSec=0\n",
            TDravoConfig::getFpsHistoryUploadRateSec, 1, "FPSHISTORY/uploadRateSec", "1" },
        BoundRow { "uploadRateNegative", "[FPSHISTORY]\nuploadRateSec=-20\n",
            TDravoConfig::getFpsHistoryUploadRateSec, 1, "FPSHISTORY/uploadRateSec", "1" },
        BoundRow { "downloadsRaised", "[NETWORK]\nmaxConcurrentDownloads=0\n",
            TDravoConfig::getMaxConcurrentDownloads, 1, "NETWORK/maxConcurrentDownloads", "1" },
        BoundRow { "backlogLettersRaised", "[CHAT]\nmaxChatBacklogLength=lots\n",
            TDravoConfig::getMaxChatBacklogLength, 5, "CHAT/maxChatBacklogLength", "5" },
        BoundRow { "inputHistoryRaised", "[CHAT]\nmaxChatInputHistoryLength=0\n",
            TDravoConfig::getMaxChatInputHistoryLength, 1, "CHAT/maxChatInputHistoryLength", "1" },
        BoundRow { "missingKeyWritesNothing", "[CHAT]\n", TDravoConfig::getMaxChatBacklogLength, 1000,
            "CHAT/maxChatBacklogLength", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// An absent key gives the getter's built-in default, while the one key present here is corrected
// from 0 to 1.
TEST(TDravoConfigTest, TypedReadsOfMissingKeysGiveTheirDefaults)
{
    ConfigurationFile file("[NETWORK]\nmaxConcurrentDownloads=0\n");
    QSettings settings(file.path(), QSettings::IniFormat);
    EXPECT_EQ(TDravoConfig::getMaxConcurrentDownloads(settings), 1u);
    EXPECT_EQ(TDravoConfig::getQsgAtlasWidth(settings), 2048u);
    EXPECT_EQ(TDravoConfig::getQsgAtlasHeight(settings), 2048u);
    EXPECT_EQ(TDravoConfig::getMaximumNumberOfEffects(settings), 400u);
    EXPECT_EQ(TDravoConfig::getFpsHistorySampleRateMsec(settings), 1000);
    EXPECT_EQ(TDravoConfig::getFpsHistoryUploadRateSec(settings), 60);
    EXPECT_EQ(TDravoConfig::getMaxChatInputHistoryLength(settings), 1000u);
    EXPECT_EQ(TDravoConfig::getMaxMillisecondsToFinishCurrentMovement(settings), 0u);
    EXPECT_EQ(TDravoConfig::getMinPercentageOfCurrentMovement(settings), 1.0);
    EXPECT_TRUE(TDravoConfig::getClientWebServiceUrl(settings).isEmpty());
    const QUrl homePage(QStringLiteral("https://home.example/"));
    // For addresses the caller supplies the fallback, and it comes back unchanged.
    EXPECT_EQ(TDravoConfig::getUrl(settings, QStringLiteral("faqUrl"), homePage), homePage);
    // The settings object is still alive, so the correction has to be flushed explicitly before
    // the file is read back.
    settings.sync();
    EXPECT_EQ(file.readBack(QStringLiteral("NETWORK/maxConcurrentDownloads")), QStringLiteral("1"));
}

TEST(TDravoConfigTest, EmbeddedDefaultCarriesTheShippedValues)
{
    dravo::config::initializeConfigResources();
    // Settings opened on a path that does not exist are simply empty and would let the getters
    // answer with their defaults, so the test stops here if the resource is absent.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/conf/config.ini")));
    QSettings settings(QStringLiteral(":/conf/config.ini"), QSettings::IniFormat);
    // 4096 differs from the getter's default of 2048, so it must come from the resource. The same
    // holds for the 30000 and 300 of the history rates; the 400 effects equal the default and
    // cannot show this.
    EXPECT_EQ(TDravoConfig::getQsgAtlasWidth(settings), 4096u);
    EXPECT_EQ(TDravoConfig::getQsgAtlasHeight(settings), 4096u);
    EXPECT_EQ(TDravoConfig::getMaximumNumberOfEffects(settings), 400u);
    EXPECT_EQ(TDravoConfig::getFpsHistorySampleRateMsec(settings), 30000);
    EXPECT_EQ(TDravoConfig::getFpsHistoryUploadRateSec(settings), 300);
    EXPECT_EQ(TDravoConfig::getMaxConcurrentDownloads(settings), 5u);
    EXPECT_EQ(TDravoConfig::getMaxChatBacklogLength(settings), 1000u);
    EXPECT_EQ(TDravoConfig::getMaxChatInputHistoryLength(settings), 1000u);
    EXPECT_EQ(TDravoConfig::getMinPercentageOfCurrentMovement(settings), 1.0);

    // The cache size is left to the memory computation.
    const std::uint32_t cacheSize = TDravoConfig::getSpritesheetCacheSize(settings);
    // The exact size depends on the machine running the test, so only the limits of the memory
    // computation are checked.
    EXPECT_GE(cacheSize, 350u);
    EXPECT_LE(cacheSize, 910u);

    settings.beginGroup(QStringLiteral("URLS"));
    EXPECT_EQ(settings.childKeys().size(), 23);
    // The group has to be closed before the next reads, because an open group is prefixed to each
    // key.
    settings.endGroup();
    for (const char *key :
        { "faqUrl", "veltrakUrl", "loginWebService", "accountCreationClientServicesRecaptchaV3Content" })
        EXPECT_TRUE(TDravoConfig::getUrl(settings, QString::fromLatin1(key), QUrl()).isValid()) << key;
    EXPECT_EQ(settings.value(QStringLiteral("GRAPHICS/renderLoopType")).toString(), QStringLiteral("basic"));
    settings.beginGroup(QStringLiteral("SOUND"));
    EXPECT_EQ(settings.childKeys().size(), 18);
    settings.endGroup();
}

// A file in the configuration directory is not merged with the embedded one. It holds a single
// key, and the atlas width falls to the built-in 2048 instead of the embedded 4096.
TEST(TDravoConfigTest, TheConfigurationDirectoryFileReplacesTheEmbeddedDefaultWhole)
{
    QTemporaryDir base;
    const auto helper = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
        QDir(base.path()), std::make_shared<shared::TFileSystemHelper>());
    {
        // The directory holds no config.ini yet, so the embedded values show. This block must come
        // before the file is written.
        TDravoConfig embedded(*helper);
        EXPECT_EQ(TDravoConfig::getQsgAtlasWidth(*embedded.getSettings()), 4096u);
        EXPECT_EQ(TDravoConfig::getFpsHistorySampleRateMsec(*embedded.getSettings()), 30000);
    }

    const QString path = helper->getConfigurationFilePath(QStringLiteral("config.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[NETWORK]\nmaxConcurrentDownloads=0\n");
    }
    {
        // The object goes out of scope before the file is reopened, so the corrected value has
        // been written by then.
        TDravoConfig fromFile(*helper);
        QSettings &settings = *fromFile.getSettings();
        EXPECT_EQ(TDravoConfig::getMaxConcurrentDownloads(settings), 1u);
        EXPECT_EQ(TDravoConfig::getQsgAtlasWidth(settings), 2048u);
        EXPECT_EQ(TDravoConfig::getFpsHistorySampleRateMsec(settings), 1000);
        EXPECT_EQ(TDravoConfig::getFpsHistoryUploadRateSec(settings), 60);
    }
    QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(
        written.value(QStringLiteral("NETWORK/maxConcurrentDownloads")).toString(), QStringLiteral("1"));
}

// The rows fit one unit per 1179648 bytes, rounded down and kept between 350 and 910. 414056448 is
// exactly 351 units, and two bytes less gives 350. Half a gibibyte gives 455. A quarter would give
// 227 and is raised to 350.
TEST(TDravoConfigTest, SpritesheetCacheGrowsWithMemoryBelowOneGibibyte)
{
    struct Row {
        // An empty optional, meaning no amount is available, gives the lower limit.
        std::optional<std::uint64_t> memory;
        std::uint32_t expected;
    };
    const Row rows[] = {
        { std::nullopt, 350 },
        { 268435456, 350 },
        { 414056446, 350 },
        { 414056448, 351 },
        { 536870912, 455 },
        { 1073741823, 910 },
        { 1073741824, 910 },
        { 2147483648, 910 },
    };
    for (const Row &row : rows)
        EXPECT_EQ(TDravoConfig::spritesheetCacheSizeForMemory(row.memory), row.expected)
            << (row.memory ? *row.memory : 0);
}

} // namespace
