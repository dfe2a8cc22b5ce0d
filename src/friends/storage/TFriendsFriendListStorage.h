#pragma once

#include "friends/values/TFriendList.h"

#include <QObject>

#include <cstdint>

namespace dravo::friends {

// The friends of the account, as the server last listed them and as the
// friend list page changed them right after its own requests.
class TFriendsFriendListStorage : public QObject {
    Q_OBJECT

public:
    TFriendsFriendListStorage() = default;

    const TFriendEntries &friendList() const { return m_FriendList; }
    void replaceFriendList(TFriendEntries friendList);

    // The first entry of the account changes its group; no entry, no change.
    // The caller announces the change with friendListChanged.
    void changeFriendGroup(std::uint32_t accountId, EFriendGroup group);
    // The first entry of the account goes; the caller announces it.
    void removeFriend(std::uint32_t accountId);

signals:
    void friendListChanged();

private:
    TFriendEntries m_FriendList;
};

} // namespace dravo::friends
