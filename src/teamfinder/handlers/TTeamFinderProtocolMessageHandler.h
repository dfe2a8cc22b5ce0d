#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::chat {
class TWhiteBlacklist;
}

namespace dravo::protobuf::protocol {
class GameclientMessageTeamFinderAssembleTeam;
class GameclientMessageTeamFinderJoinTeam;
class GameserverMessageTeamFinderTeamLeader;
class GameserverMessageTeamFinderTeamMember;
class TeamFinderSettings;
} // namespace dravo::protobuf::protocol

namespace dravo::teamfinder {

class TTeamFinderStorage;
struct TTeamParameters;

// A team's settings as the server sends them; an absent activity reads as
// none, an unknown activity type too.
TTeamParameters teamParametersFromSettings(const dravo::protobuf::protocol::TeamFinderSettings &settings);

// The team finder's link to the server: the leader's and the member's
// messages go into the storage, and the pages' requests leave through its
// two send signals. Applicants on the chat's black list are rejected at once,
// without the player's doing.
class TTeamFinderProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage);

    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
    {
        m_pWhiteBlacklist = std::move(pWhiteBlacklist);
    }
    const std::shared_ptr<chat::TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }
    const std::shared_ptr<TTeamFinderStorage> &getTeamFinderStorage() const { return m_pTeamFinderStorage; }

    // Shows the status at once and tells the server (invite, accept, reject).
    void sendMemberStatus(std::uint32_t CharacterID, std::int32_t Status);

signals:
    void sendTeamFinderAssembleTeam(
        const dravo::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam &Message);
    void sendTeamFinderJoinTeam(
        const dravo::protobuf::protocol::GameclientMessageTeamFinderJoinTeam &Message);
    // News of the player's own team or of the team list; the social button lights up.
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

public slots:
    void handleTeamFinderTeamLeaderMessage(
        const dravo::protobuf::protocol::GameserverMessageTeamFinderTeamLeader &Message);
    void handleTeamFinderTeamMemberMessage(
        const dravo::protobuf::protocol::GameserverMessageTeamFinderTeamMember &Message);

private:
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace dravo::teamfinder
