#pragma once

#include "friends/values/TAccountBadge.h"
#include "friends/values/TAccountCharacterListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::friends {

// The account a search for a character name found. Without showAccountInfo
// only the relation flags, the account id and the characters are filled.
struct TAccountSearchResult {
    bool isOnline = false;
    bool isPremium = false;
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    bool showAccountInfo = false;
    // Worked out by the storage from the characters.
    bool hasMainCharacter = false;
    std::uint32_t accountId = 0;
    // Seconds since the Unix epoch.
    std::uint32_t lastGameLogin = 0;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
    std::vector<TAccountCharacterListEntry> characters;
};

} // namespace dravo::friends
