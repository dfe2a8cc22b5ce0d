#include "friends/storage/TFriendsStorage.h"

#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"

#include <stdexcept>

namespace dravo::friends {

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
    std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
    std::shared_ptr<TFriendsInviteStorage> pInviteStorage)
    : m_pFriendsFriendListStorage(std::move(pFriendListStorage))
    , m_pFriendsAccountSearchStorage(std::move(pAccountSearchStorage))
    , m_pFriendsInviteStorage(std::move(pInviteStorage))
{
    if (!m_pFriendsFriendListStorage || !m_pFriendsAccountSearchStorage || !m_pFriendsInviteStorage)
        throw std::logic_error("TFriendsStorage: a part storage is missing");
}

TFriendsStorage::~TFriendsStorage() = default;

void TFriendsStorage::replaceAccountBadges(std::vector<TAccountBadge> badges)
{
    m_AccountBadges.swap(badges);
    emit accountBadgesChanged();
}

void TFriendsStorage::replaceVisibilitySettings(std::vector<TVisibilitySetting> settings)
{
    m_VisibilitySettings.swap(settings);
    emit visibilitySettingsChanged();
}

} // namespace dravo::friends
