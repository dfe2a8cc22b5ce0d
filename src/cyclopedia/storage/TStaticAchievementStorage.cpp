/*
 * Looks achievements up in the shared static table by binary search, which relies on the table
 * being ascending by id.
 */
#include "cyclopedia/storage/TStaticAchievementStorage.h"

#include "cyclopedia/staticdata/StaticDataTables.h"

#include <algorithm>

namespace dravo::cyclopedia {

std::optional<TStaticAchievement> TStaticAchievementStorage::findAchievement(
    std::uint16_t achievementId) const
{
    const std::vector<TStaticAchievement> &achievements = getAchievements();
    const auto found = std::lower_bound(achievements.begin(), achievements.end(), achievementId,
        [](const TStaticAchievement &achievement, std::uint16_t id) { return achievement.m_ID < id; });
    // lower_bound gives the first id not below the wanted one: among 1, 3 and 5, a search for 4
    // lands on 5, so the id must still be compared.
    if (found == achievements.end() || found->m_ID != achievementId)
        return std::nullopt;
    return *found;
}

const std::vector<TStaticAchievement> &TStaticAchievementStorage::achievements() const
{
    return getAchievements();
}

} // namespace dravo::cyclopedia
