#pragma once

#include <QString>

#include <cstdint>

namespace dravo::creatures {

// One row of the battle list, a plain value built each time the list is drawn.
struct TBattleListDrawCommand {
    std::uint32_t creatureID = 0;
    QString creatureName;
    // Health percent divided by 100: 0.0 to 1.0.
    float healthProgressbarPercent = 0.0F;
    // Grows with every creature that comes into the list later.
    std::uint32_t creatureBecomesVisibleOrder = 0;
    // Larger of the x and y distance in fields; floors do not count.
    std::uint32_t distanceToPlayer = 0;
    bool isFiendishMonster = false;
};

} // namespace dravo::creatures
