// The market as a new player finds it: she walks into the depot, opens a
// locker and uses the market in it. Its categories show whole rows and a
// scroll bar that leads to the last one; the offers for wolf paws keep their
// total price apart from the time they end, which lies ahead; every control
// shows without the dialog scrolled.
#include "ClientWorldNewPlayerFixture.h"

#include <QDateTime>

#include <map>
#include <vector>

namespace {

class ClientWorldMarketPageTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // From the square into the depot and up to its first locker, the
    // player's own.
    void openTheMarket()
    {
        m_world.setRoamInterval(0);
        enterTheWorld();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(walk(QStringLiteral("Down"), 5) && walk(QStringLiteral("Left"), 16) &&
            walk(QStringLiteral("Up"), 4))
            << m_output.toStdString();
        ASSERT_TRUE(chooseOnField(-1, 0, QStringLiteral("context_open_new_window")))
            << m_output.toStdString();
        ASSERT_TRUE(showsProperty(QStringLiteral("containerSlot1 objectAppearanceInstanceTypeId"), "2592"))
            << worldsView();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click containerSlot1 16 16 right")), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_use")), QStringLiteral("ok"));
        ASSERT_TRUE(shows(QStringLiteral("marketDialog"))) << m_output.toStdString();
    }

    // The columns of the pixels of a strip of the window that differ from
    // the strip's ground, its most frequent colour.
    static std::vector<int> inkColumns(const QImage &shown, const QRect &strip)
    {
        std::map<QRgb, int> counts;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x)
                ++counts[shown.pixel(x, y)];
        }
        QRgb ground = 0;
        int most = 0;
        for (const auto &[colour, count] : counts) {
            if (count > most) {
                most = count;
                ground = colour;
            }
        }
        std::vector<int> columns;
        for (int x = strip.left(); x <= strip.right(); ++x) {
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                if (shown.pixel(x, y) != ground) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }
};

TEST_F(ClientWorldMarketPageTest, TheCategoriesShowWholeRowsAndScrollToTheLastAtBothSizes)
{
    openTheMarket();
    ASSERT_FALSE(HasFatalFailure());
    const int count = property(QStringLiteral("marketCategories count")).toInt();
    ASSERT_GT(count, 10);
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        const QRectF list = itemRect(QStringLiteral("marketCategories"));
        // Rows are either wholly in the list or not shown at all.
        for (int row = 0; row < count; ++row) {
            const QRectF shown = itemRect(QStringLiteral("marketCategory%1").arg(row));
            if (shown.isEmpty() || !shown.intersects(list))
                continue;
            EXPECT_TRUE(list.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
                << "row " << row << " is cut at the list's edge";
        }
        EXPECT_EQ(property(QStringLiteral("marketCategoriesScrollBar visible")), QStringLiteral("true"))
            << "nothing tells that more categories follow";
    }
    const QString last = QStringLiteral("marketCategory%1").arg(count - 1);
    EXPECT_TRUE(waitUntil([&] {
        runDriverCommand(QStringLiteral("wheel marketCategories 20 20 down"));
        return liesWithin(last, QStringLiteral("marketCategories"));
    })) << "the last category stays out of reach";
}

TEST_F(ClientWorldMarketPageTest, AnOffersTotalPriceStandsApartFromItsEndWhichLiesAhead)
{
    openTheMarket();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(runDriverCommand(QStringLiteral("type marketSearchField wolf paw")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("marketItem_wolf_paw")));
    ASSERT_TRUE(clickOn(QStringLiteral("marketItem_wolf_paw"), 60, 18));
    // Tomas sells 20 at 14.
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("marketSellOffersRow0"))
            .startsWith(QStringLiteral("Tomas Ashdown|20|14|280|"));
    })) << texts(QStringLiteral("marketSellOffersRow0")).toStdString();

    const QString ends = texts(QStringLiteral("marketSellOffersRow0")).section(QLatin1Char('|'), 4);
    // The local date and time, then the zone's name.
    const QDateTime end =
        QDateTime::fromString(ends.section(QLatin1Char(' '), 0, 1), QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    ASSERT_TRUE(end.isValid()) << ends.toStdString();
    EXPECT_GT(end, QDateTime::currentDateTime()) << "the offer ended before the player came";

    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        // What the player reads: the price's last digit and the date's first, measured where the
        // columns stand once the resized window has laid them out.
        EXPECT_TRUE(waitUntil([&] {
            const QRect total = itemRect(QStringLiteral("marketSellOffersRow0_totalPriceText")).toRect();
            const QRect endsAt = itemRect(QStringLiteral("marketSellOffersRow0_endsAtTime")).toRect();
            if (total.isEmpty() || endsAt.isEmpty())
                return false;
            const QImage shown = grabWindow();
            const QRect strip(
                total.left(), total.top() + 2, endsAt.right() - total.left(), total.height() - 4);
            std::vector<int> price;
            std::vector<int> date;
            for (const int column : inkColumns(shown, strip))
                (column <= total.right() ? price : date).push_back(column);
            return !price.empty() && !date.empty() && date.front() - price.back() >= 8;
        })) << "the total price runs into the date";
    }
}

// With an offer of each table chosen and a price typed, each button and field
// of the offers and the filters stands in sight as the market opens: none
// lies cut off at the dialog's edge or below it until the player scrolls.
TEST_F(ClientWorldMarketPageTest, EveryControlShowsWithoutScrollingAtBothSizes)
{
    openTheMarket();
    ASSERT_FALSE(HasFatalFailure());
    // The paws from their category, Creature Products, which holds nothing
    // of a classification: the filter boxes are off.
    ASSERT_TRUE(clickOn(QStringLiteral("marketCategory4"), 20, 8));
    ASSERT_TRUE(shows(QStringLiteral("marketItem_wolf_paw")));
    ASSERT_TRUE(clickOn(QStringLiteral("marketItem_wolf_paw"), 60, 18));
    for (const char *table : { "marketSellOffers", "marketBuyOffers" }) {
        const QString row = QLatin1String(table) + QStringLiteral("Row0");
        ASSERT_TRUE(shows(row)) << table;
        ASSERT_TRUE(clickOn(row, 20, 8));
        ASSERT_TRUE(showsProperty(QLatin1String(table) + QStringLiteral("AcceptButton enabled"), "true"));
    }
    ASSERT_EQ(runDriverCommand(QStringLiteral("type marketCreatePrice 12")), QStringLiteral("ok"));
    ASSERT_TRUE(showsProperty(QStringLiteral("marketCreateButton enabled"), "true"));
    const char *const controls[] { "marketSellOffersAcceptButton", "marketSellOffersAcceptAmount",
        "marketBuyOffersAcceptButton", "marketBuyOffersAcceptAmount", "marketCreateSell", "marketCreateBuy",
        "marketCreateAmount", "marketCreatePrice", "marketCreateAnonymous", "marketCreateButton",
        "marketClassification", "marketTier", "marketShowLockerOnly", "marketSearchField",
        "marketSearchErase" };
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const char *control : controls) {
            EXPECT_TRUE(waitUntil([&] { return standsInSightUnscrolled(QLatin1String(control)); }))
                << control << " is out of sight at " << rectText(itemRect(QLatin1String(control))) << " in "
                << rectText(itemRect(QStringLiteral("dialogContentScroller@0")));
        }
    }
}

} // namespace
