// The real client lists the creatures around the player in the primary
// battle list, and a click on a row acts on that creature.
#include "ClientWorldMapWindowFixture.h"

namespace {

using clienttest::AttackOpcode;

class ClientWorldBattleListTest : public clienttest::ClientWorldMapWindowFixture {
protected:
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

TEST_F(ClientWorldBattleListTest, WithTheDefaultSchemeALeftClickOnTheRatsRowAttacksIt)
{
    // A fresh player's left smart click on a monster's row attacks it.
    enterTheWorld();
    const QString ratRow = QStringLiteral("battleListEntry%1").arg(TScriptedWorld::MonsterID);
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("rect ") + ratRow).split(' ').size() == 4;
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 40 10 left").arg(ratRow)), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(AttackOpcode) == 1; }))
        << "the rat is attacked: " << receivedOpcodes();
}

TEST_F(ClientWorldBattleListTest, TheRatsRowShowsItsOutfit)
{
    enterTheWorld();
    const QString ratRow = QStringLiteral("battleListEntry%1").arg(TScriptedWorld::MonsterID);
    QStringList rect;
    ASSERT_TRUE(waitUntil([&] {
        rect = runDriverCommand(QStringLiteral("rect ") + ratRow).split(QLatin1Char(' '));
        return rect.size() == 4;
    })) << rect.join(QLatin1Char(' ')).toStdString();
    // The outfit box stands a pixel inside the row's left end, as high as the row less two.
    const double box = rect.at(3).toDouble() - 2;
    const QPoint middle(
        qRound(rect.at(0).toDouble() + 1 + box / 2), qRound(rect.at(1).toDouble() + 1 + box / 2));
    const QColor emptyBox(0x1e, 0x21, 0x26);
    QColor shown;
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        shown = grab.isNull() ? emptyBox : grab.pixelColor(middle);
        return shown != emptyBox;
    })) << "the outfit box stays empty: "
        << shown.name().toStdString();
}

} // namespace
