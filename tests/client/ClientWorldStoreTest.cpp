// The store in the real client: the button bar's store button opens it at
// its home page, the categories list their offers, a search finds offers by
// name, and the history pages
// through the account's coin transactions.
#include "ClientWorldStoreFixture.h"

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

    click(QStringLiteral("storeCategory_Potions"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Potions checked"), QStringLiteral("true")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeOfferList count"), QStringLiteral("1")));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferName text")), QStringLiteral("Health Potion"));
    EXPECT_EQ(property(QStringLiteral("storeCurrentOfferPrice_0 text")), QStringLiteral("10"));

    // The subcategories stay folded while their parent is selected.
    EXPECT_TRUE(property(QStringLiteral("storeCategory_Mana objectName")).startsWith(QLatin1String("error")));

    EXPECT_EQ(runDriverCommand(QStringLiteral("type storeSearchField mana")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("storeCategory_SearchResults checked"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeOfferList count"), QStringLiteral("2")));
    EXPECT_EQ(property(QStringLiteral("storeSearchField text")), QString());

    click(QStringLiteral("storeHistoryButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeHistoryTable count"), QStringLiteral("2")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("storeHistoryPageNumber text")), QStringLiteral("Page 1 / 2"));
    EXPECT_EQ(property(QStringLiteral("storeCategory_Home checked")), QStringLiteral("false"));
    click(QStringLiteral("storeHistoryNextPage"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeHistoryPageNumber text"), QStringLiteral("Page 2 / 2")));
    EXPECT_TRUE(waitForProperty(QStringLiteral("storeHistoryTable count"), QStringLiteral("1")));

    click(QStringLiteral("storeCloseButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("storeHistoryTable")));
}

} // namespace
