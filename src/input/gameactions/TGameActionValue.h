#pragma once

#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// An action of one fixed type that carries a single value: the page to open,
// the mode to set, the bar to show or hide.
template<int Type, typename Value>
class TGameActionValue : public IGameAction {
public:
    static constexpr int ActionType = Type;
    using ValueType = Value;

    explicit TGameActionValue(Value value)
        : m_value(value)
    {
    }

    int getActionType() const override { return ActionType; }
    Value getValue() const { return m_value; }

private:
    Value m_value;
};

// Leaves the game; true when the player asked for it, false when the client
// reconnects with the stored credentials.
using TGameActionQuitGame = TGameActionValue<69, bool>;
// Opens the options dialog at a page.
using TGameActionOpenOptionsMenuDialog = TGameActionValue<82, std::int32_t>;
// Opens the prey dialog at a page.
using TGameActionOpenPreyDialog = TGameActionValue<83, std::int32_t>;
using TGameActionSetCombatMode = TGameActionValue<117, std::int32_t>;
using TGameActionSetPvPMode = TGameActionValue<118, std::int32_t>;
// Opens the get-premium page; the number is appended to its address.
using TGameActionOpenGetPremiumUrl = TGameActionValue<172, std::uint32_t>;
// Opens the news at a category.
using TGameActionOpenNewsDialog = TGameActionValue<223, std::int32_t>;
using TGameActionSwitchChatMode = TGameActionValue<227, std::int32_t>;
// Shows or hides the action bar of an id.
using TGameActionToggleActionBar = TGameActionValue<229, std::uint8_t>;
// Shows or hides the action bars of a position: bottom, left or right.
using TGameActionToggleActionBars = TGameActionValue<230, std::int32_t>;
// Opens the cyclopedia at a page.
using TGameActionOpenCyclopedia = TGameActionValue<243, std::int32_t>;
// Takes a screenshot for an event of the screenshot options (53: low hit points).
using TGameActionTakeAutomaticScreenshot = TGameActionValue<264, std::int32_t>;
// Opens the social dialog at a tab.
using TGameActionOpenSocialDialog = TGameActionValue<279, std::int32_t>;

} // namespace dravo::input
