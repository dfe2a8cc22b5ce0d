/*
 * Builds the object actions by moving the location and object contexts up into
 * TGameActionOnObject, while each class keeps only its own extras. The pointers are stored as
 * given, null included.
 */
#include "input/gameactions/ObjectGameActions.h"

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

TGameActionOnObject::TGameActionOnObject(
    TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
    : m_pLocation(std::move(pLocation))
    , m_pObject(std::move(pObject))
{
}

TGameActionUse::TGameActionUse(TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
{
}

// The trade action inherits this constructor, so an ID of 0 has to be accepted: there it means
// that no partner is picked yet.
TGameActionUseOnCreature::TGameActionUseOnCreature(
    TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint32_t creatureID)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
    , m_creatureID(creatureID)
{
}

TGameActionUseWith::TGameActionUseWith(TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
{
}

// Replaces both halves together. hasTarget needs both to be non-null, so a null for either one
// makes the action count as untargeted again.
void TGameActionUseWith::setTarget(
    TGameActionContextPointer pTargetLocation, TGameActionContextPointer pTargetObject)
{
    m_pTargetLocation = std::move(pTargetLocation);
    m_pTargetObject = std::move(pTargetObject);
}

TGameActionMoveUp::TGameActionMoveUp(
    TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint8_t amount)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
    , m_amount(amount)
{
}

// The source becomes the base's location, so getLocation answers where the move starts and
// getDestination where it ends.
TGameActionMoveObject::TGameActionMoveObject(TGameActionContextPointer pSourceLocation,
    TGameActionContextPointer pObject, std::uint8_t amount, TGameActionContextPointer pDestination,
    bool confirmed)
    : TGameActionOnObject(std::move(pSourceLocation), std::move(pObject))
    , m_amount(amount)
    , m_pDestination(std::move(pDestination))
    , m_confirmed(confirmed)
{
}

} // namespace dravo::input
