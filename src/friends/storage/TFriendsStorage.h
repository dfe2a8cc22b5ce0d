#pragma once

#include "friends/values/TAccountBadge.h"
#include "friends/values/TVisibilitySetting.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::friends {

class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;

// The friend system of the account: its friends, invitations and blacklist,
// the last account search, its badges and what each friend group may see.
class TFriendsStorage : public QObject {
    Q_OBJECT

public:
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
        std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
        std::shared_ptr<TFriendsInviteStorage> pInviteStorage);
    ~TFriendsStorage() override;

    const std::shared_ptr<TFriendsFriendListStorage> &getFriendsFriendListStorage() const
    {
        return m_pFriendsFriendListStorage;
    }
    const std::shared_ptr<TFriendsAccountSearchStorage> &getFriendsAccountSearchStorage() const
    {
        return m_pFriendsAccountSearchStorage;
    }
    const std::shared_ptr<TFriendsInviteStorage> &getFriendsInviteStorage() const
    {
        return m_pFriendsInviteStorage;
    }

    const std::vector<TAccountBadge> &accountBadges() const { return m_AccountBadges; }
    const std::vector<TVisibilitySetting> &visibilitySettings() const { return m_VisibilitySettings; }
    void replaceAccountBadges(std::vector<TAccountBadge> badges);
    void replaceVisibilitySettings(std::vector<TVisibilitySetting> settings);

signals:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendsFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pFriendsInviteStorage;
    std::vector<TAccountBadge> m_AccountBadges;
    std::vector<TVisibilitySetting> m_VisibilitySettings;
};

} // namespace dravo::friends
