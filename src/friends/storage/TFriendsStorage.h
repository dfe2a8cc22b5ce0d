#pragma once

#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"

#include <QObject>

#include <memory>

namespace dravo::friends {

// The friend system of the account: invitations, searches and friends.
class TFriendsStorage : public QObject {
    Q_OBJECT

public:
    TFriendsStorage() = default;

    const std::shared_ptr<TFriendsInviteStorage> &getFriendsInviteStorage() const
    {
        return m_pFriendsInviteStorage;
    }
    const std::shared_ptr<TFriendsAccountSearchStorage> &getFriendsAccountSearchStorage() const
    {
        return m_pFriendsAccountSearchStorage;
    }
    const std::shared_ptr<TFriendsFriendListStorage> &getFriendsFriendListStorage() const
    {
        return m_pFriendsFriendListStorage;
    }

private:
    std::shared_ptr<TFriendsInviteStorage> m_pFriendsInviteStorage =
        std::make_shared<TFriendsInviteStorage>();
    std::shared_ptr<TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage =
        std::make_shared<TFriendsAccountSearchStorage>();
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendsFriendListStorage =
        std::make_shared<TFriendsFriendListStorage>();
};

} // namespace dravo::friends
