/*
 * Packs an object and its place into one gather-all message, with the shared context helper
 * writing both parts, and hands the result to whoever is connected to the signal; nothing is kept
 * between two requests.
 */
#include "inputhandling/usewith/TGatherAllProtocolMessageHandler.h"

#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"

namespace dravo::input {

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TGatherAllProtocolMessageHandler::~TGatherAllProtocolMessageHandler() = default;

void TGatherAllProtocolMessageHandler::requestGatherAll(
    std::shared_ptr<IGameActionContext> pLocation, std::shared_ptr<IGameActionContext> pObject)
{
    protobuf::protocol::GameclientMessageGatherAll message;
    // The mutable accessors create the submessages, so both fields are present even if nothing is
    // written into them.
    m_pGameActionContextHelper->fillObjectIdentifier(pObject, *message.mutable_object());
    m_pGameActionContextHelper->fillObjectPosition(pLocation, *message.mutable_position());
    emit sendGatherAll(message);
}

} // namespace dravo::input
