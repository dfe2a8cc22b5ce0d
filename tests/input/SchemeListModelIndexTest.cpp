/*
 * Tests the conversions between scheme numbers and their positions in a list model, for control
 * schemes and loot schemes, in both directions and with values outside the lists.
 */
#include "input/schemes/SchemeListModelIndex.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace dravo::input;

struct SchemeRow {
    int scheme;
    int listIndex;
};

TEST(SchemeListModelIndexTest, ControlSchemesMapToTheirListPositionsAndBack)
{
    // Control schemes count from 1 and list positions from 0, so scheme 3 sits at position 2.
    // Checking both directions on the same row shows that they undo each other.
    for (const SchemeRow row : { SchemeRow { 1, 0 }, SchemeRow { 2, 1 }, SchemeRow { 3, 2 } }) {
        EXPECT_EQ(FindControlSchemeListModelIndex(row.scheme), row.listIndex) << row.scheme;
        EXPECT_EQ(FindControlSchemeForListModelIndex(row.listIndex), row.scheme) << row.listIndex;
    }
}

TEST(SchemeListModelIndexTest, LootSchemesMapToTheirListPositionsAndBack)
{
    // Loot schemes start at 0 and equal their positions, so the offset of the control schemes must
    // not be applied here.
    for (const SchemeRow row : { SchemeRow { 0, 0 }, SchemeRow { 1, 1 }, SchemeRow { 2, 2 } }) {
        EXPECT_EQ(FindLootSchemeListModelIndex(row.scheme), row.listIndex) << row.scheme;
        EXPECT_EQ(FindLootSchemeForListModelIndex(row.listIndex), row.scheme) << row.listIndex;
    }
}

// Holds a conversion as a function pointer, which works because all four take and return an int.
struct BadArgumentRow {
    int (*convert)(int);
    int argument;
    const char *message;
};

TEST(SchemeListModelIndexTest, ValuesOutsideTheListsThrowTheBugText)
{
    // The limits differ by function: 0 is refused as a control scheme but valid as a loot scheme,
    // and 3 is a valid control scheme but no valid position.
    const BadArgumentRow rows[] = {
        { FindControlSchemeListModelIndex, 0, "bug: FindControlSchemeListModelIndex: end of loop" },
        { FindControlSchemeListModelIndex, 4, "bug: FindControlSchemeListModelIndex: end of loop" },
        { FindControlSchemeForListModelIndex, -1, "bug: FindControlSchemeForListModelIndex: end of loop" },
        { FindControlSchemeForListModelIndex, 3, "bug: FindControlSchemeForListModelIndex: end of loop" },
        { FindLootSchemeListModelIndex, 3, "bug: FindLootSchemeListModelIndex: end of loop" },
        { FindLootSchemeListModelIndex, -1, "bug: FindLootSchemeListModelIndex: end of loop" },
        { FindLootSchemeForListModelIndex, 3, "bug: FindLootSchemeForListModelIndex: end of loop" },
    };
    for (const BadArgumentRow &row : rows) {
        try {
            row.convert(row.argument);
            // Reached only if convert returns. ADD_FAILURE records the failure without leaving, so
            // the remaining rows still run.
            ADD_FAILURE() << "no exception for " << row.message << " with " << row.argument;
        } catch (const std::logic_error &error) {
            // Wrapping what() in a std::string compares the text; two char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(error.what()), row.message);
        }
    }
}

} // namespace
