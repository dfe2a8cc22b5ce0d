/*
 * Takes the player's container-related actions from one entry point, handleGameAction, and routes
 * them by action type to a handler. A handler checks the action, fills a protobuf message and
 * emits it through a send signal; the tutorial marker handlers change the container storage
 * instead. Two paths can stop for a question first: a move onto the supply stash and the stowing
 * of a container's content publish a dialog action that holds the original action, and go on only
 * once that action is marked confirmed. Equip requests are also checked against the counts in the
 * object info storage.
 */
#include "container/handlers/TContainerGameActionHandler.h"

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/GameActionDispatch.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"

#include <stdexcept>

namespace dravo::container {

namespace pp = dravo::protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

namespace {

// The kinds of a stash action message.
enum EStashActionKind : std::int32_t {
    // These numbers go into the message's action field unchanged, so they must not be renumbered
    // on this side alone. sendStashStow serves the three stow kinds, while the retrieve handler
    // builds its own message.
    STASH_STOW_STACK = 0,
    STASH_STOW_CONTAINER_CONTENT = 1,
    STASH_STOW_TYPE = 2,
    STASH_RETRIEVE = 3,
};

// The kind of object the info storage counts: the liquid or the tier is part of it.
TObjectAppearanceInstanceInfoStorage::TObjectKey carriedKey(
    std::uint16_t typeID, std::int32_t kind, std::uint8_t value)
{
    // The value counts only for these two kinds. The equip handler passes the tier for anything
    // that is not a liquid container, so a plain object arriving with value 2 must still give {
    // typeID, 0 }, while an upgradeable one gives { typeID, 2 }.
    const bool hasValue = kind == input::TGameActionTryToEquip::LiquidContainer ||
        kind == input::TGameActionTryToEquip::UpgradeableObject;
    return { typeID, hasValue ? value : std::uint8_t(0) };
}

// Asks whether the type exists before fetching it, so an unknown ID gives null instead of reaching
// getAppearanceType. The pointer is borrowed from the manager and must not be deleted.
const appearances::TAppearanceType *findObjectType(
    const appearances::TAppearancesManager &manager, std::uint16_t typeID)
{
    if (!manager.hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID))
        return nullptr;
    return &manager.getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeID);
}

// A null context and a context of another class both end as an empty optional, because
// dynamic_cast of a null pointer is null.
std::optional<std::uint16_t> objectTypeOf(const input::TGameActionContextPointer &pObject)
{
    const auto *pType = dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(pObject.get());
    return pType ? std::optional<std::uint16_t>(pType->getAppearanceTypeID()) : std::nullopt;
}

// The value -1 stands for a missing context. Callers compare it with the known kinds, so an action
// without a location or destination takes the same path as one of an unsupported kind.
int kindOf(const input::TGameActionContextPointer &pContext)
{
    return pContext ? pContext->getKind() : -1;
}

void fillUpgradeableType(pp::AppearanceTypeUpgradeable &type, const input::TObjectTypeWithTier &objectType)
{
    type.set_type_id(objectType.typeID);
    // The tier field has presence of its own, so leaving it unset tells the receiver something
    // other than a tier of 0.
    if (objectType.tierPresent)
        type.set_tier(objectType.tier);
}

} // namespace

// The handlers dereference all five collaborators without a check, so none of them may be null.
TContainerGameActionHandler::TContainerGameActionHandler(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

// The action type picks the handler, and the action is then passed on as the class that handler
// expects.
void TContainerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using Self = TContainerGameActionHandler;
    // The lambda is generic because each handler takes a different action class; the class is
    // deduced from the member function pointer.
    const auto dispatch = [this, &pGameAction](
                              auto pSlot) { input::callWithActionOfClass(*this, pSlot, pGameAction); };
    switch (pGameAction->getActionType()) {
    case input::TGameActionTryToEquip::ActionType:
        dispatch(&Self::handleTryToEquipGameAction);
        break;
    case input::TGameActionOpenParentContainer::ActionType:
        dispatch(&Self::handleOpenParentContainerGameAction);
        break;
    // Opening and closing the depot search need nothing from the action, so their handlers are
    // called directly and the action's class plays no part.
    case input::EGameActionType::OpenDepotSearch:
        handleRequestDepotSearchGameAction();
        break;
    case input::EGameActionType::CloseDepotSearch:
        handleDepotSearchClosedGameAction();
        break;
    case input::TGameActionRequestSearchTypeInDepot::ActionType:
        dispatch(&Self::handleRequestSearchTypeInDepotGameAction);
        break;
    case input::TGameActionMoveObject::ActionType:
        dispatch(&Self::handleMoveObjectGameAction);
        break;
    case input::TGameActionAddGUITutorialMarker::ActionType:
        dispatch(&Self::handleAddGUITutorialMarkerGameAction);
        break;
    case input::TGameActionRemoveAllTutorialMarkers::ActionType:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    case input::TGameActionStashStowType::ActionType:
        dispatch(&Self::handleStashStowTypeGameAction);
        break;
    case input::TGameActionStashStowContainerContent::ActionType:
        dispatch(&Self::handleStowContainerContentGameAction);
        break;
    case input::TGameActionStashStowStack::ActionType:
        dispatch(&Self::handleStashStowStackGameAction);
        break;
    case input::TGameActionStashRetrieve::ActionType:
        dispatch(&Self::handleStashRetrieveGameAction);
        break;
    case input::TGameActionDepotSearchRetrieve::ActionType:
        dispatch(&Self::handleDepotSearchRetrieveGameAction);
        break;
    default:
        break;
    }
}

// Tells whether the player has to be asked before a move. That needs four things together: the ask
// option is on, the destination is a slot of a container the storage knows, the object in that
// slot is the supply stash, and the moved object's type is a container. If one of them fails or
// can't be looked up, the move goes ahead without a question.
bool TContainerGameActionHandler::isMoveOfAContainerOntoTheSupplyStash(
    const input::TGameActionMoveObject &move) const
{
    const auto *pDestination =
        dynamic_cast<const input::TLocationContainerWithSlotGameActionContext *>(move.getDestination().get());
    // The option is tested before the lookups, so with the question switched off none of them is
    // made.
    if (!pDestination ||
        !m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent))
        return false;
    const auto pContainer = m_pContainerStorage->getContainer(pDestination->getContainerID());
    const auto pTarget =
        pContainer ? pContainer->getObject(static_cast<std::uint32_t>(pDestination->getSlot())) : nullptr;
    // An empty slot, like a container that isn't open, leaves pTarget null and means an ordinary
    // move.
    if (!pTarget ||
        pTarget->getAppearanceType().m_ID !=
            appearances::TSpecialMeaningAppearanceIds::current().m_SupplyStashID)
        return false;
    // The moved object's own type decides here. An object context without a type, or a type the
    // manager doesn't know, counts as not being a container.
    const auto movedType = objectTypeOf(move.getObject());
    const appearances::TAppearanceType *pMovedType =
        movedType ? findObjectType(*m_pAppearancesManager, *movedType) : nullptr;
    return pMovedType && pMovedType->m_IsContainer;
}

// Sends a move to an inventory or container slot; a destination of another kind is ignored here
// without a message. A move onto the supply stash may be turned into a question first.
void TContainerGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<input::TGameActionMoveObject> pMove)
{
    const int destinationKind = kindOf(pMove->getDestination());
    if (destinationKind != input::TLocationInventoryGameActionContext::Kind &&
        destinationKind != input::TLocationContainerWithSlotGameActionContext::Kind)
        return;
    if (!pMove->isConfirmed() && isMoveOfAContainerOntoTheSupplyStash(*pMove)) {
        // The dialog action holds this same move object, not a copy. Once the move is marked
        // confirmed, handling it again skips this branch and sends it.
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pMove));
        return;
    }
    // The mark stays on the shared action, so handling the same object a second time won't ask
    // again.
    pMove->setConfirmed(true);

    // Both positions are filled in before the own-slot test below, because that test compares them
    // in their message form: first which kind of position is set, then the serialized bytes.
    pp::GameclientMessageMoveObject message;
    m_pGameActionContextHelper->fillObjectPosition(pMove->getDestination(), *message.mutable_destination());
    message.set_count(pMove->getAmount());
    m_pGameActionContextHelper->fillObjectPosition(pMove->getLocation(), *message.mutable_source());
    m_pGameActionContextHelper->fillObjectIdentifier(pMove->getObject(), *message.mutable_object());
    // Only a container slot has a manual sort mode; for an inventory destination the flag stays
    // unset.
    if (const auto *pSlot = dynamic_cast<const input::TLocationContainerWithSlotGameActionContext *>(
            pMove->getDestination().get()))
        message.set_source_container_flag(pSlot->isManualSortMode());

    // Dropping an object onto its own slot moves nothing.
    if (message.source().position_case() == message.destination().position_case() &&
        message.source().SerializeAsString() == message.destination().SerializeAsString())
        return;
    emit sendMoveObject(message);
}

// Emits an equip message only if the info storage counts at least one object of exactly this type
// and data byte. The same key serves for the lookup and the message, so what is requested is what
// was counted. A count of 0 ends the call silently, which lets handleTryToEquipGameAction call it
// without testing the count first.
void TContainerGameActionHandler::sendEquipWhenCarried(
    std::uint16_t typeID, std::int32_t kind, std::uint8_t value)
{
    const auto key = carriedKey(typeID, kind, value);
    if (m_pObjectAppearanceInstanceInfoStorage->getObjectCount(key) == 0)
        return;
    pp::GameclientMessageEquipObject message;
    message.mutable_object()->set_type_id(key.first);
    message.mutable_object()->set_data(key.second);
    emit sendEquipObject(message);
}

// Chooses which of two types to equip when an object has an expire counterpart and smart mode is
// on; otherwise the requested type is used as it stands. Say type 100 has counterpart 200, neither
// is worn, no 100 is carried and two of 200 are. The first two tests fail on the inventory, the
// third on a count of 0, and the last branch sends an equip message for 200.
void TContainerGameActionHandler::handleTryToEquipGameAction(
    std::shared_ptr<input::TGameActionTryToEquip> pEquip)
{
    const std::uint16_t typeID = pEquip->getObjectTypeID();
    const std::int32_t kind = pEquip->getObjectKind();
    // One byte carries either the liquid or the tier, depending on the kind. For a plain object it
    // holds the tier, which carriedKey then replaces by 0.
    const std::uint8_t value = kind == input::TGameActionTryToEquip::LiquidContainer
        ? static_cast<std::uint8_t>(pEquip->getLiquidType())
        : pEquip->getTier();
    const appearances::TAppearanceType *pType = findObjectType(*m_pAppearancesManager, typeID);
    // An unknown type has no counterpart either, so it falls through to the direct request below.
    const appearances::TAppearanceType *pCounterpart = pType && pType->m_ExpireCounterpartID
        ? findObjectType(*m_pAppearancesManager, *pType->m_ExpireCounterpartID)
        : nullptr;
    if (!pCounterpart || !pEquip->isSmartMode()) {
        sendEquipWhenCarried(typeID, kind, value);
        return;
    }

    // An object that changes its type while it is worn: whichever form is
    // worn, else carried, is the one to equip.
    std::int32_t counterpartKind = input::TGameActionTryToEquip::PlainObject;
    std::uint8_t counterpartValue = 0;
    // The counterpart's kind is derived from its own appearance type, since the action describes
    // only the requested one. Liquids are tested first, so a type that is both a liquid container
    // and upgradeable is treated as a liquid container.
    if (pCounterpart->m_IsLiquidPool || pCounterpart->m_IsLiquidContainer) {
        counterpartKind = input::TGameActionTryToEquip::LiquidContainer;
        counterpartValue = static_cast<std::uint8_t>(pEquip->getLiquidType());
    } else if (pCounterpart->m_UpgradeClassification) {
        counterpartKind = input::TGameActionTryToEquip::UpgradeableObject;
        counterpartValue = pEquip->getTier();
    }
    // The inventory is asked with a full type ID object, not with the storage's pair of type and
    // data byte, so it needs a key of its own. pType can't be null at this point, because a
    // counterpart is only looked up through it.
    const auto inventoryKey = [&pType, &pEquip](std::uint16_t keyTypeID) {
        TObjectAppearanceInstanceTypeID key;
        key.m_TypeID = keyTypeID;
        if (pType->m_UpgradeClassification) {
            key.m_Kind = TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
            key.m_Tier = pEquip->getTier();
        }
        return key;
    };
    const TInventoryContainer &inventory = *m_pContainerStorage->getInventory();
    // The order matters: a worn form wins over a carried one, and the requested type wins over its
    // counterpart within each step. If neither form is worn or counted, the last call finds a
    // count of 0 and nothing is sent.
    if (inventory.isEquipped(inventoryKey(typeID)))
        sendEquipWhenCarried(typeID, kind, value);
    else if (inventory.isEquipped(inventoryKey(pCounterpart->m_ID)))
        sendEquipWhenCarried(pCounterpart->m_ID, counterpartKind, counterpartValue);
    else if (m_pObjectAppearanceInstanceInfoStorage->getObjectCount(carriedKey(typeID, kind, value)) != 0)
        sendEquipWhenCarried(typeID, kind, value);
    else
        sendEquipWhenCarried(pCounterpart->m_ID, counterpartKind, counterpartValue);
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pContainerStorage->clearTutorialMarkers();
}

// The location's class decides whether the marker is set on a container slot or an inventory slot.
// A location of another class, or none, sets no marker.
void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pMarker)
{
    const input::IGameActionContext *pLocation = pMarker->getLocation().get();
    if (const auto *pSlot =
            dynamic_cast<const input::TLocationContainerWithSlotGameActionContext *>(pLocation)) {
        m_pContainerStorage->setContainerTutorialMarker(
            pMarker->getMarkerID(), pSlot->getContainerID(), static_cast<std::uint32_t>(pSlot->getSlot()));
    } else if (const auto *pInventory =
                   dynamic_cast<const input::TLocationInventoryGameActionContext *>(pLocation)) {
        m_pContainerStorage->setInventoryTutorialMarker(pMarker->getMarkerID(), pInventory->getSlot());
    }
}

// Builds the message shared by the three stow actions. The count is written for a stack only; the
// other two callers pass 0 and the field stays unset.
void TContainerGameActionHandler::sendStashStow(
    std::int32_t kind, const input::TGameActionOnObject &action, std::uint32_t count)
{
    // An object can be stowed from these four kinds of place. Any other location, including a
    // missing one, ends the call without a message.
    switch (kindOf(action.getLocation())) {
    case input::TLocationInventoryGameActionContext::Kind:
    case input::TLocationContainerWithSlotGameActionContext::Kind:
    case input::TLocationDepotSearchDepotItemGameActionContext::Kind:
    case input::TLocationDepotSearchInboxItemGameActionContext::Kind:
        break;
    default:
        return;
    }
    pp::GameclientMessageStashAction message;
    message.set_action(kind);
    m_pGameActionContextHelper->fillObjectPosition(action.getLocation(), *message.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(action.getObject(), *message.mutable_object());
    if (kind == STASH_STOW_STACK)
        message.set_count(count);
    emit sendStashAction(message);
}

void TContainerGameActionHandler::handleStashStowTypeGameAction(
    std::shared_ptr<input::TGameActionStashStowType> pStow)
{
    sendStashStow(STASH_STOW_TYPE, *pStow, 0);
}

// Asks under the same client option and with the same dialog action as a move of a container onto
// the supply stash, so both ways of stowing follow one setting.
void TContainerGameActionHandler::handleStowContainerContentGameAction(
    std::shared_ptr<input::TGameActionStashStowContainerContent> pStow)
{
    if (!pStow->isConfirmed() &&
        m_pClientOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent)) {
        // The stow action itself travels in the dialog action, so marking it confirmed and
        // handling it again leads past this check.
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
        return;
    }
    pStow->setConfirmed(true);
    sendStashStow(STASH_STOW_CONTAINER_CONTENT, *pStow, 0);
}

void TContainerGameActionHandler::handleStashStowStackGameAction(
    std::shared_ptr<input::TGameActionStashStowStack> pStow)
{
    // The stack is the one stow kind for which an amount is chosen, so it is passed along here.
    sendStashStow(STASH_STOW_STACK, *pStow, pStow->getAmount());
}

void TContainerGameActionHandler::handleStashRetrieveGameAction(
    std::shared_ptr<input::TGameActionStashRetrieve> pRetrieve)
{
    // The source is checked before the message is built, because its number is written to the
    // message unchanged. An unknown source throws, and nothing is sent.
    const std::int32_t source = pRetrieve->getRetrieveSource();
    if (source != input::TGameActionStashRetrieve::Stash &&
        source != input::TGameActionStashRetrieve::DepotSearch)
        throw std::runtime_error(
            QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(source).toStdString());
    pp::GameclientMessageStashAction message;
    message.set_action(STASH_RETRIEVE);
    // A retrieve names only a type, an amount and a source; unlike the stow messages it carries no
    // position.
    message.mutable_object()->set_type_id(pRetrieve->getObjectTypeID());
    message.set_count(static_cast<std::uint32_t>(pRetrieve->getAmount()));
    message.set_value_5(source);
    emit sendStashAction(message);
}

void TContainerGameActionHandler::handleRequestDepotSearchGameAction()
{
    // The message has no fields to fill; its kind alone is the request.
    emit sendOpenDepotSearch(pp::GameclientMessageOpenDepotSearch());
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction()
{
    emit sendCloseDepotSearch(pp::GameclientMessageCloseDepotSearch());
}

void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    std::shared_ptr<input::TGameActionRequestSearchTypeInDepot> pSearch)
{
    pp::GameclientMessageDepotSearchType message;
    // A search without a tier leaves the tier unset instead of asking for tier 0.
    fillUpgradeableType(*message.mutable_type(), pSearch->getObjectType());
    emit sendDepotSearchType(message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    std::shared_ptr<input::TGameActionOpenParentContainer> pOpen)
{
    pp::GameclientMessageOpenParentContainer message;
    m_pGameActionContextHelper->fillObjectPosition(pOpen->getLocation(), *message.mutable_position());
    emit sendOpenParentContainer(message);
}

// Asks for an object of a given type and optional tier from the depot or the inbox. The location
// number is sent as it is, so a value outside the two known ones throws before a message exists.
void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    std::shared_ptr<input::TGameActionDepotSearchRetrieve> pRetrieve)
{
    const std::int32_t location = pRetrieve->getStorageLocation();
    if (location != input::TGameActionDepotSearchRetrieve::Depot &&
        location != input::TGameActionDepotSearchRetrieve::Inbox)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageDepotSearchRetrieve message;
    fillUpgradeableType(*message.mutable_type(), pRetrieve->getObjectType());
    message.set_value_2(location);
    emit sendDepotSearchRetrieve(message);
}

} // namespace dravo::container
