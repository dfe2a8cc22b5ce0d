#pragma once

#include "input/gameactions/ObjectGameActions.h"

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::creatures {
class TCreature;
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
} // namespace dravo::creatures

namespace dravo::game {
class IPremiumStatusProvider;
}

namespace dravo::input {

class ILootListMembership;
class TGenericChatGameActionProvider;

// The actions the player may take now on an object at a place or on a
// creature, in the order a menu lists them. Views pick the first action of a
// type, for a click or for their menu layouts; some entries (move, target,
// lens help, smart click, highlight) exist only to be picked.
class TGenericObjectGameActionProvider {
public:
    TGenericObjectGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TGenericChatGameActionProvider> pPlayerNameProvider,
        std::shared_ptr<creatures::TPartyGameActionProvider> pPartyProvider,
        std::shared_ptr<creatures::TInspectPlayerGameActionProvider> pInspectPlayerProvider,
        std::shared_ptr<ILootListMembership> pQuickLootListStorage);
    virtual ~TGenericObjectGameActionProvider();

    // Until the session sets it, quick loot from a container of the player's
    // own is not offered.
    virtual void setPremiumStatusProvider(
        std::shared_ptr<game::IPremiumStatusProvider> pPremiumStatusProvider);
    virtual std::shared_ptr<creatures::TCreature> getCreature(std::uint32_t creatureID) const;
    virtual void addCreatureGameActions(TGameActionList &actions, std::uint32_t creatureID) const;
    virtual void addCreatureSmartClickAction(
        TGameActionList &actions, const std::shared_ptr<creatures::TCreature> &pCreature) const;
    virtual void addObjectGameActions(TGameActionList &actions,
        const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
        const TGameActionContextPointer &pLocation, bool offerStashActions, bool offerMarketBrowse) const;
    virtual TGameActionContextPointer makeObjectContext(
        const std::shared_ptr<appearances::TAppearanceInstance> &pObject) const;

private:
    bool offersQuickLoot(
        const appearances::TAppearanceInstance &object, const IGameActionContext &location) const;

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_pPlayerNameProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerProvider;
    std::shared_ptr<ILootListMembership> m_pQuickLootListStorage;
    std::shared_ptr<game::IPremiumStatusProvider> m_pPremiumStatusProvider;
};

} // namespace dravo::input
