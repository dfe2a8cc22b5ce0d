/*
 * Turns a delete-marker action into a deletion in the shared marker storage; null actions and
 * other action types pass without effect.
 */
#include "minimap/markers/TMinimapMarkerGameActionHandler.h"

#include "input/gameactions/MinimapMarkerGameActions.h"
#include "minimap/markers/TMinimapMarkerStorage.h"

#include <stdexcept>

namespace dravo::minimap {

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(
    std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
    // Checked once here, so that handleGameAction can use the storage without a null test.
    if (!m_pMarkerStorage)
        throw std::invalid_argument("the minimap marker handler needs the marker storage");
}

TMinimapMarkerGameActionHandler::~TMinimapMarkerGameActionHandler() = default;

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type test must come before the static_cast below, which checks nothing at run time.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionDeleteMinimapMarker::ActionType)
        return;
    m_pMarkerStorage->deleteMarker(
        static_cast<const input::TGameActionDeleteMinimapMarker &>(*pGameAction).getCoordinate());
}

} // namespace dravo::minimap
