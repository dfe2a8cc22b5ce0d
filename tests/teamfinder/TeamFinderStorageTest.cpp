/*
 * Checks when the storage announces a change and when it stays silent. Lists are compared element
 * by element and announced only if they differ, the own team's parameters are announced on each
 * call, and a single status is announced whenever its id is found. The helpers build equal values
 * from equal arguments, so a test repeats a list by calling them again. Spies listen from the
 * start, and tests clear them after their preparations.
 */
#include "teamfinder/storage/TTeamFinderStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::teamfinder;

// Everything but id, leader name and status is fixed, so two teams made with the same arguments
// are equal and a test can spoil exactly one field.
TTeamData team(std::uint32_t id, std::int32_t status = TeamFinderStatusNotInTeam)
{
    TTeamData made;
    made.teamId = id;
    made.leaderName = QStringLiteral("Leader %1").arg(id);
    made.parameters.vocations = { 1, 4 };
    made.parameters.activity = { TTeamActivity::THunt { 3, 7 } };
    made.status = status;
    return made;
}

TTeamMember member(std::uint32_t id, std::int32_t status = TeamFinderStatusRequest)
{
    return { id, QStringLiteral("Member %1").arg(id), 40, 2, status };
}

class TeamFinderStorageTest : public testing::Test {
protected:
    // Declared first because the spies connect to it when they are initialised.
    TTeamFinderStorage m_Storage;
    QSignalSpy m_Parameters { &m_Storage, &TTeamFinderStorage::teamParametersChanged };
    QSignalSpy m_Members { &m_Storage, &TTeamFinderStorage::membersChanged };
    QSignalSpy m_Teams { &m_Storage, &TTeamFinderStorage::teamsChanged };
};

TEST_F(TeamFinderStorageTest, ListsAreAnnouncedOnlyWhenAnElementDiffers)
{
    m_Storage.setTeams({ team(1), team(2) });
    m_Storage.setMembers({ member(10), member(11) });
    ASSERT_EQ(m_Teams.count(), 1);
    ASSERT_EQ(m_Members.count(), 1);
    m_Storage.setTeams({ team(1), team(2) });
    m_Storage.setMembers({ member(10), member(11) });
    EXPECT_EQ(m_Teams.count(), 1) << "the same list again";
    EXPECT_EQ(m_Members.count(), 1) << "the same list again";

    using TSpoil = void (*)(TTeamData &);
    // Lambdas without captures convert to plain function pointers. Each one changes a single
    // field, some of them deep inside the parameters, so a comparison that skips one of these
    // fields fails under its name.
    const std::pair<const char *, TSpoil> changes[] = {
        { "own status", [](TTeamData &t) { t.status = TeamFinderStatusRequest; } },
        { "one vocation",
            [](TTeamData &t) {
                t.parameters.vocations = { 1, 3 };
            } },
        { "the sub-area",
            [](TTeamData &t) {
                t.parameters.activity = { TTeamActivity::THunt { 3, 0 } };
            } },
        { "the team size", [](TTeamData &t) { t.parameters.teamSize = 5; } },
    };
    for (const auto &[what, spoil] : changes) {
        // Drops the signal from the end of the previous round, where the unspoiled list was put
        // back.
        m_Teams.clear();
        TTeamData changed = team(2);
        spoil(changed);
        m_Storage.setTeams({ team(1), changed });
        EXPECT_EQ(m_Teams.count(), 1) << what;
        m_Storage.setTeams({ team(1), team(2) });
    }
    m_Teams.clear();
    m_Storage.setTeams({ team(2), team(1) });
    EXPECT_EQ(m_Teams.count(), 1) << "another order is a change";
    m_Storage.setMembers({ member(10), member(11, TeamFinderStatusAccepted) });
    // One signal from the first list and one from this change; this spy was not cleared in
    // between.
    EXPECT_EQ(m_Members.count(), 2);
}

TEST_F(TeamFinderStorageTest, ParametersAreAnnouncedEvenWhenUnchanged)
{
    m_Storage.setTeamParameters({});
    m_Storage.setTeamParameters({});
    EXPECT_EQ(m_Parameters.count(), 2);
}

TEST_F(TeamFinderStorageTest, ResettingTheOwnTeamAnnouncesMembersOnlyWhenThereWereSome)
{
    // There are no members yet, so only the parameters are announced.
    m_Storage.resetOwnTeam();
    EXPECT_EQ(m_Parameters.count(), 1);
    EXPECT_EQ(m_Members.count(), 0);
    TTeamParameters listed;
    listed.activity = { TTeamActivity::TBoss { 1200 } };
    m_Storage.setTeamParameters(listed);
    m_Storage.setMembers({ member(10) });
    m_Storage.setTeams({ team(1) });
    m_Parameters.clear();
    m_Members.clear();
    m_Storage.resetOwnTeam();
    EXPECT_EQ(m_Parameters.count(), 1);
    EXPECT_EQ(m_Members.count(), 1);
    EXPECT_TRUE(m_Storage.getMembers().empty());
    EXPECT_EQ(m_Storage.getTeamParameters(), TTeamParameters {});
    EXPECT_EQ(m_Storage.getTeams().size(), 1u) << "the team list stays";
}

TEST_F(TeamFinderStorageTest, SingleStatusesChangeTheFirstMatchAndNothingForUnknownIds)
{
    m_Storage.setMembers({ member(10), member(11) });
    // Team 0x10001 stands first on purpose: a comparison of the low 16 bits would find it before
    // team 1.
    m_Storage.setTeams({ team(0x10001), team(1) });
    m_Members.clear();
    m_Teams.clear();
    m_Storage.setMemberStatus(99, TeamFinderStatusAccepted);
    m_Storage.setTeamStatus(99, TeamFinderStatusRequest);
    EXPECT_EQ(m_Members.count() + m_Teams.count(), 0);

    // Member 11 already has this status from the helper's default.
    m_Storage.setMemberStatus(11, TeamFinderStatusRequest);
    EXPECT_EQ(m_Members.count(), 1) << "announced even when the status stays";
    m_Storage.setTeamStatus(1, TeamFinderStatusRequest);
    EXPECT_EQ(m_Teams.count(), 1);
    // Team 0x10001 and team 1 share their low 16 bits but are two teams.
    EXPECT_EQ(m_Storage.getTeams()[0].status, TeamFinderStatusNotInTeam);
    EXPECT_EQ(m_Storage.getTeams()[1].status, TeamFinderStatusRequest);
}

} // namespace
