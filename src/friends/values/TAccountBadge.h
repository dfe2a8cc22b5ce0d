#pragma once

#include <QString>

#include <cstdint>

namespace dravo::friends {

// One badge of an account as the server lists it.
struct TAccountBadge {
    // Also selects the badge's icon.
    std::uint32_t badgeId = 0;
    QString name;
};

} // namespace dravo::friends
