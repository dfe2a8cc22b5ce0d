#pragma once

#include "friends/values/EFriendGroup.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageFriendSystemAction;
class GameserverMessageFriendSystemData;
} // namespace dravo::protobuf::protocol

namespace dravo::friends {

class TFriendsStorage;

// The one reader of the server's friend system data: each message replaces
// the list its kind names, whole, in the friends storage. The tab pages of
// the social dialog send their actions through sendFriendSystemAction.
class TFriendsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage);
    ~TFriendsProtocolMessageHandler() override;

    // Searches the account that owns the character of that name.
    virtual void sendAccountSearch(const QString &CharacterName);
    // Accepts the account's invitation into a group; std::runtime_error
    // "unhandled enum value" for NoFriend or an unknown group, and nothing is sent.
    virtual void sendInviteAnswer(std::uint32_t AccountID, EFriendGroup Group);

signals:
    void sendFriendSystemAction(
        const dravo::protobuf::protocol::GameclientMessageFriendSystemAction &FriendSystemActionMessage);
    // After every error answer, behind the specific signal.
    void errorReceived();
    void cannotUseFriendSystemError();
    void genericFriendSystemError(QString ErrorMessage);
    // The social button lights up for these.
    void newFriendInviteReceived();
    void newFriendshipReceived();

public slots:
    // A message with a group outside the known ones is logged and dropped:
    // the storages keep what they had and nothing is announced.
    void handleFriendSystemDataMessage(
        const dravo::protobuf::protocol::GameserverMessageFriendSystemData &FriendSystemDataMessage);

private:
    void applyFriendSystemData(const dravo::protobuf::protocol::GameserverMessageFriendSystemData &message);
    void handleError(const dravo::protobuf::protocol::GameserverMessageFriendSystemData &message);

    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

} // namespace dravo::friends
