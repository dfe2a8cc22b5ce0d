#pragma once

#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// A bonus effect that bestiary points unlock and the player assigns to a race.
struct TMonsterBonusEffect {
    std::uint32_t id = 0;
    QString name;
    QString description;
    std::int32_t kind = 0;
    // Bonus points to unlock it.
    std::uint16_t price = 0;
    bool unlocked = false;
    // 0 while it is assigned to no race.
    std::uint16_t assignedRace = 0;
    // Gold to take it off its race again.
    std::uint32_t unassignCost = 0;
};

} // namespace dravo::cyclopedia
