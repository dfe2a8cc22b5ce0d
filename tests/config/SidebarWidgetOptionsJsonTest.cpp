/*
 * Checks the functions that turn the sidebar widgets' option records into JSON objects and back. A
 * table covers lenient reading of a battle list, with each row stating how its result differs from
 * reading an empty object. The other tests cover the names used for enumerated values, the
 * defaults for missing keys, and finally a write and read of each record type used here.
 * Enumerated values are stored as names, so a value without a name cannot survive the trip.
 */
#include "config/sidebar/SidebarWidgetOptionsJson.h"

#include "JsonTestSupport.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::test::parseJsonObject;

using namespace dravo::config;

struct BattleListRow {
    const char *name;
    const char *json;
    // Edits the expected record, so a row lists nothing but its difference from an empty object.
    // An empty lambda means that the input must read exactly like {}.
    std::function<void(TBattleListWidgetOptions &)> expectedChange;
};

class BattleListReadTest : public ::testing::TestWithParam<BattleListRow> { };

// Expected values start from what an empty object reads as.
TEST_P(BattleListReadTest, ReadsTheRecordLeniently)
{
    TBattleListWidgetOptions expected;
    // A fresh record has a height of 38, but a missing height reads as 0, so the default record
    // cannot serve as the expectation unchanged.
    expected.contentHeight = 0;
    expected.showFilters = true;
    // The sort order read from JSON has two places, and both are by ascending age when nothing is
    // given.
    expected.battleListSortOrder = { byAgeAscending, byAgeAscending };
    GetParam().expectedChange(expected);

    const TBattleListWidgetOptions read = readBattleListWidgetOptions(parseJsonObject(GetParam().json));
    // EXPECT_TRUE would report no more than false, so the record is written back to JSON to show
    // in the failure message which field differs.
    EXPECT_TRUE(read == expected) << dravo::test::text(
        QJsonDocument(writeBattleListWidgetOptions(read)).toJson());
}

// The three height rows expect 0 through their empty lambdas: -20 is negative, 3000000000 is above
// the int32 limit of 2147483647, and "120" is text, which is not converted.
INSTANTIATE_TEST_SUITE_P(Objects, BattleListReadTest,
    ::testing::Values(BattleListRow { "Empty", "{}", [](auto &) {} },
        BattleListRow { "OnlyTheFirstSortOrderCounts",
            R"({"battleListSortOrder": ["byHitpointsDescending", "byNameAscending"]})",
            [](auto &o) {
                // The second name in the JSON is ignored. The second place is filled with
                // ascending age, whatever the file says.
                o.battleListSortOrder = { byHitpointsDescending, byAgeAscending };
            } },
        BattleListRow { "UnknownSortNamesAreSkipped",
            R"({"battleListSortOrder": ["byMood", "byNameDescending"]})",
            [](auto &o) {
                // The first known name counts, not the first element: "byMood" is skipped and
                // "byNameDescending" moves up.
                o.battleListSortOrder = { byNameDescending, byAgeAscending };
            } },
        BattleListRow { "EmptySortOrder", R"({"battleListSortOrder": []})", [](auto &) {} },
        BattleListRow { "FiltersKeepDuplicatesAndDropUnknownNames",
            R"({"battleListFilters": ["hideNPCs", "hideGhosts", "hideNPCs", 4]})",
            [](auto &o) {
                // The value 5 is "hideNPCs", kept twice because the filters form a list and not a
                // set. The unknown name and the number 4 are dropped.
                o.battleListFilters = { 5, 5 };
            } },
        BattleListRow { "NegativeHeightIsZero", R"({"contentHeight": -20})", [](auto &) {} },
        BattleListRow { "HeightAboveInt32IsZero", R"({"contentHeight": 3000000000})", [](auto &) {} },
        BattleListRow { "HeightAsTextIsTheDefault", R"({"contentHeight": "120"})", [](auto &) {} },
        BattleListRow { "AllFields",
            R"({"contentHeight": 120, "contentMaximized": false, "showFilters": false,
                          "isPartyView": true, "isPrimary": true, "name": "Hunt"})",
            [](auto &o) {
                o.contentHeight = 120;
                o.contentMaximized = false;
                o.showFilters = false;
                o.isPartyView = true;
                o.isPrimary = true;
                o.name = QStringLiteral("Hunt");
            } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SidebarWidgetOptionsJsonTest, BattleListIsWrittenWithNames)
{
    TBattleListWidgetOptions options;
    options.battleListSortOrder = { byNameAscending, byAgeAscending };
    // Filters are written in list order, 6 before 0, without sorting. The value 99 has no name.
    options.battleListFilters = { 6, 0, 99 };
    const QJsonObject written = writeBattleListWidgetOptions(options);
    EXPECT_EQ(
        written.value("battleListSortOrder").toArray(), QJsonArray({ "byNameAscending", "byAgeAscending" }));
    EXPECT_EQ(written.value("battleListFilters").toArray(), QJsonArray({ "hideMonsters", "hidePlayers" }))
        << "a value without a name is left out";
    // The height was not set above, so this is the one a fresh battle list record starts with.
    EXPECT_EQ(written.value("contentHeight").toInt(), 38);
    // This order reads back equal because its second place is by ascending age, which is what the
    // reader puts there anyway.
    EXPECT_TRUE(readBattleListWidgetOptions(written).battleListSortOrder == options.battleListSortOrder);
}

TEST(SidebarWidgetOptionsJsonTest, SkillsBarsAreASetWrittenInValueOrder)
{
    const auto read = readSkillsWidgetOptions(
        parseJsonObject(R"({"invisibleProgressBars": ["level", "experience", "level", "luck"]})"));
    // The repeated "level" collapses to one element and "luck" is unknown, which leaves 1 for
    // experience and 2 for level.
    EXPECT_EQ(read.invisibleProgressBars, (std::set<std::int32_t> { 1, 2 }));
    // The set is ordered by value, so experience is written first although the input began with
    // level.
    EXPECT_EQ(writeSkillsWidgetOptions(read).value("invisibleProgressBars").toArray(),
        QJsonArray({ "experience", "level" }));
}

TEST(SidebarWidgetOptionsJsonTest, EnumeratedMembersReadAsExactNames)
{
    const auto tracker =
        readTrackerWidgetOptions(parseJsonObject(R"({"sortKey": "remaining", "sortOrder": 1})"));
    EXPECT_EQ(tracker.sortKey, trackerSortByRemaining);
    EXPECT_EQ(tracker.sortOrder, sortOrderAscending) << "a number is no name";

    const auto boss = readBossTrackerWidgetOptions(parseJsonObject("{}"));
    // A missing key gives the boss tracker's own default sort key, and the next line ties that
    // value to its name in the JSON.
    EXPECT_EQ(boss.sortKey, bossSortByRemainingCooldown);
    EXPECT_EQ(writeBossTrackerWidgetOptions(boss).value("sortKey").toString(), "remainingCooldown");

    const auto trade = readNpcTradeOptions(
        parseJsonObject(R"({"sortFieldWhenBuying": "weight", "sortFieldWhenSelling": "Price"})"));
    EXPECT_EQ(trade.sortFieldWhenBuying, npcTradeSortByWeight);
    // "Price" does not match "price" and falls back to the default for selling, which is by
    // amount. The default for buying is by name.
    EXPECT_EQ(trade.sortFieldWhenSelling, npcTradeSortByAmount) << "names compare with their case";

    TNpcTradeOptions unnamed;
    unnamed.sortFieldWhenBuying = 9;
    const QJsonObject written = writeNpcTradeOptions(unnamed);
    // A value without a name leaves the key out entirely, so the next read finds nothing and takes
    // the default for buying.
    EXPECT_FALSE(written.contains("sortFieldWhenBuying"));
    EXPECT_EQ(readNpcTradeOptions(written).sortFieldWhenBuying, npcTradeSortByName);
}

TEST(SidebarWidgetOptionsJsonTest, EmptyObjectsReadAsTheFlagDefaults)
{
    const auto spells = readSpellListWidgetOptions(parseJsonObject("{}"));
    // For the records in this test, reading {} equals a fresh record. The battle list is
    // different, since its fresh height of 38 reads as 0.
    EXPECT_TRUE(spells == TSpellListWidgetOptions());
    // These two flags are checked by value because the comparison above would still hold if the
    // record and the reader changed a default together.
    EXPECT_FALSE(spells.showUnkownSpells);
    EXPECT_TRUE(spells.showFreeSpells);
    EXPECT_TRUE(readImbuementTrackerWidgetOptions(parseJsonObject("{}")) == TImbuementTrackerWidgetOptions());
    EXPECT_TRUE(readNpcTradeOptions(parseJsonObject("{}")) == TNpcTradeOptions());
    EXPECT_TRUE(readVipWidgetOptions(parseJsonObject("{}")) == TVipWidgetOptions());
    EXPECT_TRUE(readDepotSearchWidgetOptions(parseJsonObject("{}")) == TDepotSearchWidgetOptions());
}

// Every record with every field away from its default reads back equal.
TEST(SidebarWidgetOptionsJsonTest, EveryRecordReadsBackWhatWasWritten)
{
    TSidebarWidgetBaseOptions base;
    base.contentHeight = 77;
    base.contentMaximized = false;
    EXPECT_TRUE(readSidebarWidgetBaseOptions(writeSidebarWidgetBaseOptions(base)) == base);

    TBattleListWidgetOptions battleList;
    // Assigns the base part alone, which sets the height and the maximized flag and leaves the
    // battle list's own fields untouched.
    static_cast<TSidebarWidgetBaseOptions &>(battleList) = base;
    battleList.showFilters = true;
    battleList.isPartyView = true;
    battleList.isPrimary = true;
    battleList.name = QStringLiteral("Bosses");
    // The second place has to be by ascending age, as the reader sets it so and another value
    // would not come back.
    battleList.battleListSortOrder = { byDistanceDescending, byAgeAscending };
    // The order and the repeated 1 must both survive. The values also need names, or they would be
    // left out on writing.
    battleList.battleListFilters = { 10, 1, 1 };
    EXPECT_TRUE(readBattleListWidgetOptions(writeBattleListWidgetOptions(battleList)) == battleList);

    TSkillsWidgetOptions skills;
    static_cast<TSidebarWidgetBaseOptions &>(skills) = base;
    // These values must have names as well, since a bar without one would be missing after the
    // trip.
    skills.invisibleProgressBars = { 4, 19, 20 };
    EXPECT_TRUE(readSkillsWidgetOptions(writeSkillsWidgetOptions(skills)) == skills);

    TSpellListWidgetOptions spells;
    static_cast<TSidebarWidgetBaseOptions &>(spells) = base;
    spells.showOnlyCurrentVocation = spells.showOnlyCurrentLevel = spells.showUnkownSpells = true;
    spells.showDruidSpells = spells.showKnightSpells = spells.showPaladinSpells = spells.showSorcererSpells =
        false;
    spells.showAttackSpellGroup = spells.showHealingSpellGroup = spells.showSupportSpellGroup = false;
    spells.showPremiumOnlySpells = spells.showFreeSpells = false;
    EXPECT_TRUE(readSpellListWidgetOptions(writeSpellListWidgetOptions(spells)) == spells);

    TVipWidgetOptions vip;
    static_cast<TSidebarWidgetBaseOptions &>(vip) = base;
    // Three places with a repeated key come back unchanged, so this sort order is kept whole and
    // not cut to its first name like that of the battle list.
    vip.vipSortOrder = { vipSortByState, vipSortByName, vipSortByState };
    vip.hideOfflineVips = vip.showGrouped = true;
    EXPECT_TRUE(readVipWidgetOptions(writeVipWidgetOptions(vip)) == vip);

    TTrackerWidgetOptions tracker;
    static_cast<TSidebarWidgetBaseOptions &>(tracker) = base;
    tracker.sortKey = trackerSortByCompletion;
    tracker.sortOrder = sortOrderDescending;
    EXPECT_TRUE(readTrackerWidgetOptions(writeTrackerWidgetOptions(tracker)) == tracker);

    TBossTrackerWidgetOptions boss;
    static_cast<TSidebarWidgetBaseOptions &>(boss) = base;
    boss.sortKey = bossSortByName;
    EXPECT_TRUE(readBossTrackerWidgetOptions(writeBossTrackerWidgetOptions(boss)) == boss);

    TNpcTradeOptions trade;
    static_cast<TSidebarWidgetBaseOptions &>(trade) = base;
    trade.allowSellingEquippedItems = trade.ignoreCapacityWhenBuying = trade.purchaseShoppingBagWhenBuying =
        true;
    trade.showNameFilter = false;
    trade.allowLargeTradesWithoutWarning = true;
    // Both sort fields are moved off their defaults, which are by name for buying and by amount
    // for selling. A field lost on writing would then show up as a difference.
    trade.sortFieldWhenBuying = npcTradeSortByPrice;
    trade.sortFieldWhenSelling = npcTradeSortByName;
    EXPECT_TRUE(readNpcTradeOptions(writeNpcTradeOptions(trade)) == trade);

    TDepotSearchWidgetOptions depot;
    static_cast<TSidebarWidgetBaseOptions &>(depot) = base;
    depot.showLockerOnly = true;
    EXPECT_TRUE(readDepotSearchWidgetOptions(writeDepotSearchWidgetOptions(depot)) == depot);

    TImbuementTrackerWidgetOptions imbuements;
    static_cast<TSidebarWidgetBaseOptions &>(imbuements) = base;
    imbuements.showAlmostGone = imbuements.showUsed = imbuements.showAlmostNew = imbuements.showEmptySlots =
        false;
    EXPECT_TRUE(
        readImbuementTrackerWidgetOptions(writeImbuementTrackerWidgetOptions(imbuements)) == imbuements);
}

} // namespace
