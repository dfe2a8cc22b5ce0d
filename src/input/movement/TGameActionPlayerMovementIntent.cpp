/*
 * Wraps a movement intent as a game action, shared with whoever else holds the intent, and offers
 * a shortcut for walking to a coordinate.
 */
#include "input/movement/TGameActionPlayerMovementIntent.h"

#include "input/movement/TPlayerMovementIntent.h"

namespace dravo::input {

TGameActionPlayerMovementIntent::TGameActionPlayerMovementIntent(
    std::shared_ptr<TPlayerMovementIntent> pIntent)
    : m_pIntent(std::move(pIntent))
{
}

std::int32_t TGameActionPlayerMovementIntent::getIntentKind() const
{
    // The intent must not be null, as the kind is read straight from it.
    return m_pIntent->getKind();
}

std::shared_ptr<TGameActionPlayerMovementIntent> makePlayerMovementIntentToCoordinate(
    const worldmap::TWorldMapCoordinate &coordinate, bool walkOntoBlockedTarget)
{
    return std::make_shared<TGameActionPlayerMovementIntent>(
        std::make_shared<TMovementIntentTargetCoordinate>(coordinate, walkOntoBlockedTarget));
}

} // namespace dravo::input
