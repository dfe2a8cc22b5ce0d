#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::friends {

struct TBlacklist {
    // An account the player does not want to hear from.
    struct TBlacklistEntry {
        bool isMainCharacter = false;
        std::uint32_t accountId = 0;
        // Always 0: the blacklist holds accounts.
        std::uint32_t characterId = 0;
        QString mainCharacterName;
        // Seconds since the Unix epoch.
        std::uint32_t blacklistDate = 0;

        bool operator==(const TBlacklistEntry &other) const
        {
            return isMainCharacter == other.isMainCharacter && accountId == other.accountId &&
                characterId == other.characterId && mainCharacterName == other.mainCharacterName &&
                blacklistDate == other.blacklistDate;
        }
    };
};

using TBlacklistEntries = std::vector<TBlacklist::TBlacklistEntry>;

} // namespace dravo::friends
