#pragma once

#include "session/gameactionrouter/TInternalGameActionRouter.h"

#include <QObject>

namespace dravo::client {

// Connects an object to the client's internal router both ways: what it
// publishes is routed, and what is routed reaches it.
template<typename T>
void connectBothWays(game::TInternalGameActionRouter *pRouter, T *pObject)
{
    QObject::connect(
        pObject, &T::publishGameAction, pRouter, &game::TInternalGameActionRouter::handleGameActionInternal);
    QObject::connect(
        pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, pObject, &T::handleGameAction);
}

} // namespace dravo::client
