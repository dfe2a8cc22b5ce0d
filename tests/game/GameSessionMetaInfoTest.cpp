/*
 * Checks how the settings of a game session are read from an INI file and how the session
 * descriptions keep them. Each row of the first test writes a file, reads it through
 * readGameSessionSettings and compares the result; reading has a side effect, because a value
 * outside its bounds is corrected in the file as well. The second test builds the three kinds of
 * session description from the same settings and checks that each returns its own kind and data.
 */
#include "config/dravoconfig/TDravoConfig.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::game;

// One configuration file and all values expected from it. The rows are filled by position, so a
// field added or moved here has to be added or moved in each row too.
struct SettingsRow {
    const char *name;
    const char *ini;
    EMovementSettings movement;
    std::uint64_t maximumNumberOfEffects;
    ::shared::TMilliseconds millisecondsForAmbientLightChange;
    std::uint64_t maxChatBacklogLength;
    std::uint64_t simulatedGameserverLag;
    std::uint64_t simulatedGameclientLag;
    std::uint64_t maxMillisecondsToFinishCurrentMovement;
    double minPercentageOfCurrentMovement;
    // The file's text afterwards, "" when the file must hold no such key.
    const char *effectsInFile;
    const char *chatBacklogInFile;
};

class GameSessionSettingsTest : public ::testing::TestWithParam<SettingsRow> {
protected:
    // The file object closes the file when it goes out of scope, so the text is completely written
    // before QSettings opens the returned path.
    QString writeConfiguration(const char *ini)
    {
        const QString path = m_directory.filePath(QStringLiteral("config.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(ini);
        return path;
    }

    // A fresh directory for each row, removed with the fixture, so that no row sees a value
    // written back by another.
    QTemporaryDir m_directory;
};

TEST_P(GameSessionSettingsTest, TheSettingsAreReadWithTheirBoundsAndTheBoundsWrittenBack)
{
    const SettingsRow &row = GetParam();
    const QString path = writeConfiguration(row.ini);
    const dravo::config::TDravoConfig config(std::make_shared<QSettings>(path, QSettings::IniFormat));

    const TGameSessionSettings settings = readGameSessionSettings(config, row.movement);

    EXPECT_EQ(settings.maximumNumberOfEffects, row.maximumNumberOfEffects);
    EXPECT_EQ(settings.millisecondsForAmbientLightChange, row.millisecondsForAmbientLightChange);
    EXPECT_EQ(settings.maxChatBacklogLength, row.maxChatBacklogLength);
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(settings.pQueueConfiguration, nullptr);
    EXPECT_EQ(settings.pQueueConfiguration->simulatedGameserverLag, row.simulatedGameserverLag);
    EXPECT_EQ(settings.pQueueConfiguration->simulatedGameclientLag, row.simulatedGameclientLag);
    ASSERT_NE(settings.pMovementConfiguration, nullptr);
    EXPECT_EQ(settings.pMovementConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
        row.maxMillisecondsToFinishCurrentMovement);
    EXPECT_DOUBLE_EQ(settings.pMovementConfiguration->minPercentageOfCurrentMovementBeforeSendNext,
        row.minPercentageOfCurrentMovement);

    // Read from disk while the configuration is still open: the bound is there already.
    const QSettings onDisk(path, QSettings::IniFormat);
    // A missing key gives an empty string, which equals the "" of the rows that expect no key.
    EXPECT_EQ(
        onDisk.value("GRAPHICS/maximumNumberOfEffects").toString(), QString::fromLatin1(row.effectsInFile));
    EXPECT_EQ(
        onDisk.value("CHAT/maxChatBacklogLength").toString(), QString::fromLatin1(row.chatBacklogInFile));
}

// Used by two rows that differ only in the EMovementSettings value: FromConfiguration yields 80
// and 0.75, Defaults ignores the text and yields 0 and 1.0.
const char *const Movement = "[MOVEMENT]\nmaxMillisecondsToFinishCurrentMovementBeforeSendNext=80\n"
                             "minPercentageOfCurrentMovementBeforeSendNext=0.75\n";

// The bounds work in opposite directions: 5000 effects are lowered to 800, a backlog of 2 is
// raised to 5, and both results are stored. A default such as 400 effects is used without being
// written to the file. The row names become test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Rows, GameSessionSettingsTest,
    ::testing::Values(SettingsRow { "Defaults", "", EMovementSettings::FromConfiguration, 400, 10200, 1000, 0,
                          0, 0, 1.0, "", "" },
        SettingsRow { "TooManyEffects", "[GRAPHICS]\nmaximumNumberOfEffects=5000\n",
            EMovementSettings::FromConfiguration, 800, 10200, 1000, 0, 0, 0, 1.0, "800", "" },
        SettingsRow { "EffectsAtTheirBound", "[GRAPHICS]\nmaximumNumberOfEffects=800\n",
            EMovementSettings::FromConfiguration, 800, 10200, 1000, 0, 0, 0, 1.0, "800", "" },
        SettingsRow { "TooShortABacklog", "[CHAT]\nmaxChatBacklogLength=2\n",
            EMovementSettings::FromConfiguration, 400, 10200, 5, 0, 0, 0, 1.0, "", "5" },
        SettingsRow { "OwnValues",
            "[GRAPHICS]\nmaximumNumberOfEffects=300\nmillisecondsForAmbientLightChange=500\n"
            "[CHAT]\nmaxChatBacklogLength=20\n[DEBUG]\nsimulatedGameserverLag=150\nsimulatedGameclientLag="
            "40\n",
            EMovementSettings::FromConfiguration, 300, 500, 20, 150, 40, 0, 1.0, "300", "20" },
        SettingsRow { "LiveMovement", Movement, EMovementSettings::FromConfiguration, 400, 10200, 1000, 0, 0,
            80, 0.75, "", "" },
        SettingsRow { "ReplaysIgnoreTheMovementSettings", Movement, EMovementSettings::Defaults, 400, 10200,
            1000, 0, 0, 0, 1.0, "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GameSessionMetaInfoTest, EachKindNamesItselfAndKeepsWhatItWasMadeWith)
{
    // One settings object serves all three descriptions; the 12 differs from the default of 1000,
    // so it can only have come from here.
    TGameSessionSettings settings;
    settings.maxChatBacklogLength = 12;
    TGameserverLoginData login;
    login.characterName = QStringLiteral("Nelia");
    login.entryFlags = { 0, 1, 1 };
    const TGameserverGameSessionMetaInfo live(settings, login);
    TSessiondumpSource source;
    source.characterId = 9;
    const TSessiondumpGameSessionMetaInfo replay(settings, source);
    TTutorialCharacter character;
    character.male = true;
    const TTutorialSessiondumpGameSessionMetaInfo tutorial(settings, TSessiondumpSource {}, character);

    // The kind numbers are 0 for a live session, 1 for a session dump and 2 for a tutorial, which
    // takes a dump source and a character.
    EXPECT_EQ(live.getKind(), 0);
    EXPECT_EQ(replay.getKind(), 1);
    EXPECT_EQ(tutorial.getKind(), 2);
    EXPECT_EQ(live.getLoginData().characterName, "Nelia");
    EXPECT_EQ(live.getMaxChatBacklogLength(), 12u);
    EXPECT_EQ(replay.getSource().characterId, 9);
    EXPECT_TRUE(tutorial.getCharacter().male);
}

} // namespace
