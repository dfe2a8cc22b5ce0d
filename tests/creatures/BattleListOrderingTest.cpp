/*
 * Checks how battle list rows are sorted, which icon counts as fiendish and which highlight action
 * is picked from a list. A sort takes a list of criterion numbers: the first decides, and later
 * ones only break its ties. The numbers form pairs of ascending (even) and descending (odd): 0 and
 * 1 for age, 2 and 3 for distance, 4 and 5 for health, 6 and 7 for the name. Other numbers are
 * skipped.
 */
#include "creatures/battlelist/BattleListOrdering.h"

#include "creatures/creature/TCreatureIcon.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::creatures::TBattleListDrawCommand;

// The defaults give rows equal health, name and distance, so a test sets only the values that its
// order depends on.
TBattleListDrawCommand row(
    std::uint32_t id, std::uint32_t order, float health = 1.0F, QString name = {}, std::uint32_t distance = 0)
{
    TBattleListDrawCommand command;
    command.creatureID = id;
    command.creatureName = std::move(name);
    command.healthProgressbarPercent = health;
    command.creatureBecomesVisibleOrder = order;
    command.distanceToPlayer = distance;
    return command;
}

std::vector<std::uint32_t> ids(const std::vector<TBattleListDrawCommand> &rows)
{
    std::vector<std::uint32_t> result;
    for (const auto &r : rows) {
        result.push_back(r.creatureID);
    }
    return result;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The criteria are signed so that a case can pass negative numbers.
struct SortCase {
    const char *name;
    std::vector<std::int32_t> criteria;
    std::vector<std::uint32_t> expectedIDs;
};

// Rows come in ascending creature id, as the row building makes them.
//   id  order health name distance
//   1   7     1.0    Rats 3
//   2   3     1.0    bat  1
//   3   5     0.5    Bat  3
//   4   9     0.25   Rat  2
std::vector<TBattleListDrawCommand> sampleRows()
{
    // Rows 1 and 2 tie on health and rows 1 and 3 on distance, while the ages all differ, so
    // criterion 0 or 1 settles any tie.
    return { row(1, 7, 1.0F, "Rats", 3), row(2, 3, 1.0F, "bat", 1), row(3, 5, 0.5F, "Bat", 3),
        row(4, 9, 0.25F, "Rat", 2) };
}

class BattleListSortTest : public testing::TestWithParam<SortCase> { };

TEST_P(BattleListSortTest, OrdersByCriteriaInListOrder)
{
    auto rows = sampleRows();
    dravo::creatures::sortBattleListDrawCommands(rows, GetParam().criteria);
    EXPECT_EQ(ids(rows), GetParam().expectedIDs);
}

// For { 3, 0 } the distances put rows 1 and 3 (both 3) before 4 (2) and 2 (1); age 5 against 7
// then puts 3 before 1. For { 4, 9, 1 } health gives 4, 3 and a tie of 1 and 2, the 9 is passed
// over, and descending age puts 1 (7) before 2 (3).
INSTANTIATE_TEST_SUITE_P(Criteria, BattleListSortTest,
    testing::Values(SortCase { "AgeAscending", { 0 }, { 2, 3, 1, 4 } },
        SortCase { "AgeDescending", { 1 }, { 4, 1, 3, 2 } },
        // Equal distances keep the incoming order unless a later criterion decides.
        SortCase { "DistanceAscendingTiesKeepIdOrder", { 2 }, { 2, 4, 1, 3 } },
        SortCase { "DistanceDescendingThenAge", { 3, 0 }, { 3, 1, 4, 2 } },
        SortCase { "HitpointsAscendingThenAge", { 4, 0 }, { 4, 3, 2, 1 } },
        SortCase { "HitpointsDescendingThenAge", { 5, 0 }, { 2, 1, 3, 4 } },
        // Upper case before lower case; a prefix before the longer name.
        SortCase { "NameAscending", { 6 }, { 3, 4, 1, 2 } },
        SortCase { "NameDescending", { 7 }, { 2, 1, 4, 3 } },
        SortCase { "UnknownCriterionLeavesRows", { 9 }, { 1, 2, 3, 4 } },
        SortCase { "NegativeCriterionLeavesRows", { -1, -8 }, { 1, 2, 3, 4 } },
        SortCase { "EmptyListLeavesRows", {}, { 1, 2, 3, 4 } },
        SortCase { "UnknownCriterionInsideIsSkipped", { 4, 9, 1 }, { 4, 3, 1, 2 } },
        SortCase { "RepeatedCriterionActsWhereFirst", { 2, 2 }, { 2, 4, 1, 3 } }),
    [](const testing::TestParamInfo<SortCase> &info) { return info.param.name; });

// The two rows with full health come in with age 7 before 3, so they must change places; a sort by
// health alone could leave them.
TEST(BattleListSort, EqualHealthAlwaysEndsInAgeOrder)
{
    std::vector<TBattleListDrawCommand> rows { row(1, 7), row(2, 3), row(3, 5, 0.5F) };
    dravo::creatures::sortBattleListDrawCommands(rows, { 4, 0 });
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].creatureBecomesVisibleOrder, 5U);
    EXPECT_EQ(rows[1].creatureBecomesVisibleOrder, 3U);
    EXPECT_EQ(rows[2].creatureBecomesVisibleOrder, 7U);
}

// Standard sorting needs a comparator that is false for equal values in both directions, otherwise
// its behaviour is undefined. The two rows differ only in their id, so this also shows that the id
// breaks no tie.
TEST(BattleListSort, ComparatorsAreStrictOnEqualValues)
{
    const auto a = row(1, 4, 1.0F, "Bat", 2);
    const auto b = row(2, 4, 1.0F, "Bat", 2);
    for (std::uint32_t criterion = 0; criterion < 8; ++criterion) {
        const auto comparator = dravo::creatures::battleListComparatorFor(criterion);
        // Stops the test before a null comparator would be called. Null is the answer for a number
        // outside 0 to 7, as the check on 8 below shows.
        ASSERT_NE(comparator, nullptr) << criterion;
        EXPECT_FALSE(comparator(a, b)) << criterion;
        EXPECT_FALSE(comparator(b, a)) << criterion;
    }
    EXPECT_EQ(dravo::creatures::battleListComparatorFor(8), nullptr);
}

TEST(BattleListSort, EmptyAndSingleRowsStayAsTheyAre)
{
    std::vector<TBattleListDrawCommand> none;
    dravo::creatures::sortBattleListDrawCommands(none, { 6, 0 });
    EXPECT_TRUE(none.empty());
    std::vector<TBattleListDrawCommand> one { row(5, 1) };
    dravo::creatures::sortBattleListDrawCommands(one, { 7 });
    EXPECT_EQ(ids(one), std::vector<std::uint32_t> { 5 });
}

// The first value tells whether the icon is there: 1 and 2 both count, while 0 rules it out even
// with number 5.
TEST(FiendishMonsterIcon, OnlyAPresentIconFiveCounts)
{
    using dravo::creatures::TCreatureIcon;
    EXPECT_TRUE(dravo::creatures::isFiendishMonsterIcon(TCreatureIcon { 1, 5, 0 }));
    EXPECT_TRUE(dravo::creatures::isFiendishMonsterIcon(TCreatureIcon { 2, 5, 0 }));
    EXPECT_FALSE(dravo::creatures::isFiendishMonsterIcon(TCreatureIcon { 0, 5, 0 }));
    EXPECT_FALSE(dravo::creatures::isFiendishMonsterIcon(TCreatureIcon { 1, 4, 0 }));
}

TEST(FindCreatureGameActionOfType38, TakesFirstHighlightAction)
{
    using dravo::input::TGameActionCreature;
    auto pHighlight7 =
        std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::HighlightCreature, 7);
    // The attack on the same creature 7 shows that the action's type decides, not the creature id,
    // and the second highlight shows that the search ends at the first match.
    const dravo::input::TGameActionList actions {
        std::make_shared<dravo::input::TGameActionLook>(nullptr, nullptr),
        std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, 7),
        pHighlight7,
        std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::HighlightCreature, 9),
    };
    const auto pFound = dravo::creatures::findCreatureGameActionOfType38(actions);
    EXPECT_EQ(pFound, pHighlight7);
    // Three owners: the local pointer, the list and the result, so the search hands out the listed
    // object and no copy.
    EXPECT_EQ(pHighlight7.use_count(), 3);
}

TEST(FindCreatureGameActionOfType38, EmptyWhenNoneIsOffered)
{
    using dravo::input::TGameActionCreature;
    EXPECT_EQ(dravo::creatures::findCreatureGameActionOfType38({}), nullptr);
    // A null entry is passed over and not dereferenced.
    EXPECT_EQ(dravo::creatures::findCreatureGameActionOfType38({ nullptr }), nullptr);
    EXPECT_EQ(
        dravo::creatures::findCreatureGameActionOfType38(
            { std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, 7), nullptr }),
        nullptr);
}

} // namespace
