#pragma once

#include "inputhandling/actionbars/IActionBarObjectInformation.h"

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::container {

class TContainerProtocolMessageHandler;
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;

// The action bars' view of a session's object information: amounts and names
// from the object-info storage, requests through the container handler, worn
// objects from the inventory.
class TActionBarObjectInformation : public input::IActionBarObjectInformation {
    Q_OBJECT

public:
    TActionBarObjectInformation(std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfoStorage,
        std::shared_ptr<TContainerProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<TInventoryContainer> pInventory);

    // Empty when the session lacks the storage or the handler.
    static std::shared_ptr<input::IActionBarObjectInformation> forSession(
        const std::shared_ptr<game::IGameSession> &pGameSession);

    std::uint16_t getOwnedAmount(
        const appearances::TObjectAppearanceInstanceTypeID &objectType) const override;
    QString getObjectName(const appearances::TObjectAppearanceInstanceTypeID &objectType) const override;
    void requestObjectInformation(const TObjectTypeSet &objectTypes) override;
    bool isEquipped(const appearances::TObjectAppearanceInstanceTypeID &objectType) const override;

private:
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pInfoStorage;
    std::shared_ptr<TContainerProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TInventoryContainer> m_pInventory;
};

} // namespace dravo::container
