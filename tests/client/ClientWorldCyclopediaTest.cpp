// The real client program in the scripted village fights a rat: the kill
// reveals the rat in the bestiary, which lights the cyclopedia button, and
// the loot's value sends the client to the world for its market prices.
#include "ClientWorldMapWindowFixture.h"

namespace {

using dravo::testserver::TWorldPosition;

constexpr quint8 MarketStatisticsOpcode = 209;

class ClientWorldCyclopediaTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldCyclopediaTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
        m_world.setCombatInterval(50);
        m_world.setRespawnDelay(0);
    }

    QString cyclopediaButtonLit()
    {
        return runDriverCommand(QStringLiteral("property buttonBarButton14 highlighted"));
    }
};

TEST_F(ClientWorldCyclopediaTest, KillingARatRevealsItInTheBestiaryAndAsksForThePricesOfItsLoot)
{
    const TWorldPosition rat { 32052, 32020, 7 };
    const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
    ASSERT_TRUE(m_world.creaturePosition(ratID) == rat);
    m_world.placePlayer({ 32051, 32020, 7 });
    m_playerX = 32051;
    m_playerY = 32020;
    useControlScheme(0);
    enterTheWorld();
    EXPECT_EQ(cyclopediaButtonLit(), QStringLiteral("false")) << "nothing new before the fight";
    EXPECT_EQ(framesWithOpcode(MarketStatisticsOpcode), 0) << receivedOpcodes();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))), "ok");
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();

    EXPECT_TRUE(waitUntil([&] { return cyclopediaButtonLit() == QLatin1String("true"); }))
        << "the world told the client of the rat's new bestiary details";
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(MarketStatisticsOpcode) == 1; }))
        << "the loot's value asks the world for its prices once\n"
        << receivedOpcodes();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"))
        << "the client stays in the world with the world's answers\n"
        << m_output.toStdString();
}

} // namespace
