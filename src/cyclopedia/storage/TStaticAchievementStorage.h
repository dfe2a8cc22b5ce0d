#pragma once

#include "assets/staticdata/StaticDataRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dravo::cyclopedia {

// The achievements the game knows, from the static data tables.
class TStaticAchievementStorage {
public:
    // None for an id the static data do not hold.
    std::optional<TStaticAchievement> findAchievement(std::uint16_t achievementId) const;
    // Every achievement, ascending by id.
    const std::vector<TStaticAchievement> &achievements() const;
};

} // namespace dravo::cyclopedia
