// The real client program logs out in the middle of a fight: the world
// refuses, the status line says why and the player stays in the world with
// her session; once the fight is over the same logout leads to the
// character list.
#include "ClientWorldMapWindowFixture.h"

namespace {

using clienttest::AttackOpcode;

class ClientWorldLogoutTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    // The bar's logout, confirmed with Return.
    void logOut()
    {
        ASSERT_TRUE(pressButtonBarButton(QStringLiteral("buttonBarLogout"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("messageText visible")) == "true"; }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
};

TEST_F(ClientWorldLogoutTest, ALogoutDuringAFightIsRefusedAndThePlayerStaysInTheWorld)
{
    // No round is fought until the logout is refused.
    m_world.setFightLock(60 * 1000);
    m_world.setCombatInterval(60 * 60 * 1000);
    m_world.setRespawnDelay(0);
    useControlScheme(0);
    enterTheWorld();
    const QString ratRow = QStringLiteral("battleListEntry%1").arg(TScriptedWorld::MonsterID);
    ASSERT_TRUE(waitUntil([&] { return property(ratRow + QStringLiteral(" visible")) == "true"; }))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 40 10 left").arg(ratRow)), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(AttackOpcode) == 1; })) << receivedOpcodes();

    logOut();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(QuitGameOpcode) == 1; })) << receivedOpcodes();
    EXPECT_TRUE(theStatusLineSays(QStringLiteral("You may not logout during or immediately after a fight!")));
    EXPECT_EQ(property(QStringLiteral("mapWindowPane visible")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("characterTable visible")), QStringLiteral("error: no object"));

    // The rat slain and the fight's lock over, the same logout lets her go.
    m_world.setCombatInterval(50);
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(TScriptedWorld::MonsterID); })) << "the rat is slain";
    m_world.setFightLock(0);
    logOut();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("characterTable visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

} // namespace
