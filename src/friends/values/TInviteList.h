#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::friends {

struct TInviteList {
    // A friend invitation between the player's account and another one.
    struct TInviteListEntry {
        bool isMainCharacter = false;
        // The other account.
        std::uint32_t accountId = 0;
        // Invitations are between accounts; always 0.
        std::uint32_t characterId = 0;
        QString mainCharacterName;
        QString title;
        QString inviterName;
        // Seconds since the Unix epoch.
        std::uint32_t inviteDate = 0;

        bool operator==(const TInviteListEntry &other) const
        {
            return isMainCharacter == other.isMainCharacter && accountId == other.accountId &&
                characterId == other.characterId && mainCharacterName == other.mainCharacterName &&
                title == other.title && inviterName == other.inviterName && inviteDate == other.inviteDate;
        }
    };
};

using TInviteEntries = std::vector<TInviteList::TInviteListEntry>;

} // namespace dravo::friends
