// Trade in the real client against the scripted village: the shopkeeper's
// goods in the NPC trade window, bought and sold at the largest amount the
// window offers.
#include "ClientWorldFixture.h"

#include <QRegularExpression>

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
    // The world's answers to trades land in the server log, the second tab.
    bool serverLogShows(const QString &line)
    {
        if (runDriverCommand(QStringLiteral("click chatTab1 10 5")) != QLatin1String("ok"))
            return false;
        return waitUntil(
            [&] { return runDriverCommand(QStringLiteral("texts mainChatOutput")).contains(line); });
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
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountSlider to")) != "0"; }))
            << runDriverCommand(QStringLiteral("texts npcTradeWidget")).toStdString() << " / "
            << property(QStringLiteral("npcTradeWidget selectedGoodName")).toStdString() << " / "
            << runDriverCommand(QStringLiteral("pick npcTradeGood_%1 60 10").arg(name)).toStdString() << " / "
            << runDriverCommand(QStringLiteral("rect npcTradeGood_%1").arg(name)).toStdString();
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
    void clickOk()
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 5 5")), QStringLiteral("ok"));
    }
};

// Mira carries 80 gold and has 1,000 in the bank. She buys 10 cheese from
// Alma, sells them back with the largest amount the window offers, then buys
// as many apples as her money pays for; that trade is large and asks first.
TEST_F(ClientWorldTradeTest, TheShopkeepersWindowBuysAndSellsTheLargestAmount)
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
    EXPECT_EQ(property(QStringLiteral("npcTradeCurrencyName text")), QStringLiteral("Gold Coin"))
        << property(QStringLiteral("npcTradeWidget currencyAppearanceID")).toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("npcTradeBalance text")).startsWith("1,080");
    })) << property(QStringLiteral("npcTradeBalance text")).toStdString();

    selectGood(QStringLiteral("cheese"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider value")), QStringLiteral("1"))
        << "buying preselects one piece";
    setAmount(QStringLiteral("10"));
    clickOk();
    EXPECT_TRUE(serverLogShows(QStringLiteral("Bought 10x cheese for 50 gold.")))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeSellButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeSellButton checked")) == "true"; }));
    selectGood(QStringLiteral("cheese"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("10"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider value")), QStringLiteral("10"))
        << "selling preselects everything the player carries";
    clickOk();
    EXPECT_TRUE(serverLogShows(QStringLiteral("Sold 10x cheese for 20 gold.")))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeBuyButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("npcTradeBalance text")).startsWith("1,050");
    })) << property(QStringLiteral("npcTradeBalance text")).toStdString();
    selectGood(QStringLiteral("apple"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("350"))
        << "1,050 gold at 3 gold an apple";
    setAmount(QStringLiteral("350"));
    clickOk();
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("messageText visible")) == "true"; }))
        << "more than 100 pieces ask first";
    EXPECT_TRUE(property(QStringLiteral("messageText text")).contains(QLatin1String("350")));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    EXPECT_TRUE(serverLogShows(QStringLiteral("Bought 350x apple for 1050 gold.")))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeBalance text")).startsWith("0"); }))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
}

} // namespace
