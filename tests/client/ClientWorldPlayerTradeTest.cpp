// The player starts a trade with another player in the real client: the
// menu of an apple beside her offers a trade, the cross-hair picks Tomas,
// and his answer shows both offers in the trade widget.
#include "ClientWorldMapWindowFixture.h"

namespace {

using dravo::testserver::TWorldPosition;

constexpr quint16 Apple = 3602;
constexpr quint8 TradeObjectOpcode = 125;

class ClientWorldPlayerTradeTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldPlayerTradeTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }
};

TEST_F(ClientWorldPlayerTradeTest, TheMenuOfAnObjectOffersItToThePlayerTheCrossHairPicks)
{
    // Tomas's position is read once here and clicked only after the menu steps, so he must still
    // stand on that tile when the cross-hair picks him.
    m_world.setRoamInterval(0);
    const TWorldPosition player = m_world.playerPosition();
    const TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    m_playerX = player.x;
    m_playerY = player.y;
    // The apple lies one tile along x on her own floor, the tile the right click below aims at.
    m_world.placeObject({ player.x + 1, player.y, player.z }, Apple);
    useControlScheme(2);
    enterTheWorld();

    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(player.x + 1, player.y))), "ok");
    QString menu;
    // The driver answers with an error until a menu is open, so the question is repeated; the last
    // answer stays in menu for the check that follows.
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << m_output.toStdString();
    // Splitting at the bars compares whole entries, so a longer caption that merely contains these
    // words does not pass.
    ASSERT_TRUE(menu.split(QLatin1Char('|')).contains(QStringLiteral("Trade with ...")))
        << menu.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_trade")), "ok");
    // A count of 0 here ties the single frame awaited below to the click on Tomas, not to the menu
    // choice.
    EXPECT_EQ(framesWithOpcode(TradeObjectOpcode), 0) << "nothing leaves before a partner is picked";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 left").arg(at(tomas.x, tomas.y))), "ok");
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(TradeObjectOpcode) == 1; }))
        << receivedOpcodes() << m_output.toStdString();
    // The names below are read once without waiting, so the widget has to be visible first.
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property playerTradeWidget visible")) ==
            QStringLiteral("true");
    })) << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property playerTradeOwnOfferName text")),
        QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property playerTradeCounterOfferName text")),
        QStringLiteral("Tomas Ashdown"));
}

} // namespace
