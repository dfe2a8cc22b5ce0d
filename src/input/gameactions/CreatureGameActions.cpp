/*
 * Constructs the creature actions; the named variant takes its name by value and moves it, so a
 * caller's temporary QString is not copied.
 */
#include "input/gameactions/CreatureGameActions.h"

namespace dravo::input {

TGameActionCreature::TGameActionCreature(EGameActionType actionType, std::uint32_t creatureID)
    : m_actionType(actionType)
    , m_creatureID(creatureID)
{
}

TGameActionCreatureWithName::TGameActionCreatureWithName(
    EGameActionType actionType, std::uint32_t creatureID, QString creatureName)
    : TGameActionCreature(actionType, creatureID)
    , m_creatureName(std::move(creatureName))
{
}

} // namespace dravo::input
