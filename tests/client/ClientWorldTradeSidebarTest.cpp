// The trade windows and the containers in the sidebars of the demonstration,
// at both window sizes a player uses, played with the mouse and the keys:
// Alma's list shows as many of her wares as the sidebar has room for and stays
// inside the window made lower, the OK button's tooltip leaves the fields of
// the trade free, a backpack opened beside many widgets shows its contents,
// and a trade with Tomas shows both names and its buttons whole.
#include "ClientDemoFixture.h"

#include <QRectF>
#include <QSize>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

using dravo::testserver::TWorldPosition;

constexpr quint8 BuyObjectOpcode = 122;

class ClientWorldTradeSidebarTest : public clienttest::ClientDemoFixture,
                                    public ::testing::WithParamInterface<QSize> {
protected:
    // In the village at the window size of the test; at Alma's counter when asked.
    void enterAtTheSize(bool atAlmasCounter = false)
    {
        m_world.setRoamInterval(0);
        if (atAlmasCounter)
            m_world.placePlayer({ 32030, 32023, 7 });
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(GetParam().width()).arg(GetParam().height())));
        measureTheMapWindow();
    }

    // Greets Alma and asks her for a trade in the channel her greeting opens.
    void openAlmasTrade()
    {
        say(QStringLiteral("hi"));
        ASSERT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("chatTabs")).split(QLatin1Char('|')).size() == 3;
        })) << texts(QStringLiteral("chatTabs")).toStdString();
        ASSERT_EQ(click(QStringLiteral("chatTab2")), QStringLiteral("ok"));
        say(QStringLiteral("trade"));
        ASSERT_TRUE(showsSoon(QStringLiteral("npcTradeWidget"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("npcTradeGoods count")) == "10"; }));
    }

    // Finds a ware by the name filter and selects its row.
    void selectGood(const QString &name)
    {
        const QString row =
            QStringLiteral("npcTradeGood_") + QString(name).replace(QLatin1Char(' '), QLatin1Char('_'));
        ASSERT_TRUE(ok(QStringLiteral("type npcTradeNameFilter")));
        ASSERT_TRUE(ok(QStringLiteral("key Ctrl+A")));
        ASSERT_TRUE(ok(QStringLiteral("type npcTradeNameFilter ") + name));
        ASSERT_TRUE(waitUntil([&] { return texts(QStringLiteral("npcTradeGoods")).startsWith(name); }))
            << texts(QStringLiteral("npcTradeGoods")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("click %1 60 10").arg(row)));
        ASSERT_TRUE(
            waitUntil([&] { return property(QStringLiteral("npcTradeWidget selectedGoodName")) == name; }));
    }

    // One piece of the ware, which the world puts into the backpack.
    void buyOne(const QString &name)
    {
        selectGood(name);
        ASSERT_FALSE(HasFatalFailure());
        const int bought = framesWithOpcode(BuyObjectOpcode);
        ASSERT_TRUE(ok(QStringLiteral("click npcTradeOkButton 20 10")));
        ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(BuyObjectOpcode) == bought + 1; }))
            << worldsView();
    }

    // Every open sidebar's lower pane, by the names the driver finds them by.
    std::vector<QString> sidebarsShown()
    {
        std::vector<QString> sidebars;
        for (int index = 0; shown(QStringLiteral("sidebarLowerPane@%1").arg(index)); ++index)
            sidebars.push_back(QString::number(index));
        return sidebars;
    }
};

// The sidebar gives the trader's widget the room it has, and the list of her
// ten wares shows as many of them as that room holds: either all of them, or
// the sidebar has no room left under the widget.
TEST_P(ClientWorldTradeSidebarTest, TheTradersListShowsAsManyWaresAsTheSidebarHasRoomFor)
{
    enterAtTheSize(true);
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    const auto roomLeft = [&] { return itemRect(QStringLiteral("sidebarFillArea")).height(); };
    const auto allWaresShown = [&] {
        return itemRect(QStringLiteral("npcTradeGoods")).height() >=
            property(QStringLiteral("npcTradeGoods contentHeight")).toDouble();
    };
    EXPECT_TRUE(waitUntil([&] { return roomLeft() < 1 || allWaresShown(); }))
        << "the list is " << itemRect(QStringLiteral("npcTradeGoods")).height() << " high for wares of "
        << property(QStringLiteral("npcTradeGoods contentHeight")).toStdString() << ", with " << roomLeft()
        << " left in the sidebar";
    for (const char *control :
        { "npcTradeGoods", "npcTradeAmountField", "npcTradeBalance", "npcTradeOkButton" }) {
        EXPECT_TRUE(itemRect(QStringLiteral("npcTradeWidget")).contains(itemRect(QLatin1String(control))))
            << control;
    }
}

// The trader's widget takes the room its sidebar has at the one size; the
// window made the other size keeps the widget and its OK button inside it.
TEST_P(ClientWorldTradeSidebarTest, TheTradersWidgetStaysInsideTheWindowMadeTheOtherSize)
{
    enterAtTheSize(true);
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    const QSize other = GetParam().width() == 1280 ? QSize(1600, 1000) : QSize(1280, 800);
    ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(other.width()).arg(other.height())));
    const QRectF window(QPointF(0, 0), other);
    EXPECT_TRUE(waitUntil([&] { return window.contains(itemRect(QStringLiteral("npcTradeWidget"))); }))
        << rectText(itemRect(QStringLiteral("npcTradeWidget")));
    EXPECT_TRUE(window.contains(itemRect(QStringLiteral("npcTradeOkButton"))))
        << rectText(itemRect(QStringLiteral("npcTradeOkButton")));
}

// The pointer rests on OK with a ware chosen: the tooltip that names the
// trade and its price in gold stands inside the window and covers none of the fields the player
// fills and reads before trading.
TEST_P(ClientWorldTradeSidebarTest, TheOkButtonsTooltipCoversNoneOfTheTradesFields)
{
    showHoverEffects();
    enterAtTheSize(true);
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    selectGood(QStringLiteral("apple"));
    ASSERT_FALSE(HasFatalFailure());

    const QRectF button = itemRect(QStringLiteral("npcTradeOkButton"));
    ASSERT_FALSE(button.isEmpty());
    ASSERT_TRUE(
        ok(QStringLiteral("move npcTradeOkButton %1 %2").arg(button.width() - 3).arg(button.height() / 2)));
    QStringList shown;
    ASSERT_TRUE(waitUntil([&] {
        shown = runDriverCommand(QStringLiteral("tooltip")).split(QLatin1Char(' '));
        return shown.size() == 6;
    })) << shown.join(QLatin1Char(' ')).toStdString();
    // It names the price with its currency, as the goods' prices read, and
    // the amount in a form that reads for one ware as for three: the ware's
    // name comes in the singular ("Buy 3 apple" was read).
    const QString price = property(QStringLiteral("npcTradePrice text"));
    EXPECT_NE(price, QLatin1String("0"));
    EXPECT_EQ(property(QStringLiteral("npcTradeOkButtonTooltip text")),
        QStringLiteral("Buy 1 x apple for %1 gold").arg(price));
    const QRectF tooltip(
        shown.at(0).toDouble(), shown.at(1).toDouble(), shown.at(2).toDouble(), shown.at(3).toDouble());
    const QRectF window(0, 0, shown.at(4).toDouble(), shown.at(5).toDouble());
    EXPECT_TRUE(window.contains(tooltip)) << rectText(tooltip);
    for (const char *field : { "npcTradeGoods", "npcTradeNameFilter", "npcTradeAmountSlider",
             "npcTradeAmountField", "npcTradePrice", "npcTradeBalance", "npcTradeSelectedGood" }) {
        const QRectF covered = tooltip.intersected(itemRect(QLatin1String(field)));
        EXPECT_FALSE(covered.width() > 0.5 && covered.height() > 0.5)
            << "the tooltip at " << rectText(tooltip) << " covers " << field << " at "
            << rectText(itemRect(QLatin1String(field)));
    }
}

// Three wares bought from Alma fill a third row of the backpack, beside her
// coins, apples, sword and axes. With the bar's widgets open in every
// sidebar the window leaves room for, added by the player, the backpack
// opened from its slot shows all three rows: it goes where there is room for
// them, and no sidebar keeps room above its widgets that it does not give.
TEST_P(ClientWorldTradeSidebarTest, ABackpackOpenedBesideManyWidgetsShowsItsContents)
{
    enterAtTheSize(true);
    ASSERT_FALSE(HasFatalFailure());
    openAlmasTrade();
    ASSERT_FALSE(HasFatalFailure());
    for (const char *ware : { "cheese", "ham", "backpack" }) {
        buyOne(QLatin1String(ware));
        ASSERT_FALSE(HasFatalFailure());
    }
    const QRectF trade = itemRect(QStringLiteral("npcTradeWidget"));
    ASSERT_TRUE(ok(QStringLiteral("click npcTradeWidget %1 7").arg(trade.width() - 6)));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("npcTradeWidget")); }));
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(addEverySidebarTheWindowLeavesRoomFor()) << m_output.toStdString();
    // The bar's buttons and the kinds of the widgets they open.
    const std::vector<std::pair<int, int>> widgets { { 4, 6 }, { 7, 10 }, { 8, 4 }, { 10, 5 }, { 12, 21 },
        { 17, 12 }, { 18, 11 }, { 19, 23 }, { 0, 0 } };
    for (const auto &[button, kind] : widgets) {
        ASSERT_EQ(click(QStringLiteral("buttonBarButton%1").arg(button)), QStringLiteral("ok"));
        ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget%1").arg(kind))) << button;
    }
    ASSERT_GE(sidebarsShown().size(), 2u);

    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("containerWindow contentsHeight")) == "121";
    })) << "three rows of slots: "
        << property(QStringLiteral("containerWindow contentsHeight")).toStdString();
    const auto windowHeight = [&] { return itemRect(QStringLiteral("containerWindow")).height(); };
    EXPECT_TRUE(waitUntil([&] { return windowHeight() == 121 + 19; }))
        << "the backpack is " << windowHeight() << " high at "
        << rectText(itemRect(QStringLiteral("containerWindow")));
    for (const QString &sidebar : sidebarsShown()) {
        SCOPED_TRACE(sidebar.toStdString());
        const QString pane = QStringLiteral("sidebarUpperPane@") + sidebar;
        EXPECT_EQ(itemRect(pane).height(), property(pane + QStringLiteral(" implicitHeight")).toDouble())
            << "room above the widgets";
    }
}

// Tomas answers an apple offered to him from the backpack: the widget shows
// both names and its buttons whole, nothing of them cut off.
TEST_P(ClientWorldTradeSidebarTest, ATradeWithAnotherPlayerShowsTheNamesAndButtonsWhole)
{
    enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("containerSlot1 16 16"), QStringLiteral("Trade with")));
    const TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    ASSERT_TRUE(ok(QStringLiteral("click mapWindow %1 left").arg(at(tomas.x, tomas.y))));
    ASSERT_TRUE(showsSoon(QStringLiteral("playerTradeAcceptButton"))) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("playerTradeOwnOfferName text")), QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(property(QStringLiteral("playerTradeCounterOfferName text")), QStringLiteral("Tomas Ashdown"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("check playerTradeWidget")) == "ok";
    })) << runDriverCommand(QStringLiteral("check playerTradeWidget")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ClientWorldTradeSidebarTest,
    ::testing::Values(QSize(1280, 800), QSize(1600, 1000)), [](const ::testing::TestParamInfo<QSize> &info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

} // namespace
