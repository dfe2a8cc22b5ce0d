/*
 * Builds the list of game actions for an object in an inventory slot, a container slot or a depot
 * search result, and for an object type without an object at hand. Objects go through the generic
 * provider, whose offers are then filtered and ordered by a list of types; for bare types the
 * actions are put together here from the type's properties. The storages are only read, so a list
 * reflects their state at the time of the call. Where there is no object or no known type, the
 * list is empty and lacks even the context menu.
 */
#include "container/providers/TContainerGameActionProvider.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TStashStorage.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <vector>

namespace dravo::container {

namespace {

// The actions an inventory slot keeps, by type, in this order; others are dropped.
const input::TGameActionTypes &inventoryActionTypes()
{
    // An action type missing here never reaches an inventory slot, even if the generic provider
    // offers it, so a new type has to be added to be seen.
    static const input::TGameActionTypes types { input::EGameActionType::Look,
        input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::Use, input::EGameActionType::UseWith, input::EGameActionType::Open,
        input::EGameActionType::OpenInNewWindow, input::EGameActionType::MoveObject,
        input::EGameActionType::PlayerTradeItem, input::EGameActionType::TargetSelected,
        input::EGameActionType::SmartClick, input::EGameActionType::OpenManageLootContainers,
        input::EGameActionType::AddToLootBlackWhitelist, input::EGameActionType::RemoveFromLootBlackWhitelist,
        input::EGameActionType::StashStowContainerContent, input::EGameActionType::StashOpenStowStackDialog,
        input::EGameActionType::MarketBrowse, input::EGameActionType::GetTextForReport };
    return types;
}

// The same for a container slot and a depot-search result.
const input::TGameActionTypes &containerActionTypes()
{
    // Beyond the inventory's types this has wrapping, unwrapping, rotating, the show-off socket,
    // quick loot, stowing by type and the menu separator.
    static const input::TGameActionTypes types { input::EGameActionType::Look,
        input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::Use, input::EGameActionType::UseWith, input::EGameActionType::Open,
        input::EGameActionType::OpenInNewWindow, input::EGameActionType::Wrap, input::EGameActionType::Unwrap,
        input::EGameActionType::Rotate, input::EGameActionType::ConfigureShowOffSocket,
        input::EGameActionType::QuickLoot, input::EGameActionType::MoveObject,
        input::EGameActionType::PlayerTradeItem, input::EGameActionType::TargetSelected,
        input::EGameActionType::SmartClick, input::EGameActionType::OpenManageLootContainers,
        input::EGameActionType::AddToLootBlackWhitelist, input::EGameActionType::RemoveFromLootBlackWhitelist,
        input::EGameActionType::StashStowType, input::EGameActionType::StashStowContainerContent,
        input::EGameActionType::StashOpenStowStackDialog, input::EGameActionType::MarketBrowse,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::GetTextForReport };
    return types;
}

// The cyclopedia's item page.
constexpr std::int32_t CyclopediaItemPage = 0;

// A container of a monster's corpse, which quick loot empties; not a player's.
bool isLootCorpse(const std::shared_ptr<appearances::TAppearanceInstance> &pContainerObject)
{
    // A container without an object of its own counts as no corpse.
    if (!pContainerObject)
        return false;
    const appearances::TAppearanceType &type = pContainerObject->getAppearanceType();
    // The player corpse flag is tested separately because a type can have the corpse flag as well.
    return type.m_Category == appearances::APPEARANCE_CATEGORY_OBJECT && type.m_IsContainer &&
        type.m_IsCorpse && !type.m_IsPlayerCorpse;
}

} // namespace

// Only the quick loot list storage may be null, which leaves out the black and whitelist action.
// The other pointers are used without a check and must be set.
TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
    : m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pGenericObjectGameActionProvider(std::move(pGenericObjectGameActionProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

// The shared path for real objects: the caller supplies the object, the location that its actions
// will refer to, and the list of types that decides what stays and in which order.
input::TGameActionList TContainerGameActionProvider::objectGameActions(
    const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
    const input::TGameActionContextPointer &pLocation, const input::TGameActionTypes &order) const
{
    input::TGameActionList offered;
    // Fills the list passed in. Stash and market availability are asked for on each call, as both
    // can change while the client runs.
    m_pGenericObjectGameActionProvider->addObjectGameActions(offered, pObject, pLocation,
        m_pContainerStorage->isStashAvailable(), m_pContainerStorage->isMarketAvailable());
    return input::orderGameActionsByTypes(offered, order);
}

input::TGameActionList TContainerGameActionProvider::getInventorySlotGameActions(std::int32_t slot) const
{
    const auto pObject = m_pContainerStorage->getInventory()->getObject(slot);
    if (!pObject)
        return {};
    // The context menu goes in ahead of the filtered actions and past the filter, whose list does
    // not name it. An occupied slot thus has at least this one action.
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>() };
    for (auto &pAction : objectGameActions(pObject,
             std::make_shared<input::TLocationInventoryGameActionContext>(slot), inventoryActionTypes()))
        actions.push_back(std::move(pAction));
    return actions;
}

input::TGameActionList TContainerGameActionProvider::getContainerSlotGameActions(
    std::uint8_t containerID, std::uint32_t slot) const
{
    const auto pContainer = m_pContainerStorage->getContainer(containerID);
    // A container that is not open and an empty slot both end in a null object, so after the check
    // below pContainer is known to be set.
    const auto pObject = pContainer ? pContainer->getObject(slot) : nullptr;
    if (!pObject)
        return {};
    // The object is fetched with the slot as given, but the location carries the index that
    // toPageIndex makes of it; the two must not be swapped.
    const auto pLocation = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(containerID,
        static_cast<std::int32_t>(pContainer->toPageIndex(slot)),
        std::uint8_t(isLootCorpse(pContainer->getContainerObject())),
        std::uint8_t(pContainer->isBrowseField()), false);
    input::TGameActionList actions;
    // Moving up needs a parent container to move into and an object that can be moved. It is added
    // first, so it stands before the context menu.
    if (pContainer->hasParent() && !pObject->getAppearanceType().m_IsUnmovable) {
        actions.push_back(std::make_shared<input::TGameActionMoveUp>(pLocation,
            m_pGenericObjectGameActionProvider->makeObjectContext(pObject),
            input::TGameActionMoveObject::WholeContent));
    }
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    for (auto &pAction : objectGameActions(pObject, pLocation, containerActionTypes()))
        actions.push_back(std::move(pAction));
    return actions;
}

// Works from the type alone. A null pRetrieveSource means that taking from the stash is not on
// offer; the tier values matter only to the market action.
input::TGameActionList TContainerGameActionProvider::objectTypeGameActions(
    std::uint16_t objectTypeID, bool hasTier, std::uint8_t tier, const std::int32_t *pRetrieveSource) const
{
    // Asked before the type is fetched, so an id that the appearances do not know gives an empty
    // list.
    if (!m_pAppearancesManager->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, objectTypeID))
        return {};
    const appearances::TAppearanceType &type =
        m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, objectTypeID);
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>() };
    // The page opens at the id stored in the type, which need not be objectTypeID.
    if (type.m_CyclopediaType) {
        input::TCyclopediaPage page;
        page.page = CyclopediaItemPage;
        page.objectTypeID = *type.m_CyclopediaType;
        actions.push_back(std::make_shared<input::TGameActionOpenCyclopedia>(page));
    }
    if (pRetrieveSource) {
        // The stash's own count, else what the depot search found in it.
        const TObjectCountStorage::TTypeAndTier key { objectTypeID, 0 };
        const auto &stashed = m_pStashStorage->getObjectCounts();
        const auto &searched = m_pDepotSearchDetailListStorage->getStashObjectCounts();
        std::uint32_t amount = 0;
        // The search's count is used only if the stash has no entry at all: with 7 in the stash
        // and 12 from the search the amount is 7, not 19.
        if (const auto found = stashed.find(key); found != stashed.end())
            amount = found->second;
        else if (const auto foundBySearch = searched.find(key); foundBySearch != searched.end())
            amount = foundBySearch->second;
        // Nothing found in either place, or a count of zero, offers no retrieval.
        if (amount != 0) {
            actions.push_back(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<input::TGameActionStashRetrieve>(
                    objectTypeID, static_cast<std::int32_t>(amount), *pRetrieveSource)));
        }
    }
    // Only things a player can pick up belong on the loot lists, so fixed objects and both kinds
    // of corpse are left out.
    if (m_pQuickLootBlackWhitelistStorage && type.m_IsTakeable && !type.m_IsUnmovable && !type.m_IsCorpse &&
        !type.m_IsPlayerCorpse) {
        // One action covers both directions: a type already on the current list is offered for
        // removal, any other for adding.
        actions.push_back(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(
            m_pQuickLootBlackWhitelistStorage->isInCurrentList(objectTypeID)
                ? input::EGameActionType::RemoveFromLootBlackWhitelist
                : input::EGameActionType::AddToLootBlackWhitelist,
            objectTypeID));
    }
    // Needs both an available market and a type with market properties.
    if (m_pContainerStorage->isMarketAvailable() && type.m_pMarketProperties) {
        actions.push_back(std::make_shared<input::TGameActionMarketBrowse>(
            input::TObjectTypeWithTier { objectTypeID, hasTier, tier }));
    }
    return actions;
}

input::TGameActionList TContainerGameActionProvider::getStoredObjectTypeGameActions(
    std::uint16_t objectTypeID, std::int32_t retrieveSource) const
{
    // Passing the address is what switches the stash part on, so a source of 0 still counts as
    // one. The parameter outlives the call, which only reads it.
    return objectTypeGameActions(objectTypeID, false, 0, &retrieveSource);
}

input::TGameActionList TContainerGameActionProvider::getObjectTypeGameActions(
    std::uint16_t objectTypeID, bool hasTier, std::uint8_t tier) const
{
    // The null source skips the stash part, so no retrieval is offered here even if the stash
    // holds the type.
    return objectTypeGameActions(objectTypeID, hasTier, tier, nullptr);
}

// The list number picks the depot or the inbox results and, with them, the matching kind of
// location; index counts within that list.
input::TGameActionList TContainerGameActionProvider::getDepotSearchItemGameActions(
    std::int32_t list, std::uint32_t index) const
{
    TDepotSearchDetailListStorage::TObjects objects;
    input::TGameActionContextPointer pLocation;
    const auto position = static_cast<std::int32_t>(index);
    switch (list) {
    case DepotItems:
        objects = m_pDepotSearchDetailListStorage->getDepotObjects();
        pLocation = std::make_shared<input::TLocationDepotSearchDepotItemGameActionContext>(position);
        break;
    case InboxItems:
        objects = m_pDepotSearchDetailListStorage->getInboxObjects();
        pLocation = std::make_shared<input::TLocationDepotSearchInboxItemGameActionContext>(position);
        break;
    // Any other list number ends here, so below the switch pLocation is always set.
    default:
        return {};
    }
    // The size test has to come first, as it guards the element access: with three results, index
    // 3 stops here. An empty entry is treated the same way.
    if (index >= objects.size() || !objects[index])
        return {};
    input::TGameActionList actions = objectGameActions(objects[index], pLocation, containerActionTypes());
    // Added after the filtering, so it does not depend on the list of types. Unlike in the slots,
    // the context menu comes last here.
    actions.push_back(std::make_shared<input::TGameActionOpenParentContainer>(pLocation));
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace dravo::container
