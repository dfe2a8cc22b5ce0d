#pragma once

#include "proto/ClientCyclopediaMessages.pb.h"

#include <QObject>

#include <memory>

namespace dravo::chat {
class TWhiteBlacklist;
}

namespace dravo::teamfinder {

class TTeamFinderStorage;

// Turns the server's team finder messages into the storage.
class TTeamFinderProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pTeamFinderStorage)
        : m_pTeamFinderStorage(std::move(pTeamFinderStorage))
    {
    }

    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
    {
        m_pWhiteBlacklist = std::move(pWhiteBlacklist);
    }
    const std::shared_ptr<chat::TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }

signals:
    // News of the player's own team or of the team list; the social button lights up.
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();
    void sendTeamFinderJoinTeam(
        const dravo::protobuf::protocol::GameclientMessageTeamFinderJoinTeam &TeamFinderJoinTeamMessage);

private:
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace dravo::teamfinder
