#pragma once

#include "friends/values/TBlacklist.h"
#include "friends/values/TInviteList.h"

#include <QObject>

namespace dravo::friends {

// The friend invitations the account sent and received, and its blacklist.
class TFriendsInviteStorage : public QObject {
    Q_OBJECT

public:
    TFriendsInviteStorage() = default;

    const TInviteEntries &sentInvites() const { return m_SentInvites; }
    const TInviteEntries &receivedInvites() const { return m_ReceivedInvites; }
    const TBlacklistEntries &blacklist() const { return m_Blacklist; }

    // The server always lists both directions together.
    void replaceInviteLists(TInviteEntries sentInvites, TInviteEntries receivedInvites);
    void replaceBlacklist(TBlacklistEntries blacklist);

signals:
    void inviteListChanged();
    void blacklistChanged();

private:
    TInviteEntries m_SentInvites;
    TInviteEntries m_ReceivedInvites;
    TBlacklistEntries m_Blacklist;
};

} // namespace dravo::friends
