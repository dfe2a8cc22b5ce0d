/*
 * Filters game actions down to object moves whose destination is a map coordinate, and emits a
 * message for the server. handleGameAction checks the type and passes a match to
 * handleMoveObjectGameAction, which is a slot of its own and so repeats the null check. The
 * context helper fills the message's positions and object from the action.
 */
#include "worldmap/handler/TWorldMapGameActionHandler.h"

#include "input/gameactioncontexts/IGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"

namespace dravo::worldmap {

namespace pp = dravo::protobuf::protocol;

namespace {

// A position that is not on the map, such as one in a container, never equals anything, so a move
// from there to a field is not held back.
bool areSameMapField(const pp::ObjectPosition &a, const pp::ObjectPosition &b)
{
    if (!a.has_worldmap() || !b.has_worldmap()) {
        return false;
    }
    const auto &first = a.worldmap().coordinate();
    const auto &second = b.worldmap().coordinate();
    return first.x() == second.x() && first.y() == second.y() && first.z() == second.z();
}

} // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionMoveObject::ActionType) {
        return;
    }
    if (auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pGameAction)) {
        handleMoveObjectGameAction(std::move(pMove));
    }
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<input::TGameActionMoveObject> pGameActionMoveObject)
{
    if (!pGameActionMoveObject) {
        return;
    }
    const auto &pDestination = pGameActionMoveObject->getDestination();
    if (!pDestination || pDestination->getKind() != input::TLocationWorldMapCoordinateContext::Kind) {
        return;
    }
    pp::GameclientMessageMoveObject message;
    message.set_count(pGameActionMoveObject->getAmount());
    m_pContextHelper->fillObjectPosition(pDestination, *message.mutable_destination());
    m_pContextHelper->fillObjectPosition(pGameActionMoveObject->getLocation(), *message.mutable_source());
    m_pContextHelper->fillObjectIdentifier(pGameActionMoveObject->getObject(), *message.mutable_object());
    // Moving an object onto the field it lies on would be a wasted round trip.
    if (areSameMapField(message.source(), message.destination())) {
        return;
    }
    emit sendMoveObject(message);
}

} // namespace dravo::worldmap
