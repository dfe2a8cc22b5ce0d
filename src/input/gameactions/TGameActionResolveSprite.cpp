/*
 * Takes the pointer by value and moves it in, sparing a second reference count change.
 */
#include "input/gameactions/TGameActionResolveSprite.h"

namespace dravo::input {

TGameActionResolveSprite::TGameActionResolveSprite(
    std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
}

} // namespace dravo::input
