/*
 * Keeps the given type, which is the action's only state.
 */
#include "input/gameactions/TGameActionSimple.h"

namespace dravo::input::gameactions {

TGameActionSimple::TGameActionSimple(EGameActionType actionType)
    : m_actionType(actionType)
{
}

} // namespace dravo::input::gameactions
