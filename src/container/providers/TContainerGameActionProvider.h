#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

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

// The actions a container slot, the stash or a depot search entry offers.
class TContainerGameActionProvider : public QObject {
    Q_OBJECT

public:
    TContainerGameActionProvider(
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

    // The context-menu action first, then the object's actions in the
    // inventory's order; nothing for an empty slot.
    input::TGameActionList getInventorySlotGameActions(std::int32_t slot) const;

private:
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace dravo::container
