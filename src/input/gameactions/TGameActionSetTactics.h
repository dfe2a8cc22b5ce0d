/*
 * Bundles the four fighting modes into one action that cannot be changed once made, so altering a
 * single mode means making a new action that repeats the other three.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// Tells the server how the character fights: combat, chase, secure and PvP mode.
class TGameActionSetTactics : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::SetTactics;

    // The two flags stand side by side, so swapping them still compiles: chase comes first, then
    // secure.
    TGameActionSetTactics(
        std::int32_t combatMode, bool chaseModeEnabled, bool secureModeEnabled, std::int32_t pvpMode);

    EGameActionType getActionType() const override { return ActionType; }
    std::int32_t getCombatMode() const { return m_combatMode; }
    bool isChaseModeEnabled() const { return m_chaseModeEnabled; }
    bool isSecureModeEnabled() const { return m_secureModeEnabled; }
    std::int32_t getPvpMode() const { return m_pvpMode; }

private:
    std::int32_t m_combatMode;
    bool m_chaseModeEnabled;
    bool m_secureModeEnabled;
    std::int32_t m_pvpMode;
};

} // namespace dravo::input
