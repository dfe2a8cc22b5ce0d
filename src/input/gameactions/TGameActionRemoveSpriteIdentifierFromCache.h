#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::sprites {
class ISpriteIdentifier;
}

namespace dravo::input {

// The picture behind the identifier changed (a minimap tile arrived or was
// painted): whoever keeps a texture or image of it drops that copy.
class TGameActionRemoveSpriteIdentifierFromCache : public IGameAction {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::RemoveSpriteIdentifierFromCache;

    explicit TGameActionRemoveSpriteIdentifierFromCache(
        std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier);

    EGameActionType getActionType() const override { return ActionType; }
    const std::shared_ptr<const sprites::ISpriteIdentifier> &getIdentifier() const { return m_pIdentifier; }

private:
    std::shared_ptr<const sprites::ISpriteIdentifier> m_pIdentifier;
};

} // namespace dravo::input
