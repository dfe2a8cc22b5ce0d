#pragma once

#include <QString>

namespace dravo::input {

// The chat's white and black list of names answers through this: whether a
// player is ignored, compared without regard to letter case.
class IPlayerNameBlacklist {
public:
    virtual ~IPlayerNameBlacklist() = default;
    virtual bool isBlacklisted(const QString &name) const = 0;
};

} // namespace dravo::input
