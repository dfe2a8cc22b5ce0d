#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/ObjectGameActions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
class TAppearancesManager;
} // namespace dravo::appearances

namespace dravo::input {
class TGenericObjectGameActionProvider;
}

namespace dravo::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace dravo::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

// The actions the player can start on an object where it is shown: an
// inventory slot, a container slot, a depot-search result, or an object type
// of the stash and the depot search. The object actions come from the generic
// provider and are kept in this place's order; a click takes its default from
// the list, and the context menu shows it.
class TContainerGameActionProvider {
public:
    // What a depot search lists: the depot's objects or the inbox's.
    enum EDepotSearchList : std::int32_t { DepotItems = 0, InboxItems = 1 };

    TContainerGameActionProvider(
        std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider() = default;

    // The context-menu action first, then the object's actions in the
    // inventory's order; nothing for an empty slot.
    virtual input::TGameActionList getInventorySlotGameActions(std::int32_t slot) const;
    // A move up first where the container lies in another one; nothing for an
    // empty slot or a container that is not open.
    virtual input::TGameActionList getContainerSlotGameActions(
        std::uint8_t containerID, std::uint32_t slot) const;
    // Nothing for a type the appearances do not know.
    virtual input::TGameActionList getStoredObjectTypeGameActions(
        std::uint16_t objectTypeID, std::int32_t retrieveSource) const;
    virtual input::TGameActionList getDepotSearchItemGameActions(
        std::int32_t list, std::uint32_t index) const;
    virtual input::TGameActionList getObjectTypeGameActions(
        std::uint16_t objectTypeID, bool hasTier, std::uint8_t tier) const;

private:
    input::TGameActionList objectGameActions(const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
        const input::TGameActionContextPointer &pLocation, const input::TGameActionTypes &order) const;
    input::TGameActionList objectTypeGameActions(std::uint16_t objectTypeID, bool hasTier, std::uint8_t tier,
        const std::int32_t *pRetrieveSource) const;

    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace dravo::container
