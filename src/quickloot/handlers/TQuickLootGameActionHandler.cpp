/*
 * Receives game actions and routes those about quick loot by their action type. handleGameAction
 * picks a slot, which takes the action apart and calls the protocol handler with its values.
 * Adding to and removing from the loot list go to the list storage instead, whose change signal is
 * what the protocol handler answers by sending the list. Apart from shared pointers to these
 * helpers the class keeps no state, so one action does not influence the routing of the next.
 */
#include "quickloot/handlers/TQuickLootGameActionHandler.h"

#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/GameActionDispatch.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "quickloot/handlers/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

namespace dravo::quickloot {

namespace {

// The hotkey's quick loot of the area around the player.

} // namespace

// The protocol handler and the client options must not be null, since the slots use them
// unchecked. The list storage may be null; the two list slots then do nothing.
TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<TManagedContainersProtocolMessageHandler> pManagedContainersProtocolMessageHandler,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pManagedContainersProtocolMessageHandler(std::move(pManagedContainersProtocolMessageHandler))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using Self = TQuickLootGameActionHandler;
    // The auto parameter lets one lambda take slots whose action classes differ. Capturing the
    // action by reference holds because the lambda is used only within this call.
    const auto dispatch = [this, &pGameAction](
                              auto pSlot) { input::callWithActionOfClass(*this, pSlot, pGameAction); };
    switch (pGameAction->getActionType()) {
    case input::TGameActionQuickLoot::ActionType:
        dispatch(&Self::handleQuickLootAction);
        break;
    // Nothing is read from this action, so the request is made directly, without a slot or a check
    // of the action's class.
    case input::EGameActionType::QuickLootAreaAtPlayer:
        m_pManagedContainersProtocolMessageHandler->quickLootAreaAtPlayer();
        break;
    case input::TGameActionSelectLootContainer::ActionType:
        dispatch(&Self::handleSelectLootContainerAction);
        break;
    // The clear and open slots, for loot and obtain alike, take the same action class, so a case
    // paired with the wrong one of them would still compile.
    case input::TGameActionClearLootContainer::ActionType:
        dispatch(&Self::handleClearLootContainerAction);
        break;
    case input::TGameActionOpenLootContainer::ActionType:
        dispatch(&Self::handleOpenLootContainerAction);
        break;
    case input::TGameActionSelectObtainContainer::ActionType:
        dispatch(&Self::handleSelectObtainContainerAction);
        break;
    case input::TGameActionClearObtainContainer::ActionType:
        dispatch(&Self::handleClearObtainContainerAction);
        break;
    case input::TGameActionOpenObtainContainer::ActionType:
        dispatch(&Self::handleOpenObtainContainerAction);
        break;
    case input::TGameActionSetLootContainerFallback::ActionType:
        dispatch(&Self::handleSetLootContainerFallbackAction);
        break;
    // Adding and removing share one action class too; the action type alone decides which of the
    // two runs.
    case input::EGameActionType::AddToLootBlackWhitelist:
        dispatch(&Self::handleAddToBlackWhitelistStatusAction);
        break;
    case input::EGameActionType::RemoveFromLootBlackWhitelist:
        dispatch(&Self::handleRemoveFromBlackWhitelistStatusAction);
        break;
    // A type without a case is dropped silently, so a new action needs a case here as well as a
    // slot.
    default:
        break;
    }
}

void TQuickLootGameActionHandler::handleQuickLootAction(
    std::shared_ptr<input::TGameActionQuickLoot> pQuickLoot)
{
    // The option is read on each action, so a change applies from the next quick loot on. It is
    // only a wish: quickLootObject falls back to the single object when the location is not on the
    // map.
    m_pManagedContainersProtocolMessageHandler->quickLootObject(pQuickLoot->getLocation(),
        pQuickLoot->getObject(),
        m_pClientOptions->getBoolOption(config::EClientOption::quickLootAllCorpsesInAreaEnabled));
}

void TQuickLootGameActionHandler::handleSelectLootContainerAction(
    std::shared_ptr<input::TGameActionSelectLootContainer> pSelect)
{
    // The category is passed on unchecked. The protocol handler throws for one it cannot convert,
    // and this slot does not catch that.
    m_pManagedContainersProtocolMessageHandler->selectLootContainer(
        pSelect->getObjectCategory(), pSelect->getLocation(), pSelect->getObject());
}

void TQuickLootGameActionHandler::handleClearLootContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pClear)
{
    m_pManagedContainersProtocolMessageHandler->clearLootContainer(pClear->getObjectCategory());
}

void TQuickLootGameActionHandler::handleOpenLootContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pOpen)
{
    m_pManagedContainersProtocolMessageHandler->openLootContainer(pOpen->getObjectCategory());
}

void TQuickLootGameActionHandler::handleSelectObtainContainerAction(
    std::shared_ptr<input::TGameActionSelectObtainContainer> pSelect)
{
    // Passes the same three values as the loot selection; only the action number the protocol
    // handler adds differs.
    m_pManagedContainersProtocolMessageHandler->selectObtainContainer(
        pSelect->getObjectCategory(), pSelect->getLocation(), pSelect->getObject());
}

void TQuickLootGameActionHandler::handleClearObtainContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pClear)
{
    m_pManagedContainersProtocolMessageHandler->clearObtainContainer(pClear->getObjectCategory());
}

void TQuickLootGameActionHandler::handleOpenObtainContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pOpen)
{
    m_pManagedContainersProtocolMessageHandler->openObtainContainer(pOpen->getObjectCategory());
}

void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    std::shared_ptr<input::TGameActionSetLootContainerFallback> pFallback)
{
    m_pManagedContainersProtocolMessageHandler->setLootContainerFallback(pFallback->getValue());
}

void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    std::shared_ptr<input::TGameActionToggleBlackWhitelistStatus> pToggle)
{
    if (!m_pQuickLootBlackWhitelistStorage)
        return;
    // Only the list in force counts: types on the other list neither use up room nor keep this one
    // from being added.
    const auto &list = m_pQuickLootBlackWhitelistStorage->currentList();
    // Tested here because addObjectType does not test it: at 499 types one more is taken, at 500
    // the storage is left alone and the status line is set instead.
    if (list.size() >= TQuickLootBlackWhitelistStorage::MaximumListSize) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("iteminfo_maximum_number_of_blacklisted_items")));
        return;
    }
    // addObjectType announces a change even for a type already held, so this test spares a
    // needless announcement.
    if (list.count(pToggle->getObjectTypeID()) == 0)
        m_pQuickLootBlackWhitelistStorage->addObjectType(pToggle->getObjectTypeID());
}

void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    std::shared_ptr<input::TGameActionToggleBlackWhitelistStatus> pToggle)
{
    // No membership test is needed, as removing a type that is not on the list changes and
    // announces nothing.
    if (m_pQuickLootBlackWhitelistStorage)
        m_pQuickLootBlackWhitelistStorage->removeObjectType(pToggle->getObjectTypeID());
}

} // namespace dravo::quickloot
