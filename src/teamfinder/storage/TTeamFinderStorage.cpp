/*
 * Holds the team finder's state and announces its changes to whoever is connected. Each setter
 * stores first and emits afterwards, so a slot that calls a getter already sees the new value.
 */
#include "teamfinder/storage/TTeamFinderStorage.h"

#include <algorithm>

namespace dravo::teamfinder {

// The list of other teams is kept. Slots on teamParametersChanged run while the old members are
// still stored, as these are cleared second.
void TTeamFinderStorage::resetOwnTeam()
{
    setTeamParameters({});
    setMembers({});
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters &parameters)
{
    m_teamParameters = parameters;
    emit teamParametersChanged();
}

void TTeamFinderStorage::setMembers(std::vector<TTeamMember> members)
{
    // An equal list is not announced. The comparison includes the order, so the same members in
    // another order count as a change.
    if (members == m_members)
        return;
    m_members = std::move(members);
    emit membersChanged();
}

void TTeamFinderStorage::setTeams(std::vector<TTeamData> teams)
{
    if (teams == m_teams)
        return;
    m_teams = std::move(teams);
    emit teamsChanged();
}

void TTeamFinderStorage::setMemberStatus(std::uint32_t characterId, std::int32_t status)
{
    const auto member = std::find_if(m_members.begin(), m_members.end(),
        [characterId](const TTeamMember &candidate) { return candidate.characterId == characterId; });
    if (member == m_members.end())
        return;
    member->status = status;
    emit membersChanged();
}

void TTeamFinderStorage::setTeamStatus(std::uint32_t teamId, std::int32_t status)
{
    const auto team = std::find_if(m_teams.begin(), m_teams.end(),
        [teamId](const TTeamData &candidate) { return candidate.teamId == teamId; });
    if (team == m_teams.end())
        return;
    team->status = status;
    emit teamsChanged();
}

} // namespace dravo::teamfinder
