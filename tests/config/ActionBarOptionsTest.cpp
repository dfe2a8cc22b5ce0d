/*
 * Checks how the action-bar options read a JSON section into one first visible button per bar, and
 * how they store and announce edits. The table-driven test loads a section over options that
 * already hold a value, then reads all 256 bars, so a leftover shows up as clearly as a missing
 * entry. The plain test follows the other direction: setter, signal, saved JSON and a second
 * object that reads that JSON back.
 */
#include "JsonTestSupport.h"
#include "config/actionbars/TActionBarOptions.h"
#include "support/TestText.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <map>

namespace {

using dravo::test::parseJsonObject;

using dravo::config::TActionBarOptions;

struct ActionBarLoadRow {
    const char *name;
    const char *file;
    // Bars with a non-zero first button after the load; every other bar reads 0.
    std::map<int, int> firstButtons;
};

class ActionBarOptionsLoadTest : public ::testing::TestWithParam<ActionBarLoadRow> { };

TEST_P(ActionBarOptionsLoadTest, LoadReplacesTheBarsOrKeepsThemWhenTheSectionIsUnusable)
{
    TActionBarOptions options;
    // Bar 6 holds 40 before the load, which tells replacing from keeping: "TwoBars" expects bar 6
    // to read 0 afterwards, "MissingSectionKeeps" expects 40.
    options.setFirstVisibleButton(6, 40);
    // Attached after the seeding call, whose own signal would otherwise be counted; a load is not
    // user input and must stay silent.
    QSignalSpy changed(&options, &TActionBarOptions::configurationChangedFromUserInput);

    options.loadConfiguration(parseJsonObject(GetParam().file));

    EXPECT_EQ(changed.count(), 0);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int bar = 0; bar < 256; ++bar) {
        const auto expected = GetParam().firstButtons.find(bar);
        EXPECT_EQ(options.getFirstVisibleButton(static_cast<std::uint8_t>(bar)),
            expected == GetParam().firstButtons.end() ? 0 : expected->second)
            << "bar " << bar;
    }
}

// A bar's name is reduced to one byte: 257 - 256 = 1, so "257" lands on bar 1. QJsonObject hands
// out its keys sorted, "1" before "257", hence 8 replaces 2. The value 2.5 is no whole number and
// reads as 0, like the text "x".
INSTANTIATE_TEST_SUITE_P(Files, ActionBarOptionsLoadTest,
    ::testing::Values(ActionBarLoadRow { "TwoBars", R"({"firstVisibleButtons": {"2": 5, "9": 1}})",
                          { { 2, 5 }, { 9, 1 } } },
        ActionBarLoadRow { "MissingSectionKeeps", R"({"other": 1})", { { 6, 40 } } },
        ActionBarLoadRow { "ArraySectionKeeps", R"({"firstVisibleButtons": [1, 2]})", { { 6, 40 } } },
        ActionBarLoadRow { "EmptySectionClears", R"({"firstVisibleButtons": {}})", {} },
        ActionBarLoadRow {
            "NameThatIsNoNumberIsBarZero", R"({"firstVisibleButtons": {"left": 4}})", { { 0, 4 } } },
        ActionBarLoadRow { "NameAboveAByteWraps", R"({"firstVisibleButtons": {"257": 3}})", { { 1, 3 } } },
        ActionBarLoadRow {
            "LaterNameOfTheSameBarWins", R"({"firstVisibleButtons": {"1": 2, "257": 8}})", { { 1, 8 } } },
        ActionBarLoadRow {
            "ValueThatIsNoNumberIsZero", R"({"firstVisibleButtons": {"3": "x", "4": 2.5}})", {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActionBarOptionsTest, SettingStoresAndSignalsOnlyRealChanges)
{
    TActionBarOptions options;
    EXPECT_EQ(options.saveConfiguration(), parseJsonObject(R"({"firstVisibleButtons": {}})"));
    QSignalSpy changed(&options, &TActionBarOptions::configurationChangedFromUserInput);

    options.setFirstVisibleButton(3, 0);
    EXPECT_EQ(changed.count(), 1) << "a new entry is a change even when it holds 0";
    options.setFirstVisibleButton(3, 0);
    EXPECT_EQ(changed.count(), 1);
    options.setFirstVisibleButton(200, 17);
    EXPECT_EQ(changed.count(), 2);

    const QJsonObject saved = options.saveConfiguration();
    // Bar 3 is saved although it holds 0, the value an absent bar reads as well: the stored entry
    // counts, not its value.
    EXPECT_EQ(saved, parseJsonObject(R"({"firstVisibleButtons": {"3": 0, "200": 17}})"));
    TActionBarOptions reread;
    reread.loadConfiguration(saved);
    EXPECT_EQ(reread.saveConfiguration(), saved);
    EXPECT_EQ(reread.getConfigurationName(), "actionbars");
}

} // namespace
