/*
 * Drives a TStoreStorage through its setters and checks the state it then reports: category tree,
 * offers with their order and filter tag, balance, and the signals that tell of changes. Offers go
 * in through storeStorageOffer() and are read back through storeStorageNames(), so an expected
 * order is a plain list of names. Category additions are announced from the event loop, so a test
 * has to call processEvents() before it counts them. The signals of the offer, sort, tag and
 * balance setters are counted right after the call.
 */
#include "store/storage/TStoreStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::store;

// The offer ID goes into the single quantity entry, not into the offer itself. A test that needs
// an offer with several IDs appends more entries, as the bundle with 10 and 11 does.
TStoreOffer storeStorageOffer(const QString &name, std::uint32_t newness = 0, std::uint32_t popularity = 0,
    TOfferID offerID = 0, const QString &filterTag = QString())
{
    TStoreOffer offer;
    offer.name = name;
    offer.newness = newness;
    offer.popularity = popularity;
    offer.filterTag = filterTag;
    TStoreOfferQuantityConfiguration quantity;
    quantity.offerID = offerID;
    quantity.quantity = 1;
    offer.quantities.push_back(quantity);
    return offer;
}

TStoreCategory storeStorageCategory(const QString &name)
{
    TStoreCategory category;
    category.name = name;
    return category;
}

QStringList storeStorageNames(const std::vector<TStoreOffer> &offers)
{
    QStringList names;
    for (const TStoreOffer &offer : offers)
        names << offer.name;
    return names;
}

class StoreStorageTest : public ::testing::Test {
protected:
    void addCategory(const QString &name, const QString &parent = QString())
    {
        m_Storage.addOrUpdateCategory(storeStorageCategory(name), parent);
    }

    // GoogleTest builds a new fixture for each test, so every test starts with an empty tree, no
    // offers and the Popularity order.
    TStoreStorage m_Storage;
};

TEST_F(StoreStorageTest, CategoryAdditionsOfOneTurnGiveOneSignalAndBuildTheTree)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::categoriesChanged);
    addCategory("Outfits");
    // A parent has to be in the tree before its child: Festive finds Outfits, while Orphan names a
    // parent that is not there and is dropped.
    addCategory("Festive", "Outfits");
    addCategory("Orphan", "Missing");
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    ASSERT_EQ(m_Storage.getCategories().size(), 1u);
    const TStoreCategory *pFestive = m_Storage.findCategory("Festive");
    ASSERT_NE(pFestive, nullptr);
    EXPECT_EQ(pFestive->parentName, "Outfits");
    EXPECT_EQ(m_Storage.findCategory("Orphan"), nullptr);
    EXPECT_EQ(m_Storage.findCategory("festive"), nullptr);

    // A category sent again replaces its record, subcategories included.
    addCategory("Outfits");
    EXPECT_TRUE(m_Storage.getCategories().front().subcategories.empty());
}

TEST_F(StoreStorageTest, AnOrphanAloneEmitsNothing)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::categoriesChanged);
    addCategory("Orphan", "Missing");
    // Without this turn of the event loop the count would be 0 even for a category that was added.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m_Storage.getCategories().empty());
}

TEST_F(StoreStorageTest, ClearCategoriesSignalsAtOnceOnlyWhenTheTreeHeldSome)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::categoriesChanged);
    m_Storage.setCategoriesLoaded(true);
    m_Storage.clearCategories();
    EXPECT_FALSE(m_Storage.isCategoriesLoaded());
    EXPECT_EQ(changed.count(), 0);

    addCategory("Mounts");
    // The addition's signal is still waiting here. Clearing signals at once and does not call the
    // waiting one off, so the event loop brings a second signal when the tree is already empty.
    m_Storage.clearCategories();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_Storage.getCategories().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

TEST(StoreOfferOrderTest, KeysCompareUnsignedAndNamesNaturally)
{
    struct Case {
        EStoreSortOrder order;
        TStoreOffer first;
        TStoreOffer second;
    };
    // Each case lists its offers in the expected order, the higher key first. Read as a signed
    // 32-bit number, 4000000000 would be -294967296 and fall behind 5. At equal newness 7 the name
    // decides, and Potion 2 goes before Potion 10, which a comparison character by character would
    // turn round. Under Name the keys have no say: Axe with 1 stays before Bow with 9.
    const std::vector<Case> cases {
        { EStoreSortOrder::Newest, storeStorageOffer("b", 9), storeStorageOffer("a", 7) },
        { EStoreSortOrder::Newest, storeStorageOffer("b", 4000000000u), storeStorageOffer("a", 5) },
        { EStoreSortOrder::Newest, storeStorageOffer("Potion 2", 7), storeStorageOffer("Potion 10", 7) },
        { EStoreSortOrder::Popularity, storeStorageOffer("z", 0, 3), storeStorageOffer("a", 0, 2) },
        { EStoreSortOrder::Name, storeStorageOffer("Axe", 1, 1), storeStorageOffer("Bow", 9, 9) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first.name.toStdString());
        // Both input orders have to give the same result, or a list that is not sorted at all
        // would pass in one of them.
        for (const bool reversed : { false, true }) {
            TStoreStorage storage;
            storage.setSearchResults(reversed ? std::vector<TStoreOffer> { c.second, c.first }
                                              : std::vector<TStoreOffer> { c.first, c.second },
                0, c.order, false);
            EXPECT_EQ(storeStorageNames(storage.getOffers()), QStringList({ c.first.name, c.second.name }));
        }
    }
}

TEST_F(StoreStorageTest, HomePageSortsByNewnessWithoutOrderAndKeepsTheStoredOrder)
{
    QSignalSpy home(&m_Storage, &TStoreStorage::homePageChanged);
    QSignalSpy order(&m_Storage, &TStoreStorage::sortOrderChanged);
    m_Storage.setSearchText("old search");
    // With None the home page puts newness 3 before 1, while the stored order stays Popularity and
    // so sends no signal.
    m_Storage.setHomePage({ TStoreFeaturedOffer { "banner.png", {} } }, 5,
        { storeStorageOffer("old", 1), storeStorageOffer("new", 3) }, EStoreSortOrder::None);
    EXPECT_EQ(storeStorageNames(m_Storage.getOffers()), QStringList({ "new", "old" }));
    EXPECT_EQ(m_Storage.getSortOrder(), EStoreSortOrder::Popularity);
    EXPECT_EQ(m_Storage.getSearchText(), QString());
    EXPECT_EQ(m_Storage.getDisplayTimePerFeature(), 5);
    EXPECT_EQ(m_Storage.getFeaturedOffers().size(), 1u);
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(order.count(), 0);
}

TEST_F(StoreStorageTest, EmptySearchKeepsTheListAndOnlySignalsTheEmptyResult)
{
    m_Storage.setSearchResults({ storeStorageOffer("Sword") }, 0, EStoreSortOrder::None, false);
    QSignalSpy empty(&m_Storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy results(&m_Storage, &TStoreStorage::searchResultsChanged);
    m_Storage.setSearchResults({}, 0, EStoreSortOrder::Name, true);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(storeStorageNames(m_Storage.getOffers()), QStringList({ "Sword" }));
    EXPECT_EQ(m_Storage.getSortOrder(), EStoreSortOrder::Popularity);
}

TEST_F(StoreStorageTest, CategoryOffersSignalInOrderAndFindOffersByAnyQuantity)
{
    addCategory("Potions");
    // All three signals write into one list, since separate spies would count them but not tell
    // which came first.
    QStringList signalOrder;
    QObject::connect(&m_Storage, &TStoreStorage::sortOrderChanged, [&] { signalOrder << "sort"; });
    QObject::connect(&m_Storage, &TStoreStorage::activeFilterTagChanged, [&] { signalOrder << "tag"; });
    QObject::connect(
        &m_Storage, &TStoreStorage::offersChanged, [&](TOfferID id) { signalOrder << QString::number(id); });
    m_Storage.setActiveFilterTag("big");
    signalOrder.clear();

    TStoreOffer bundle = storeStorageOffer("B", 0, 0, 10);
    bundle.quantities.push_back(bundle.quantities.front());
    bundle.quantities.back().offerID = 11;
    // The order goes from Popularity to Name and the tag big is dropped, each with its own signal,
    // before offersChanged passes on the offer ID 11 given here. A listener to offersChanged has
    // thus been told of both.
    m_Storage.setCategoryOffers(
        "Potions", { storeStorageOffer("A", 0, 0, 20), bundle }, 11, EStoreSortOrder::Name);
    EXPECT_EQ(signalOrder, QStringList({ "sort", "tag", "11" }));
    ASSERT_NE(m_Storage.getCurrentCategory(), nullptr);
    EXPECT_EQ(m_Storage.getCurrentCategory()->name, "Potions");
    // ID 11 belongs only to the second quantity of B, so the search has to look beyond the first
    // one.
    ASSERT_NE(m_Storage.findOfferWithOfferID(11), nullptr);
    EXPECT_EQ(m_Storage.findOfferWithOfferID(11)->name, "B");
    EXPECT_EQ(m_Storage.findOfferWithOfferID(99), nullptr);

    // Offers of a category the tree does not know are dropped, the search text is not.
    m_Storage.setSearchText("x");
    m_Storage.setCategoryOffers("Unknown", { storeStorageOffer("C") }, 0, EStoreSortOrder::None);
    EXPECT_EQ(storeStorageNames(m_Storage.getOffers()), QStringList({ "A", "B" }));
    // The call refuses offer C but still empties the search text x.
    EXPECT_EQ(m_Storage.getSearchText(), QString());
}

TEST_F(StoreStorageTest, ActiveFilterTagSurvivesANewListOnlyWhenKeptAndOffered)
{
    addCategory("Potions");
    struct Case {
        const char *name;
        bool keep;
        std::vector<QString> tags;
        QString expectedTag;
        int expectedSignals;
    };
    // Whether a tag is offered depends on setFilterTags(), not on the offers: in the second case
    // Large carries the tag big, yet big is dropped because the tags hold only small.
    const std::vector<Case> cases {
        { "kept and offered", true, { "big", "small" }, "big", 0 },
        { "kept but not offered", true, { "small" }, "", 1 },
        { "not kept", false, { "big" }, "", 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One storage serves all the cases and two of them end without a tag, so each sets it
        // anew, before the spy exists to count that.
        m_Storage.setActiveFilterTag("big");
        m_Storage.setKeepActiveFilterTag(c.keep);
        m_Storage.setFilterTags(std::vector<QString>(c.tags));
        QSignalSpy tagChanged(&m_Storage, &TStoreStorage::activeFilterTagChanged);
        m_Storage.setCategoryOffers("Potions",
            { storeStorageOffer("Large", 0, 0, 1, "big"), storeStorageOffer("Tiny", 0, 0, 2, "small") }, 0,
            EStoreSortOrder::None);
        EXPECT_EQ(m_Storage.getActiveFilterTag(), c.expectedTag);
        EXPECT_EQ(tagChanged.count(), c.expectedSignals);
        EXPECT_EQ(m_Storage.getOffers().size(), c.expectedTag.isEmpty() ? 2u : 1u);
    }
}

TEST_F(StoreStorageTest, BalanceIgnoresAChangeOfTheReservedAmountAlone)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::balanceChanged);
    m_Storage.setBalance({ 100, 50, 5, true });
    // Only the reserved amount differs, so the whole update is passed over: 5 stays stored, not 7.
    m_Storage.setBalance({ 100, 50, 7, true });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_Storage.getBalance().reserved, 5);
}

TEST_F(StoreStorageTest, SortOrderResortsOnlyOnChange)
{
    // None keeps the stored Popularity order, so b with 2 comes before a with 1.
    m_Storage.setSearchResults(
        { storeStorageOffer("a", 0, 1), storeStorageOffer("b", 0, 2) }, 0, EStoreSortOrder::None, false);
    EXPECT_EQ(storeStorageNames(m_Storage.getOffers()), QStringList({ "b", "a" }));
    QSignalSpy order(&m_Storage, &TStoreStorage::sortOrderChanged);
    m_Storage.setSortOrder(EStoreSortOrder::Popularity);
    EXPECT_EQ(order.count(), 0);
    m_Storage.setSortOrder(EStoreSortOrder::Name);
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(storeStorageNames(m_Storage.getOffers()), QStringList({ "a", "b" }));
}

} // namespace
