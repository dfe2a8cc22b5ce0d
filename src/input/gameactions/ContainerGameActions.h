#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"

namespace dravo::input {

// An object type as the protocol names an upgradeable one: the tier counts
// only when it is present.
struct TObjectTypeWithTier {
    std::uint16_t typeID = 0;
    bool tierPresent = false;
    std::uint8_t tier = 0;
};

// An action that asks the player first: publishing it opens a dialog, which
// publishes the inner action, possibly changed, when the player agrees.
template<EGameActionType Type, typename Inner>
class TGameActionWrapping : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionWrapping(std::shared_ptr<Inner> pInnerAction)
        : TGameActionSimple(Type)
        , m_pInnerAction(std::move(pInnerAction))
    {
    }

    const std::shared_ptr<Inner> &getInnerAction() const { return m_pInnerAction; }

private:
    std::shared_ptr<Inner> m_pInnerAction;
};

// Stows the content of a container into the stash; the stash confirmation
// sets the flag when the player agreed.
class TGameActionStashStowContainerContent : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = EGameActionType::StashStowContainerContent;

    TGameActionStashStowContainerContent(
        TGameActionContextPointer pLocation, TGameActionContextPointer pContainer, bool confirmed = false);

    EGameActionType getActionType() const override { return ActionType; }
    bool isConfirmed() const { return m_confirmed; }
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

private:
    bool m_confirmed;
};

// Stows part of a stack; the amount dialog sets the amount.
class TGameActionStashStowStack : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = EGameActionType::StashStowStack;

    TGameActionStashStowStack(
        TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint8_t amount);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint8_t getAmount() const { return m_amount; }
    void setAmount(std::uint8_t amount) { m_amount = amount; }

private:
    std::uint8_t m_amount;
};

// Takes objects of a type out of the stash; the amount is preset to what the
// stash holds and set by the amount dialog.
class TGameActionStashRetrieve : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = EGameActionType::StashRetrieve;
    // Where the retrieve was asked for; the depot search passes DepotSearch.
    enum ERetrieveSource : std::int32_t { Stash = 0, DepotSearch = 1 };

    TGameActionStashRetrieve(std::uint16_t objectTypeID, std::int32_t amount, std::int32_t retrieveSource);

    std::uint16_t getObjectTypeID() const { return m_objectTypeID; }
    std::int32_t getAmount() const { return m_amount; }
    void setAmount(std::int32_t amount) { m_amount = amount; }
    std::int32_t getRetrieveSource() const { return m_retrieveSource; }

private:
    std::uint16_t m_objectTypeID;
    std::int32_t m_amount;
    std::int32_t m_retrieveSource;
};

// An action about an object type, with its tier where it has one.
template<EGameActionType Type>
class TGameActionOnObjectType : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionOnObjectType(const TObjectTypeWithTier &objectType)
        : TGameActionSimple(Type)
        , m_objectType(objectType)
    {
    }

    const TObjectTypeWithTier &getObjectType() const { return m_objectType; }

private:
    TObjectTypeWithTier m_objectType;
};

// Retrieves a depot-search result from the depot or the inbox.
class TGameActionDepotSearchRetrieve : public TGameActionOnObjectType<EGameActionType::DepotSearchRetrieve> {
public:
    enum EStorageLocation : std::int32_t { Depot = 1, Inbox = 2 };

    TGameActionDepotSearchRetrieve(const TObjectTypeWithTier &objectType, std::int32_t storageLocation);

    std::int32_t getStorageLocation() const { return m_storageLocation; }

private:
    std::int32_t m_storageLocation;
};

// The loot container or obtain container of a loot category.
class TGameActionManagedContainer : public gameactions::TGameActionSimple {
public:
    std::int32_t getObjectCategory() const { return m_objectCategory; }

protected:
    TGameActionManagedContainer(EGameActionType actionType, std::int32_t objectCategory);

private:
    std::int32_t m_objectCategory;
};

template<EGameActionType Type>
class TGameActionManagedContainerOfType : public TGameActionManagedContainer {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionManagedContainerOfType(std::int32_t objectCategory)
        : TGameActionManagedContainer(Type, objectCategory)
    {
    }
};

// Makes the picked container the managed container of a category.
template<EGameActionType Type>
class TGameActionSelectManagedContainer : public TGameActionManagedContainerOfType<Type> {
public:
    TGameActionSelectManagedContainer(std::int32_t objectCategory, TGameActionContextPointer pLocation,
        TGameActionContextPointer pContainer)
        : TGameActionManagedContainerOfType<Type>(objectCategory)
        , m_pLocation(std::move(pLocation))
        , m_pContainer(std::move(pContainer))
    {
    }

    const TGameActionContextPointer &getLocation() const { return m_pLocation; }
    const TGameActionContextPointer &getObject() const { return m_pContainer; }

private:
    TGameActionContextPointer m_pLocation;
    TGameActionContextPointer m_pContainer;
};

// Equips an object of a type from wherever the character carries it.
class TGameActionTryToEquip : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = EGameActionType::TryToEquip;
    // A numbering of its own, not the variants of the object context.
    enum EObjectKind : std::int32_t { PlainObject = 0, LiquidContainer = 1, UpgradeableObject = 4 };

    TGameActionTryToEquip(std::uint16_t objectTypeID, std::int32_t objectKind, std::int32_t liquidType,
        std::uint8_t tier, bool smartMode);

    std::uint16_t getObjectTypeID() const { return m_objectTypeID; }
    std::int32_t getObjectKind() const { return m_objectKind; }
    std::int32_t getLiquidType() const { return m_liquidType; }
    std::uint8_t getTier() const { return m_tier; }
    bool isSmartMode() const { return m_smartMode; }

private:
    std::uint16_t m_objectTypeID;
    std::int32_t m_objectKind;
    std::int32_t m_liquidType;
    std::uint8_t m_tier;
    bool m_smartMode;
};

// Adds an object type to the loot list in force (256) or removes it (257).
class TGameActionToggleBlackWhitelistStatus : public gameactions::TGameActionSimple {
public:
    TGameActionToggleBlackWhitelistStatus(EGameActionType actionType, std::uint16_t objectTypeID)
        : TGameActionSimple(actionType)
        , m_objectTypeID(objectTypeID)
    {
    }

    std::uint16_t getObjectTypeID() const { return m_objectTypeID; }

private:
    std::uint16_t m_objectTypeID;
};

// Asks how many of a stack to move.
using TGameActionShowSplitStackDialog =
    TGameActionWrapping<EGameActionType::ShowSplitStackDialog, TGameActionMoveObject>;
// Asks before a move (40) or a container stow (266) into the stash.
using TGameActionShowConfirmMoveObjectToStashDialog =
    TGameActionWrapping<EGameActionType::ShowConfirmMoveObjectToStashDialog, IGameAction>;
using TGameActionStashOpenStowStackDialog =
    TGameActionWrapping<EGameActionType::StashOpenStowStackDialog, TGameActionStashStowStack>;
using TGameActionStashOpenRetrieveDialog =
    TGameActionWrapping<EGameActionType::StashOpenRetrieveDialog, TGameActionStashRetrieve>;
// What a smart click resolved to; the generic handler publishes the inner action.
using TGameActionSmartClick = TGameActionWrapping<EGameActionType::SmartClick, IGameAction>;

// Stows all objects of the object's type.
using TGameActionStashStowType = TGameActionOnObjectOfType<EGameActionType::StashStowType>;
using TGameActionRequestSearchTypeInDepot =
    TGameActionOnObjectType<EGameActionType::RequestSearchTypeInDepot>;
// Opens the market at an object type.
using TGameActionMarketBrowse = TGameActionOnObjectType<EGameActionType::MarketBrowse>;

using TGameActionSelectLootContainer =
    TGameActionSelectManagedContainer<EGameActionType::SelectLootContainer>;
using TGameActionClearLootContainer = TGameActionManagedContainerOfType<EGameActionType::ClearLootContainer>;
using TGameActionOpenLootContainer = TGameActionManagedContainerOfType<EGameActionType::OpenLootContainer>;
using TGameActionSelectObtainContainer =
    TGameActionSelectManagedContainer<EGameActionType::SelectObtainContainer>;
using TGameActionClearObtainContainer =
    TGameActionManagedContainerOfType<EGameActionType::ClearObtainContainer>;
using TGameActionOpenObtainContainer =
    TGameActionManagedContainerOfType<EGameActionType::OpenObtainContainer>;

} // namespace dravo::input
