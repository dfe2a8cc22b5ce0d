/*
 * Drives the join page's controller without any QML: teams go into the storage, the page is shown,
 * and the tests read the rows back through the sorting and filtering proxy model. Clicks on a team
 * are followed through the context menu's entries to two results, the status in the storage and
 * the messages recorded in m_JoinMessages. Showing the tab for the first time in a session sets
 * filters from the player, so tests that need every team call resetFilters afterwards.
 */
#include "TeamFinderPageFixture.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "teamfinder/view/join/TTeamJoinPageController.h"
#include "teamfinder/view/join/TeamsListModels.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::teamfinder;
using teamfindertest::LostRingQuest;
using teamfindertest::RatKingRace;
using teamfindertest::WardenRace;

// Team size, level bounds and vocations stay at their defaults, which the filter tests rely on:
// such a team passes the level and vocation filters but not a minimum team size.
TTeamData team(std::uint32_t id, TTeamActivity activity, const char *leader = "Corin")
{
    TTeamData made;
    made.teamId = id;
    made.leaderName = QString::fromLatin1(leader);
    made.parameters.activity = std::move(activity);
    made.parameters.startTime = StartImmediately;
    made.parameters.freeSlots = 2;
    return made;
}

class TeamJoinPageTest : public teamfindertest::TeamFinderPageFixture {
protected:
    TeamJoinPageTest()
    {
        m_Page.setStaticMapData(m_pMapData);
        m_Page.connectToGameSession(m_pSession);
    }

    // The team ids the table shows, top to bottom.
    std::vector<std::uint32_t> shownTeams() const
    {
        // Reading through the proxy gives the rows after filtering and sorting, not in the
        // storage's order.
        const TTeamsListSortProxyModel &list = m_Page.teamsListModel();
        std::vector<std::uint32_t> ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids.push_back(list.index(row, 0).data(TTeamsListModel::TeamIdRole).toUInt());
        return ids;
    }
    // Fills the storage before showing the tab. The call also records a list request in
    // m_JoinMessages, and may set the player's filters.
    void showTeams(std::vector<TTeamData> teams)
    {
        m_pStorage->setTeams(std::move(teams));
        m_Page.showDialogTab();
    }

    TTeamJoinPageController m_Page;
};

TEST_F(TeamJoinPageTest, ShowingTheTabAsksForTheListAndTakesThePlayerOnlyOnce)
{
    m_Page.showDialogTab();
    TTeamsListSortProxyModel &list = m_Page.teamsListModel();
    EXPECT_EQ(list.filterLevel(), "48");
    EXPECT_TRUE(list.knightWanted());
    EXPECT_FALSE(list.druidWanted());
    // Both defaults are changed by hand, so a second showing that took the player's values again
    // would bring back "48".
    list.setFilterLevel(QString());
    list.setKnightWanted(false);
    m_Page.showDialogTab();
    EXPECT_EQ(list.filterLevel(), "") << "the player's choice stays";
    // The first number is the kind of message: 0 asks for the list, 1 joins and 2 leaves. Each
    // showing sends its own request, even though the filters are taken once.
    EXPECT_EQ(m_JoinMessages, (std::vector<std::pair<int, std::uint32_t>> { { 0, 0 }, { 0, 0 } }));

    list.startTime().setStartImmediately(true);
    // The same session object counts as new here: connecting clears the filters and lets the next
    // showing take the player's level again.
    m_Page.connectToGameSession(m_pSession);
    EXPECT_FALSE(list.startTime().startImmediately()) << "a new session resets every filter";
    m_Page.showDialogTab();
    EXPECT_EQ(list.filterLevel(), "48");
}

TEST_F(TeamJoinPageTest, ATeamListIsNotTakenWhileThePlayerIsUnknown)
{
    // An expired pointer stands for a player that is not there yet. The page must then leave the
    // filters empty and not record the defaults as taken.
    ON_CALL(*m_pSession, getPlayerCreature())
        .WillByDefault(testing::Return(std::weak_ptr<dravo::creatures::TCreature>()));
    m_Page.showDialogTab();
    EXPECT_EQ(m_Page.teamsListModel().filterLevel(), "");
    EXPECT_FALSE(m_Page.teamsListModel().hasPlayerDefaults());
}

TEST_F(TeamJoinPageTest, TheFiltersNarrowTheList)
{
    TTeamData warden = team(1, { TTeamActivity::TBoss { WardenRace } }, "Brenna");
    warden.parameters.minLevel = 30;
    warden.parameters.vocations = { 1 };
    TTeamData ratKing = team(2, { TTeamActivity::TBoss { RatKingRace } }, "Adan");
    ratKing.parameters.minLevel = 60;
    ratKing.parameters.maxLevel = 80;
    ratKing.parameters.startTime = 1781000000;
    TTeamData ring = team(3, { TTeamActivity::TQuest { LostRingQuest } });
    ring.parameters.teamSize = 10;
    // Exactly 30 minutes after the Rat King team, while the next team starts one second later; the
    // last case below uses this pair to check that the time window includes its end.
    ring.parameters.startTime = 1781000000 + 1800;
    TTeamData other = team(4, { TTeamActivity::TOther {} });
    other.parameters.startTime = 1781000000 + 1801;
    showTeams({ warden, ratKing, ring, other });
    TTeamsListSortProxyModel &list = m_Page.teamsListModel();
    list.resetFilters();
    ASSERT_EQ(list.rowCount(), 4) << "by default every team shows";

    using TSet = void (*)(TTeamsListSortProxyModel &);
    // Each lambda captures nothing, so it converts to the plain function pointer TSet. The ids are
    // listed in ascending order. In the name filter every word must match, in any order: " BOSS
    // wa " finds the boss team for Old Warden, but not the one for the Rat King. With several
    // vocations wanted, one match is enough.
    const std::tuple<const char *, TSet, std::vector<std::uint32_t>> cases[] = {
        { "level 40 (no upper bound means 99999)", [](auto &l) { l.setFilterLevel("40"); }, { 1, 3, 4 } },
        { "level 90", [](auto &l) { l.setFilterLevel("90"); }, { 1, 3, 4 } },
        { "not a number", [](auto &l) { l.setFilterLevel("abc"); }, { 1, 2, 3, 4 } },
        { "blanks only", [](auto &l) { l.setNameFilter("   "); }, { 1, 2, 3, 4 } },
        { "two words in any case", [](auto &l) { l.setNameFilter(" BOSS  wa "); }, { 1 } },
        { "a leader's name", [](auto &l) { l.setNameFilter("adan"); }, { 2 } },
        { "druids: a knights' team hides", [](auto &l) { l.setDruidWanted(true); }, { 2, 3, 4 } },
        { "druids and knights", [](auto &l) { l.setDruidWanted(true), l.setKnightWanted(true); },
            { 1, 2, 3, 4 } },
        { "no bosses", [](auto &l) { l.setShowBosses(false); }, { 3, 4 } },
        { "at least 5", [](auto &l) { l.setMinTeamSize("5"); }, { 3 } },
        { "at once", [](auto &l) { l.startTime().setStartImmediately(true); }, { 1 } },
        { "at T with 30 minutes",
            [](auto &l) { l.startTime().setStartTime(1781000000), l.setJitterTime(30); }, { 2, 3 } },
    };
    for (const auto &[what, set, expected] : cases) {
        // Without the reset the filters of earlier cases would add up.
        list.resetFilters();
        set(list);
        std::vector<std::uint32_t> shown = shownTeams();
        // Only membership matters here; the sort order has its own test below.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << what;
    }
}

TEST_F(TeamJoinPageTest, TeamsSortByOwnStatusThenActivityStartAndLeader)
{
    TTeamData applied = team(1, { TTeamActivity::TOther {} });
    applied.status = TeamFinderStatusRequest;
    TTeamData rejected = team(2, { TTeamActivity::TBoss { WardenRace } });
    rejected.status = TeamFinderStatusRejected;
    TTeamData laterWarden = team(3, { TTeamActivity::TBoss { WardenRace } }, "Adan");
    // Adan comes first by name but starts later than Fenna and Edric, so this team shows that the
    // start time outranks the leader.
    laterWarden.parameters.startTime = 1781000000;
    TTeamData warden = team(4, { TTeamActivity::TBoss { WardenRace } }, "Fenna");
    TTeamData sameWarden = team(5, { TTeamActivity::TBoss { WardenRace } }, "Edric");
    TTeamData unknownStatus = team(6, { TTeamActivity::TOther {} });
    unknownStatus.status = 9;
    showTeams({ applied, rejected, laterWarden, warden, sameWarden, unknownStatus });
    m_Page.teamsListModel().resetFilters();
    // Request and rejected come first whatever their activity. Of the three Warden teams without a
    // status, 5 and 4 start at once and are ordered by leader (Edric, Fenna), then 3 follows. The
    // unknown status 9 goes last.
    EXPECT_EQ(shownTeams(), (std::vector<std::uint32_t> { 1, 2, 5, 4, 3, 6 }));
}

TEST_F(TeamJoinPageTest, RowsNameTheActivityAndMarkTheOwnTeams)
{
    TTeamData own = team(0x10001, { TTeamActivity::TBoss { WardenRace } }, "Mira Stonehand");
    own.parameters.vocations = { 1, 3, 4 };
    own.parameters.teamSize = 5;
    own.parameters.minLevel = 30;
    showTeams({ own });
    const QModelIndex row = m_Page.teamsListModel().index(0, 0);
    // The id does not fit into 16 bits, so this fails if the upper half gets lost on the way.
    EXPECT_EQ(row.data(TTeamsListModel::TeamIdRole).toUInt(), 0x10001u);
    EXPECT_EQ(row.data(TTeamsListModel::TypeNameRole).toString(), qtTrId("teamfinder_activty_boss") + ":");
    EXPECT_EQ(row.data(TTeamsListModel::NameRole).toString(), "Old Warden");
    EXPECT_EQ(row.data(TTeamsListModel::LevelRangeRole).toString(), "> 30");
    // The helper's 2 free slots, then the team size.
    EXPECT_EQ(row.data(TTeamsListModel::TeamSizeStringRole).toString(), "2/5");
    // The names come in the order druid, knight, sorcerer and not in that of the numbers, where
    // knight is 1 and druid is 4.
    EXPECT_EQ(row.data(TTeamsListModel::VocationStringRole).toString(),
        qtTrId("druid") + ", " + qtTrId("knight") + ", " + qtTrId("sorcerer"));
    EXPECT_EQ(row.data(TTeamsListModel::StartTimeStringRole).toString(),
        qtTrId("teamfinder_start_time_immediately"));
    EXPECT_TRUE(row.data(TTeamsListModel::IsLeaderRole).toBool());
}

TEST_F(TeamJoinPageTest, WithoutStaticDataEveryRoleIsEmpty)
{
    // A page of its own, because the fixture's constructor has already given m_Page the static
    // data.
    TTeamJoinPageController page;
    page.connectToGameSession(m_pSession);
    m_pStorage->setTeams({ team(1, { TTeamActivity::TOther {} }) });
    page.showDialogTab();
    ASSERT_EQ(page.teamsListModel().rowCount(), 1);
    // The row exists, yet even the leader's name, which the team itself carries, is withheld until
    // static data is set.
    EXPECT_FALSE(page.teamsListModel().index(0, 0).data(TTeamsListModel::LeaderNameRole).isValid());
}

TEST_F(TeamJoinPageTest, JoiningAndLeavingShowTheNewStatusAtOnceAndTellTheServer)
{
    dravo::gamewindow::TContextMenuController menu(nullptr, nullptr, nullptr);
    showTeams({ team(0x10001, { TTeamActivity::TOther {} }), team(1, { TTeamActivity::TOther {} }) });
    // Drops the list request that showTeams caused, so that only join and leave messages are
    // counted below.
    m_JoinMessages.clear();
    m_Page.onJoinLeaveTeamClicked(0x10001, TeamFinderStatusNotInTeam);
    ASSERT_EQ(menu.entryItems().size(), 1u);
    EXPECT_EQ(menu.entryItems()[0]->text(), qtTrId("temfinder_join"));
    emit menu.entryItems()[0]->triggered();
    // No server answer is simulated: the click itself changes the stored status.
    EXPECT_EQ(m_pStorage->getTeams()[0].status, TeamFinderStatusRequest);
    EXPECT_EQ(m_pStorage->getTeams()[1].status, TeamFinderStatusNotInTeam)
        << "the same low 16 bits, another team";
    EXPECT_EQ(m_Page.teamsListModel().index(0, 0).data(TTeamsListModel::StatusRole).toInt(),
        TeamFinderStatusRequest);

    for (const std::int32_t status :
        { TeamFinderStatusRequest, TeamFinderStatusInvited, TeamFinderStatusAccepted }) {
        // The status passed in picks the entry, not the stored one, which stays at request
        // throughout the loop. The size of 1 also shows that each opening replaces the previous
        // entries.
        m_Page.onJoinLeaveTeamClicked(0x10001, static_cast<uint>(status));
        ASSERT_EQ(menu.entryItems().size(), 1u);
        EXPECT_EQ(menu.entryItems()[0]->text(), qtTrId("temfinder_leave"));
    }
    emit menu.entryItems()[0]->triggered();
    EXPECT_EQ(m_pStorage->getTeams()[0].status, TeamFinderStatusNotInTeam);
    EXPECT_EQ(
        m_JoinMessages, (std::vector<std::pair<int, std::uint32_t>> { { 1, 0x10001 }, { 2, 0x10001 } }));

    // A rejected player can neither join nor leave, and the entry from the previous click is
    // removed too.
    m_Page.onJoinLeaveTeamClicked(1, TeamFinderStatusRejected);
    EXPECT_TRUE(menu.entryItems().empty());

    // An entry still on the menu after the session ended sends nothing.
    m_Page.onJoinLeaveTeamClicked(1, TeamFinderStatusNotInTeam);
    m_Page.connectToGameSession(nullptr);
    // Clears the mock's expectations and default actions with whatever they hold, so that
    // resetting m_pHandler can destroy the handler. The check on pGone makes sure that the entry
    // left in the menu does not keep it alive.
    testing::Mock::VerifyAndClear(m_pSession.get());
    const std::weak_ptr<TTeamFinderProtocolMessageHandler> pGone = m_pHandler;
    m_pHandler.reset();
    ASSERT_TRUE(pGone.expired());
    emit menu.entryItems()[0]->triggered();
    EXPECT_EQ(m_JoinMessages.size(), 2u);
}

TEST_F(TeamJoinPageTest, WithoutASessionNoMenuOpens)
{
    dravo::gamewindow::TContextMenuController menu(nullptr, nullptr, nullptr);
    m_Page.connectToGameSession(nullptr);
    m_Page.onJoinLeaveTeamClicked(1, TeamFinderStatusNotInTeam);
    EXPECT_TRUE(menu.entryItems().empty());
    EXPECT_TRUE(m_JoinMessages.empty());
}

} // namespace
