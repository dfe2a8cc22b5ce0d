// The auction of the own character in the real client: the store's button
// opens the dialog on the village's conditions, the player picks the sword
// and a fact she searches for to highlight, and an end an hour before the
// latest; the village's check costs 250 coins and 10 per highlight, and after
// the confirmation the village's conditions tell that the auction runs until
// that end, so that a second one cannot be configured.
#include "ClientWorldStoreFixture.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The village's auctions may end in the week after this moment.
constexpr qint64 VillageLatestAuctionEnd = 1800000000 + 7 * 24 * 60 * 60;

class ClientWorldCharacterTradeTest : public clienttest::ClientWorldStoreFixture { };

TEST_F(ClientWorldCharacterTradeTest, ThePlayerConfiguresChecksAndConfirmsTheAuctionOfHerCharacter)
{
    enterTheGameScreen();
    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Home checked"), QStringLiteral("true")))
        << m_output.toStdString();
    click(QStringLiteral("storeTradeCharacterButton"));

    // The first step: both of the village's conditions are met.
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeConditionsLines count"), QStringLiteral("2")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("characterTradeConditionsLines_1 text")),
        QStringLiteral("No house &amp; no guild"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("characterTradeNextButton enabled"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("characterTradePreviousButton enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("characterTradeOverview visible")), QStringLiteral("false"));

    // The second step starts at the village's lowest bid, with four places
    // for objects and five for facts.
    click(QStringLiteral("characterTradeNextButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeOverview visible"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("characterTradeMinimumBid text")), QStringLiteral("500"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Mira Stonehand, Level \\d+, Knight \\(Open PvP\\)$"))
                    .match(property(QStringLiteral("characterTradeOverview title")))
                    .hasMatch())
        << property(QStringLiteral("characterTradeOverview title")).toStdString();

    click(QStringLiteral("characterTradeAddItem"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeItemPicker count"), QStringLiteral("1")));
    EXPECT_TRUE(drawsAColourOf(QStringLiteral("characterTradeItemPickerSlot_0"), objectColours("sword")));
    click(QStringLiteral("characterTradeItemPickerSlot_0"));
    click(QStringLiteral("characterTradeOkButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeSelectedItems count"), QStringLiteral("1")));

    // The torch of the store is a fact of its own category; the search
    // leaves the one fact the player types.
    click(QStringLiteral("characterTradeAddHighlight"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeHighlightPicker count"), QStringLiteral("3")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("type characterTradeHighlightSearchField riser")),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeHighlightPicker count"), QStringLiteral("1")));
    click(QStringLiteral("characterTradeHighlightPickerRow_0"));
    click(QStringLiteral("characterTradeOkButton"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("characterTradeSelectedHighlights count"), QStringLiteral("1")));
    EXPECT_TRUE(texts(QStringLiteral("characterTradeOverview")).contains(QStringLiteral("Early Riser")))
        << texts(QStringLiteral("characterTradeOverview")).toStdString();

    // The auction ends at the latest allowed time at first; an hour later
    // stays at it, an hour earlier is taken.
    const QDateTime latest = QDateTime::fromSecsSinceEpoch(VillageLatestAuctionEnd);
    click(QStringLiteral("characterTradeEditAuctionEnd"));
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("characterTradeEndHour currentIndex"), QString::number(latest.time().hour())));
    EXPECT_EQ(runDriverCommand(QStringLiteral("type characterTradeEndHour")), QStringLiteral("ok"));
    runDriverCommand(QStringLiteral("key Down"));
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("characterTradeEndHour currentIndex"), QString::number(latest.time().hour())));
    EXPECT_EQ(property(QStringLiteral("characterTradeAuctionEndPicker selectedEnd")),
        QString::number(VillageLatestAuctionEnd));
    runDriverCommand(QStringLiteral("key Up"));
    const QDateTime earlier(latest.date(), QTime(latest.time().hour() - 1, latest.time().minute() / 15 * 15));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeAuctionEndPicker selectedEnd"),
        QString::number(earlier.toSecsSinceEpoch())));
    click(QStringLiteral("characterTradeOkButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeAuctionEnd text"),
        earlier.toString(QStringLiteral("yyyy-MM-dd, HH:mm ")) + earlier.timeZoneAbbreviation()));

    // The check: the costs and the three warnings.
    click(QStringLiteral("characterTradeNextButton"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("characterTradeConfirmationsLines count"), QStringLiteral("6")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("characterTradeConfirmationsLines_1 text")),
        QStringLiteral("The auction ends on %1.")
            .arg(earlier.toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss ")) + earlier.timeZoneAbbreviation()));
    EXPECT_EQ(property(QStringLiteral("characterTradeConfirmationsLines_2 text")),
        QStringLiteral("The auction fee is 270 transferable coins."));
    EXPECT_TRUE(waitForProperty(QStringLiteral("characterTradeNextButton enabled"), QStringLiteral("true")));
    EXPECT_EQ(property(QStringLiteral("characterTradeNextButton text")), QStringLiteral("Confirm"));
    EXPECT_EQ(property(QStringLiteral("characterTradeNextButton buttonColor")), QStringLiteral("blue"));
    click(QStringLiteral("characterTradeNextButton"));

    // Back to the conditions, which the village now answers with the running auction.
    click(QStringLiteral("characterTradePreviousButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeNextButton text"), QStringLiteral("Next")));
    click(QStringLiteral("characterTradePreviousButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("characterTradeConditionsLines count"), QStringLiteral("3")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("characterTradeConditionsLines_2 text")),
        QStringLiteral("Auctioned from 500 coins already, ending at %1").arg(earlier.toSecsSinceEpoch()));
    EXPECT_EQ(property(QStringLiteral("characterTradeNextButton enabled")), QStringLiteral("false"));

    click(QStringLiteral("characterTradeCancelButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("characterTradeNextButton")));
}

} // namespace
