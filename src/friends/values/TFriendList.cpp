/*
 * Looks up a friend's name by scanning the entries in order, so with duplicate account ids the
 * earliest entry wins.
 */
#include "friends/values/TFriendList.h"

#include <algorithm>

namespace dravo::friends {

QString findFriendMainCharacterName(const TFriendEntries &friends, std::uint32_t accountId)
{
    const auto found = std::find_if(friends.begin(), friends.end(),
        [accountId](const TFriendList::TFriendEntry &entry) { return entry.accountId == accountId; });
    return found == friends.end() ? QString() : found->name;
}

} // namespace dravo::friends
