#include "friends/storage/TFriendsFriendListStorage.h"

#include <algorithm>

namespace dravo::friends {

namespace {

TFriendEntries::iterator firstEntryOf(TFriendEntries &friends, std::uint32_t accountId)
{
    return std::find_if(friends.begin(), friends.end(),
        [accountId](const TFriendList::TFriendEntry &entry) { return entry.accountId == accountId; });
}

} // namespace

void TFriendsFriendListStorage::replaceFriendList(TFriendEntries friendList)
{
    m_FriendList.swap(friendList);
    emit friendListChanged();
}

void TFriendsFriendListStorage::changeFriendGroup(std::uint32_t accountId, EFriendGroup group)
{
    const auto found = firstEntryOf(m_FriendList, accountId);
    if (found != m_FriendList.end())
        found->friendGroup = group;
}

void TFriendsFriendListStorage::removeFriend(std::uint32_t accountId)
{
    const auto found = firstEntryOf(m_FriendList, accountId);
    if (found != m_FriendList.end())
        m_FriendList.erase(found);
}

} // namespace dravo::friends
