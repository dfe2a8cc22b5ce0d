#pragma once

#include <QString>

#include <cstdint>
#include <utility>

namespace dravo::friends {

// One badge of an account as the server lists it. A badge of another
// account (an account search, a character's information) comes with its id
// and name only: it is one that account earned and shows.
struct TAccountBadge {
    TAccountBadge() = default;
    TAccountBadge(std::uint32_t badgeId, QString name, QString description = QString(),
        bool isUnlocked = true, bool isVisible = true)
        : badgeId(badgeId)
        , name(std::move(name))
        , description(std::move(description))
        , isUnlocked(isUnlocked)
        , isVisible(isVisible)
    {
    }

    // Also selects the badge's icon.
    std::uint32_t badgeId = 0;
    QString name;
    QString description;
    bool isUnlocked = true;
    bool isVisible = true;

    bool operator==(const TAccountBadge &other) const
    {
        return badgeId == other.badgeId && name == other.name && description == other.description &&
            isUnlocked == other.isUnlocked && isVisible == other.isVisible;
    }
};

} // namespace dravo::friends
