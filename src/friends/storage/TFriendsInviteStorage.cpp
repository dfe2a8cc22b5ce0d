#include "friends/storage/TFriendsInviteStorage.h"

namespace dravo::friends {

void TFriendsInviteStorage::replaceInviteLists(TInviteEntries sentInvites, TInviteEntries receivedInvites)
{
    m_SentInvites.swap(sentInvites);
    m_ReceivedInvites.swap(receivedInvites);
    emit inviteListChanged();
}

void TFriendsInviteStorage::replaceBlacklist(TBlacklistEntries blacklist)
{
    m_Blacklist.swap(blacklist);
    emit blacklistChanged();
}

} // namespace dravo::friends
