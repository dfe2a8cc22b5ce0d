#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// A bonus effect that bestiary points unlock and the player assigns to a race.
struct TMonsterBonusEffect {
    // Also chooses its icon.
    std::uint8_t id = 0;
    QString name;
    QString description;
    // The category as the server sends it; the dialogs pass it on.
    std::int32_t kind = 1;
    // Bonus points to unlock it.
    std::uint16_t price = 0;
    bool unlocked = false;
    // 0 while it is assigned to no race.
    TMonsterRaceID assignedRace = 0;
    // What it costs to take it off its race again; 0 while not assigned.
    std::int32_t unassignCost = 0;
};

} // namespace dravo::cyclopedia
