/*
 * Keeps the request kind, type ID and creature ID unchanged, without checking that they fit
 * together.
 */
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"

namespace dravo::input {

TGameActionRequestOutfitsFromServer::TGameActionRequestOutfitsFromServer(
    std::int32_t requestKind, std::uint16_t typeId, std::uint32_t creatureId)
    : m_requestKind(requestKind)
    , m_typeId(typeId)
    , m_creatureId(creatureId)
{
}

} // namespace dravo::input
