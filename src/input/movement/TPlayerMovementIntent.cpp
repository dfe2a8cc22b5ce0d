/*
 * Compares movement intents by value through their base class: each operator casts the other
 * intent to its own class, then compares the fields.
 */
#include "input/movement/TPlayerMovementIntent.h"

namespace dravo::input {

bool TMovementIntentTargetCoordinate::operator==(const TPlayerMovementIntent &other) const
{
    const auto *pOther = dynamic_cast<const TMovementIntentTargetCoordinate *>(&other);
    // The cast gives null for another kind of intent, which ends the test before a field is read.
    // Two walks to the same coordinate still differ if just one has the flag set.
    return pOther && pOther->m_coordinate == m_coordinate &&
        pOther->m_walkOntoBlockedTarget == m_walkOntoBlockedTarget;
}

bool TMovementIntentDirection::operator==(const TPlayerMovementIntent &other) const
{
    const auto *pOther = dynamic_cast<const TMovementIntentDirection *>(&other);
    return pOther && pOther->m_direction == m_direction;
}

bool TMovementIntentRotate::operator==(const TPlayerMovementIntent &other) const
{
    const auto *pOther = dynamic_cast<const TMovementIntentRotate *>(&other);
    return pOther && pOther->m_lookDirection == m_lookDirection;
}

} // namespace dravo::input
