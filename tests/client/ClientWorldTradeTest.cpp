// Trade in the real client against the scripted village: the shopkeeper's
// goods in the NPC trade window with the largest amount the player can buy,
// buying and selling through it, and a trade with another player.
#include "ClientWorldFixture.h"

#include <algorithm>
#include <cmath>

namespace {

class ClientWorldTradeTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldTradeTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void say(const QString &line)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type chatInput ") + line), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
    // Greets Alma and asks her for a trade in her own tab, until her window shows.
    void openAlmasTrade()
    {
        m_world.setRoamInterval(0);
        m_world.placePlayer({ 32030, 32023, 7 });
        enterTheGameScreen();
        ASSERT_TRUE(waitUntil([&] { return !runDriverCommand(QStringLiteral("texts chatTabs")).isEmpty(); }));
        say(QStringLiteral("hi"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("texts chatTabs")).split(QLatin1Char('|')).size() == 3;
        })) << runDriverCommand(QStringLiteral("texts chatTabs")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab2 10 5")), QStringLiteral("ok"));
        say(QStringLiteral("trade"));
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget visible")) == "true"; }))
            << m_output.toStdString();
    }
    bool balanceReads(const QString &balance)
    {
        return waitUntil([&] {
            // Long numbers carry shorter variants after the first.
            const QString text = property(QStringLiteral("npcTradeBalance text"));
            return text == balance || text.startsWith(balance + QChar(0x9c));
        });
    }
    // Finds a good by the name filter and selects its row, the only one shown.
    void selectGood(const QString &name)
    {
        const QString item =
            QStringLiteral("npcTradeGood_") + QString(name).replace(QLatin1Char(' '), QLatin1Char('_'));
        ASSERT_EQ(runDriverCommand(QStringLiteral("type npcTradeNameFilter")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("type npcTradeNameFilter ") + name), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("texts npcTradeGoods")).startsWith(name);
        })) << runDriverCommand(QStringLiteral("texts npcTradeGoods")).toStdString();
        ASSERT_EQ(property(item + QStringLiteral(" visible")), QStringLiteral("true"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 60 10").arg(item)), QStringLiteral("ok"));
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
    openAlmasTrade();
    // Whole and readable in the sidebar's width: no caption cut off.
    EXPECT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("check npcTradeWidget")) == "ok"; }))
        << runDriverCommand(QStringLiteral("check npcTradeWidget")).toStdString();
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

// The amount slider and the amount field show one amount, whichever the
// player sets it by. Apples run from 1 to 360: the first fifty pieces take
// the slider's left half, the rest its right half, so that the handle
// dragged to the middle reads 50 and an amount typed stands where a drag
// would have set it. On a straight scale a typed 4 left the handle at the far
// left, where it showed no amount at all.
TEST_F(ClientWorldTradeTest, TheAmountSliderAndTheAmountFieldShowOneAmount)
{
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    selectGood(QStringLiteral("apple"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("360"));
    const QString handle = QStringLiteral("npcTradeAmountSliderHandle");
    const QRectF track = itemRect(QStringLiteral("npcTradeAmountSlider"));
    // The handle's way, from where it stands for 1 to where it stands for 360.
    setAmount(QStringLiteral("360"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return itemRect(handle).right() > track.center().x(); }));
    const qreal rightEnd = itemRect(handle).left();
    setAmount(QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return itemRect(handle).left() < track.center().x(); }));
    const qreal leftEnd = itemRect(handle).left();
    const qreal reach = rightEnd - leftEnd;
    // Where the handle stands, as a share of its way.
    const auto handleAt = [&] { return (itemRect(handle).left() - leftEnd) / reach; };

    // The handle dragged from the left end to the middle.
    const QRectF start = itemRect(handle);
    ASSERT_TRUE(runDriverCommand(QStringLiteral("drag npcTradeAmountSlider %1 %2 %3 %2")
                                     .arg(start.center().x() - track.left())
                                     .arg(track.height() / 2)
                                     .arg(track.width() / 2)) == QLatin1String("ok"));
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountField text")) == "50"; }))
        << "the middle reads " << property(QStringLiteral("npcTradeAmountField text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider value")), QStringLiteral("50"));

    // Each amount typed, and where the handle stands for it: one in 49
    // steps of the left half, the middle, the right end.
    const struct {
        const char *amount;
        qreal share;
    } typed[] = { { "4", 0.5 * 3 / 49 }, { "26", 0.25 }, { "50", 0.5 }, { "360", 1.0 }, { "1", 0.0 } };
    for (const auto &entry : typed) {
        setAmount(QLatin1String(entry.amount));
        ASSERT_FALSE(HasFatalFailure()) << entry.amount;
        EXPECT_TRUE(waitUntil([&] { return std::abs(handleAt() - entry.share) * reach < 1.5; }))
            << entry.amount << " shows at " << handleAt() << " of the slider, not at " << entry.share;
        EXPECT_EQ(property(QStringLiteral("npcTradeWidget preselectedAmount")), QLatin1String(entry.amount));
    }
}

// Buying and selling are the window's two tabs, and the one whose wares the
// list shows is drawn chosen, as the client draws a chosen tab: lighter than
// the idle one beside it. It opened showing Buy as the idle tab and Sell as
// the chosen one while it listed what Alma sells.
TEST_F(ClientWorldTradeTest, TheTabOfTheListShownIsDrawnChosen)
{
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    // The face of a tab beside its edge, clear of its caption.
    const auto face = [](const QImage &window, const QRectF &tab) {
        return qGray(window.pixel(tab.toRect().left() + 4, tab.toRect().center().y()));
    };
    const auto chosenIsDrawnChosen = [&](const char *chosen, const char *idle) {
        return waitUntil([&] {
            const QImage window = grabWindow();
            return !window.isNull() &&
                face(window, itemRect(QLatin1String(chosen))) > face(window, itemRect(QLatin1String(idle)));
        });
    };
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "true"; }));
    EXPECT_TRUE(chosenIsDrawnChosen("npcTradeBuyButton", "npcTradeSellButton")) << "as it opens";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeSellButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "false"; }));
    EXPECT_TRUE(chosenIsDrawnChosen("npcTradeSellButton", "npcTradeBuyButton")) << "switched to selling";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeBuyButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "true"; }));
    EXPECT_TRUE(chosenIsDrawnChosen("npcTradeBuyButton", "npcTradeSellButton")) << "back to buying";
}

// Every control of the window lies inside it: a row wider than the sidebar
// would push the OK button past the widget's clipped edge, out of reach.
// 120 apples cost 360 gold: the 80 carried and 280 of the bank, after the
// question for more than 100 pieces; then three pieces of cheese, bought and
// sold back. The world's answers show in the balance and the server log.
TEST_F(ClientWorldTradeTest, TheShopkeeperSellsAndBuysThroughTheWindow)
{
    constexpr quint8 BuyObjectOpcode = 122, SellObjectOpcode = 123;
    openAlmasTrade();
    const QRectF widget = itemRect(QStringLiteral("npcTradeWidget"));
    for (const char *control : { "npcTradeBuyButton", "npcTradeSellButton", "npcTradeGoods",
             "npcTradeAmountField", "npcTradeBalance", "npcTradeOkButton" })
        EXPECT_TRUE(widget.contains(itemRect(QLatin1String(control)))) << control;
    ASSERT_TRUE(balanceReads(QStringLiteral("1,080")));

    selectGood(QStringLiteral("apple"));
    setAmount(QStringLiteral("120"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: "
                                             "Warning: Do you really want to buy 120 pieces at once?")))
        << m_output.toStdString();
    EXPECT_TRUE(messagesWithOpcode(BuyObjectOpcode, ' ').isEmpty()) << "nothing is bought before the answer";
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !messagesWithOpcode(BuyObjectOpcode, ' ').isEmpty(); }))
        << worldsView();
    // apple (3602), no variant, 120 pieces, then the capacity and backpack choices.
    EXPECT_EQ(
        messagesWithOpcode(BuyObjectOpcode, ' '), QStringList { QStringLiteral("7a 12 0e 00 78 00 00 00") });
    ASSERT_TRUE(balanceReads(QStringLiteral("720")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
    EXPECT_EQ(m_world.carriedGold(), 0u);

    // Three pieces of cheese need no question; sold back, they bring 2 gold each.
    selectGood(QStringLiteral("cheese"));
    setAmount(QStringLiteral("3"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return messagesWithOpcode(BuyObjectOpcode, ' ').size() == 2; }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(BuyObjectOpcode, ' ').back(), QStringLiteral("7a 10 0e 00 03 00 00 00"));
    ASSERT_TRUE(balanceReads(QStringLiteral("705")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeSellButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "false"; }));
    selectGood(QStringLiteral("cheese"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("3")) << "all she carries";
    setAmount(QStringLiteral("3"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !messagesWithOpcode(SellObjectOpcode, ' ').isEmpty(); }))
        << worldsView();
    // cheese (3600), no variant, 3 pieces, leaving what she wears alone.
    EXPECT_EQ(
        messagesWithOpcode(SellObjectOpcode, ' '), QStringList { QStringLiteral("7b 10 0e 00 03 00 01") });
    ASSERT_TRUE(balanceReads(QStringLiteral("711")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
    EXPECT_EQ(m_world.carriedGold(), 6u);
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountSlider to")) == "0"; }))
        << "nothing left to sell";

    // What she wears is sold only once the menu allows it: the helmet off her head.
    selectGood(QStringLiteral("leather helmet"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("0"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeGood_leather_helmet 60 10 right")),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("menu")).contains("Sell equipped objects");
    })) << runDriverCommand(QStringLiteral("menu")).toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("menu")),
        QStringLiteral(
            "Look|Inspect|-|Sort by name|Sort by price|Sort by amount|-|"
            "Sell equipped objects|-|Show the name filter|Trade more than 100 pieces without asking"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Sell equipped objects")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountSlider to")) == "1"; }))
        << property(QStringLiteral("npcTradeAmountSlider to")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return messagesWithOpcode(SellObjectOpcode, ' ').size() == 2; }))
        << worldsView();
    // leather helmet (3350), one, equipped ones included.
    EXPECT_EQ(messagesWithOpcode(SellObjectOpcode, ' ').back(), QStringLiteral("7b 16 0d 00 01 00 00"));
    ASSERT_TRUE(balanceReads(QStringLiteral("716")))
        << property(QStringLiteral("npcTradeBalance text")).toStdString();
    EXPECT_EQ(m_world.inventoryObject(1), nullptr) << "the helmet is sold off her head";

    // The world's words on each trade stand in the server log.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab1 10 5")), QStringLiteral("ok"));
    const QStringList answers { QStringLiteral("Bought 120x apple for 360 gold."),
        QStringLiteral("Bought 3x cheese for 15 gold."), QStringLiteral("Sold 3x cheese for 6 gold."),
        QStringLiteral("Sold 1x leather helmet for 5 gold.") };
    EXPECT_TRUE(waitUntil([&] {
        const QString log = runDriverCommand(QStringLiteral("texts mainChatOutput"));
        return std::all_of(
            answers.begin(), answers.end(), [&](const QString &answer) { return log.contains(answer); });
    })) << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
}

// A short sword bought and sold back, in the smaller window, where Alma's
// list shows a few of the nine wares she buys: what the player carries
// comes first, the sword at the top. Sold, it goes back among the others
// further down; the list stays where the player left it, at its top, and
// keeps the sword chosen.
TEST_F(ClientWorldTradeTest, AfterASaleTheListStaysWhereThePlayerLeftIt)
{
    constexpr quint8 SellObjectOpcode = 123;
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1280 800")), QStringLiteral("ok"));
    ASSERT_TRUE(balanceReads(QStringLiteral("1,080")));
    const QString sword = QStringLiteral("npcTradeGood_short_sword");
    ASSERT_TRUE(waitUntil([&] {
        runDriverCommand(QStringLiteral("wheel npcTradeGoods 40 20 down"));
        return itemRect(QStringLiteral("npcTradeGoods")).contains(itemRect(sword));
    }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 60 10").arg(sword)), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("npcTradeWidget selectedGoodName")) == "short sword"; }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(balanceReads(QStringLiteral("1,020")));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeSellButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget buying")) == "false"; }));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts npcTradeGoods")).startsWith("short sword|");
    })) << runDriverCommand(QStringLiteral("texts npcTradeGoods")).toStdString();
    EXPECT_EQ(property(QStringLiteral("npcTradeGoods count")), QStringLiteral("9"));
    ASSERT_GT(property(QStringLiteral("npcTradeGoods contentHeight")).toDouble(),
        itemRect(QStringLiteral("npcTradeGoods")).height())
        << "the list shows all it holds";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 60 10").arg(sword)), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeAmountSlider to")) == "1"; }));
    ASSERT_EQ(property(QStringLiteral("npcTradeGoods contentY")).toDouble(), 0.0);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeOkButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !messagesWithOpcode(SellObjectOpcode).isEmpty(); })) << worldsView();
    ASSERT_TRUE(balanceReads(QStringLiteral("1,035")));
    EXPECT_TRUE(waitUntil([&] {
        return !runDriverCommand(QStringLiteral("texts npcTradeGoods")).startsWith("short sword|");
    })) << "the sold sword stays first";
    EXPECT_EQ(property(QStringLiteral("npcTradeGoods count")), QStringLiteral("9"));
    EXPECT_EQ(property(QStringLiteral("npcTradeGoods contentY")).toDouble(), 0.0) << "the list moved";
    EXPECT_EQ(property(QStringLiteral("npcTradeWidget selectedGoodName")), QStringLiteral("short sword"));
    EXPECT_EQ(property(QStringLiteral("npcTradeAmountSlider to")), QStringLiteral("0"));
}

// Tomas trades his ham for Mira's three apples: the widget shows both
// offers with their names; her accept reaches the world, which completes the
// trade and ends it, and the widget goes.
TEST_F(ClientWorldTradeTest, ATradeWithAnotherPlayerIsShownAndAcceptedOnBothSides)
{
    constexpr quint8 AcceptTradeOpcode = 127;
    constexpr quint16 Apple = 3602, Ham = 3601;
    m_world.setRoamInterval(0);
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !runDriverCommand(QStringLiteral("texts chatTabs")).isEmpty(); }));
    m_world.tradeWithTomas(Apple, 3, Ham);
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("playerTradeWidget visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("playerTradeOwnOfferName text")), QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(property(QStringLiteral("playerTradeCounterOfferName text")), QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(property(QStringLiteral("playerTradeOwnOfferSlot0 objectAppearanceInstanceTypeId")),
        QString::number(Apple));
    EXPECT_EQ(property(QStringLiteral("playerTradeOwnOfferSlot0 slotText")), QStringLiteral("3"));
    EXPECT_EQ(property(QStringLiteral("playerTradeCounterOfferSlot0 objectAppearanceInstanceTypeId")),
        QString::number(Ham));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click playerTradeAcceptButton 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !messagesWithOpcode(AcceptTradeOpcode, ' ').isEmpty(); }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(AcceptTradeOpcode, ' '), QStringList { QStringLiteral("7f") });
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("playerTradeWidget visible")).startsWith("error");
    })) << "the world's end of the trade removes the widget";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab1 10 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts mainChatOutput"))
            .contains(QStringLiteral("Trade completed."));
    })) << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
}

// Closing the window with its button gives its room back: the widgets above
// and below close up, and the sidebar's free room starts under the last one.
TEST_F(ClientWorldTradeTest, ClosingTheShopkeepersWindowLeavesNoGapInTheSidebar)
{
    openAlmasTrade();
    if (HasFatalFailure())
        return;
    const QRectF trade = itemRect(QStringLiteral("npcTradeWidget"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click npcTradeWidget %1 7").arg(trade.width() - 6)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeWidget visible")) != "true"; }));
    const auto paneHeight = [this] { return itemRect(QStringLiteral("sidebarLowerPane")).height(); };
    EXPECT_TRUE(waitUntil([&] {
        return paneHeight() == property(QStringLiteral("sidebarLowerPane implicitHeight")).toDouble();
    })) << paneHeight()
        << " high for widgets of "
        << property(QStringLiteral("sidebarLowerPane implicitHeight")).toStdString();
    EXPECT_EQ(itemRect(QStringLiteral("sidebarFillArea")).top(),
        itemRect(QStringLiteral("sidebarLowerPane")).bottom());
}

} // namespace
