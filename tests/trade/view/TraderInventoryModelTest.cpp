/*
 * Checks the list of goods a trader offers: the row texts, the name filter, the sort order and the
 * signals sent on a refresh. Goods go into the source model inside m_Proxy and are read back
 * either there, in the order given, or through the proxy, filtered and sorted. The sort order also
 * depends on m_pOptions, which hold one sort field per trade direction, and on the player's stock
 * in m_pStorage.
 */
#include "config/sidebar/TSidebarOptions.h"
#include "trade/storage/TNPCTradeStorage.h"
#include "trade/view/TTraderInventoryModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::trade::TTradableGood;
using dravo::trade::TTraderInventoryModel;
using dravo::trade::TTraderInventorySortFilterProxyModel;

// The defaults give a good without weight that can be traded; a maximum of 0 makes one that
// cannot.
TTradableGood traderGood(std::uint16_t id, const char *name, std::uint32_t price, std::uint32_t weight = 0,
    std::uint16_t maximum = 1)
{
    TTradableGood good;
    good.appearanceId = id;
    good.name = QString::fromLatin1(name);
    good.tradePrice = price;
    good.weight = weight;
    good.maximumTradeAmount = maximum;
    return good;
}

class TraderInventoryModelTest : public testing::Test {
protected:
    TraderInventoryModelTest() { m_Proxy.setSession(m_pOptions, m_pStorage); }

    // The shown rows' ids, top to bottom.
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (int row = 0; row < m_Proxy.rowCount(); ++row)
            ids.push_back(m_Proxy.index(row, 0).data(TTraderInventoryModel::AppearanceIdRole).toInt());
        return ids;
    }

    // Copies the options, changes the two sort fields and writes the whole set back, so the other
    // options keep their values. The proxy is not told directly; it has to follow the change in
    // the options it was given by setSession.
    void setSortFields(std::int32_t buying, std::int32_t selling)
    {
        dravo::config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
        options.sortFieldWhenBuying = buying;
        options.sortFieldWhenSelling = selling;
        m_pOptions->setNpcTradeOptions(options);
    }

    // Declared first because the storage takes it on construction. Proxy and storage must share
    // this one object for a changed option to reach both.
    std::shared_ptr<dravo::config::TSidebarOptions> m_pOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<dravo::trade::TNPCTradeStorage> m_pStorage =
        std::make_shared<dravo::trade::TNPCTradeStorage>(nullptr, nullptr, m_pOptions);
    TTraderInventorySortFilterProxyModel m_Proxy;
};

TEST_F(TraderInventoryModelTest, RowsTellPriceWeightAndWhetherTheyCanBeTraded)
{
    m_Proxy.traderInventoryModel().setItems({ traderGood(10, "cheese", 5, 1234),
        traderGood(11, "rope", 50, 0, 0), traderGood(12, "feather", 1, 1) });
    const TTraderInventoryModel &model = m_Proxy.traderInventoryModel();
    const auto text = [&model](int row) {
        return model.index(row).data(TTraderInventoryModel::PriceAndWeightRole).toString();
    };
    // Weights are in hundredths, so 1234 reads 12.34 and 1 reads 0.01 with its leading zeros. A
    // weight of 0, as in row 1, drops the weight from the text.
    EXPECT_EQ(text(0), qtTrId("npc_trade_item_price_and_weight").arg(5).arg(QStringLiteral("12.34")));
    EXPECT_EQ(text(1), qtTrId("npc_trade_item_price").arg(50));
    EXPECT_EQ(text(2), qtTrId("npc_trade_item_price_and_weight").arg(1).arg(QStringLiteral("0.01")));
    EXPECT_TRUE(model.index(0).data(TTraderInventoryModel::CanBeTradedRole).toBool());
    EXPECT_FALSE(model.index(1).data(TTraderInventoryModel::CanBeTradedRole).toBool());
    EXPECT_FALSE(model.index(0).data(Qt::DisplayRole).isValid());
    // Qt's own roles end below Qt::UserRole, which is 256, so these are the first two values after
    // it.
    EXPECT_EQ(m_Proxy.appearanceIDEnumValue(), 257);
    EXPECT_EQ(m_Proxy.liquidTypeEnumValue(), 258);
}

TEST_F(TraderInventoryModelTest, TheNameFilterIgnoresBlanksAndCase)
{
    m_Proxy.traderInventoryModel().setItems(
        { traderGood(1, "Magic Sword", 5), traderGood(2, "sword belt", 5), traderGood(3, "shield", 5) });
    QSignalSpy changed(&m_Proxy, &TTraderInventorySortFilterProxyModel::filterOrSortingChanged);
    m_Proxy.setNameFilter(QStringLiteral("  sword "));
    EXPECT_EQ(shownIds(), (std::vector<int> { 1, 2 }));
    m_Proxy.setNameFilter(QStringLiteral("  sword "));
    // Setting the same filter twice signals once: a call that changes nothing stays silent.
    EXPECT_EQ(changed.count(), 1);
    m_Proxy.setNameFilter(QStringLiteral("   "));
    // Blanks alone count as no filter, so all three goods return in name order: Magic Sword,
    // shield, sword belt.
    EXPECT_EQ(shownIds(), (std::vector<int> { 1, 3, 2 }));
    m_Proxy.setNameFilter(QStringLiteral("shield"));
    m_Proxy.setSession(m_pOptions, m_pStorage);
    EXPECT_TRUE(m_Proxy.nameFilter().isEmpty()) << "a new session shows every good";
    EXPECT_EQ(shownIds().size(), 3u);
}

TEST_F(TraderInventoryModelTest, TheOrderFollowsTheDirectionsSortField)
{
    // Good 4 is left out of the stock, so it sorts as the smallest amount. Goods 2 and 3 tie on
    // stock, weight and name, which leaves the id to decide between them.
    m_pStorage->setPlayerGoods({ { 1, 2 }, { 2, 5 }, { 3, 5 } });
    m_Proxy.traderInventoryModel().setItems({ traderGood(4, "apple", 9, 300), traderGood(1, "cheese", 5, 100),
        traderGood(3, "bread", 5, 200), traderGood(2, "bread", 7, 200) });
    struct Case {
        const char *what;
        int direction;
        std::int32_t buying;
        std::int32_t selling;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { "name, then id", 0, dravo::config::npcTradeSortByName, dravo::config::npcTradeSortByPrice,
            { 4, 2, 3, 1 } },
        { "price, then name", 0, dravo::config::npcTradeSortByPrice, dravo::config::npcTradeSortByName,
            { 3, 1, 2, 4 } },
        { "weight, then name", 0, dravo::config::npcTradeSortByWeight, dravo::config::npcTradeSortByName,
            { 1, 2, 3, 4 } },
        { "largest stock first", 1, dravo::config::npcTradeSortByName, dravo::config::npcTradeSortByAmount,
            { 2, 3, 1, 4 } },
        { "the selling order while selling", 1, dravo::config::npcTradeSortByAmount,
            dravo::config::npcTradeSortByPrice, { 3, 1, 2, 4 } },
    };
    // In each case the field of the other direction would give a different order, so reading the
    // wrong one fails. Direction 0 is buying and 1 is selling.
    for (const Case &c : cases) {
        m_Proxy.setTradeDirection(c.direction);
        setSortFields(c.buying, c.selling);
        EXPECT_EQ(shownIds(), c.expected) << c.what;
    }

    // Uses the same amount order as the fourth case, which gave 2, 3, 1, 4. With no stock to
    // compare, the goods fall back to name and then id: 4, 2, 3, 1.
    TTraderInventorySortFilterProxyModel withoutStorage;
    withoutStorage.setSession(m_pOptions, nullptr);
    withoutStorage.setTradeDirection(1);
    setSortFields(dravo::config::npcTradeSortByName, dravo::config::npcTradeSortByAmount);
    withoutStorage.traderInventoryModel().setItems(m_Proxy.traderInventoryModel().elements());
    std::vector<int> ids;
    for (int row = 0; row < withoutStorage.rowCount(); ++row)
        ids.push_back(withoutStorage.index(row, 0).data(TTraderInventoryModel::AppearanceIdRole).toInt());
    EXPECT_EQ(ids, (std::vector<int> { 4, 2, 3, 1 })) << "without storage the amount order is the name order";
}

TEST_F(TraderInventoryModelTest, ARefreshChangesOnlyTheRowsThatDiffer)
{
    TTraderInventoryModel &model = m_Proxy.traderInventoryModel();
    model.setItems({ traderGood(1, "a", 1), traderGood(2, "b", 2), traderGood(3, "c", 3) });
    // The spies are attached after the first fill, so its signals are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setItems({ traderGood(1, "a", 1), traderGood(2, "b", 2), traderGood(3, "c", 3) });
    EXPECT_EQ(changed.count() + inserted.count() + removed.count(), 0);
    // Against the old list, good 2 is gone, good 3 costs 4 instead of 3 and good 4 is new: one
    // removal, one change, one insertion. Good 1 is equal and causes no signal.
    model.setItems({ traderGood(1, "a", 1), traderGood(3, "c", 4), traderGood(4, "d", 1) });
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
    // Covers every refresh above, even the one that empties the list. A reset would make attached
    // views drop their whole state, such as selection and scroll position.
    EXPECT_EQ(reset.count(), 0);
}

} // namespace
