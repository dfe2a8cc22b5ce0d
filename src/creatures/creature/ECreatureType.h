/*
 * Names the values of the type byte that TCreature stores.
 */
#pragma once

#include <cstdint>

namespace dravo::creatures {

enum ECreatureType : std::uint8_t {
    CREATURE_TYPE_PLAYER = 0,
    CREATURE_TYPE_MONSTER = 1,
    CREATURE_TYPE_NPC = 2,
    CREATURE_TYPE_SUMMON = 3,
};

} // namespace dravo::creatures
