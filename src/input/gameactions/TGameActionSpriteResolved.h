#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::sprites {
class ISpriteIdentifier;
class TSprite;
} // namespace dravo::sprites

namespace dravo::input {

// The sprite resolver's answer to a TGameActionResolveSprite: a copy of the
// identifier that was asked for and the sprite made for it.
class TGameActionSpriteResolved : public IGameAction {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SpriteResolved;

    TGameActionSpriteResolved(std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier,
        std::shared_ptr<sprites::TSprite> pSprite);

    EGameActionType getActionType() const override { return ActionType; }
    const std::shared_ptr<const sprites::ISpriteIdentifier> &getIdentifier() const { return m_pIdentifier; }
    const std::shared_ptr<sprites::TSprite> &getSprite() const { return m_pSprite; }

private:
    std::shared_ptr<const sprites::ISpriteIdentifier> m_pIdentifier;
    std::shared_ptr<sprites::TSprite> m_pSprite;
};

} // namespace dravo::input
