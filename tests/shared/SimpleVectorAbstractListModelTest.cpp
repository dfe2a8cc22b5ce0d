/*
 * Replaces the contents of a list model of integers and checks which row signals that sends, in
 * which order, and that the model is not reset. Each case fills the model, starts listening, sets
 * the new elements and compares the signals, written as short strings, with the expected ones. The
 * rows are then read back, since right signals alone do not prove right contents.
 */
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class TNumbersModel : public dravo::shared::TSimpleVectorAbstractListModel<int> {
public:
    QHash<int, QByteArray> roleNames() const override { return { { Qt::UserRole + 1, "number" } }; }

protected:
    // Any role but the one named in roleNames() gets an invalid value.
    QVariant elementData(const int &element, int role) const override
    {
        return role == Qt::UserRole + 1 ? QVariant(element) : QVariant();
    }
};

// Rows count from 0 and both ends are included. From 1, 2, 3, 4, 5 to 7, 2, 8 the model first
// reports "removed 3-4", then "changed 0-0" and "changed 2-2", as row 1 is equal.
struct ReplaceRow {
    const char *name;
    std::vector<int> before;
    std::vector<int> after;
    // "inserted first-last", "removed first-last", "changed first-last".
    std::vector<std::string> emitted;
};

class SimpleVectorModelTest : public ::testing::TestWithParam<ReplaceRow> { };

TEST_P(SimpleVectorModelTest, ReplacingReportsOnlyTheRowsThatDifferAndNeverResets)
{
    TNumbersModel model;
    // Done before the signals are connected, so that the first filling is not recorded.
    model.setElements(GetParam().before);
    // One list for all three signals, which keeps their order relative to each other.
    std::vector<std::string> emitted;
    const auto range = [](const char *what, int first, int last) {
        return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
    };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex &, int first, int last) { emitted.push_back(range("inserted", first, last)); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
        [&](const QModelIndex &, int first, int last) { emitted.push_back(range("removed", first, last)); });
    QObject::connect(
        &model, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
            emitted.push_back(range("changed", from.row(), to.row()));
        });
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.setElements(GetParam().after);

    EXPECT_EQ(emitted, GetParam().emitted);
    EXPECT_EQ(resets.count(), 0);
    // Stops the test on a wrong count, because the loop below uses the model's rows as indexes
    // into the expected vector.
    ASSERT_EQ(model.rowCount(), static_cast<int>(GetParam().after.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), Qt::UserRole + 1).toInt(),
            GetParam().after[static_cast<std::size_t>(row)]);
    // One past the last row: index() yields an invalid index there, and data() has to answer it
    // with an invalid value. For an empty model this is row 0.
    EXPECT_FALSE(model.data(model.index(model.rowCount()), Qt::UserRole + 1).isValid());
}

// Surplus rows go before the common rows are compared, new rows come after.
INSTANTIATE_TEST_SUITE_P(Replacements, SimpleVectorModelTest,
    ::testing::Values(ReplaceRow { "SameRows", { 1, 2, 3 }, { 1, 2, 3 }, {} },
        ReplaceRow { "OneChanged", { 1, 2, 3 }, { 1, 9, 3 }, { "changed 1-1" } },
        ReplaceRow {
            "TwoRunsOfChanges", { 1, 2, 3, 4, 5 }, { 9, 2, 8, 7, 5 }, { "changed 0-0", "changed 2-3" } },
        ReplaceRow { "AllChanged", { 1, 2 }, { 7, 8 }, { "changed 0-1" } },
        ReplaceRow { "Grown", { 1, 2 }, { 1, 2, 3 }, { "inserted 2-2" } },
        ReplaceRow { "GrownAndChanged", { 1, 2, 3 }, { 1, 9, 3, 4 }, { "changed 1-1", "inserted 3-3" } },
        ReplaceRow { "Shrunk", { 1, 2, 3 }, { 1 }, { "removed 1-2" } },
        ReplaceRow { "ShrunkAndChanged", { 1, 2, 3, 4, 5 }, { 7, 2, 8 },
            { "removed 3-4", "changed 0-0", "changed 2-2" } },
        ReplaceRow { "FromEmpty", {}, { 1, 2 }, { "inserted 0-1" } },
        ReplaceRow { "Emptied", { 1, 2 }, {}, { "removed 0-1" } }, ReplaceRow { "EmptyToEmpty", {}, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
