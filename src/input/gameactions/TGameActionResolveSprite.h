#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::input {

// Asks the sprite resolver for a sprite; the answer comes back as a
// TGameActionSpriteResolved once the sprite can be made.
class TGameActionResolveSprite : public IGameAction {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::ResolveSprite;

    explicit TGameActionResolveSprite(std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier);

    EGameActionType getActionType() const override { return ActionType; }
    const std::shared_ptr<const sprites::ISpriteIdentifier> &getIdentifier() const { return m_pIdentifier; }

private:
    std::shared_ptr<const sprites::ISpriteIdentifier> m_pIdentifier;
};

} // namespace dravo::input
