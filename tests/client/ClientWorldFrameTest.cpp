// The game window frame of the real client program in the scripted world:
// what the player sees when the world cannot be reached.
#include "ClientWorldFixture.h"

namespace {

const QString ReconnectCountdown = QStringLiteral(
    "DRIVER dialog dravo::gamewindow::TWaitDialogController: Please Wait: Connecting to the game world "
    "failed. Reconnection attempt %1.\n");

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
