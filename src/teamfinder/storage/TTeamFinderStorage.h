#pragma once

#include "teamfinder/values/TeamFinderRecords.h"

#include <QObject>

#include <vector>

namespace dravo::teamfinder {

// The team finder of one session: the own listed team's parameters and its
// members and applicants, and the teams others listed with the player's own
// status towards each. Readers take copies.
class TTeamFinderStorage : public QObject {
    Q_OBJECT

public:
    TTeamFinderStorage() = default;

    // Default parameters (always announced), then no members.
    virtual void resetOwnTeam();
    virtual TTeamParameters getTeamParameters() const { return m_teamParameters; }
    // Announced also when nothing changed.
    virtual void setTeamParameters(const TTeamParameters &parameters);
    virtual std::vector<TTeamMember> getMembers() const { return m_members; }
    virtual void setMembers(std::vector<TTeamMember> members);
    virtual std::vector<TTeamData> getTeams() const { return m_teams; }
    virtual void setTeams(std::vector<TTeamData> teams);
    // The first member or team with the id takes the status; announced even
    // when it had it already, not at all when none has the id.
    virtual void setMemberStatus(std::uint32_t characterId, std::int32_t status);
    virtual void setTeamStatus(std::uint32_t teamId, std::int32_t status);

signals:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_teamParameters;
    std::vector<TTeamMember> m_members;
    std::vector<TTeamData> m_teams;
};

} // namespace dravo::teamfinder
