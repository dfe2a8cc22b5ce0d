#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// Asks for the player's options (mode 0) or the tutorial's options (mode 1).
class TGameActionSwitchClientOptions : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::SwitchClientOptions;

    explicit TGameActionSwitchClientOptions(std::int32_t clientOptionsMode);

    EGameActionType getActionType() const override { return ActionType; }
    std::int32_t getClientOptionsMode() const { return m_clientOptionsMode; }

private:
    std::int32_t m_clientOptionsMode;
};

} // namespace dravo::input
