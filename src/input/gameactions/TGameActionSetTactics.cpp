/*
 * Stores all four modes as given, without a range check, so callers must pass valid combat and PvP
 * numbers.
 */
#include "input/gameactions/TGameActionSetTactics.h"

namespace dravo::input {

TGameActionSetTactics::TGameActionSetTactics(
    std::int32_t combatMode, bool chaseModeEnabled, bool secureModeEnabled, std::int32_t pvpMode)
    : m_combatMode(combatMode)
    , m_chaseModeEnabled(chaseModeEnabled)
    , m_secureModeEnabled(secureModeEnabled)
    , m_pvpMode(pvpMode)
{
}

} // namespace dravo::input
