// The store in the real client: the button bar's store button opens it at
// its home page, the categories list their offers, a search finds offers by
// name, the history pages through the account's coin transactions, an offer
// is bought through its confirmation, and coins go to another character.
#include "ClientWorldStoreFixture.h"

#include <QDate>

namespace {

class ClientWorldStoreTest : public clienttest::ClientWorldStoreFixture { };

TEST_F(ClientWorldStoreTest, TheButtonOpensTheStoreWhoseCategoriesSearchAndHistoryComeFromTheWorld)
{
    enterTheGameScreen();

    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Home checked"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeRecentlyAddedGrid count"), QStringLiteral("1")));
    EXPECT_EQ(property(QStringLiteral("storeCategory_Cakes checked")), QStringLiteral("false"));

    // The pictures come from the image service: the cake in the recent
    // offers, the banner of the cakes, and the categories' icons.
    EXPECT_TRUE(waitForColor(QStringLiteral("storeOfferPicture"), CakeColor)) << m_output.toStdString();
    EXPECT_TRUE(waitForColor(QStringLiteral("storeFeaturedOffer_0"), BannerColor));
    EXPECT_TRUE(waitForColor(QStringLiteral("storeCategory_Potions_icon"), PotionsIconColor));
    EXPECT_TRUE(waitForColor(QStringLiteral("storeCategory_Cakes_icon"), CakesIconColor));

    click(QStringLiteral("storeCategory_Potions"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Potions checked"), QStringLiteral("true")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeOfferList count"), QStringLiteral("2")));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferName text")), QStringLiteral("Health Potion"));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferPrice_0 text")), QStringLiteral("10"));
    EXPECT_TRUE(waitForColor(QStringLiteral("storeOfferPicture"), HealthPotionColor));
    // Under the buy button the price with its coin; 250 coins pay for it.
    EXPECT_TRUE(waitForColor(QStringLiteral("storeCurrentOfferPrice_0_icon"), StoreCoinIconColor));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferPrice_0 tooExpensive")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("storeBuyButton_0 enabled")), QStringLiteral("true"));
    // The crate costs more than the account holds: marked, and not for sale.
    click(QStringLiteral("storeOffer_1"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("storeCurrentOfferName text"), QStringLiteral("Potion Crate")));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferPrice_0 text")), QStringLiteral("400"));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferPrice_0 tooExpensive")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("storeBuyButton_0 enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("storeOfferDisplayPrice_0 tooExpensive")), QStringLiteral("false"))
        << "the list marks each offer by its own price";
    // The description the world sends replaces the waiting text.
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferDescription text"),
        QStringLiteral("Potion Crate, straight from the village's store.")))
        << property(QStringLiteral("storeCurrentOfferDescription text")).toStdString();

    // The subcategories stay folded while their parent is selected.
    EXPECT_TRUE(property(QStringLiteral("storeCategory_Mana objectName")).startsWith(QLatin1String("error")));

    EXPECT_EQ(runDriverCommand(QStringLiteral("type storeSearchField mana")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("storeCategory_SearchResults checked"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeOfferList count"), QStringLiteral("2")));
    EXPECT_EQ(property(QStringLiteral("storeSearchField text")), QString());

    // A page holds the 26 entries the client asks for; one more follows.
    click(QStringLiteral("storeHistoryButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeHistoryTable count"), QStringLiteral("26")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeHistoryPageNumber text")), QStringLiteral("Page 1 / 2"));
    EXPECT_EQ(property(QStringLiteral("storeCategory_Home checked")), QStringLiteral("false"));

    // Only the coins bought on the market have details to show.
    EXPECT_EQ(property(QStringLiteral("storeHistoryDetails_0 visible")), QStringLiteral("false"));
    click(QStringLiteral("storeHistoryDetails_1"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("transactionDetailsCharacter text"), QStringLiteral("Mira Stonehand")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("transactionDetailsCoins text")), QStringLiteral("250"));
    EXPECT_EQ(property(QStringLiteral("transactionDetailsCoinsLabel text")), QStringLiteral("Coins bought:"));
    EXPECT_EQ(property(QStringLiteral("transactionDetailsGoldLabel text")), QStringLiteral("Gold paid:"));
    EXPECT_EQ(property(QStringLiteral("transactionDetailsGold text")), QStringLiteral("-30000"));
    click(QStringLiteral("transactionDetailsCloseButton"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("transactionDetailsCharacter")));

    click(QStringLiteral("storeHistoryNextPage"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeHistoryPageNumber text"), QStringLiteral("Page 2 / 2")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeHistoryTable count"), QStringLiteral("1")));

    click(QStringLiteral("storeCloseButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("storeHistoryTable")));
}

TEST_F(ClientWorldStoreTest, AnOfferIsBoughtThroughItsConfirmationAndCoinsAreGivenAway)
{
    enterTheGameScreen();
    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("balanceView_DravoCoinLong text"), QStringLiteral("250")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("balanceView_DravoCoinLongTransferable text")), QStringLiteral("100"));

    click(QStringLiteral("storeCategory_Cakes"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferName text"), QStringLiteral("Fresh Cake")));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeBuyButton_0 enabled"), QStringLiteral("true")));
    click(QStringLiteral("storeBuyButton_0"));
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("storeConfirmationText text"), QStringLiteral("Do you want to buy Fresh Cake?")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeConfirmationPrice text")), QStringLiteral("5"));
    EXPECT_EQ(property(QStringLiteral("storeConfirmationDoNotAskAgain visible")), QStringLiteral("true"));
    // The question stands over the store, which stays in sight behind it.
    EXPECT_EQ(property(QStringLiteral("storeDialog visible")), QStringLiteral("true"))
        << "the store vanished behind its confirmation";
    click(QStringLiteral("storeConfirmationBuyButton"));

    // The server's text without the line break it ends in.
    ASSERT_TRUE(waitForProperty(QStringLiteral("storePurchaseSuccessMessage text"),
        QStringLiteral("You have bought Fresh Cake for 5 coins. It waits in your store inbox, which the "
                       "envelope above your inventory opens.")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("balanceView_DravoCoinLong text"), QStringLiteral("245")));
    EXPECT_EQ(property(QStringLiteral("balanceView_DravoCoinLongTransferable text")), QStringLiteral("100"));
    // The processing notice gave way to the success, in front of the store.
    EXPECT_TRUE(waitUntilGone(QStringLiteral("messageText")));
    EXPECT_EQ(property(QStringLiteral("storeDialog visible")), QStringLiteral("true"))
        << "the store vanished behind its purchase's success";
    // The bought offer is shown again in the list the world sends after it.
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferName text"), QStringLiteral("Fresh Cake")));
    // A click on the picture of its button closes it at once: the store's
    // buy button, which it covers, is there again for the next click.
    click(QStringLiteral("storePurchaseSuccessAnimation"));
    EXPECT_FALSE(property(QStringLiteral("storePurchaseSuccessButton visible")) == QLatin1String("true"))
        << "still shown after the click";
    ASSERT_TRUE(waitUntilGone(QStringLiteral("storePurchaseSuccessMessage"))) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeBuyButton_0 visible")), QStringLiteral("true"));

    click(QStringLiteral("storeTransferCoinsButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeTransferTransferable text"), QStringLiteral("100")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeTransferAmount text")), QStringLiteral("25"));
    EXPECT_EQ(property(QStringLiteral("storeTransferSendButton enabled")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("storeDialog visible")), QStringLiteral("true"))
        << "the store vanished behind the gift of coins";
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("type storeTransferRecipient Tomas Ashdown")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeTransferSendButton enabled"), QStringLiteral("true")));
    click(QStringLiteral("storeTransferSendButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("messageText text"),
        QStringLiteral("You have transferred 25 coins to Tomas Ashdown.")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("balanceView_DravoCoinLong text"), QStringLiteral("220")));
    EXPECT_EQ(property(QStringLiteral("balanceView_DravoCoinLongTransferable text")), QStringLiteral("75"));
    click(QStringLiteral("messageDialogButton0"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("messageText")));

    // The history lists the gift first, then the purchase, each on the day
    // it was made.
    click(QStringLiteral("storeHistoryButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeHistoryTable count"), QStringLiteral("26")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeHistoryChange_0 text")), QStringLiteral("-25 Gift"));
    EXPECT_EQ(property(QStringLiteral("storeHistoryDescription_0 text")),
        QStringLiteral("25 coins given to Tomas Ashdown"));
    EXPECT_EQ(property(QStringLiteral("storeHistoryDescription_1 text")), QStringLiteral("Fresh Cake"));
    EXPECT_EQ(property(QStringLiteral("storeHistoryChange_1 text")), QStringLiteral("-5"));
    // Beside each amount the coins it moved: the gift paid with transferable ones.
    EXPECT_TRUE(property(QStringLiteral("storeHistoryCurrency_0 source"))
                    .endsWith(QLatin1String("/images/icon-dravocointransferable.png")))
        << property(QStringLiteral("storeHistoryCurrency_0 source")).toStdString();
    EXPECT_TRUE(property(QStringLiteral("storeHistoryCurrency_1 source"))
                    .endsWith(QLatin1String("/images/icon-dravocoin.png")))
        << property(QStringLiteral("storeHistoryCurrency_1 source")).toStdString();
    for (const char *date : { "storeHistoryDate_0 text", "storeHistoryDate_1 text" }) {
        EXPECT_TRUE(property(QLatin1String(date))
                        .startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))))
            << property(QLatin1String(date)).toStdString();
    }
    EXPECT_EQ(property(QStringLiteral("storeHistoryPageNumber text")), QStringLiteral("Page 1 / 2"));
}

// A mount and an object are offered as what they are: the world pictures
// them by the mount's look and the object's type, which the offer page draws.
TEST_F(ClientWorldStoreTest, TheMountAndTheObjectOnOfferShowTheirPictures)
{
    enterTheGameScreen();
    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Home checked"), QStringLiteral("true")))
        << m_output.toStdString();
    const struct {
        const char *category;
        const char *offer;
        std::set<QRgb> colours;
    } pictured[] { { "Mounts", "Grey Wolf", outfitColours(TScriptedWorld::StoreMountLookType) },
        { "Extras", "Exalted Core", objectColours("exalted core") } };
    for (const auto &[category, offer, colours] : pictured) {
        SCOPED_TRACE(offer);
        ASSERT_FALSE(colours.empty());
        click(QStringLiteral("storeCategory_%1").arg(QLatin1String(category)));
        ASSERT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferName text"), QLatin1String(offer)));
        EXPECT_EQ(property(QStringLiteral("storeOfferPicture visible")), QStringLiteral("false"))
            << "no picture of the image service";
        EXPECT_TRUE(drawsAColourOf(QStringLiteral("storeOfferAppearance"), colours));
    }
}

// The home page's recently added offer leads to its own page, with its
// details and its buy button.
TEST_F(ClientWorldStoreTest, ARecentlyAddedOfferOpensItsPageReadyToBuy)
{
    enterTheGameScreen();
    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeRecentlyAddedGrid count"), QStringLiteral("1")))
        << m_output.toStdString();
    click(QStringLiteral("storeRecentOffer_0"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Cakes checked"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferName text"), QStringLiteral("Fresh Cake")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeCurrentOfferDescription text"),
        QStringLiteral("Fresh Cake, straight from the village's store.")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeBuyButton_0 enabled"), QStringLiteral("true")));
}

} // namespace
