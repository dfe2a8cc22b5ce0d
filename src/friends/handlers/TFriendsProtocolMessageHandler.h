#pragma once

#include "proto/ClientCyclopediaMessages.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::friends {

class TFriendsStorage;

// Turns the server's friend system data into the friends storage and the
// player's answers into friend system actions.
class TFriendsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage);

    // Answers the invitation with the given identifier; an answer outside 0..3
    // throws std::runtime_error and sends nothing.
    virtual void sendInviteAnswer(std::uint32_t InvitationID, int Answer);

signals:
    // A friend invitation or a new friendship arrived; the social button lights up.
    void newFriendInviteReceived();
    void newFriendshipReceived();
    void sendFriendSystemAction(
        const dravo::protobuf::protocol::GameclientMessageFriendSystemAction &FriendSystemActionMessage);

private:
    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

} // namespace dravo::friends
