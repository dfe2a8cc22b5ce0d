#pragma once

#include "friends/values/EFriendGroup.h"
#include "friends/values/TAccountCharacterListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::friends {

struct TFriendList {
    // A befriended account, shown by its main character.
    struct TFriendEntry : TAccountCharacterListEntry {
        EFriendGroup friendGroup = EFriendGroup::NoFriend;

        bool operator==(const TFriendEntry &other) const
        {
            return static_cast<const TAccountCharacterListEntry &>(*this) == other &&
                friendGroup == other.friendGroup;
        }
    };
};

using TFriendEntries = std::vector<TFriendList::TFriendEntry>;

// The main character's name of the first entry of the account; empty for none.
QString findFriendMainCharacterName(const TFriendEntries &friends, std::uint32_t accountId);

} // namespace dravo::friends
