// The player walks in the scripted world with the real client program: the
// arrow keys become step messages, the world moves the player and sends the
// fields that come into view, and the client's own idea of the player's
// position follows.
#include "ClientLoggingRules.h"
#include "ClientWorldFixture.h"

namespace {

constexpr quint8 GoEastOpcode = 102;
constexpr quint8 GoSouthOpcode = 103;

class ClientWorldWalkTest : public clienttest::ClientWorldFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    static QString reportedPosition(int x, int y, int z)
    {
        return QStringLiteral("player position %1,%2,%3").arg(x).arg(y).arg(z);
    }
};

TEST_F(ClientWorldWalkTest, TheArrowKeysWalkThePlayerAndTheClientFollows)
{
    enterTheGameScreen();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key Right")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GoEastOpcode) >= 1; })) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        return m_world.playerPosition() == dravo::testserver::TWorldPosition { 101, 100, 7 };
    }));
    EXPECT_TRUE(waitForOutput(reportedPosition(101, 100, 7))) << m_output.toStdString();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GoSouthOpcode) >= 1; })) << m_output.toStdString();
    EXPECT_TRUE(waitForOutput(reportedPosition(101, 101, 7))) << m_output.toStdString();
    EXPECT_EQ(framesWithOpcode(GoEastOpcode), 1) << "one press, one step";
}

} // namespace
