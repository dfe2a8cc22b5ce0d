/*
 * Passes the player's wish to browse an object type on to the market protocol handler. An action
 * is filtered by its type, cast to the browse action, and its object type is packed into the key
 * that requestBrowseObjectType() unpacks again.
 */
#include "market/handlers/TMarketGameActionHandler.h"

#include "market/handlers/TMarketProtocolMessageHandler.h"

namespace dravo::market {

TMarketGameActionHandler::TMarketGameActionHandler(
    std::shared_ptr<TMarketProtocolMessageHandler> pMarketProtocolMessageHandler)
    : m_pMarketProtocolMessageHandler(std::move(pMarketProtocolMessageHandler))
{
}

std::uint32_t TMarketGameActionHandler::objectKey(const input::TObjectTypeWithTier &objectType)
{
    // Each part is widened to 32 bits before its shift. Type 3031 with tier 2 gives 0x02010BD7.
    // The tier byte is filled in even when the flag is 0, so a reader has to test the flag first.
    return std::uint32_t { objectType.typeID } | (std::uint32_t { objectType.tierPresent ? 1u : 0u } << 16) |
        (std::uint32_t { objectType.tier } << 24);
}

void TMarketGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The null test must come first, since the type is read through the pointer. Other actions are
    // dropped silently.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionMarketBrowse::ActionType)
        return;
    if (auto pBrowse = std::dynamic_pointer_cast<input::TGameActionMarketBrowse>(pGameAction))
        handleMarketBrowseGameAction(std::move(pBrowse));
}

void TMarketGameActionHandler::handleMarketBrowseGameAction(
    std::shared_ptr<input::TGameActionMarketBrowse> pGameActionMarketBrowse)
{
    if (pGameActionMarketBrowse)
        m_pMarketProtocolMessageHandler->requestBrowseObjectType(
            objectKey(pGameActionMarketBrowse->getObjectType()));
}

} // namespace dravo::market
