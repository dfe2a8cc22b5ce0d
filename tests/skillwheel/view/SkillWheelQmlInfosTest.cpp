#include "skillwheel/view/SkillWheelQmlInfos.h"

#include "SkillWheelViewRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace skillwheel {
namespace {

using test::inventoryGem;

struct TSocketCase {
    const char *name;
    int domain;
    int vesselLevel;
    int vocation;
    std::optional<gems::TInventoryGem> gem;
    int gemId;
    const char *gemImage;
    const char *bezel;
};

class TQmlSocketedGemTest : public ::testing::TestWithParam<TSocketCase> { };

TEST_P(TQmlSocketedGemTest, ReadsGemAndBezel)
{
    const TSocketCase &c = GetParam();
    const TQmlSocketedGem socket(c.domain, c.vesselLevel, c.vocation, c.gem);
    EXPECT_EQ(socket.gemId(), c.gemId);
    EXPECT_EQ(socket.gemImageSource().toString(), QString::fromLatin1(c.gemImage));
    EXPECT_EQ(socket.socketBezelSource().toString(), QString::fromLatin1(c.bezel));
}

INSTANTIATE_TEST_SUITE_P(SkillWheelQmlInfos, TQmlSocketedGemTest,
    ::testing::Values(
        TSocketCase { "Empty", 1, 2, 0, std::nullopt, -1, "", "image://icons-skillwheel-sockets/17" },
        TSocketCase { "ClosedVesselWithGem", 2, 0, 0, inventoryGem(4, 2, 1), 4,
            "image://icons-skillwheel-gemvariants/6", "" },
        TSocketCase { "LevelOutsideRangeIsClosed", 2, 7, 0, std::nullopt, -1, "", "" },
        TSocketCase { "GreaterGemFitsLevelThree", 2, 3, 0, inventoryGem(5, 2, 1, 2, 3), 5,
            "image://icons-skillwheel-gemvariants/8", "image://icons-skillwheel-sockets/9" },
        TSocketCase { "LesserGemMismatchesLevelThree", 2, 3, 0, inventoryGem(6, 2, 1), 6,
            "image://icons-skillwheel-gemvariants/6", "image://icons-skillwheel-sockets/21" },
        TSocketCase { "PaladinRegularGem", 3, 2, 1, inventoryGem(7, 3, 1, 2), 7,
            "image://icons-skillwheel-gemvariants/22", "image://icons-skillwheel-sockets/11" },
        TSocketCase { "SupremeWithoutSecondModIsLesser", 0, 1, 0, inventoryGem(8, 0, 1, std::nullopt, 3), 8,
            "image://icons-skillwheel-gemvariants/0", "image://icons-skillwheel-sockets/1" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SkillWheelQmlInfos, CornerOutsideTheBoardHasNoPosition)
{
    EXPECT_EQ(TSkillWheelCornerQMLInfo::positionOf(3), TSkillWheelEnums::BottomRight);
    EXPECT_THROW(TSkillWheelCornerQMLInfo::positionOf(4), std::runtime_error);
}

// What a replacement of the rows tells the views.
struct TRowsCase {
    const char *name;
    std::vector<int> before;
    std::vector<int> after;
    std::vector<std::pair<int, int>> changed;
    std::optional<std::pair<int, int>> inserted;
    std::optional<std::pair<int, int>> removed;
};

class TValueRowListModelTest : public ::testing::TestWithParam<TRowsCase> { };

// The rows of a dataChanged (first and last index) or of a rowsInserted or rowsRemoved (parent, first, last).
std::pair<int, int> changedRows(const QList<QVariant> &arguments)
{
    return { arguments.at(0).value<QModelIndex>().row(), arguments.at(1).value<QModelIndex>().row() };
}

std::pair<int, int> movedRows(const QList<QVariant> &arguments)
{
    return { arguments.at(1).toInt(), arguments.at(2).toInt() };
}

TEST_P(TValueRowListModelTest, ReportsOnlyTheRowsThatDiffer)
{
    const TRowsCase &c = GetParam();
    TValueRowListModel<int> model({ { "value", [](const int &value) -> QVariant { return value; } } });
    model.setRows(c.before);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setRows(c.after);

    std::vector<std::pair<int, int>> changedRanges;
    for (const QList<QVariant> &arguments : changed)
        changedRanges.push_back(changedRows(arguments));
    EXPECT_EQ(changedRanges, c.changed);
    ASSERT_EQ(inserted.size(), c.inserted ? 1 : 0);
    if (c.inserted) {
        EXPECT_EQ(movedRows(inserted.front()), *c.inserted);
    }
    ASSERT_EQ(removed.size(), c.removed ? 1 : 0);
    if (c.removed) {
        EXPECT_EQ(movedRows(removed.front()), *c.removed);
    }
    EXPECT_EQ(reset.size(), 0);

    const int role = model.roleNames().key("value");
    std::vector<int> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(model.data(model.index(row), role).toInt());
    EXPECT_EQ(shown, c.after);
}

INSTANTIATE_TEST_SUITE_P(SkillWheelQmlInfos, TValueRowListModelTest,
    ::testing::Values(TRowsCase { "Unchanged", { 1, 2, 3 }, { 1, 2, 3 }, {}, std::nullopt, std::nullopt },
        TRowsCase { "TwoRunsOfChanges", { 1, 2, 3, 4, 5 }, { 9, 2, 8, 7, 5 }, { { 0, 0 }, { 2, 3 } },
            std::nullopt, std::nullopt },
        TRowsCase { "GrowsAfterTheCommonRows", { 1, 2, 3 }, { 1, 9, 3, 4 }, { { 1, 1 } }, std::pair { 3, 3 },
            std::nullopt },
        TRowsCase { "ShrinksBeforeComparing", { 1, 2, 3, 4, 5 }, { 7, 2, 8 }, { { 0, 0 }, { 2, 2 } },
            std::nullopt, std::pair { 3, 4 } },
        TRowsCase { "FromNothing", {}, { 1, 2 }, {}, std::pair { 0, 1 }, std::nullopt },
        TRowsCase { "ToNothing", { 1, 2 }, {}, {}, std::nullopt, std::pair { 0, 1 } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace skillwheel
