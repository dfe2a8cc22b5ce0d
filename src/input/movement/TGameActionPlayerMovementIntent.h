#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::input {

class TPlayerMovementIntent;

// A movement intent of the own character, from the keyboard or a click.
class TGameActionPlayerMovementIntent : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::PlayerMovementIntent;

    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);

    EGameActionType getActionType() const override { return ActionType; }
    virtual std::int32_t getIntentKind() const;
    const std::shared_ptr<TPlayerMovementIntent> &getIntent() const { return m_pIntent; }

private:
    std::shared_ptr<TPlayerMovementIntent> m_pIntent;
};

// A walk to a field; see TMovementIntentTargetCoordinate for the flag.
std::shared_ptr<TGameActionPlayerMovementIntent> makePlayerMovementIntentToCoordinate(
    const worldmap::TWorldMapCoordinate &coordinate, bool walkOntoBlockedTarget);

} // namespace dravo::input
