// The team finder's messages: the leader's view of the own team and the
// member's view of the listed teams, or the news that either has changed.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// The opcode names the view and the second byte says whether it follows in full or has only
// changed.
constexpr quint8 TeamLeaderOpcode = 44;
constexpr quint8 TeamMemberOpcode = 45;
constexpr quint8 DataFollows = 0;
constexpr quint8 UpdateAvailable = 1;
constexpr quint8 BossActivity = 1;
constexpr quint8 HuntActivity = 2;
constexpr quint8 QuestActivity = 3;

} // namespace

// Writes no opcode of its own, as it is a part of both ownTeam and listedTeams; a change here
// changes both messages.
void TServerMessageWriter::teamSettings(const TTeamSettings &settings)
{
    u16(settings.minLevel);
    u16(settings.maxLevel);
    u8(settings.vocationBits);
    u16(settings.teamSize);
    u16(settings.slotCount);
    u32(settings.startTime);
    u8(settings.activity);
    // The activity decides how many ids follow: one for a boss or a quest, two for a hunt and none
    // for any other value.
    if (settings.activity == BossActivity || settings.activity == QuestActivity)
        u16(settings.firstId);
    if (settings.activity == HuntActivity) {
        u16(settings.firstId);
        u16(settings.secondId);
    }
}

void TServerMessageWriter::ownTeam(const TTeamSettings &settings, const std::vector<TTeamMember> &members)
{
    u8(TeamLeaderOpcode);
    u8(DataFollows);
    teamSettings(settings);
    u16(static_cast<quint16>(members.size()));
    for (const TTeamMember &member : members) {
        u32(member.characterID);
        string16(member.name);
        u16(member.level);
        u8(member.vocation);
        u8(member.status);
    }
}

void TServerMessageWriter::listedTeams(const std::vector<TListedTeam> &teams)
{
    u8(TeamMemberOpcode);
    u8(DataFollows);
    u16(static_cast<quint16>(teams.size()));
    // The settings stand between the leader and the status, and their length varies with the
    // activity, so entries have no fixed size.
    for (const TListedTeam &team : teams) {
        u32(team.teamID);
        string16(team.leader);
        teamSettings(team.settings);
        u8(team.status);
    }
}

// Carries no data, only the notice that the team has changed; ownTeam sends the content under the
// same opcode.
void TServerMessageWriter::ownTeamNews()
{
    u8(TeamLeaderOpcode);
    u8(UpdateAvailable);
}

void TServerMessageWriter::listedTeamsNews()
{
    u8(TeamMemberOpcode);
    u8(UpdateAvailable);
}

} // namespace dravo::testserver
