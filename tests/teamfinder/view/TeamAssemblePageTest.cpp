/*
 * Drives the controller of the assemble page without a view: tests fill in its settings, call its
 * click methods and read its models. The page is connected to the mock session of the base
 * fixture, whose storage and handler are real. A click therefore ends as a message in
 * m_AssembleMessages, and a change in the storage shows in the page's models. Most tests show the
 * tab before they look at the lists and clear the messages before the click they check.
 */
#include "MapWriter.h"
#include "TeamFinderPageFixture.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "proto/SocialMessages.pb.h"
#include "teamfinder/view/assemble/AssembleTeamModels.h"
#include "teamfinder/view/assemble/TTeamAssemblePageController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::teamfinder;
using teamfindertest::LostRingQuest;
using teamfindertest::RatKingRace;
using teamfindertest::WardenRace;

class TeamAssemblePageTest : public teamfindertest::TeamFinderPageFixture {
protected:
    // The base constructor has already run, so the session can hand out storage, handler, creature
    // and player data when the page connects.
    TeamAssemblePageTest()
    {
        m_Page.setStaticMapData(m_pMapData);
        m_Page.connectToGameSession(m_pSession);
    }

    // The activities as the list shows them, "type name name".
    QStringList shownActivities() const
    {
        // Reads through the sorting proxy, so the order and the filters are those the player sees.
        QStringList shown;
        const TActivitiesSortProxyModel &list = m_Page.activities();
        for (int row = 0; row < list.rowCount(); ++row) {
            const QModelIndex index = list.index(row, 0);
            shown << index.data(TActivitiesModel::TypeNameRole).toString() + " " +
                    index.data(TActivitiesModel::NameRole).toString();
        }
        return shown;
    }
    // Gives the row in the sorted list, which is what the start click expects, or -1 for an
    // activity that is not shown.
    int rowOf(const QString &activity) const { return static_cast<int>(shownActivities().indexOf(activity)); }
    // Without a loaded translation qtTrId returns the id itself. Both sides of a comparison ask
    // for the same id, so the tests hold with and without translations.
    QString boss(const char *name) const { return qtTrId("teamfinder_activty_boss") + ": " + name; }
    QStringList shownMembers() const
    {
        QStringList shown;
        for (int row = 0; row < m_Page.members().rowCount(); ++row)
            shown << m_Page.members().index(row, 0).data(TTeamMembersModel::NameRole).toString();
        return shown;
    }

    TTeamAssemblePageController m_Page { nullptr, nullptr };
};

TEST_F(TeamAssemblePageTest, TheActivitiesListHoldsTheUnspecifiedRowsBossesAndQuestsOnce)
{
    m_Page.showDialogTab();
    const QString unspecified = qtTrId("teamfinder_unspecified_activity");
    // Seven rows: one unspecified row for each of the four kinds, two bosses and one quest. The
    // bosses are stored in lower case, and the list shows them with capitals.
    EXPECT_EQ(shownActivities(),
        (QStringList { boss("Old Warden"), boss("Rat King"), boss(qPrintable(unspecified)),
            qtTrId("teamfinder_activty_hunt") + ": " + unspecified,
            qtTrId("teamfinder_activty_other") + ": " + unspecified,
            qtTrId("teamfinder_activty_quest") + ": The Lost Ring",
            qtTrId("teamfinder_activty_quest") + ": " + unspecified }))
        << "sorted by type name, then name; the flagged boss is left out";
    m_Page.showDialogTab();
    // Showing the tab again has to replace the rows and not add to them. The count is taken from
    // the model below the proxy, where no filter can hide a duplicate.
    EXPECT_EQ(m_Page.activities().activities().rowCount(), 7);
}

// The map has Harbour Town (alias Harbour) with the sub-areas Docks, Market
// Überseeplatz and one it does not name, and the Whispering Forest without any.
TEST_F(TeamAssemblePageTest, HuntingPlacesAreAnAreaWithItsSubAreas)
{
    m_pMapData->loadStaticMapData(
        QByteArray::fromStdString(dravo::assetgenerator::makeMap().SerializeAsString()));
    m_Page.showDialogTab();
    TActivitiesSortProxyModel &list = m_Page.activities();
    list.setShowBosses(false);
    list.setShowQuests(false);
    list.setShowOther(false);
    const QString hunt = qtTrId("teamfinder_activty_hunt") + ": ";
    // The unnamed sub-area gives the row with nothing after the type and sorts first, and the
    // Whispering Forest gives none. The literal is split because a hex escape swallows all hex
    // digits after it, and b and e are such digits.
    EXPECT_EQ(shownActivities(),
        (QStringList { hunt, hunt + "Docks", hunt + "Harbour Town",
            hunt +
                QString::fromUtf8("Market \xc3\x9c"
                                  "berseeplatz"),
            hunt + qtTrId("teamfinder_unspecified_activity") }));
    list.setNameFilter(QStringLiteral("harbour"));
    ASSERT_EQ(list.rowCount(), 1) << "the alias is searched too, and only the area has one";
    EXPECT_EQ(list.index(0, 0).data(TActivitiesModel::AliasRole).toString(), "Harbour");
}

TEST_F(TeamAssemblePageTest, TheActivitySearchNeedsEveryWordAndTheKindSwitches)
{
    m_Page.showDialogTab();
    TActivitiesSortProxyModel &list = m_Page.activities();
    // The filter is split at blanks; case, order and extra blanks do not matter as long as every
    // word occurs.
    list.setNameFilter(QStringLiteral(" ring  LOST "));
    EXPECT_EQ(shownActivities(), QStringList { qtTrId("teamfinder_activty_quest") + ": The Lost Ring" });
    list.setNameFilter(QStringLiteral("ar"));
    EXPECT_EQ(shownActivities(), QStringList { boss("Old Warden") }) << "part of a word matches";
    // A filter of blanks has no words and lets all seven rows through. Without the three boss rows
    // and the one hunt row, three are left.
    list.setNameFilter(QStringLiteral("   "));
    list.setShowHunts(false);
    list.setShowBosses(false);
    EXPECT_EQ(list.rowCount(), 3) << "other and the two quests";
}

TEST_F(TeamAssemblePageTest, StartingATeamStoresAndSendsTheCompletedSettings)
{
    m_Page.showDialogTab();
    m_AssembleMessages.clear();
    // The missing number follows from the other one, with one place for the leader: 4 free slots
    // make a size of 5, and a size of 6 leaves 5 free. A size of 1 leaves no place, and 65535 is
    // sent for the free slots.
    struct TCase {
        const char *teamSize, *freeSlots;
        std::uint32_t sentSize, sentFree;
    } const cases[] = { { "", "4", 5, 4 }, { "6", "", 6, 5 }, { "1", "", 1, 65535 } };
    for (const TCase &c : cases) {
        // Takes back what the previous round stored, so each round starts without a listed team.
        m_pStorage->resetOwnTeam();
        m_Page.settings().setTeamSize(QString::fromLatin1(c.teamSize));
        m_Page.settings().setFreeSlots(QString::fromLatin1(c.freeSlots));
        m_Page.settings().startTime().setStartImmediately(true);
        m_Page.onStartAssembleTeamClicked(rowOf(boss("Rat King")));
        EXPECT_TRUE(m_Page.assemblyStarted());
        ASSERT_FALSE(m_AssembleMessages.empty());
        const auto &sent = m_AssembleMessages.back();
        EXPECT_EQ(sent.action(), 3);
        EXPECT_EQ(sent.settings().team_size(), c.sentSize) << c.teamSize << "/" << c.freeSlots;
        // The message field is called taken_slots but carries the number of free slots.
        EXPECT_EQ(sent.settings().taken_slots(), c.sentFree) << c.teamSize << "/" << c.freeSlots;
        EXPECT_EQ(sent.settings().activity().kind(), 1);
        EXPECT_EQ(sent.settings().activity().value_4(), RatKingRace);
        // Starting a team writes the completed settings into the storage at once, unlike an update
        // of a team that is already listed.
        EXPECT_EQ(m_pStorage->getTeamParameters().teamSize, c.sentSize);
    }
    EXPECT_EQ(m_Page.activityName(), boss("Rat King"));
}

TEST_F(TeamAssemblePageTest, InvalidSettingsShowEveryErrorAndListNothing)
{
    m_Page.showDialogTab();
    m_AssembleMessages.clear();
    // A minimum of 50 above a maximum of 40 is one error, and no immediate start without a chosen
    // time is the other. Both have to appear in one dialog, the level range first.
    m_Page.settings().setMinLevel(QStringLiteral("50"));
    m_Page.settings().setMaxLevel(QStringLiteral("40"));
    m_Page.settings().startTime().setStartImmediately(false);
    // Row 0 exists, so the refusal can only come from the settings.
    m_Page.onStartAssembleTeamClicked(0);
    EXPECT_EQ(m_Page.errorDialog().message(),
        qtTrId("teamfinder_levelrange_error") + "<br>\n" + qtTrId("teamfinder_starttime_error"));
    EXPECT_EQ(m_Page.errorDialog().caption(), qtTrId("error"));
    EXPECT_FALSE(m_Page.assemblyStarted());
    EXPECT_TRUE(m_AssembleMessages.empty());
}

TEST_F(TeamAssemblePageTest, ARowOutsideTheListIsRefusedAtTheBoundary)
{
    m_Page.showDialogTab();
    m_AssembleMessages.clear();
    // The list has rows 0 to 6, so 7 is the first one behind its end; -1 is what a search for an
    // unknown activity gives.
    for (const int row : { -1, 7, 1000 }) {
        m_Page.onStartAssembleTeamClicked(row);
        EXPECT_FALSE(m_Page.assemblyStarted()) << row;
    }
    EXPECT_TRUE(m_AssembleMessages.empty());
}

TEST_F(TeamAssemblePageTest, UpdatingSendsTheStoredActivityAndUnlistingResetsAtOnce)
{
    TTeamParameters listed;
    listed.activity = { TTeamActivity::TQuest { LostRingQuest } };
    listed.vocations = { 2 };
    listed.teamSize = 4;
    listed.startTime = StartImmediately;
    // Stored before the tab is shown, so the page opens with a team that is already listed and
    // takes over its settings.
    m_pStorage->setTeamParameters(listed);
    m_Page.showDialogTab();
    EXPECT_TRUE(m_Page.assemblyStarted());
    // Vocation 2 is the paladin, and the set holds no other.
    EXPECT_TRUE(m_Page.settings().paladinNeeded());
    EXPECT_FALSE(m_Page.settings().knightNeeded());
    m_Page.settings().startTime().setStartImmediately(true);
    m_AssembleMessages.clear();
    m_Page.onUpdateTeamSettingsClicked();
    ASSERT_EQ(m_AssembleMessages.size(), 1u);
    EXPECT_EQ(m_AssembleMessages[0].settings().activity().kind(), 3);
    EXPECT_EQ(m_AssembleMessages[0].settings().activity().value_5(), LostRingQuest);
    EXPECT_EQ(m_pStorage->getTeamParameters(), listed) << "the server's answer updates the storage";

    // Created after the page took over the listed team, so it counts only what unlisting causes.
    QSignalSpy started(&m_Page, &TTeamAssemblePageController::assemblyStartedChanged);
    m_Page.onUnlistTeamClicked();
    EXPECT_FALSE(m_Page.assemblyStarted());
    // The count has no upper limit, since only the fact that the change is announced matters here.
    EXPECT_GE(started.count(), 1);
    EXPECT_EQ(m_Page.settings().teamSize(), "");
    EXPECT_FALSE(m_Page.settings().paladinNeeded());
    EXPECT_FALSE(m_Page.settings().includeParty());
    ASSERT_EQ(m_AssembleMessages.size(), 2u);
    // Action 1 takes the team off the list and needs no settings. It is the second message, after
    // the one from the update.
    EXPECT_EQ(m_AssembleMessages[1].action(), 1);
    EXPECT_FALSE(m_AssembleMessages[1].has_settings());
}

TEST_F(TeamAssemblePageTest, MembersSortByStatusAndNameAndAreCounted)
{
    m_Page.showDialogTab();
    m_pStorage->setMembers({ { 1, "Mira Stonehand", 48, 1, TeamFinderStatusAccepted },
        { 2, "Tomas", 40, 3, TeamFinderStatusRequest }, { 3, "Brenna", 50, 4, TeamFinderStatusRejected },
        { 4, "Adan", 45, 2, TeamFinderStatusInvited }, { 5, "Corin", 30, 4, TeamFinderStatusRequest },
        { 6, "Nobody", 30, 0, TeamFinderStatusAccepted } });
    // Statuses come in the order of their numbers: request 1, invited 2, accepted 3, rejected 4.
    // Members with the same status are sorted by name, so Corin stands before Tomas.
    EXPECT_EQ(
        shownMembers(), (QStringList { "Corin", "Tomas", "Adan", "Mira Stonehand", "Nobody", "Brenna" }));
    const TTeamMembersSortProxyModel &members = m_Page.members();
    EXPECT_EQ(members.countAccepted(), 2u);
    EXPECT_EQ(members.countKnight(), 1u);
    // Brenna and Corin have vocation 4 as well, but one is rejected and the other still asks;
    // vocations are counted for accepted members only.
    EXPECT_EQ(members.countDruid(), 0u) << "the vocation-less member counts only as accepted";
    EXPECT_EQ(members.countPending(), 2u);
    EXPECT_EQ(members.countInvited(), 1u);
    EXPECT_EQ(members.countRejected(), 1u);
    // Row 3 is Mira Stonehand, who has the name the base fixture gives the player's character.
    EXPECT_TRUE(members.index(3, 0).data(TTeamMembersModel::IsLeaderRole).toBool());

    // Tomas accepted: his row changes in place and moves; the counts follow.
    QSignalSpy inserted(&m_Page.members().members(), &QAbstractItemModel::rowsInserted);
    // Watches the model below the proxy. One changed row and no inserted one show that the list
    // was not built anew.
    QSignalSpy changed(&m_Page.members().members(), &QAbstractItemModel::dataChanged);
    // The page is not called here: the handler changes the storage, and the page follows the
    // storage's signal.
    m_pHandler->sendMemberStatus(2, TeamFinderStatusAccepted);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(
        shownMembers(), (QStringList { "Corin", "Adan", "Mira Stonehand", "Nobody", "Tomas", "Brenna" }));
    EXPECT_EQ(members.countAccepted(), 3u);
    // Tomas has vocation 3 and counts as a sorcerer only now that he is accepted.
    EXPECT_EQ(members.countSorcerer(), 1u);
    EXPECT_EQ(members.countPending(), 1u);
}

TEST_F(TeamAssemblePageTest, TheMemberMenuOffersTheStatusesAMemberDoesNotHave)
{
    // Has to exist before the clicks. It is not handed to the page, yet the entries of each click
    // appear in it.
    dravo::gamewindow::TContextMenuController menu(nullptr, nullptr, nullptr);
    m_Page.showDialogTab();
    const auto texts = [&menu] {
        QStringList shown;
        for (const auto *pEntry : menu.entryItems())
            shown << pEntry->text();
        return shown;
    };
    // The entries depend on the status passed in, not on the storage, which has no member 2 here.
    // No entry leads back to a request.
    m_Page.onEditMemberStatusClicked(2, TeamFinderStatusRequest);
    EXPECT_EQ(
        texts(), (QStringList { qtTrId("accept"), qtTrId("temfinder_invite"), qtTrId("temfinder_reject") }));
    m_Page.onEditMemberStatusClicked(2, TeamFinderStatusAccepted);
    EXPECT_EQ(texts(), (QStringList { qtTrId("temfinder_invite"), qtTrId("temfinder_reject") }));
    m_Page.onEditMemberStatusClicked(2, TeamFinderStatusRejected);
    EXPECT_EQ(texts(), (QStringList { qtTrId("accept"), qtTrId("temfinder_invite") }));
    m_AssembleMessages.clear();
    // The last menu was opened for a rejected member, so its first entry is accept. The message
    // carries action 2, the member's id and the new status.
    emit menu.entryItems()[0]->triggered();
    ASSERT_EQ(m_AssembleMessages.size(), 1u);
    EXPECT_EQ(m_AssembleMessages[0].action(), 2);
    EXPECT_EQ(m_AssembleMessages[0].value_2(), 2u);
    EXPECT_EQ(m_AssembleMessages[0].value_3(), TeamFinderStatusAccepted);
}

TEST_F(TeamAssemblePageTest, JoiningAPartyIsAnnouncedToTheIncludePartyBox)
{
    m_Page.showDialogTab();
    EXPECT_FALSE(m_Page.isInParty());
    QSignalSpy party(&m_Page, &TTeamAssemblePageController::isInPartyChanged);
    // The page follows the creature itself, so the new mark arrives without showing the tab again.
    m_pCreature->setPartyFlag(3);
    EXPECT_EQ(party.count(), 1);
    EXPECT_TRUE(m_Page.isInParty());
    m_pCreature->setPartyFlag(11);
    EXPECT_FALSE(m_Page.isInParty()) << "marks above 10 are no party";
}

TEST_F(TeamAssemblePageTest, WithoutASessionTheLeaderLevelIsTwoAndNothingIsSent)
{
    // Takes the place of the session set in the constructor. A level of 48 would mean that the
    // page still uses the old player.
    m_Page.connectToGameSession(nullptr);
    m_Page.showDialogTab();
    m_Page.onUnlistTeamClicked();
    m_Page.onStartAssembleTeamClicked(0);
    EXPECT_EQ(m_Page.getLeaderlevel(), 2u);
    EXPECT_FALSE(m_Page.assemblyStarted());
    EXPECT_FALSE(m_Page.isInParty());
    // The messages are recorded at the old session's handler, so an empty list also shows that the
    // page has let go of it.
    EXPECT_TRUE(m_AssembleMessages.empty());
}

} // namespace
