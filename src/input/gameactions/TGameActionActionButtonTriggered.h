#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// A button of an action bar was triggered, by mouse or by its hotkey.
class TGameActionActionButtonTriggered : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::ActionButtonTriggered;

    TGameActionActionButtonTriggered(std::uint8_t actionBar, std::uint32_t button);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint8_t getActionBar() const { return m_actionBar; }
    std::uint32_t getButton() const { return m_button; }

private:
    std::uint8_t m_actionBar;
    std::uint32_t m_button;
};

} // namespace dravo::input
