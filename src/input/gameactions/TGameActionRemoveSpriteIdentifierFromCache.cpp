/*
 * Shares ownership of the identifier, so it stays valid even after the sender drops its own
 * pointer.
 */
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"

namespace dravo::input {

TGameActionRemoveSpriteIdentifierFromCache::TGameActionRemoveSpriteIdentifierFromCache(
    std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
}

} // namespace dravo::input
