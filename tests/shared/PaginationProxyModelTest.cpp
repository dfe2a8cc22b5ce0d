/*
 * Tests a proxy that shows one page of a source model: which source rows appear, what is stored
 * when page or page size are written, and which signals go out. Three parameterised suites cover
 * page layout, property writes and removals, each building its own source and proxy. The remaining
 * tests share a fixture of 31 rows at 15 a page. Spies and logs are attached after the preparing
 * steps, so those steps leave no entries in them.
 */
#include "shared/paginationproxymodel/TPaginationProxyModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>
#include <vector>

namespace {

using shared::TPaginationProxyModel;

constexpr int s_nameRole = Qt::UserRole + 1;

void fillSource(QStandardItemModel &source, int rowCount)
{
    source.setItemRoleNames({ { s_nameRole, "name" } });
    for (int row = 0; row < rowCount; ++row) {
        // appendRow hands the item to the model, which deletes it.
        auto *pItem = new QStandardItem;
        pItem->setData(QStringLiteral("row %1").arg(row), s_nameRole);
        source.appendRow(pItem);
    }
}

// Goes through the proxy's own rowCount and mapToSource, so the result shows the order of the rows
// as well as their choice.
std::vector<int> shownSourceRows(const TPaginationProxyModel &proxy)
{
    std::vector<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.push_back(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows;
}

// Both ends belong to the range: range(15, 29) has 15 rows.
std::vector<int> range(int first, int last)
{
    std::vector<int> rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(row);
    return rows;
}

// Everything the proxy tells its views, in order.
class ProxyLog {
public:
    // The lambdas keep a plain pointer to this log and stay connected as long as the proxy lives.
    // The log must therefore not be copied or moved, and the proxy must send nothing once the log
    // is gone.
    explicit ProxyLog(TPaginationProxyModel &proxy)
    {
        QObject::connect(
            &proxy, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
                entries << QStringLiteral("inserted %1-%2").arg(first).arg(last);
            });
        QObject::connect(
            &proxy, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
                entries << QStringLiteral("removed %1-%2").arg(first).arg(last);
            });
        QObject::connect(&proxy, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                entries << QStringLiteral("changed %1-%2").arg(topLeft.row()).arg(bottomRight.row());
            });
        QObject::connect(&proxy, &TPaginationProxyModel::paginationDataChanged,
            [this] { entries << QStringLiteral("pagination"); });
    }
    QStringList entries;
};

struct PageCase {
    const char *name;
    int sourceRows;
    int entriesPerPage;
    int page;
    std::vector<int> shown;
    int numberOfPages;
    bool hasNextPage;
    bool hasPreviousPage;
};

class TPaginationProxyModelPageTest : public ::testing::TestWithParam<PageCase> { };

TEST_P(TPaginationProxyModelPageTest, ShowsTheRowsOfTheCurrentPage)
{
    const PageCase &c = GetParam();
    QStandardItemModel source;
    fillSource(source, c.sourceRows);
    // The constructor takes eight bits, so a row's entriesPerPage has to stay within 255 to arrive
    // unchanged.
    TPaginationProxyModel proxy(static_cast<std::uint8_t>(c.entriesPerPage));
    proxy.setSourceModel(&source);
    proxy.setCurrentPage(c.page);

    EXPECT_EQ(shownSourceRows(proxy), c.shown);
    EXPECT_EQ(proxy.numberOfPages(), c.numberOfPages);
    EXPECT_EQ(proxy.hasNextPage(), c.hasNextPage);
    EXPECT_EQ(proxy.hasPreviousPage(), c.hasPreviousPage);
}

// Page p starts at source row (p - 1) * entriesPerPage: with 15 a page, page 2 starts at row 15
// and page 3 at row 30. An empty source still counts as one page. A page beyond the last is kept,
// shows nothing and has a previous page.
INSTANTIATE_TEST_SUITE_P(Pages, TPaginationProxyModelPageTest,
    ::testing::Values(PageCase { "firstOfThree", 31, 15, 1, range(0, 14), 3, true, false },
        PageCase { "middle", 31, 15, 2, range(15, 29), 3, true, true },
        PageCase { "lastHoldsOneRow", 31, 15, 3, { 30 }, 3, false, true },
        PageCase { "exactlyFull", 30, 15, 2, range(15, 29), 2, false, true },
        PageCase { "beyondLast", 5, 15, 7, {}, 1, false, true },
        PageCase { "emptySource", 0, 15, 1, {}, 1, false, false },
        // Page 65537 does not fit the page field; its rows stay hidden.
        PageCase { "beyondSixteenBits", 65537, 1, 1, { 0 }, 65535, true, false }),
    [](const ::testing::TestParamInfo<PageCase> &info) { return info.param.name; });

// The written value is an int, wider than the property's field; stored is what reading the
// property gives afterwards.
struct PropertyWriteCase {
    const char *name;
    const char *property;
    int initialEntriesPerPage;
    int written;
    int stored;
    int paginationSignals;
};

class TPaginationProxyModelWriteTest : public ::testing::TestWithParam<PropertyWriteCase> { };

TEST_P(TPaginationProxyModelWriteTest, CutsToFieldWidthAndNeverStoresZero)
{
    const PropertyWriteCase &c = GetParam();
    QStandardItemModel source;
    fillSource(source, 3);
    TPaginationProxyModel proxy(static_cast<std::uint8_t>(c.initialEntriesPerPage));
    proxy.setSourceModel(&source);
    QSignalSpy spy(&proxy, &TPaginationProxyModel::paginationDataChanged);

    // Written by name through the meta-object, the way a QML binding does it, so the conversion
    // from int is part of what is tested.
    ASSERT_TRUE(proxy.setProperty(c.property, c.written));
    EXPECT_EQ(proxy.property(c.property).toInt(), c.stored);
    EXPECT_EQ(spy.count(), c.paginationSignals);
}

// The page size keeps 8 bits and the page 16: 300 - 256 = 44, -1 becomes 255, 65537 - 65536 = 1. A
// 0, written or left over after the cut as with 256, is stored as 1. Writing 0 or 65537 to the
// page signals once although it stays at 1; only writing the present value is silent.
INSTANTIATE_TEST_SUITE_P(Writes, TPaginationProxyModelWriteTest,
    ::testing::Values(PropertyWriteCase { "entriesUnchanged", "entriesPerPage", 15, 15, 15, 0 },
        PropertyWriteCase { "entriesZero", "entriesPerPage", 15, 0, 1, 1 },
        PropertyWriteCase { "entries256", "entriesPerPage", 15, 256, 1, 1 },
        PropertyWriteCase { "entries300", "entriesPerPage", 15, 300, 44, 1 },
        PropertyWriteCase { "entriesNegative", "entriesPerPage", 15, -1, 255, 1 },
        PropertyWriteCase { "pageUnchanged", "currentPage", 15, 1, 1, 0 },
        PropertyWriteCase { "pageZeroOnFirstPage", "currentPage", 15, 0, 1, 1 },
        PropertyWriteCase { "page65537", "currentPage", 15, 65537, 1, 1 },
        PropertyWriteCase { "pageBeyondLast", "currentPage", 15, 7, 7, 1 }),
    [](const ::testing::TestParamInfo<PropertyWriteCase> &info) { return info.param.name; });

struct RemovalCase {
    const char *name;
    int sourceRows;
    int page;
    int removeFirst;
    int removeCount;
    int pageAfter;
    int paginationSignals;
};

class TPaginationProxyModelRemovalTest : public ::testing::TestWithParam<RemovalCase> { };

TEST_P(TPaginationProxyModelRemovalTest, KeepsCurrentPageWithinTheSource)
{
    const RemovalCase &c = GetParam();
    QStandardItemModel source;
    fillSource(source, c.sourceRows);
    TPaginationProxyModel proxy(15);
    proxy.setSourceModel(&source);
    proxy.setCurrentPage(c.page);
    // Created after setCurrentPage, whose own signal would otherwise be counted.
    QSignalSpy spy(&proxy, &TPaginationProxyModel::paginationDataChanged);

    source.removeRows(c.removeFirst, c.removeCount);

    EXPECT_EQ(proxy.currentPage(), c.pageAfter);
    EXPECT_EQ(spy.count(), c.paginationSignals);
    // The rows left after those of the earlier pages, held between 0 and 15. For lastPageEmptied
    // 30 rows remain and page 2 gets 30 - 15 = 15.
    EXPECT_EQ(proxy.rowCount(), std::min(15, std::max(0, source.rowCount() - (c.pageAfter - 1) * 15)));
}

// Each removal signals once, and once more when the current page no longer exists and has to move,
// as from 3 to 2 after row 30 is gone. With no rows left the page is 1.
INSTANTIATE_TEST_SUITE_P(Removals, TPaginationProxyModelRemovalTest,
    ::testing::Values(RemovalCase { "toOnePage", 31, 3, 0, 16, 1, 2 },
        RemovalCase { "lastPageEmptied", 31, 3, 30, 1, 2, 2 },
        RemovalCase { "pageStillThere", 31, 2, 0, 1, 2, 1 },
        RemovalCase { "allOnFirstPage", 31, 1, 0, 31, 1, 1 },
        RemovalCase { "allOnLaterPage", 31, 2, 0, 31, 1, 2 }),
    [](const ::testing::TestParamInfo<RemovalCase> &info) { return info.param.name; });

class TPaginationProxyModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillSource(m_source, 31);
        m_proxy.setSourceModel(&m_source);
        // Asked as a view would, so that the proxy maps its rows.
        ASSERT_EQ(m_proxy.rowCount(), 15);
    }

    // Declared before the proxy and so destroyed after it, which keeps the source alive as long as
    // the proxy refers to it.
    QStandardItemModel m_source;
    TPaginationProxyModel m_proxy { 15 };
};

TEST_F(TPaginationProxyModelTest, PageChangeReplacesTheShownRows)
{
    ProxyLog log(m_proxy);
    m_proxy.setCurrentPage(3);
    // Page 3 holds source row 30 alone. All old rows leave before the new one comes, and the
    // pagination signal follows when the rows are already in place.
    EXPECT_EQ(log.entries, (QStringList { "removed 0-14", "inserted 0-0", "pagination" }));
}

TEST_F(TPaginationProxyModelTest, InsertionShiftsRowsButKeepsThePage)
{
    m_proxy.setCurrentPage(2);
    ProxyLog log(m_proxy);
    m_source.insertRow(0, new QStandardItem);

    EXPECT_EQ(m_proxy.currentPage(), 2);
    EXPECT_EQ(shownSourceRows(m_proxy), range(15, 29));
    // Each source row moves down by one. The one shown last, now row 30, leaves the page, and the
    // former row 14 enters at its top; the 14 rows between stay without a signal.
    EXPECT_EQ(log.entries, (QStringList { "removed 14-14", "inserted 0-0", "pagination" }));
}

TEST_F(TPaginationProxyModelTest, SourceDataChangeReachesOnlyTheShownRow)
{
    m_proxy.setCurrentPage(3);
    ProxyLog log(m_proxy);
    // Source row 30 is proxy row 0 on page 3. Row 2 lies on page 1, so its change must not reach
    // the log.
    m_source.item(30)->setData(QStringLiteral("renamed"), s_nameRole);
    m_source.item(2)->setData(QStringLiteral("elsewhere"), s_nameRole);
    EXPECT_EQ(log.entries, (QStringList { "changed 0-0" }));
}

TEST_F(TPaginationProxyModelTest, RowDataMapsRoleNames)
{
    m_proxy.setCurrentPage(3);
    EXPECT_EQ(m_proxy.rowData(m_proxy.index(0, 0)), (QVariantMap { { "name", QStringLiteral("row 30") } }));
    EXPECT_TRUE(m_proxy.rowData(QModelIndex()).isEmpty());
}

TEST_F(TPaginationProxyModelTest, NewSourceReplacesTheOldOne)
{
    QStandardItemModel other;
    fillSource(other, 2);
    QSignalSpy sourceSpy(&m_proxy, &TPaginationProxyModel::sourceModelChanged);
    QSignalSpy paginationSpy(&m_proxy, &TPaginationProxyModel::paginationDataChanged);

    // The value must be wrapped as QAbstractItemModel *, the base type, rather than as a pointer
    // to QStandardItemModel.
    m_proxy.setProperty("sourceModel", QVariant::fromValue<QAbstractItemModel *>(&other));
    EXPECT_EQ(sourceSpy.count(), 1);
    EXPECT_EQ(m_proxy.numberOfPages(), 1);

    m_source.removeRows(0, 20);
    // The spy was there before the swap, so 0 says two things: the swap itself does not send this
    // signal, and the old source is no longer listened to.
    EXPECT_EQ(paginationSpy.count(), 0);
    other.appendRow(new QStandardItem);
    // The new source is connected: its first added row gives the one signal.
    EXPECT_EQ(paginationSpy.count(), 1);
    EXPECT_EQ(m_proxy.rowCount(), 3);
}

} // namespace
