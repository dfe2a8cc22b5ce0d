/*
 * Feeds server messages written as hex to the team finder's handler and checks what is stored,
 * announced and sent back. The fixture connects queue and handler in both directions: delivered
 * bytes go through the queue to the handler and into the storage, and a member status goes from
 * the handler through the queue into the sent payloads. The effects of a delivery are waited for,
 * while direct calls of the handler show in the storage at once. The hex helpers fix the values
 * the tests do not vary.
 */
#include "ProtocolRig.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "proto/SocialMessages.pb.h"
#include "support/Eventually.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/storage/TTeamFinderStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using namespace dravo::teamfinder;

// A team's settings as the server writes them: levels, vocation bits, team
// size, the second slot count, start time and the activity.
std::string settingsHex(unsigned vocationBits, unsigned teamSize, const std::string &activityHex)
{
    // The second argument of uintHex is the width in bytes. Minimum level 30, second slot count 2
    // and start time 1 are the same for every team and come back in the checks of the team list.
    // The activity goes last because its length depends on its kind: 01 is followed by a race, 02
    // by area and sub-area, 04 by nothing.
    return uintHex(30, 2) + uintHex(0, 2) + uintHex(vocationBits, 1) + uintHex(teamSize, 2) + uintHex(2, 2) +
        uintHex(1, 4) + activityHex;
}

std::string memberHex(unsigned id, const std::string &name, unsigned status)
{
    // Level 45 and vocation 3 are the same for every member; only id, name and status vary.
    return uintHex(id, 4) + textHex(name) + uintHex(45, 2) + "03" + uintHex(status, 1);
}

class TeamFinderProtocolHandlerTest : public testing::Test {
protected:
    // Runs after all members are initialised, so the spies are already listening when the
    // connections are made. Skeld Grimm is on the blacklist before the handler gets it, which
    // makes his application the one to be turned down.
    TeamFinderProtocolHandlerTest()
    {
        using Queue = dravo::protocol::TProtocolMessageQueue;
        using Handler = TTeamFinderProtocolMessageHandler;
        QObject::connect(&m_Rig.queue, &Queue::receivedTeamFinderTeamLeaderMessage, &m_Handler,
            &Handler::handleTeamFinderTeamLeaderMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedTeamFinderTeamMemberMessage, &m_Handler,
            &Handler::handleTeamFinderTeamMemberMessage);
        QObject::connect(&m_Handler, &Handler::sendTeamFinderAssembleTeam, &m_Rig.queue,
            &Queue::sendTeamFinderAssembleTeam);
        m_pBlacklist->addToBlacklist(QStringLiteral("Skeld Grimm"), false);
        m_Handler.setWhiteBlacklist(m_pBlacklist);
    }

    TProtocolRig m_Rig;
    std::shared_ptr<TTeamFinderStorage> m_pStorage = std::make_shared<TTeamFinderStorage>();
    std::shared_ptr<dravo::chat::TWhiteBlacklist> m_pBlacklist =
        std::make_shared<dravo::chat::TWhiteBlacklist>();
    // Declared after the storage it is built on and before the spies that watch it, since members
    // are initialised in the order of their declaration.
    TTeamFinderProtocolMessageHandler m_Handler { m_pStorage };
    QSignalSpy m_Parameters { m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged };
    QSignalSpy m_Members { m_pStorage.get(), &TTeamFinderStorage::membersChanged };
    QSignalSpy m_Teams { m_pStorage.get(), &TTeamFinderStorage::teamsChanged };
    QSignalSpy m_OwnTeamNews { &m_Handler, &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable };
    QSignalSpy m_TeamListNews { &m_Handler, &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable };
};

TEST_F(TeamFinderProtocolHandlerTest, TheTeamListIsStoredWithItsSettingsAndFullTeamIds)
{
    // A hunt in sub-area 7 of area 3 for knights and druids, team id above 16 bits.
    m_Rig.deliver("2d00" + uintHex(2, 2) + uintHex(0x10002, 4) + textHex("Brenna Ashdown") +
        settingsHex(0x12, 5, "02" + uintHex(3, 2) + uintHex(7, 2)) + "01" + uintHex(2, 4) + textHex("Corin") +
        settingsHex(0, 65535, "01" + uintHex(1200, 2)) + "00");
    // Kind 00 carries a whole list: a count of 2, then for each team its id, leader, settings and
    // the player's own status in it.
    EXPECT_EVENTUALLY_EQ(m_Teams.count(), 1);
    const std::vector<TTeamData> teams = m_pStorage->getTeams();
    ASSERT_EQ(teams.size(), 2u);
    // Cut to 16 bits, 0x10002 would become 2, the id of the second team.
    EXPECT_EQ(teams[0].teamId, 0x10002u);
    EXPECT_EQ(teams[0].leaderName, "Brenna Ashdown");
    EXPECT_EQ(teams[0].status, TeamFinderStatusRequest);
    EXPECT_EQ(teams[0].parameters.minLevel, 30);
    // 0x12 is binary 10010, so bits 1 and 4 are set and give vocations 1 and 4.
    EXPECT_EQ(teams[0].parameters.vocations, (std::set<std::uint8_t> { 1, 4 }));
    EXPECT_EQ(teams[0].parameters.teamSize, 5u);
    EXPECT_EQ(teams[0].parameters.freeSlots, 2u);
    EXPECT_EQ(teams[0].parameters.startTime, 1u);
    EXPECT_EQ(teams[0].parameters.activity, (TTeamActivity { TTeamActivity::THunt { 3, 7 } }));
    EXPECT_TRUE(teams[1].parameters.vocations.empty());
    EXPECT_EQ(teams[1].parameters.activity, (TTeamActivity { TTeamActivity::TBoss { 1200 } }));

    m_Rig.deliver("2d01");
    EXPECT_EVENTUALLY_EQ(m_TeamListNews.count(), 1);
    EXPECT_EQ(m_Teams.count(), 1) << "news alone leave the list";
}

TEST_F(TeamFinderProtocolHandlerTest, SettingsConvertFieldByField)
{
    // The number of a bit is the vocation: 30 is binary 11110 and gives 1 to 4, while 1 sets only
    // bit 0, which stands for no vocation.
    struct TCase {
        unsigned vocationBits;
        std::set<std::uint8_t> vocations;
        int activityKind;
        TTeamActivity activity;
    } const cases[] = {
        { 0, {}, 0, {} }, { 1, {}, 4, { TTeamActivity::TOther {} } },
        { 30, { 1, 2, 3, 4 }, 3, { TTeamActivity::TQuest { 70000 } } },
        { 0x108, { 3 }, 7, {} }, // bits above the low byte and an unknown type count for nothing
    };
    for (const TCase &c : cases) {
        pp::TeamFinderSettings settings;
        settings.set_vocation_bits(c.vocationBits);
        settings.mutable_activity()->set_kind(c.activityKind);
        // Set in every round although only kind 3 reads it, so the other kinds also show that they
        // ignore a value that is not theirs.
        settings.mutable_activity()->set_value_5(70000);
        settings.set_value_8(1);
        const TTeamParameters parameters = teamParametersFromSettings(settings);
        EXPECT_EQ(parameters.vocations, c.vocations) << c.vocationBits;
        EXPECT_EQ(parameters.activity, c.activity) << c.activityKind;
        EXPECT_TRUE(parameters.includeParty);
    }
    // Settings without fields are no unset sizes: the server sent zeros.
    const TTeamParameters empty = teamParametersFromSettings(pp::TeamFinderSettings());
    EXPECT_EQ(empty.teamSize, 0u);
    EXPECT_EQ(empty.freeSlots, 0u);
    // The activity is not set here; protobuf then hands out a default one, which has to become an
    // activity without a kind.
    EXPECT_EQ(
        teamParametersFromSettings(pp::TeamFinderSettings::default_instance()).activity, TTeamActivity {});
}

TEST_F(TeamFinderProtocolHandlerTest, ABlacklistedApplicantArrivesRejectedAndTheServerIsTold)
{
    // Skeld applies, then is invited under the same name; Tomas applies.
    const std::string settings = settingsHex(0, 4, "04");
    m_Rig.deliver("2c00" + settings + uintHex(3, 2) + memberHex(7, "Skeld Grimm", 1) +
        memberHex(8, "Tomas", 1) + memberHex(9, "skeld grimm", 2));
    // A single announcement shows that the rejection was already in the list when it was stored.
    // Changing the status afterwards would have announced the members a second time.
    EXPECT_EVENTUALLY_EQ(m_Members.count(), 1);
    EXPECT_EQ(m_Parameters.count(), 1);
    const std::vector<TTeamMember> members = m_pStorage->getMembers();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].status, TeamFinderStatusRejected);
    EXPECT_EQ(members[0].level, 45);
    EXPECT_EQ(members[0].vocation, 3);
    EXPECT_EQ(members[1].status, TeamFinderStatusRequest);
    EXPECT_EQ(members[2].status, TeamFinderStatusInvited) << "only applicants are rejected";
    // Opcode 44, action 2, the applicant's character, status 4.
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads, std::vector<std::string> { "2c02" + uintHex(7, 4) + "04" });

    // The same message again: parameters always announced, members not.
    m_Rig.deliver("2c00" + settings + uintHex(3, 2) + memberHex(7, "Skeld Grimm", 4) +
        memberHex(8, "Tomas", 1) + memberHex(9, "skeld grimm", 2));
    // Skeld now comes with status 4, as he is stored, so no member differs. The wait is for the
    // parameters because their count shows that the second message has arrived; the member count
    // is 1 before it as well.
    EXPECT_EVENTUALLY_EQ(m_Parameters.count(), 2);
    EXPECT_EQ(m_Members.count(), 1);
}

TEST_F(TeamFinderProtocolHandlerTest, WithoutTheChatsListsNobodyIsRejected)
{
    // Takes away the list the fixture set. The handler has to work without one: the applicant
    // keeps his status and no answer goes out.
    m_Handler.setWhiteBlacklist(nullptr);
    m_Rig.deliver("2c00" + settingsHex(0, 4, "04") + uintHex(1, 2) + memberHex(7, "Skeld Grimm", 1));
    EXPECT_EVENTUALLY_EQ(m_Members.count(), 1);
    EXPECT_EQ(m_pStorage->getMembers().at(0).status, TeamFinderStatusRequest);
    EXPECT_TRUE(m_Rig.sentPayloads.empty());
}

TEST_F(TeamFinderProtocolHandlerTest, NewsAndUnknownKindsLeaveTheStorage)
{
    m_Rig.deliver("2c01");
    EXPECT_EVENTUALLY_EQ(m_OwnTeamNews.count(), 1);
    pp::GameserverMessageTeamFinderTeamLeader unknownLeader;
    // 2 is a kind beyond the 0 for contents and 1 for news. These messages go straight to the
    // handler without the queue, so the counts can be checked right after the calls.
    unknownLeader.set_result_code(2);
    m_Handler.handleTeamFinderTeamLeaderMessage(unknownLeader);
    pp::GameserverMessageTeamFinderTeamMember unknownMember;
    unknownMember.set_result_code(2);
    m_Handler.handleTeamFinderTeamMemberMessage(unknownMember);
    EXPECT_EQ(m_OwnTeamNews.count(), 1);
    EXPECT_EQ(m_TeamListNews.count(), 0);
    // Counts are never negative, so a sum of 0 means that none of the three signals was sent.
    EXPECT_EQ(m_Parameters.count() + m_Members.count() + m_Teams.count(), 0);
}

TEST_F(TeamFinderProtocolHandlerTest, AMemberStatusIsShownAtOnceAndSent)
{
    // The member has to be stored first, because a status for an unknown id changes nothing in the
    // storage.
    m_pStorage->setMembers({ { 7, QStringLiteral("Tomas"), 45, 3, TeamFinderStatusRequest } });
    m_Handler.sendMemberStatus(7, TeamFinderStatusAccepted);
    // Checked without waiting: the handler changes the storage itself and does not wait for an
    // answer from the server.
    EXPECT_EQ(m_pStorage->getMembers().at(0).status, TeamFinderStatusAccepted);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads, std::vector<std::string> { "2c02" + uintHex(7, 4) + "03" });
}

} // namespace
