/*
 * Checks how TSidebarOptions loads, saves and changes the sidebar configuration. One table feeds
 * JSON text through loadConfiguration and inspects the result, while signal spies confirm that
 * loading stays silent. A second table applies a setter twice to the same object, so that a real
 * change and a repeated value can be told apart by their signal counts. The remaining tests follow
 * single objects through saving, rereading and the battle list operations, where the ids 253 and
 * 254 stand for the party view and primary lists that the class makes itself.
 */
#include "JsonTestSupport.h"
#include "config/sidebar/TSidebarOptions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::test::parseJsonObject;

using namespace dravo::config;
using dravo::creatures::TBattleListID;

// Collects the map's keys in iteration order. The tests compare the result with ascending vectors,
// so they check the order of the lists as well as which ones exist.
std::vector<TBattleListID> ids(const TBattleListWidgetOptionsMap &battleLists)
{
    std::vector<TBattleListID> result;
    for (const auto &entry : battleLists)
        result.push_back(entry.first);
    return result;
}

// Sets one flag, picked by member pointer, on an otherwise fresh record. Comparing a list with the
// result therefore also proves that its remaining compared fields still have their defaults.
TBattleListWidgetOptions markedList(bool TBattleListWidgetOptions::*mark)
{
    TBattleListWidgetOptions options;
    options.*mark = true;
    return options;
}

TEST(SidebarOptionsTest, ANewPartHoldsThePrimaryAndThePartyViewBattleList)
{
    TSidebarOptions options;
    EXPECT_EQ(options.getConfigurationName(), "sidebars");
    // This is an assertion that stops the test, because the at() calls below would throw if 253 or
    // 254 were absent.
    ASSERT_EQ(ids(options.battleListWidgetOptions()), (std::vector<TBattleListID> { 253, 254 }));
    EXPECT_TRUE(
        options.battleListWidgetOptions().at(253) == markedList(&TBattleListWidgetOptions::isPartyView));
    EXPECT_TRUE(
        options.battleListWidgetOptions().at(254) == markedList(&TBattleListWidgetOptions::isPrimary));
    EXPECT_TRUE(options.sidebarWidgetsManagerOptions() == makeDefaultSidebarLayout());
    // The size is asserted first, since front() on an empty vector is undefined behaviour.
    ASSERT_EQ(makeDefaultSidebarLayout().sidebars.size(), 1u);
    // The widget entry pairs a type with an instance, and for a battle list the instance is the
    // list's id. Here that is 254, so the default layout opens the primary list but not the party
    // view.
    EXPECT_TRUE(makeDefaultSidebarLayout().sidebars.front() ==
        (std::vector<TSidebarWidgetEntry> { { static_cast<int>(EWidgetType::battleList), 254 } }));
    EXPECT_TRUE(options.sidebarPanelsOptions().controlButtonsVisible);
    EXPECT_EQ(options.sidebarPanelsOptions().combatMode, 2);
}

struct SidebarLoadRow {
    // Becomes the suffix of the generated test name, so it has to be unique in the table and may
    // hold letters, digits and underscores but no spaces.
    const char *name;
    const char *json;
    // Runs after the load. A failing ASSERT inside it leaves the lambda alone, so the signal
    // counts in the test body are still checked.
    std::function<void(const TSidebarOptions &)> check;
};

class SidebarOptionsLoadTest : public ::testing::TestWithParam<SidebarLoadRow> { };

TEST_P(SidebarOptionsLoadTest, LoadsLenientlyWithoutChangeSignals)
{
    TSidebarOptions options;
    // Both spies must exist before loadConfiguration runs, or signals sent during the load would
    // go unnoticed.
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    QSignalSpy battleLists(&options, &TSidebarOptions::battleListWidgetOptionsChanged);
    options.loadConfiguration(parseJsonObject(GetParam().json));
    GetParam().check(options);
    // Loading is not user input. Even when the load adds missing battle lists or corrects values,
    // neither signal may be sent.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(battleLists.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SidebarOptionsLoadTest,
    ::testing::Values(
        SidebarLoadRow { "WithoutBattleListsBothMarkedListsAreMade", "{}",
            [](const TSidebarOptions &o) {
                EXPECT_EQ(ids(o.battleListWidgetOptions()), (std::vector<TBattleListID> { 253, 254 }));
                EXPECT_TRUE(o.battleListWidgetOptions().at(253).isPartyView);
                EXPECT_TRUE(o.battleListWidgetOptions().at(254).isPrimary);
                EXPECT_TRUE(o.sidebarWidgetsManagerOptions() == makeDefaultSidebarLayout());
            } },
        SidebarLoadRow { "OnlyTheLowestPrimaryStaysPrimary",
            R"({"battleListsOptions": {"7": {"isPrimary": true}, "3": {"isPrimary": true, "isPartyView": true}}})",
            [](const TSidebarOptions &o) {
                // Both lists claim to be primary and the lower id, 3, wins. List 3 is also the
                // party view, so both roles are filled and neither 253 nor 254 is added.
                EXPECT_EQ(ids(o.battleListWidgetOptions()), (std::vector<TBattleListID> { 3, 7 }));
                EXPECT_TRUE(o.battleListWidgetOptions().at(3).isPrimary);
                EXPECT_FALSE(o.battleListWidgetOptions().at(7).isPrimary);
                EXPECT_TRUE(o.battleListWidgetOptions().at(3).isPartyView);
            } },
        SidebarLoadRow { "BattleListKeysWrapToAByteOrReadAsZero",
            R"({"battleListsOptions": {"300": {"name": "a"}, "abc": {"name": "b"}, "5": 4}})",
            [](const TSidebarOptions &o) {
                // Key 300 wraps to 300 - 256 = 44, "abc" becomes 0, and 5 is kept although its
                // value is no object. None of the three is marked, so 253 and 254 are added for
                // the two roles.
                EXPECT_EQ(
                    ids(o.battleListWidgetOptions()), (std::vector<TBattleListID> { 0, 5, 44, 253, 254 }));
                EXPECT_EQ(o.battleListWidgetOptions().at(44).name, "a");
                EXPECT_EQ(o.battleListWidgetOptions().at(0).name, "b");
                EXPECT_TRUE(o.battleListWidgetOptions().at(5).showFilters) << "a non-object reads as {}";
            } },
        SidebarLoadRow { "LayoutWithoutSidebarsHasNone",
            R"({"sidebarWidgetsMangerOptions": {"leftSidebarCount": 300}})",
            [](const TSidebarOptions &o) {
                // A layout section that is present but has no widget order gives zero sidebars.
                // The default layout with its one sidebar appears when the whole section is
                // missing.
                EXPECT_TRUE(o.sidebarWidgetsManagerOptions().sidebars.empty());
                // The count is clamped and does not wrap as the battle list keys do: 300 becomes
                // 253, where wrapping would give 44.
                EXPECT_EQ(o.sidebarWidgetsManagerOptions().leftSidebarCount, 253);
            } },
        SidebarLoadRow { "LayoutEntriesAreCheckedOneByOne",
            R"({"sidebarWidgetsMangerOptions": {"leftSidebarCount": -5, "openWidgetsOrderPerSidebar": [
                      [{"type": "battleList"}, {"type": "skills", "instance": 9}, {"type": "container", "instance": 2.5},
                       {"type": "container", "instance": 4}, {"type": "ghosts"}, 7],
                      "not a sidebar",
                      [{"type": "battleList", "instance": 254}]]}})",
            [](const TSidebarOptions &o) {
                const auto &layout = o.sidebarWidgetsManagerOptions();
                EXPECT_EQ(layout.leftSidebarCount, 0);
                // The text in the middle still takes up a place, so the last sidebar keeps index 2
                // and does not move to 1.
                ASSERT_EQ(layout.sidebars.size(), 3u);
                // Six entries shrink to two. The battle list has no instance, 2.5 is not whole,
                // "ghosts" is unknown and 7 is no object, so these four are dropped. Skills stays
                // as type 0 with its instance 9 replaced by 0, and the container stays as type 8
                // with instance 4.
                EXPECT_TRUE(layout.sidebars[0] == (std::vector<TSidebarWidgetEntry> { { 0, 0 }, { 8, 4 } }));
                EXPECT_TRUE(layout.sidebars[1].empty());
                EXPECT_TRUE(layout.sidebars[2] == (std::vector<TSidebarWidgetEntry> { { 1, 254 } }));
            } },
        SidebarLoadRow { "PanelsAreClamped",
            R"({"sidebarPanelsOptions": {"minimapZoomLevel": 250, "combatMode": 0},
                    "sidebarPanelsMangerOptions": {"panelsOrder": ["buttons", "ghost", "buttons", 1, "minimap"]}})",
            [](const TSidebarOptions &o) {
                // The stored zoom is in hundredths: 250 means 2.5, which is cut to the upper limit
                // of 2.0.
                EXPECT_FLOAT_EQ(o.sidebarPanelsOptions().minimapZoomLevel, 2.0f);
                // Combat mode 0 is raised to the lowest mode, 1.
                EXPECT_EQ(o.sidebarPanelsOptions().combatMode, 1);
                EXPECT_FALSE(o.sidebarPanelsOptions().controlButtonsVisible)
                    << "a missing key reads as false";
                EXPECT_TRUE(o.sidebarPanelsOptions().chaseModeEnabled);
                // Known names become numbers in the order given, with "buttons" as 3 and "minimap"
                // as 0. The unknown name and the bare number 1 are skipped, while the repeated
                // "buttons" is kept.
                EXPECT_EQ(o.sidebarPanelsManagerOptions(), (std::vector<std::int32_t> { 3, 3, 0 }));
            } },
        SidebarLoadRow { "PanelsBelowTheirRange",
            R"({"sidebarPanelsOptions": {"minimapZoomLevel": -150, "combatMode": 7}})",
            [](const TSidebarOptions &o) {
                // Here -150 means -1.5, which is raised to the lower limit of -1.0. Together with
                // the row above this fixes the range at -1.0 to 2.0, and that of the combat mode
                // at 1 to 3.
                EXPECT_FLOAT_EQ(o.sidebarPanelsOptions().minimapZoomLevel, -1.0f);
                EXPECT_EQ(o.sidebarPanelsOptions().combatMode, 3);
            } },
        SidebarLoadRow { "MissingPanelKeysTakeTheReadersDefaults", R"({"sidebarPanelsOptions": {}})",
            [](const TSidebarOptions &o) {
                // An empty section is not the same as an absent one. A new object has combat mode
                // 2 and visible control buttons, but a section without these keys gives mode 1 and
                // hidden buttons.
                EXPECT_EQ(o.sidebarPanelsOptions().combatMode, 1);
                EXPECT_FALSE(o.sidebarPanelsOptions().controlButtonsVisible);
                EXPECT_FALSE(o.sidebarPanelsOptions().minimizeInventory);
                EXPECT_TRUE(o.sidebarPanelsOptions().chaseModeEnabled);
                EXPECT_FLOAT_EQ(o.sidebarPanelsOptions().minimapZoomLevel, 0.0f);
            } },
        SidebarLoadRow { "ZoomAsTextIsZero", R"({"sidebarPanelsOptions": {"minimapZoomLevel": "2"}})",
            [](const TSidebarOptions &o) {
                // Text is not converted to a number, so "2" counts as no value and leaves the zoom
                // at 0.
                EXPECT_FLOAT_EQ(o.sidebarPanelsOptions().minimapZoomLevel, 0.0f);
            } },
        SidebarLoadRow { "SectionsOfAnotherTypeAreIgnored",
            R"({"skillsWidgetOptions": 5, "containersOptions": [], "sidebarPanelsOptions": "x",
                    "npcTradeOptions": {"showNameFilter": false}})",
            [](const TSidebarOptions &o) {
                // A section of the wrong type is passed over and keeps the values of a new object,
                // unlike a single battle list of the wrong type, which reads as an empty object.
                // The valid npcTradeOptions beside it is still loaded.
                EXPECT_TRUE(o.skillsWidgetOptions() == TSkillsWidgetOptions());
                EXPECT_TRUE(o.sidebarPanelsOptions().controlButtonsVisible);
                EXPECT_FALSE(o.npcTradeOptions().showNameFilter);
            } },
        SidebarLoadRow { "ContainerKeysLikeBattleListKeys",
            R"({"containersOptions": {"2": {"contentHeight": 90}, "258": {"contentMaximized": false}}})",
            [](const TSidebarOptions &o) {
                // Key 258 wraps to 258 - 256 = 2 and so meets the entry "2". QJsonObject iterates
                // its keys in sorted order, which puts "258" last.
                ASSERT_EQ(o.optionsForAllContainers().size(), 1u);
                // The later entry replaces the earlier one as a whole and is not merged with it:
                // the height 90 is lost, and the missing height reads as 0.
                EXPECT_EQ(o.optionsForAllContainers().at(2).contentHeight, 0) << "258 replaced 2";
                EXPECT_FALSE(o.optionsForAllContainers().at(2).contentMaximized);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SidebarOptionsTest, LoadingPublishesTheStoredTacticsWithSessionDefaults)
{
    TSidebarOptions options;
    TSidebarPanelsOptions panels;
    panels.secureModeEnabled = false;
    panels.pvpMode = 3;
    options.setSidebarPanelsOptions(panels);
    // The spy is attached after the setter call, so the count below covers what the load publishes
    // and nothing before it.
    QSignalSpy actions(&options, &TSidebarOptions::publishGameAction);

    options.loadConfiguration(
        parseJsonObject(R"({"sidebarPanelsOptions": {"combatMode": 2, "chaseModeEnabled": false}})"));
    // The load that sends no change signals does publish one game action, which carries the
    // tactics just read.
    ASSERT_EQ(actions.count(), 1);
    // The signal carries a pointer to the action interface. The cast gives null for another kind
    // of action, which is why pTactics is asserted before it is used.
    const auto pTactics = std::dynamic_pointer_cast<dravo::input::TGameActionSetTactics>(
        actions.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
    ASSERT_TRUE(pTactics);
    EXPECT_EQ(pTactics->getActionType(), dravo::input::EGameActionType::SetTactics);
    EXPECT_EQ(pTactics->getCombatMode(), 2);
    EXPECT_FALSE(pTactics->isChaseModeEnabled());
    // The JSON supplies the combat and chase modes. Secure mode and PvP mode are not part of the
    // stored configuration, so the action carries true and 0 for them.
    EXPECT_TRUE(pTactics->isSecureModeEnabled());
    EXPECT_EQ(pTactics->getPvpMode(), 0);
}

TEST(SidebarOptionsTest, SavingWritesZoomInHundredthsAndOnlyNamedEntries)
{
    TSidebarOptions options;
    TSidebarPanelsOptions panels;
    // Chosen to tell rounding from truncation: 0.257 * 100 is 25.7, which has to be saved as 26
    // and not 25.
    panels.minimapZoomLevel = 0.257f;
    options.setSidebarPanelsOptions(panels);
    TSidebarWidgetsManagerOptions layout;
    // Covers three cases of writing an entry. Type 2 is left out, skills is written without its
    // instance 5, and the container keeps its instance 3. The empty second sidebar must still be
    // written as an empty array, or the sidebar count would change.
    layout.sidebars = { { { 2, 0 }, { 0, 5 }, { 8, 3 } }, {} };
    layout.leftSidebarCount = 1;
    options.setSidebarWidgetsManagerOptions(layout);
    // Panel 9 has no name and is dropped on saving. The other two keep their order, 1 before 0.
    options.setSidebarPanelsManagerOptions({ 1, 9, 0 });

    const QJsonObject saved = options.saveConfiguration();
    // Counts the top-level keys, so adding or removing a saved section means changing this number
    // too.
    EXPECT_EQ(saved.size(), 26);
    EXPECT_EQ(saved.value("sidebarPanelsOptions").toObject().value("minimapZoomLevel").toInt(), 26);
    // The PvP mode lasts for the session and must not reach the saved file.
    EXPECT_FALSE(saved.value("sidebarPanelsOptions").toObject().contains("pvpMode"));
    EXPECT_EQ(saved.value("sidebarPanelsMangerOptions").toObject().value("panelsOrder").toArray(),
        QJsonArray({ "inventoryStatus", "minimap" }));
    // The load rows use this same spelling of the key. Reader and writer have to agree on it, or
    // stored layouts would no longer be found.
    const QJsonObject savedLayout = saved.value("sidebarWidgetsMangerOptions").toObject();
    EXPECT_EQ(savedLayout.value("openWidgetsOrderPerSidebar").toArray(),
        QJsonArray({ QJsonArray({ QJsonObject { { "type", "skills" } },
                         QJsonObject { { "type", "container" }, { "instance", 3 } } }),
            QJsonArray() }));
    EXPECT_EQ(savedLayout.value("leftSidebarCount").toInt(), 1);
}

TEST(SidebarOptionsTest, EveryOptionReadsBackWhatWasSaved)
{
    TSidebarOptions options;
    // The panel numbers used here all have names. A number without one would be dropped on saving
    // and the texts compared below would still match.
    options.setSidebarPanelsManagerOptions({ 3, 0, 2, 1 });
    TSidebarPanelsOptions panels;
    panels.minimapZoomLevel = -0.5f;
    panels.controlButtonsVisible = false;
    panels.minimizeInventory = true;
    panels.combatMode = 1;
    panels.chaseModeEnabled = false;
    options.setSidebarPanelsOptions(panels);
    TSidebarWidgetsManagerOptions layout;
    // Types that store no instance must have 0 here, because another value would be lost on saving
    // and the layouts would then differ. Type 1, the battle list, does store its instance, 7. The
    // empty last sidebar has to survive as well.
    layout.sidebars = { { { 1, 7 }, { 23, 0 } }, { { 5, 0 } }, {} };
    layout.leftSidebarCount = 2;
    options.setSidebarWidgetsManagerOptions(layout);
    TBattleListWidgetOptions named;
    named.name = QStringLiteral("Dragons");
    // Both filters have names in the JSON. One without a name would not be written, and the battle
    // list comparison at the end would fail.
    named.battleListFilters = { 0, 6 };
    options.setBattleListWidgetOptions(7, named);
    TSidebarWidgetBaseOptions changedBase;
    changedBase.contentHeight = 140;
    changedBase.contentMaximized = false;
    options.setPreyWidgetOptions(changedBase);
    options.setHuntingSessionAnalyserWidgetOptions(changedBase);
    options.setWasteAnalyserWidgetOptions(changedBase);
    options.setPartyHuntAnalyserWidgetOptions(changedBase);
    options.setOptionsForAllContainers({ { 0, changedBase }, { 15, TSidebarWidgetBaseOptions() } });
    TTrackerWidgetOptions tracker;
    tracker.sortOrder = sortOrderDescending;
    options.setBosscodexTrackerWidgetOptions(tracker);
    TDepotSearchWidgetOptions depot;
    depot.showLockerOnly = true;
    options.setDepotSearchWidgetOptions(depot);

    const QJsonObject saved = options.saveConfiguration();
    TSidebarOptions reread;
    reread.loadConfiguration(saved);
    // Comparing the saved text covers the sections that have no comparison of their own below.
    // QJsonObject keeps its keys sorted, so equal content gives equal text.
    EXPECT_EQ(dravo::test::text(QJsonDocument(reread.saveConfiguration()).toJson()),
        dravo::test::text(QJsonDocument(saved).toJson()));
    // The text comparison alone would miss a value that is dropped on the first save. These checks
    // therefore go back to the values that were set.
    EXPECT_TRUE(reread.sidebarPanelsOptions() == panels);
    EXPECT_TRUE(reread.sidebarWidgetsManagerOptions() == layout);
    EXPECT_TRUE(reread.battleListWidgetOptions() == options.battleListWidgetOptions());
}

// One setter and the signal that belongs to it.
struct SetterRow {
    const char *name;
    // Has to produce a value that differs from a new object's, and the same value again on a
    // second call, since the test runs it twice on one object.
    std::function<void(TSidebarOptions &)> change;
    // The type admits signals without arguments. The battle list signal carries an id, so it does
    // not fit here and has a test of its own.
    void (TSidebarOptions::*signal)();
};

class SidebarOptionsSetterTest : public ::testing::TestWithParam<SetterRow> { };

TEST_P(SidebarOptionsSetterTest, ARealChangeSignalsOnceAndTheSameValueAgainNothing)
{
    TSidebarOptions options;
    QSignalSpy own(&options, GetParam().signal);
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    // The first call has to send the setter's own signal and the general one, once each.
    GetParam().change(options);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    // The second call brings an equal value. The setter compares before it stores, so both counts
    // stay at 1.
    GetParam().change(options);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

// Gives the plain base record one difference from its default, which is enough for a setter to see
// a change.
TSidebarWidgetBaseOptions minimised()
{
    TSidebarWidgetBaseOptions options;
    options.contentMaximized = false;
    return options;
}

// Does the same for record types derived from the base. The setters for these take the derived
// type, which a base record cannot stand in for.
template<typename Record>
Record minimisedRecord()
{
    Record record;
    record.contentMaximized = false;
    return record;
}

// The values rely on the defaults of a new object. The "Layout" row, for example, sets an empty
// layout, which is a change because the default layout has one sidebar.
INSTANTIATE_TEST_SUITE_P(Setters, SidebarOptionsSetterTest,
    ::testing::Values(SetterRow { "PanelsOrder", [](auto &o) { o.setSidebarPanelsManagerOptions({ 2 }); },
                          &TSidebarOptions::sidebarPanelsManagerOptionsChanged },
        SetterRow { "Panels",
            [](auto &o) {
                // Works on a copy of the current panels, so a single field differs. On the second
                // run the copy already has the flag set and equals what is stored.
                auto panels = o.sidebarPanelsOptions();
                panels.minimizeInventory = true;
                o.setSidebarPanelsOptions(panels);
            },
            &TSidebarOptions::sidebarPanelsOptionsChanged },
        SetterRow { "Layout",
            [](auto &o) { o.setSidebarWidgetsManagerOptions(TSidebarWidgetsManagerOptions()); },
            &TSidebarOptions::sidebarWidgetsManagerOptionsChanged },
        SetterRow { "Prey", [](auto &o) { o.setPreyWidgetOptions(minimised()); },
            &TSidebarOptions::preyWidgetOptionsChanged },
        SetterRow { "Skills",
            [](auto &o) { o.setSkillsWidgetOptions(minimisedRecord<TSkillsWidgetOptions>()); },
            &TSidebarOptions::skillsWidgetOptionsChanged },
        SetterRow { "SpellList",
            [](auto &o) { o.setSpellListWidgetOptions(minimisedRecord<TSpellListWidgetOptions>()); },
            &TSidebarOptions::spellListWidgetOptionsChanged },
        SetterRow { "Vip", [](auto &o) { o.setVipWidgetOptions(minimisedRecord<TVipWidgetOptions>()); },
            &TSidebarOptions::vipWidgetOptionsChanged },
        SetterRow { "LootAnalyser", [](auto &o) { o.setLootAnalyserWidgetOptions(minimised()); },
            &TSidebarOptions::lootAnalyserWidgetOptionsChanged },
        SetterRow { "ProgressAnalyser", [](auto &o) { o.setProgressAnalyserWidgetOptions(minimised()); },
            &TSidebarOptions::progressAnalyserWidgetOptionsChanged },
        SetterRow { "BestiaryTracker",
            [](auto &o) { o.setBestiaryTrackerWidgetOptions(minimisedRecord<TTrackerWidgetOptions>()); },
            &TSidebarOptions::bestiaryTrackerWidgetOptionsChanged },
        SetterRow { "BossTracker",
            [](auto &o) { o.setBossTrackerWidgetOptions(minimisedRecord<TBossTrackerWidgetOptions>()); },
            &TSidebarOptions::bossTrackerWidgetOptionsChanged },
        SetterRow { "NpcTrade", [](auto &o) { o.setNpcTradeOptions(minimisedRecord<TNpcTradeOptions>()); },
            &TSidebarOptions::npcTradeOptionsChanged },
        SetterRow { "Containers",
            [](auto &o) {
                // The setter replaces the whole container map. A new object has no entry like this
                // one, so the first call is a change.
                o.setOptionsForAllContainers({ { 1, minimised() } });
            },
            &TSidebarOptions::optionsForAllContainersChanged },
        SetterRow { "DepotSearch",
            [](auto &o) { o.setDepotSearchWidgetOptions(minimisedRecord<TDepotSearchWidgetOptions>()); },
            &TSidebarOptions::depotSearchWidgetOptionsChanged },
        SetterRow { "PartyHuntAnalyser", [](auto &o) { o.setPartyHuntAnalyserWidgetOptions(minimised()); },
            &TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged },
        SetterRow { "ImbuementTracker",
            [](auto &o) {
                o.setImbuementTrackerWidgetOptions(minimisedRecord<TImbuementTrackerWidgetOptions>());
            },
            &TSidebarOptions::imbuementTrackerWidgetOptionsChanged }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SidebarOptionsTest, SessionOnlyTacticsAreNoChangeOfThePanels)
{
    TSidebarOptions options;
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    auto panels = options.sidebarPanelsOptions();
    panels.secureModeEnabled = false;
    panels.pvpMode = 2;
    options.setSidebarPanelsOptions(panels);
    // Secure mode and PvP mode do not count when the panels are compared. With nothing else
    // different, the setter sees no change and sends nothing.
    EXPECT_EQ(changed.count(), 0);
    // The setter stops before storing anything, so the false passed in is not kept and secure mode
    // still reads as true.
    EXPECT_TRUE(options.sidebarPanelsOptions().secureModeEnabled);
}

TEST(SidebarOptionsTest, BattleListSettersSignalPerList)
{
    TSidebarOptions options;
    QSignalSpy lists(&options, &TSidebarOptions::battleListWidgetOptionsChanged);
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    TBattleListWidgetOptions named;
    named.name = QStringLiteral("Team");

    options.setBattleListWidgetOptions(4, named);
    options.setBattleListWidgetOptions(4, named);
    EXPECT_EQ(lists.count(), 2) << "the one-list setter does not compare";
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(lists.at(1).at(0).value<TBattleListID>(), 4);

    // A copy of the map holding 4, 253 and 254. Swapping 4 for 9 gives one removed, one new and
    // two unchanged lists.
    auto whole = options.battleListWidgetOptions();
    whole.erase(4);
    whole[9] = named;
    // Clearing makes the indexes below start at the first signal of the next call. The other spy
    // is not cleared and keeps counting from 2.
    lists.clear();
    options.setBattleListWidgetOptions(whole);
    // The signals follow the new map in key order: 9, 253, 254. The unchanged lists are reported
    // too, but the removed list 4 is not.
    ASSERT_EQ(lists.count(), 3) << "one signal per list of the new map";
    EXPECT_EQ(lists.at(0).at(0).value<TBattleListID>(), 9);
    EXPECT_EQ(lists.at(2).at(0).value<TBattleListID>(), 254);
    // Unlike the setter for one list, the setter for the whole map compares first, so an equal map
    // sends nothing.
    options.setBattleListWidgetOptions(whole);
    EXPECT_EQ(lists.count(), 3);
    // Two calls for the single list and one for the whole map make 3. The map counts as one
    // change, however many lists it holds.
    EXPECT_EQ(changed.count(), 3);

    options.removeBattleListWidgetOptions(9);
    options.removeBattleListWidgetOptions(9);
    EXPECT_EQ(lists.count(), 3);
    // Both removals send the general signal, even the second, which finds no list 9 any more: 3 +
    // 2 = 5. Neither sends a signal for the list itself.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(ids(options.battleListWidgetOptions()), (std::vector<TBattleListID> { 253, 254 }));
}

TEST(SidebarOptionsTest, MakingAListPrimaryMovesThePrimaryOptions)
{
    TSidebarOptions options;
    auto primary = options.primaryBattleListWidgetOptions();
    primary.name = QStringLiteral("Main");
    options.setBattleListWidgetOptions(254, primary);
    options.setBattleListWidgetOptions(5, TBattleListWidgetOptions());

    // The options under 254 move to 5 and replace the plain ones stored there. Id 254 then
    // disappears, so there is still a single primary list.
    options.makeBattleListPrimary(5);
    EXPECT_EQ(ids(options.battleListWidgetOptions()), (std::vector<TBattleListID> { 5, 253 }));
    EXPECT_EQ(options.primaryBattleListWidgetOptions().name, "Main");
    EXPECT_TRUE(options.battleListWidgetOptions().at(5).isPrimary);
}

TEST(SidebarOptionsTest, MakingThePrimaryListThePartyViewKeepsThePrimaryUnder254)
{
    TSidebarOptions options;
    auto primary = options.primaryBattleListWidgetOptions();
    primary.name = QStringLiteral("Main");
    options.setBattleListWidgetOptions(254, primary);
    // List 6 does not exist yet. The call creates it with the options named "Main" and removes
    // 254, so 6 is the primary list when it is made the party view below.
    options.makeBattleListPrimary(6);
    auto partyView = options.battleListWidgetOptions().at(253);
    partyView.name = QStringLiteral("Party");
    options.setBattleListWidgetOptions(253, partyView);

    // Two moves happen in this call. The "Party" options go from 253 to 6, and the primary options
    // they push out of 6 go back to 254. Without the second move the name "Main" would be lost.
    options.makeBattleListPartyView(6);
    const auto &lists = options.battleListWidgetOptions();
    EXPECT_EQ(ids(lists), (std::vector<TBattleListID> { 6, 254 }));
    EXPECT_EQ(lists.at(6).name, "Party");
    EXPECT_TRUE(lists.at(6).isPartyView);
    EXPECT_FALSE(lists.at(6).isPrimary);
    EXPECT_EQ(options.primaryBattleListWidgetOptions().name, "Main");
    EXPECT_TRUE(lists.at(254).isPrimary);
}

// Whatever the callers do, the game window keeps a primary battle list.
TEST(SidebarOptionsTest, APrimaryBattleListAlwaysRemains)
{
    TSidebarOptions options;
    QSignalSpy lists(&options, &TSidebarOptions::battleListWidgetOptionsChanged);
    // Removing the primary list makes a new one under the same id. That new list is what the one
    // signal reports, as a plain removal sends none for the list.
    options.removeBattleListWidgetOptions(254);
    EXPECT_TRUE(options.battleListWidgetOptions().at(254).isPrimary);
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.at(0).at(0).value<TBattleListID>(), 254);

    auto notPrimary = options.battleListWidgetOptions().at(254);
    notPrimary.isPrimary = false;
    notPrimary.name = QStringLiteral("Kept");
    options.setBattleListWidgetOptions(254, notPrimary);
    // The setter puts the primary mark back but takes over the other fields, so the new name is
    // kept.
    EXPECT_TRUE(options.primaryBattleListWidgetOptions().isPrimary);
    EXPECT_EQ(options.primaryBattleListWidgetOptions().name, "Kept");

    options.setBattleListWidgetOptions(TBattleListWidgetOptionsMap { { 1, TBattleListWidgetOptions() } });
    // The missing primary list is added under 254, but no party view is added. Loading differs
    // here, as it fills both roles.
    EXPECT_EQ(ids(options.battleListWidgetOptions()), (std::vector<TBattleListID> { 1, 254 }));
    EXPECT_TRUE(options.battleListWidgetOptions().at(254).isPrimary);

    // The primary list turned into the party view stays primary as well.
    options.makeBattleListPartyView(254);
    // The primary list already has the id 254, so there is no other place to move it to as there
    // was for list 6. It carries both marks instead.
    EXPECT_TRUE(options.battleListWidgetOptions().at(254).isPartyView);
    EXPECT_TRUE(options.primaryBattleListWidgetOptions().isPartyView);
}

} // namespace
