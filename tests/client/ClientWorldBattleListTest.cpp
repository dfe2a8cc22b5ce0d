// The real client lists the creatures around the player in the primary
// battle list, and a click on a row acts on that creature.
#include "ClientWorldMapWindowFixture.h"

namespace {

using clienttest::AttackOpcode;

class ClientWorldBattleListTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
};

TEST_F(ClientWorldBattleListTest, TheRatInViewIsListedAndAClickOnItsRowAttacksIt)
{
    // In the classic scheme a left click on a battle-list row attacks.
    useControlScheme(0);
    enterTheWorld();
    // The rat and the trader stand in view.
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("battleListRows count")) == "2"; }))
        << property(QStringLiteral("battleListRows count")).toStdString() << m_output.toStdString();
    QStringList names = runDriverCommand(QStringLiteral("texts battleListRows")).split(QLatin1Char('|'));
    names.sort();
    EXPECT_EQ(names, (QStringList { QStringLiteral("Alma"), QStringLiteral("Rat") }));

    const QString ratRow = QStringLiteral("battleListEntry%1").arg(TScriptedWorld::MonsterID);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 40 10 left").arg(ratRow)), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(AttackOpcode) == 1; }))
        << "the rat is attacked: " << receivedOpcodes();
}

} // namespace
