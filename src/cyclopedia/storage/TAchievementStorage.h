/*
 * Keeps the character's achievement list and totals in public members that are filled in place,
 * with a flag telling an answered empty list from no answer yet.
 */
#pragma once

#include "cyclopedia/storage/TAchievementEntry.h"
#include "cyclopedia/storage/TStaticAchievementStorage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::cyclopedia {

// The achievements of the character shown in the cyclopedia.
struct TAchievementStorage {
    std::shared_ptr<TStaticAchievementStorage> pStaticAchievementStorage =
        std::make_shared<TStaticAchievementStorage>();
    std::vector<TAchievementEntry> entries;
    std::uint16_t achievementPoints = 0;
    std::uint16_t totalSecretAchievements = 0;
    bool received = false;

    // Leaves pStaticAchievementStorage as it is; just the character's own values go.
    void clear()
    {
        entries.clear();
        achievementPoints = 0;
        totalSecretAchievements = 0;
        received = false;
    }
};

} // namespace dravo::cyclopedia
