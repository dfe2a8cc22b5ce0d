// Trade in the real client against the scripted village: the shopkeeper's
// goods in the NPC trade window with the largest amount the player can buy.
#include "ClientWorldFixture.h"

namespace {

class ClientWorldTradeTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldTradeTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
    void say(const QString &line)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type chatInput ") + line), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
    bool balanceReads(const QString &balance)
    {
        return waitUntil([&] {
            return property(QStringLiteral("npcTradeBalance text")).startsWith(balance + QChar(0x9c));
        });
    }
    // Finds a good by the name filter and selects its row, the only one shown.
    void selectGood(const QString &name)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type npcTradeNameFilter")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("type npcTradeNameFilter ") + name), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("texts npcTradeGoods")).startsWith(name);
        })) << runDriverCommand(QStringLiteral("texts npcTradeGoods")).toStdString();
        ASSERT_EQ(property(QStringLiteral("npcTradeGood_%1 visible").arg(name)), QStringLiteral("true"));
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click npcTradeGood_%1 60 10").arg(name)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("npcTradeWidget selectedGoodName")) == name;
        })) << runDriverCommand(QStringLiteral("texts npcTradeWidget")).toStdString();
    }
    void setAmount(const QString &amount)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type npcTradeAmountField")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("type npcTradeAmountField ") + amount), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("npcTradeAmountSlider value")) == amount;
        })) << property(QStringLiteral("npcTradeAmountSlider value")).toStdString();
    }
};

// Mira carries 80 gold and has 1,000 in the bank. Alma's window shows her
// goods and the balance of both; found by name, apples at 3 gold are offered
// up to 360, all her money, and of cheese at 5 gold
// 216, starting at one piece.
TEST_F(ClientWorldTradeTest, TheShopkeepersWindowOffersTheLargestAmountHerMoneyBuys)
{
    m_world.setRoamInterval(0);
    m_world.placePlayer({ 32030, 32023, 7 });
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !runDriverCommand(QStringLiteral("texts chatTabs")).isEmpty(); }));
    say(QStringLiteral("hi"));
    // The shopkeeper answers in a tab of her own, where the trade is asked for.
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts chatTabs")).split(QLatin1Char('|')).size() == 3;
    })) << runDriverCommand(QStringLiteral("texts chatTabs")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab2 10 5")), QStringLiteral("ok"));
    say(QStringLiteral("trade"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("npcTradeCurrencyName text")), QStringLiteral("Gold Coin"));
    ASSERT_TRUE(balanceReads(QStringLiteral("1,080")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();

    selectGood(QStringLiteral("apple"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("360"))
        << "1,080 gold at 3 gold an apple";
    setAmount(QStringLiteral("360"));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradePrice text")).startsWith("1,080"); }))
        << property(QStringLiteral("npcTradePrice text")).toStdString();

    selectGood(QStringLiteral("cheese"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("216"))
        << "1,080 gold at 5 gold a piece of cheese";
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider value")), QStringLiteral("1"))
        << "buying preselects one piece";
}

} // namespace
