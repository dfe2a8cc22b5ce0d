#pragma once

#include <QString>

#include <vector>

namespace dravo::config {

struct TWhiteBlacklistOptions {
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;
    // The player's switches of the lists; they are his settings as much as
    // the names are, so a restart keeps them.
    bool blacklistActive = true;
    bool whitelistActive = true;
    bool ignoreYelling = false;
    bool ignorePrivateMessages = false;
    bool allowVips = false;

    bool operator==(const TWhiteBlacklistOptions &other) const
    {
        return blacklistedNames == other.blacklistedNames && whitelistedNames == other.whitelistedNames &&
            blacklistActive == other.blacklistActive && whitelistActive == other.whitelistActive &&
            ignoreYelling == other.ignoreYelling && ignorePrivateMessages == other.ignorePrivateMessages &&
            allowVips == other.allowVips;
    }
    bool operator!=(const TWhiteBlacklistOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config
