// The village's team finder: four teams others listed (a hunt for the warden
// of the old keep, another boss team for high levels, a team for anything,
// and one the player has applied to), and the player's own team, listed once
// the player lists it or a test lists it, with the applicants its settings
// take: Tomas Vell, a sorcerer, and Skeld Grimm, a druid and the kind of
// player a black list is for.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

using TSettings = TServerMessageWriter::TTeamSettings;
using TMember = TServerMessageWriter::TTeamMember;

constexpr quint8 RequestOwnTeam = 0;
constexpr quint8 UnlistOwnTeam = 1;
constexpr quint8 SetMemberStatus = 2;
constexpr quint8 ListOwnTeam = 3;
constexpr quint8 RequestTeams = 0;
constexpr quint8 ApplyToTeam = 1;
constexpr quint8 LeaveTeam = 2;
constexpr quint8 Applied = 1;
constexpr quint8 Accepted = 3;
// A team size or a count of free slots the leader left open.
constexpr quint16 NotSet = 0xFFFF;
constexpr quint8 BossActivity = 1;
constexpr quint8 HuntActivity = 2;
constexpr quint8 QuestActivity = 3;
constexpr quint8 OtherActivity = 4;
// The warden of the old keep in the generated static data.
constexpr quint16 OldWardenRaceID = 1200;
// The vocations, and the bits of a team's choice of them.
constexpr quint8 Knight = 1, Sorcerer = 3, Druid = 4;
constexpr quint8 Knights = 1 << Knight;
constexpr quint8 Sorcerers = 1 << Sorcerer;
constexpr quint8 Druids = 1 << Druid;
constexpr quint8 EveryVocation = 0x1e;
// The player has applied to Edric's team before this session.
constexpr quint32 EdricsTeam = 0x10004;

std::vector<TServerMessageWriter::TListedTeam> othersTeams()
{
    TSettings warden;
    warden.minLevel = 30;
    warden.maxLevel = 60;
    warden.vocationBits = Knights | Druids;
    warden.teamSize = 5;
    warden.slotCount = 2;
    warden.activity = BossActivity;
    warden.firstId = OldWardenRaceID;
    TSettings highWarden = warden;
    highWarden.minLevel = 100;
    highWarden.maxLevel = 0;
    highWarden.vocationBits = Sorcerers;
    highWarden.startTime = 1781000000;
    TSettings anything;
    anything.activity = OtherActivity;
    anything.slotCount = 1;
    TSettings edrics = anything;
    edrics.teamSize = 3;
    // Team ids use all 32 bits; two of them share their low 16 bits.
    return { { 0x10001, QStringLiteral("Brenna Ashdown"), warden, 0 },
        { 0x20001, QStringLiteral("Dara Quill"), highWarden, 0 },
        { 0x10003, QStringLiteral("Corin Marrow"), anything, 0 },
        { EdricsTeam, QStringLiteral("Edric Thorne"), edrics, Applied } };
}

// Who asks to join the player's team once it is listed, when the team
// takes them: a sorcerer and a druid.
std::vector<TMember> villageApplicants()
{
    return { { 0x10000101, QStringLiteral("Tomas Vell"), 42, Sorcerer, Applied },
        { 0x10000102, QStringLiteral("Skeld Grimm"), 51, Druid, Applied } };
}

// A team takes a character of a level between its bounds (0 for none) and of
// a vocation it asks for; a team that names none asks for every vocation.
bool isWanted(const TMember &character, const TSettings &team)
{
    const bool anyVocation = (team.vocationBits & EveryVocation) == 0;
    const bool vocation = anyVocation || (team.vocationBits & (1 << character.vocation)) != 0;
    return vocation && character.level >= team.minLevel &&
        (team.maxLevel == 0 || character.level <= team.maxLevel);
}

} // namespace

void TScriptedWorld::listOwnTeam()
{
    TSettings settings;
    settings.minLevel = 30;
    settings.maxLevel = 80;
    settings.vocationBits = Knights | Sorcerers | Druids;
    settings.teamSize = 5;
    settings.slotCount = 3;
    settings.activity = BossActivity;
    settings.firstId = OldWardenRaceID;
    leadTeam(settings);
}

void TScriptedWorld::leadTeam(const TServerMessageWriter::TTeamSettings &settings)
{
    std::vector<TMember> &members = m_Character.ownTeamMembers;
    if (m_Character.ownTeam.activity == 0)
        members = { { playerID(), creature(playerID()).name, m_Character.values.level, m_Character.vocation,
            Accepted } };
    m_Character.ownTeam = settings;
    // An application the team no longer takes is void; who the team takes
    // now applies, unless the leader has answered them before.
    members.erase(std::remove_if(members.begin(), members.end(),
                      [&settings](const TMember &member) {
                          return member.status == Applied && !isWanted(member, settings);
                      }),
        members.end());
    for (const TMember &applicant : villageApplicants()) {
        const bool known = std::any_of(members.begin(), members.end(),
            [&applicant](const TMember &member) { return member.characterID == applicant.characterID; });
        if (!known && isWanted(applicant, settings))
            members.push_back(applicant);
    }
}

void TScriptedWorld::announceTeamFinderNews(bool ownTeam)
{
    sendToClient([ownTeam](TWriter &writer) { ownTeam ? writer.ownTeamNews() : writer.listedTeamsNews(); });
}

void TScriptedWorld::writeOwnTeam(TWriter &writer) const
{
    writer.ownTeam(m_Character.ownTeam, m_Character.ownTeamMembers);
}

void TScriptedWorld::assembleTeam(TClientMessageReader &reader, TWriter &writer)
{
    switch (reader.u8()) {
    case RequestOwnTeam:
        break;
    case UnlistOwnTeam:
        m_Character.ownTeam = {};
        m_Character.ownTeamMembers.clear();
        break;
    case SetMemberStatus: {
        const quint32 characterID = reader.u32();
        const quint8 status = reader.u8();
        // The free slots are those still free: a member accepted takes one,
        // one no longer accepted gives it back.
        quint16 &freeSlots = m_Character.ownTeam.slotCount;
        const bool slotsSet = freeSlots != NotSet;
        for (TMember &member : m_Character.ownTeamMembers) {
            if (member.characterID != characterID || member.status == status)
                continue;
            if (status == Accepted && slotsSet && freeSlots > 0)
                --freeSlots;
            else if (member.status == Accepted && slotsSet)
                ++freeSlots;
            member.status = status;
        }
        break;
    }
    case ListOwnTeam: {
        TSettings settings;
        settings.minLevel = reader.u16();
        settings.maxLevel = reader.u16();
        settings.vocationBits = reader.u8();
        settings.teamSize = reader.u16();
        settings.slotCount = reader.u16();
        reader.u8(); // with the leader's party
        settings.startTime = reader.u32();
        settings.activity = reader.u8();
        if (settings.activity == BossActivity || settings.activity == QuestActivity)
            settings.firstId = reader.u16();
        if (settings.activity == HuntActivity) {
            settings.firstId = reader.u16();
            settings.secondId = reader.u16();
        }
        leadTeam(settings);
        break;
    }
    default:
        return;
    }
    writeOwnTeam(writer);
}

void TScriptedWorld::joinTeam(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 action = reader.u8();
    if (action == ApplyToTeam || action == LeaveTeam)
        m_Character.teamStatuses[reader.u32()] = action == ApplyToTeam ? Applied : 0;
    else if (action != RequestTeams)
        return;
    std::vector<TServerMessageWriter::TListedTeam> teams = othersTeams();
    for (auto &team : teams) {
        const auto status = m_Character.teamStatuses.find(team.teamID);
        if (status != m_Character.teamStatuses.end())
            team.status = status->second;
    }
    writer.listedTeams(teams);
}

} // namespace dravo::testserver
