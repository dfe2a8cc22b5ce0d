// The real client program enters the scripted world and leaves it: logging
// out through the window's close question, and the server closing the
// connection.
#include "ClientWorldFixture.h"

namespace {

const QString CharacterList = QStringLiteral("DRIVER characters: Mira Stonehand\n");

using ClientWorldTest = clienttest::ClientWorldFixture;

TEST_F(ClientWorldTest, LoggingOutReturnsToTheCharacterList)
{
    startClientEnteringTheWorld(true);
    expectInTheWorld();
    QFile(logoutFile()).open(QIODevice::WriteOnly);

    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER logout answered"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(QuitGameOpcode) == 1; }))
        << m_output.toStdString();
    const int shown = m_output.count(CharacterList);
    EXPECT_TRUE(waitUntil([&] { return m_output.count(CharacterList) > shown; })) << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

// The loss is reported first; the player's answer leads back to the
// character list, and nothing connects again by itself.
TEST_F(ClientWorldTest, TheServerClosingTheConnectionReturnsToTheCharacterList)
{
    startClientEnteringTheWorld(false);
    expectInTheWorld();
    const int shown = m_output.count(CharacterList);

    m_server.closeConnection(TGameserverTestServer::Protected);
    ASSERT_TRUE(waitForOutput(
        QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: Connection Lost: ")))
        << m_output.toStdString();
    EXPECT_EQ(m_output.count(CharacterList), shown) << "the loss is reported before anything else";
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("false"))
        << "the start screen is back";
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return m_output.count(CharacterList) > shown; })) << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 1)
        << "a lost world is not retried";
    EXPECT_FALSE(m_output.contains(QStringLiteral("session-key-1"))) << "no credential reaches the log";
}

// In the world the game screen is shown. What the other world tests rely on:
// the driver answers with the game screen's state and a grab of the whole
// window, and names what it could not do.
TEST_F(ClientWorldTest, TheGameScreenIsShownInTheWorld)
{
    startClientEnteringTheWorld();
    expectInTheWorld();

    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property mapWindowPane visible")) == QLatin1String("true");
    })) << m_output.toStdString();
    const QStringList rect = runDriverCommand(QStringLiteral("rect mapWindowPane")).split(QLatin1Char(' '));
    ASSERT_EQ(rect.size(), 4) << rect.join(QLatin1Char(' ')).toStdString();
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_GE(grab.width(), rect.at(2).toDouble());
    EXPECT_GE(grab.height(), rect.at(3).toDouble());
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Up")), QStringLiteral("ok"));
    EXPECT_TRUE(runDriverCommand(QStringLiteral("click noSuchItem 1 1")).startsWith(QStringLiteral("error")));
    EXPECT_TRUE(runDriverCommand(QStringLiteral("fly")).startsWith(QStringLiteral("error")));
}

} // namespace
