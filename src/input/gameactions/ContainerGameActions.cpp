/*
 * Builds the actions that stow, retrieve, equip and manage objects. The stow actions hand a
 * location and an object context to their base, while the retrieve and equip actions name an
 * object by its type. Amounts and the confirmed flag keep setters, so a dialog can adjust an inner
 * action before it publishes it.
 */
#include "input/gameactions/ContainerGameActions.h"

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

TGameActionStashStowContainerContent::TGameActionStashStowContainerContent(
    TGameActionContextPointer pLocation, TGameActionContextPointer pContainer, bool confirmed)
    : TGameActionOnObject(std::move(pLocation), std::move(pContainer))
    , m_confirmed(confirmed)
{
}

// The amount is 8 bits wide, so one action stows at most 255 objects; a caller must limit a larger
// count first, as 300 would arrive as 44.
TGameActionStashStowStack::TGameActionStashStowStack(
    TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint8_t amount)
    : TGameActionOnObject(std::move(pLocation), std::move(pObject))
    , m_amount(amount)
{
}

TGameActionStashRetrieve::TGameActionStashRetrieve(
    std::uint16_t objectTypeID, std::int32_t amount, std::int32_t retrieveSource)
    : TGameActionSimple(ActionType)
    , m_objectTypeID(objectTypeID)
    , m_amount(amount)
    , m_retrieveSource(retrieveSource)
{
}

TGameActionDepotSearchRetrieve::TGameActionDepotSearchRetrieve(
    const TObjectTypeWithTier &objectType, std::int32_t storageLocation)
    : TGameActionOnObjectType<EGameActionType::DepotSearchRetrieve>(objectType)
    , m_storageLocation(storageLocation)
{
}

TGameActionManagedContainer::TGameActionManagedContainer(
    EGameActionType actionType, std::int32_t objectCategory)
    : TGameActionSimple(actionType)
    , m_objectCategory(objectCategory)
{
}

// An upgradeable object has kind 4 here but variant 2 in its context, so a caller must map the one
// to the other and not pass getVariant through.
TGameActionTryToEquip::TGameActionTryToEquip(std::uint16_t objectTypeID, std::int32_t objectKind,
    std::int32_t liquidType, std::uint8_t tier, bool smartMode)
    : TGameActionSimple(ActionType)
    , m_objectTypeID(objectTypeID)
    , m_objectKind(objectKind)
    , m_liquidType(liquidType)
    , m_tier(tier)
    , m_smartMode(smartMode)
{
}

} // namespace dravo::input
