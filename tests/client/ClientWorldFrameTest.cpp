// The game window frame of the real client program in the scripted world:
// what the player sees when the world cannot be reached or stops answering.
#include "ClientWorldMapWindowFixture.h"

namespace {

const QString ReconnectCountdown = QStringLiteral(
    "DRIVER dialog dravo::gamewindow::TWaitDialogController: Please Wait: Connecting to the game world "
    "failed. Reconnection attempt %1.\n");

const QString NotRespondingWarning = QStringLiteral(
    "dialog dravo::gamewindow::TWaitDialogController: Warning: The game server is not responding.\n");

class ClientWorldFrameTest : public clienttest::ClientWorldFixture { };

TEST_F(ClientWorldFrameTest, AWorldThatCannotBeReachedIsTriedAgainAfterCountdownsUntilItAnswers)
{
    const quint16 protectedPort = m_server.port(TGameserverTestServer::Protected);
    const quint16 unprotectedPort = m_server.port(TGameserverTestServer::Unprotected);
    m_server.stopListening(TGameserverTestServer::Protected);
    m_server.stopListening(TGameserverTestServer::Unprotected);
    startClientEnteringTheWorld();

    ASSERT_TRUE(waitForOutput(ReconnectCountdown.arg(1))) << m_output.toStdString();
    ASSERT_TRUE(waitForOutput(ReconnectCountdown.arg(2))) << m_output.toStdString();
    ASSERT_TRUE(m_server.start(protectedPort, unprotectedPort));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(PingOpcode) >= 1; })) << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("Connection Failed"))) << m_output.toStdString();
}

// Aborting the countdown to the next attempt returns to the character
// list, where the player may pick a character again without logging in anew.
TEST_F(ClientWorldFrameTest, AbortingTheCountdownToTheNextAttemptReturnsToTheCharacters)
{
    m_server.stopListening(TGameserverTestServer::Protected);
    m_server.stopListening(TGameserverTestServer::Unprotected);
    startClientEnteringTheWorld();
    ASSERT_TRUE(waitForOutput(ReconnectCountdown.arg(1))) << m_output.toStdString();
    const QString characterList = QStringLiteral("DRIVER characters: Mira Stonehand");
    ASSERT_EQ(m_output.count(characterList), 1);

    ASSERT_EQ(runDriverCommand(QStringLiteral("click waitDialogAbortButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return m_output.count(characterList) == 2; })) << m_output.toStdString();
    EXPECT_FALSE(property(QStringLiteral("loginEmailField visible")) == QLatin1String("true"))
        << "the login form asks for the password again";
    EXPECT_FALSE(m_output.contains(ReconnectCountdown.arg(2))) << "tried again after the abort";
}

// A world that stops answering the client's pings is reported as not
// responding; the warning leaves the player walking, by key or by a click on
// the map beside it, goes once the world speaks again and stays away while
// the world answers the pings that follow.
struct TMoveCase {
    const char *label;
    bool byClick;
    // Where the player goes from (100, 100).
    int x;
    int y;
};

void PrintTo(const TMoveCase &row, std::ostream *os)
{
    *os << row.label;
}

class ClientWorldSilentWorldTest : public clienttest::ClientWorldMapWindowFixture,
                                   public ::testing::WithParamInterface<TMoveCase> { };

TEST_P(ClientWorldSilentWorldTest, TheWarningLeavesThePlayerWalkingAndGoesOnceTheWorldAnswers)
{
    using dravo::testserver::TWorldPosition;
    const TMoveCase &row = GetParam();
    m_world.setRoamInterval(0);
    m_world.setSilent(true);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER ") + NotRespondingWarning)) << m_output.toStdString();
    const int pingsInTheSilence = framesWithOpcode(PingOpcode);
    m_world.setSilent(false);

    const QString move = row.byClick ? QStringLiteral("click mapWindow %1 left").arg(at(row.x, row.y))
                                     : QStringLiteral("key Right");
    ASSERT_EQ(runDriverCommand(move), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return m_world.playerPosition() == TWorldPosition { row.x, row.y, 7 };
    })) << "the warning kept the player from walking";
    EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER dialog closed: ") + NotRespondingWarning))
        << m_output.toStdString();
    // The client pings the world that spoke again, and the world answers.
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(PingOpcode) > pingsInTheSilence; }))
        << "no ping after the silence";
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Left")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return m_world.playerPosition() == TWorldPosition { row.x - 1, row.y, 7 };
    }));
    EXPECT_EQ(m_output.count(NotRespondingWarning), 2) << "shown and closed once:\n"
                                                       << m_output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moves, ClientWorldSilentWorldTest,
    ::testing::Values(TMoveCase { "ByKey", false, 101, 100 },
        TMoveCase { "ByClickOnTheMapBelowTheWarning", true, 100, 104 }),
    [](const ::testing::TestParamInfo<TMoveCase> &info) { return std::string(info.param.label); });

// The default options limit the frames to 60 a second. A slow machine draws
// fewer; none may draw more, whatever in the scene asks for frames.
TEST_F(ClientWorldFrameTest, TheWindowSwapsNoMoreFramesThanTheLimitAllows)
{
    enterTheGameScreen();
    const QStringList swapped = runDriverCommand(QStringLiteral("swaps 3000")).split(QLatin1Char(' '));
    ASSERT_EQ(swapped.size(), 2) << swapped.join(QLatin1Char(' ')).toStdString();
    const int frames = swapped.at(0).toInt();
    const double seconds = swapped.at(1).toDouble() / 1000.0;
    EXPECT_GT(frames, 0) << "the world is drawn";
    EXPECT_LE(frames, static_cast<int>(60 * seconds * 1.05) + 1)
        << frames << " frames in " << seconds << " s";
}

} // namespace
