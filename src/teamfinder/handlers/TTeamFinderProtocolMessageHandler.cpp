/*
 * Turns the server's team finder messages into storage records and sends member status changes
 * back. Both handlers look at the result code first: a notice only emits a signal, data replaces
 * what the storage holds, and other codes are dropped with the storage unchanged. Settings of the
 * own team and of listed teams pass through the same conversion. The leader's path also checks
 * applicants against the black list before it stores them, and answers the ignored ones through
 * the same method that serves a status change by hand.
 */
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"

#include "chat/storage/TWhiteBlacklist.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/SocialMessages.pb.h"
#include "shared/valuetypes/EVocation.h"
#include "teamfinder/storage/TTeamFinderStorage.h"

namespace dravo::teamfinder {

namespace pp = dravo::protobuf::protocol;

namespace {

// The kinds of the server's two messages.
constexpr int DataFollows = 0;
constexpr int UpdateAvailable = 1;
// An action of the outgoing assemble message, not a result code of the server's messages.
constexpr int SetMemberStatusAction = 2;

// The kind decides which value fields are read; the rest are ignored. Kind 0 and unknown kinds
// reach the default case, whose empty braces give TNone, the variant's first alternative.
TTeamActivity activityOf(const pp::TeamFinderActivity &activity)
{
    switch (activity.kind()) {
    case TTeamActivity::Boss:
        return { TTeamActivity::TBoss { static_cast<std::uint16_t>(activity.value_4()) } };
    case TTeamActivity::Hunt:
        return { TTeamActivity::THunt { static_cast<std::uint16_t>(activity.value_2()),
            static_cast<std::uint16_t>(activity.value_3()) } };
    case TTeamActivity::Quest:
        return { TTeamActivity::TQuest { activity.value_5() } };
    case TTeamActivity::Other:
        return { TTeamActivity::TOther {} };
    default:
        return {};
    }
}

} // namespace

TTeamParameters teamParametersFromSettings(const pp::TeamFinderSettings &settings)
{
    TTeamParameters parameters;
    parameters.minLevel = static_cast<std::uint16_t>(settings.min_level());
    parameters.maxLevel = static_cast<std::uint16_t>(settings.max_level());
    // Bit n of the low byte stands for vocation n.
    const std::uint32_t mask = settings.vocation_bits() & 0xff;
    // Starts at the knight, so bit 0 is ignored. A mask of 0x12 has bits 1 and 4 set and gives the
    // set {1, 4}; a mask without these bits leaves the set empty, which means every vocation.
    for (std::uint8_t vocation = ::shared::vocationByte(::shared::EVocation::Knight);
         vocation <= ::shared::vocationByte(::shared::EVocation::Druid); ++vocation) {
        if (mask & (1u << vocation))
            parameters.vocations.insert(vocation);
    }
    parameters.teamSize = settings.team_size();
    parameters.freeSlots = settings.taken_slots();
    parameters.startTime = settings.start_time();
    parameters.includeParty = settings.value_8() != 0;
    parameters.activity = activityOf(settings.activity());
    return parameters;
}

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(
    std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage)
    : m_pTeamFinderStorage(std::move(pTeamFinderStorage))
{
}

void TTeamFinderProtocolMessageHandler::sendMemberStatus(std::uint32_t CharacterID, std::int32_t Status)
{
    // The storage ignores an id it does not hold, but the message is sent all the same. The black
    // list check relies on this for applicants that are not stored yet.
    m_pTeamFinderStorage->setMemberStatus(CharacterID, Status);
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(SetMemberStatusAction);
    message.set_value_2(CharacterID);
    message.set_value_3(Status);
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const pp::GameserverMessageTeamFinderTeamLeader &Message)
{
    if (Message.result_code() == UpdateAvailable) {
        emit ownTeamUpdateAvailable();
        return;
    }
    if (Message.result_code() != DataFollows)
        return;
    m_pTeamFinderStorage->setTeamParameters(teamParametersFromSettings(Message.settings()));
    std::vector<TTeamMember> members;
    members.reserve(static_cast<std::size_t>(Message.members_size()));
    for (const pp::TeamFinderMember &member : Message.members()) {
        members.push_back({ member.character_id(), QString::fromStdString(member.name()),
            static_cast<std::uint16_t>(member.level()), static_cast<std::uint8_t>(member.vocation()),
            member.status() });
    }
    // Until the session hands over the chat's lists nobody is rejected.
    if (m_pWhiteBlacklist) {
        for (TTeamMember &member : members) {
            // Only open requests are answered; an ignored player who is already invited, accepted
            // or rejected keeps that status.
            if (member.status == TeamFinderStatusRequest &&
                m_pWhiteBlacklist->isIgnoredByBlacklist(member.name)) {
                sendMemberStatus(member.characterId, TeamFinderStatusRejected);
                // sendMemberStatus changes only the list still in the storage. Without this line
                // setMembers would bring the applicant back as an open request.
                member.status = TeamFinderStatusRejected;
            }
        }
    }
    m_pTeamFinderStorage->setMembers(std::move(members));
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const pp::GameserverMessageTeamFinderTeamMember &Message)
{
    if (Message.result_code() == UpdateAvailable) {
        emit teamLisUpdateAvailable();
        return;
    }
    if (Message.result_code() != DataFollows)
        return;
    std::vector<TTeamData> teams;
    teams.reserve(static_cast<std::size_t>(Message.teams_size()));
    for (const pp::TeamFinderTeam &team : Message.teams()) {
        teams.push_back({ team.team_id(), QString::fromStdString(team.leader_name()),
            teamParametersFromSettings(team.settings()), team.status() });
    }
    // The list is replaced as a whole, so a team absent from the message disappears from the
    // storage.
    m_pTeamFinderStorage->setTeams(std::move(teams));
}

} // namespace dravo::teamfinder
