/*
 * Moves both pointers in, so the action shares ownership of identifier and sprite for as long as
 * it lives.
 */
#include "input/gameactions/TGameActionSpriteResolved.h"

namespace dravo::input {

TGameActionSpriteResolved::TGameActionSpriteResolved(
    std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier, std::shared_ptr<sprites::TSprite> pSprite)
    : m_pIdentifier(std::move(pIdentifier))
    , m_pSprite(std::move(pSprite))
{
}

} // namespace dravo::input
