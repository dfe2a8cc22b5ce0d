// The market in the real client against the scripted village: opened in the
// depot's locker, it lists goods by category, name, classification and tier,
// browses an object's offers, accepts one, creates a sell and a buy offer
// and shows the player's offers and history, with the world's answers.
#include "ClientWorldMapWindowFixture.h"

#include <QtEndian>

namespace {

class ClientWorldMarketTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    static constexpr quint8 MarketLeaveOpcode = 244, MarketBrowseOpcode = 245, MarketCreateOpcode = 246,
                            MarketAcceptOpcode = 248;

    ClientWorldMarketTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The world's answer shows in the market's message, in front of the
    // market, which stays in sight behind it; a click on OK closes it.
    void expectAnswer(const QString &answer)
    {
        ASSERT_TRUE(waitForOutput(
            QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: Market: ") + answer))
            << m_output.toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("property marketDialog visible")), QStringLiteral("true"))
            << "the market vanished behind its message";
        const QString ok = QStringLiteral("messageDialogButton0@0");
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 10 10").arg(ok)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 visible").arg(ok)).startsWith("error");
        })) << "the message is not in front";
        EXPECT_EQ(runDriverCommand(QStringLiteral("property marketDialog visible")), QStringLiteral("true"));
    }
    void typeInto(const QString &field, const QString &text)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type ") + field), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("type %1 %2").arg(field, text)), QStringLiteral("ok"));
    }
    // A press at the slider's left end takes its smallest amount, each Right
    // key one step more.
    void slideTo(const QString &slider, int steps, const QString &value)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 1 8").arg(slider)), QStringLiteral("ok"));
        for (int step = 0; step < steps; ++step)
            ASSERT_EQ(runDriverCommand(QStringLiteral("key Right")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return property(slider + QStringLiteral(" value")) == value; }))
            << property(slider + QStringLiteral(" value")).toStdString();
    }
    // Opens a drop-down box of the category selection and picks its entry.
    void pick(const QString &box, int entry)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 20 10").arg(box)), QStringLiteral("ok"));
        const QString choice = box + QStringLiteral("Choice%1").arg(entry);
        ASSERT_TRUE(waitUntil([&] { return property(choice + QStringLiteral(" visible")) == "true"; }))
            << texts(box).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 20 8").arg(choice)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return property(box + QStringLiteral(" currentIndex")) == QString::number(entry);
        })) << property(box + QStringLiteral(" currentIndex")).toStdString();
    }
    QString listed() { return texts(QStringLiteral("marketItemList")); }
    // Mira stands by her locker and opens the market in it.
    void openTheMarket()
    {
        m_world.setRoamInterval(0);
        enterBesideTheFirstLockerAndOpenIt();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral(
                       "property containerSlot1 objectAppearanceInstanceTypeId")) == QStringLiteral("2592");
        })) << worldsView();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click containerSlot1 16 16 right")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral("property marketDialog visible")) ==
                QStringLiteral("true");
        })) << worldsView()
            << m_output.toStdString();
    }
};

// Mira opens her locker and uses the market in it. She looks through a
// category and narrows a name search by tier and classification. Wolf paws:
// Tomas sells 20 at 14, Greta buys 5 at 10. She buys 2 of Tomas's, then
// offers 3 of her 6 for 15 each and asks for 4 at 9, each offer's fee paid
// from her bank; her offers and her history show them.
TEST_F(ClientWorldMarketTest, TheMarketInTheLockerTradesWolfPawsWithTheVillage)
{
    openTheMarket();
    if (HasFatalFailure())
        return;

    // The bottom row shows her gold, the 1,000 of her bank and the 80 she
    // carries, in full where it fits: the text holds its shorter forms after
    // the first.
    const auto fullGold = [this] {
        return property(QStringLiteral("balanceView_GoldCoin text")).split(QChar(0x9C)).first();
    };
    EXPECT_TRUE(waitUntil([&] { return fullGold() == "1,080"; })) << fullGold().toStdString();
    // Beside it the coins she may sell here, those the world counts as
    // transferable, although she has not opened the store: not a balance
    // that stays "updating".
    const auto coins = [this] { return property(QStringLiteral("balanceView_DravoCoinTransferable text")); };
    EXPECT_TRUE(waitUntil([&] {
        return coins() == QString::number(TScriptedWorld::TransferableStoreCoinsAtLogin);
    })) << coins().toStdString();

    // The creature products hold the wolf paws, four of them in her depot,
    // and nothing classified: both boxes are off.
    ASSERT_EQ(property(QStringLiteral("marketCategory4 text")), QStringLiteral("Creature Products"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketCategory4 20 8")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return listed() == QStringLiteral("4|wolf paw"); }))
        << listed().toStdString();
    EXPECT_EQ(property(QStringLiteral("marketClassification enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("marketTier enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("marketFilterOneHand enabled")), QStringLiteral("false"))
        << "paws are no weapons";

    // A name searches every category with both boxes on, all classes at
    // tier 0; of the village's goods only the steel axe has tiers, so tier 1
    // lists it alone, and "no class" lists all others with the tier box off.
    typeInto(QStringLiteral("marketSearchField"), QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([this] { return listed().contains(QStringLiteral("apple")); }))
        << listed().toStdString();
    const QString named = listed();
    EXPECT_TRUE(named.contains(QStringLiteral("wolf paw"))) << named.toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("steel axe"))) << named.toStdString();
    EXPECT_EQ(property(QStringLiteral("marketCategories currentIndex")), QStringLiteral("-1"));
    EXPECT_EQ(property(QStringLiteral("marketClassification enabled")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("marketClassification currentText")), QStringLiteral("All classes"));
    EXPECT_EQ(property(QStringLiteral("marketTier currentText")), QStringLiteral("Tier 0"));
    pick(QStringLiteral("marketTier"), 1);
    ASSERT_TRUE(waitUntil([this] { return listed() == QStringLiteral("0|steel axe"); }))
        << listed().toStdString();
    EXPECT_EQ(property(QStringLiteral("marketItem_steel_axe upgradeTier")), QStringLiteral("1"));
    pick(QStringLiteral("marketClassification"), 1);
    EXPECT_EQ(property(QStringLiteral("marketClassification currentText")), QStringLiteral("No class"));
    const QString unclassified = QString(named).remove(QStringLiteral("0|steel axe|"));
    ASSERT_TRUE(waitUntil([&] { return listed() == unclassified; })) << listed().toStdString();
    EXPECT_EQ(property(QStringLiteral("marketTier enabled")), QStringLiteral("false"));
    // A category without classified goods clears the picked class and the name.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketCategory4 20 8")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return property(QStringLiteral("marketClassification currentIndex")) == "-1";
    })) << property(QStringLiteral("marketClassification currentIndex")).toStdString();
    EXPECT_EQ(property(QStringLiteral("marketSearchField text")), QString());
    EXPECT_EQ(listed(), QStringLiteral("4|wolf paw"));

    // Found by name, the wolf paw's offers come from the world.
    typeInto(QStringLiteral("marketSearchField"), QStringLiteral("wolf paw"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("marketItemList")) == QStringLiteral("4|wolf paw");
    })) << texts(QStringLiteral("marketItemList")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketItem_wolf_paw 20 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(MarketBrowseOpcode, ' ').isEmpty(); }))
        << worldsView();
    // One kind (3), the wolf paw (3603).
    EXPECT_EQ(messagesWithOpcode(MarketBrowseOpcode, ' ').front(), QStringLiteral("f5 03 13 0e"));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("marketSellOffersRows")).startsWith("Tomas Ashdown");
    })) << texts(QStringLiteral("marketSellOffersRows")).toStdString();
    EXPECT_TRUE(
        texts(QStringLiteral("marketSellOffersRows")).startsWith(QStringLiteral("Tomas Ashdown|20|14|280|")))
        << texts(QStringLiteral("marketSellOffersRows")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("marketBuyOffersRows")).startsWith(QStringLiteral("Greta|5|10|50|")))
        << texts(QStringLiteral("marketBuyOffersRows")).toStdString();
    // The details as the world describes the paw, its description ended by one stop.
    const auto description = [this] {
        return property(QStringLiteral("marketDetailsText text")).section(QLatin1Char('\n'), 0, 0);
    };
    EXPECT_TRUE(waitUntil([&] { return description() == "Description: A wolf paw from the village."; }))
        << description().toStdString();

    // Nothing is chosen yet, so nothing can be accepted.
    EXPECT_EQ(property(QStringLiteral("marketBuyOffersRows currentIndex")), QStringLiteral("-1"));
    EXPECT_EQ(property(QStringLiteral("marketBuyOffersAcceptAmount to")), QStringLiteral("0"));
    EXPECT_EQ(property(QStringLiteral("marketBuyOffersAcceptButton enabled")), QStringLiteral("false"));

    // Two of Tomas's paws for 28 gold of the bank.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketSellOffersRow0 10 8")), QStringLiteral("ok"));
    slideTo(QStringLiteral("marketSellOffersAcceptAmount"), 1, QStringLiteral("2"));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click marketSellOffersAcceptButton 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(MarketAcceptOpcode, ' ').isEmpty(); }))
        << worldsView();
    // The offer's time as the world gave it and its counter (1), two pieces.
    const quint32 offerTime = qToLittleEndian(m_world.marketOfferTime());
    const QByteArray time(reinterpret_cast<const char *>(&offerTime), sizeof offerTime);
    EXPECT_EQ(messagesWithOpcode(MarketAcceptOpcode, ' ').front(),
        QStringLiteral("f8 %1 01 00 02 00").arg(QString::fromLatin1(time.toHex(' '))));
    expectAnswer(QStringLiteral("The offer has been accepted."));
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("marketSellOffersRows")).startsWith("Tomas Ashdown|18|");
    })) << texts(QStringLiteral("marketSellOffersRows")).toStdString();
    // The world sends the depot's counts again: the list counts six paws.
    EXPECT_TRUE(waitUntil([this] { return listed() == QStringLiteral("6|wolf paw"); }))
        << listed().toStdString();

    // A sell offer of three of her six paws at 15, then a buy offer of four at 9.
    typeInto(QStringLiteral("marketCreatePrice"), QStringLiteral("15"));
    slideTo(QStringLiteral("marketCreateAmount"), 2, QStringLiteral("3"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketCreateButton 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(MarketCreateOpcode, ' ').isEmpty(); }))
        << worldsView();
    // Sell (1), wolf paw, 3 pieces, 15 gold each, not anonymous.
    EXPECT_EQ(messagesWithOpcode(MarketCreateOpcode, ' ').front(),
        QStringLiteral("f6 01 13 0e 03 00 0f 00 00 00 00 00 00 00 00"));
    expectAnswer(QStringLiteral("Your offer has been created."));
    // The three offered leave the depot; the bank pays the offer's fee, two
    // percent of 45 but at least 20, from the 1,052 left after the purchase.
    EXPECT_TRUE(waitUntil([this] { return listed() == QStringLiteral("3|wolf paw"); }))
        << listed().toStdString();
    EXPECT_TRUE(waitUntil([&] { return fullGold() == "1,032"; })) << fullGold().toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketCreateBuy 10 10")), QStringLiteral("ok"));
    typeInto(QStringLiteral("marketCreatePrice"), QStringLiteral("9"));
    slideTo(QStringLiteral("marketCreateAmount"), 3, QStringLiteral("4"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketCreateButton 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(MarketCreateOpcode, ' ').size() == 2; }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(MarketCreateOpcode, ' ').back(),
        QStringLiteral("f6 00 13 0e 04 00 09 00 00 00 00 00 00 00 00"));
    expectAnswer(QStringLiteral("Your offer has been created."));
    // The bank holds the 36 of the paws asked for and pays the fee of 20.
    EXPECT_TRUE(waitUntil([&] { return fullGold() == "976"; })) << fullGold().toStdString();

    // Her offers, then her history with the two bought paws.
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click marketStateButton_MYOFFERS 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return messagesWithOpcode(MarketBrowseOpcode, ' ').contains(QStringLiteral("f5 02"));
    })) << worldsView();
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("marketOwnSellOffersRows")).startsWith("wolf paw|3|15|45|");
    })) << texts(QStringLiteral("marketOwnSellOffersRows")).toStdString();
    EXPECT_TRUE(
        texts(QStringLiteral("marketOwnBuyOffersRows")).startsWith(QStringLiteral("wolf paw|4|9|36|")))
        << texts(QStringLiteral("marketOwnBuyOffersRows")).toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click marketStateButton_OFFERHISTORY 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return messagesWithOpcode(MarketBrowseOpcode, ' ').contains(QStringLiteral("f5 01"));
    })) << worldsView();
    ASSERT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("marketHistoryBuyOffersRows")).contains("Bought");
    })) << texts(QStringLiteral("marketHistoryBuyOffersRows")).toStdString();
    EXPECT_TRUE(
        texts(QStringLiteral("marketHistoryBuyOffersRows")).startsWith(QStringLiteral("wolf paw|2|14|28|")))
        << texts(QStringLiteral("marketHistoryBuyOffersRows")).toStdString();

    // Escape leads back to the offers, which asks for the paw's offers again;
    // Escape in the search field then leaves the market.
    const int browsed = messagesWithOpcode(MarketBrowseOpcode, ' ').count(QStringLiteral("f5 03 13 0e"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return messagesWithOpcode(MarketBrowseOpcode, ' ').count(QStringLiteral("f5 03 13 0e")) ==
            browsed + 1;
    })) << worldsView();
    EXPECT_EQ(property(QStringLiteral("marketDialog state")), QStringLiteral("OFFERS"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type marketSearchField")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(MarketLeaveOpcode, ' ').isEmpty(); }))
        << worldsView();
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property marketDialog visible")).startsWith("error");
    })) << "the market is gone";
}

// The steel axe is the village market's one good with tiers. Among the
// axes the boxes come on; classification 2 and tier 3 list its third tier,
// which is browsed with that tier, and "no class" hides it.
TEST_F(ClientWorldMarketTest, TheAxesNarrowByClassificationAndTier)
{
    openTheMarket();
    if (HasFatalFailure())
        return;
    // The axes stand near the list's end, below its fold.
    for (int drag = 0; drag < 5 && property(QStringLiteral("marketCategories atYEnd")) != "true"; ++drag) {
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("drag marketCategories 60 100 60 5")), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([&] { return property(QStringLiteral("marketCategories moving")) == "false"; }));
    }
    ASSERT_EQ(property(QStringLiteral("marketCategories atYEnd")), QStringLiteral("true"));
    int axes = 0;
    while (axes < 40 && property(QStringLiteral("marketCategory%1 text").arg(axes)) != QLatin1String("Axes"))
        ++axes;
    ASSERT_LT(axes, 40) << texts(QStringLiteral("marketCategories")).toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click marketCategory%1 20 8").arg(axes)), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return listed() == QStringLiteral("0|steel axe"); }))
        << listed().toStdString() << " in "
        << property(QStringLiteral("marketCategories currentIndex")).toStdString() << " of "
        << texts(QStringLiteral("marketCategories")).toStdString();
    EXPECT_EQ(property(QStringLiteral("marketClassification enabled")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("marketClassification currentText")), QStringLiteral("All classes"));
    EXPECT_EQ(property(QStringLiteral("marketTier currentText")), QStringLiteral("Tier 0"));
    EXPECT_EQ(property(QStringLiteral("marketFilterOneHand enabled")), QStringLiteral("true"))
        << "axes are weapons";

    // Her depot holds no axe, so the locker's goods alone are none.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketShowLockerOnly 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("marketItemList count")) == "0"; }))
        << listed().toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketShowLockerOnly 10 10")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return listed() == QStringLiteral("0|steel axe"); }))
        << listed().toStdString();
    EXPECT_EQ(property(QStringLiteral("marketShowLockerOnly checked")), QStringLiteral("false"));

    pick(QStringLiteral("marketClassification"), 2);
    EXPECT_EQ(property(QStringLiteral("marketClassification currentText")), QStringLiteral("Class 2"));
    pick(QStringLiteral("marketTier"), 3);
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("marketItem_steel_axe upgradeTier")) == "3";
    })) << property(QStringLiteral("marketItem_steel_axe upgradeTier")).toStdString();
    EXPECT_EQ(property(QStringLiteral("marketItemList count")), QStringLiteral("1"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click marketItem_steel_axe 60 18")), QStringLiteral("ok"));
    // One kind (3), the steel axe (3357) of tier 3.
    ASSERT_TRUE(waitUntil([this] {
        return messagesWithOpcode(MarketBrowseOpcode, ' ').contains(QStringLiteral("f5 03 1d 0d 03"));
    })) << messagesWithOpcode(MarketBrowseOpcode, ' ').join(QLatin1Char(',')).toStdString();

    pick(QStringLiteral("marketClassification"), 1);
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("marketItemList count")) == "0"; }))
        << listed().toStdString();
    EXPECT_EQ(property(QStringLiteral("marketTier enabled")), QStringLiteral("false"));
}

} // namespace
