/*
 * Answers the action bars' questions about objects by forwarding each call to objects shared with
 * the game session, keeping no copy of the data. forSession is the checked way in: it refuses a
 * session without the info storage or the protocol handler, but accepts one without an inventory.
 * The constructor links the change notifications of the storage and the inventory to the inherited
 * members of the same name, so a listener has to know only this object.
 */
#include "container/actionbars/TActionBarObjectInformation.h"

#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TInventoryContainer.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "game/IGameSession.h"

namespace dravo::container {

TActionBarObjectInformation::TActionBarObjectInformation(
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfoStorage,
    std::shared_ptr<TContainerProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<TInventoryContainer> pInventory)
    : m_pInfoStorage(std::move(pInfoStorage))
    , m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pInventory(std::move(pInventory))
{
    // The member is used because the parameter was already moved from in the initializer list.
    connect(m_pInfoStorage.get(), &TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
        &IActionBarObjectInformation::objectInfosChanged);
    if (m_pInventory)
        connect(m_pInventory.get(), &TInventoryContainer::inventoryChanged, this,
            &IActionBarObjectInformation::inventoryChanged);
}

std::shared_ptr<input::IActionBarObjectInformation> TActionBarObjectInformation::forSession(
    const std::shared_ptr<game::IGameSession> &pGameSession)
{
    if (!pGameSession)
        return nullptr;
    auto pInfoStorage = pGameSession->getObjectAppearanceInstanceInfoStorage();
    auto pProtocolMessageHandler = pGameSession->getContainerProtocolMessageHandler();
    if (!pInfoStorage || !pProtocolMessageHandler)
        return nullptr;
    const auto pContainerStorage = pGameSession->getContainerStorage();
    // A missing container storage is tolerated and gives a null inventory, which the constructor
    // and isEquipped both check for.
    return std::make_shared<TActionBarObjectInformation>(std::move(pInfoStorage),
        std::move(pProtocolMessageHandler),
        pContainerStorage ? pContainerStorage->getInventoryContainer() : nullptr);
}

std::uint16_t TActionBarObjectInformation::getOwnedAmount(
    const appearances::TObjectAppearanceInstanceTypeID &objectType) const
{
    return m_pInfoStorage->getObjectCount(objectType);
}

QString TActionBarObjectInformation::getObjectName(
    const appearances::TObjectAppearanceInstanceTypeID &objectType) const
{
    return m_pInfoStorage->getObjectName(objectType);
}

bool TActionBarObjectInformation::isEquipped(
    const appearances::TObjectAppearanceInstanceTypeID &objectType) const
{
    // Without an inventory nothing counts as worn, so callers get false rather than an error.
    return m_pInventory && m_pInventory->isEquipped(objectType);
}

void TActionBarObjectInformation::requestObjectInformation(const TObjectTypeSet &objectTypes)
{
    m_pProtocolMessageHandler->requestGetObjectsInfo(objectTypes);
}

} // namespace dravo::container
