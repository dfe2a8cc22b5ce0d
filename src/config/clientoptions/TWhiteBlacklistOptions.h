#pragma once

#include <QString>

#include <vector>

namespace dravo::config {

struct TWhiteBlacklistOptions {
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions &other) const
    {
        return blacklistedNames == other.blacklistedNames && whitelistedNames == other.whitelistedNames;
    }
    bool operator!=(const TWhiteBlacklistOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config
