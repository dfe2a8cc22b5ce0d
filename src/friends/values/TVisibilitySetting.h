#pragma once

#include "friends/values/EFriendGroup.h"

namespace dravo::friends {

// What the members of one friend group may see of the player's account.
struct TVisibilitySetting {
    EFriendGroup group = EFriendGroup::NoFriend;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;

    bool operator==(const TVisibilitySetting &other) const
    {
        return group == other.group && showCharacterInfo == other.showCharacterInfo &&
            showAccountInfo == other.showAccountInfo && allowInspect == other.allowInspect;
    }
};

} // namespace dravo::friends
