#include "container/handlers/TContainerProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "shared/clock/IClockService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dravo::container {

namespace pp = dravo::protobuf::protocol;

namespace {

// The server's message-dialog kind that warns of the carried weight.
constexpr int CapacityWarningDialogKind = 70;

// The request's count field is one byte.
constexpr int MaximumObjectsPerRequest = 0xFF;

// Type ids and variant bytes are 16 and 8 bits on the wire; wider values
// cannot name an object and are left out.
bool toObjectKey(const pp::ObjectIdentifier &object, TObjectAppearanceInstanceInfoStorage::TObjectKey &key)
{
    if (object.type_id() > std::numeric_limits<std::uint16_t>::max() ||
        object.data() > std::numeric_limits<std::uint8_t>::max())
        return false;
    key = { static_cast<std::uint16_t>(object.type_id()), static_cast<std::uint8_t>(object.data()) };
    return true;
}

// The server numbers the inventory slots 1 to 13; the client keeps 1 to 11.
void checkInventorySlot(std::int32_t slot)
{
    if (slot < 1 || slot > 13)
        throw std::runtime_error("unhandled enum value");
}

} // namespace

void TContainerProtocolMessageHandler::handleSetInventoryMessage(
    const pp::GameserverMessageSetInventory &message)
{
    std::shared_ptr<appearances::TAppearanceInstance> pObject;
    if (message.has_thing()) {
        pObject = m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(message.thing(),
            worldmap::TWorldMapCoordinate(0, 0, 0),
            appearances::TAnimationInfo { m_pClockService->getCurrentTimeMilliseconds() });
    }
    checkInventorySlot(message.inventory_slot());
    m_pContainerStorage->getInventoryContainer()->setObject(message.inventory_slot(), std::move(pObject));
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(
    const pp::GameserverMessageDeleteInventory &message)
{
    checkInventorySlot(message.inventory_slot());
    m_pContainerStorage->getInventoryContainer()->setObject(message.inventory_slot(), nullptr);
}

void TContainerProtocolMessageHandler::requestGetObjectsInfo(const TObjectTypeSet &objectTypes)
{
    pp::GameclientMessageGetObjectInfo message;
    for (const appearances::TObjectAppearanceInstanceTypeID &objectType : objectTypes) {
        const auto [typeId, data] = TObjectAppearanceInstanceInfoStorage::keyOf(objectType);
        pp::ObjectIdentifier *pObject = message.add_objects();
        pObject->set_type_id(typeId);
        pObject->set_data(data);
        if (message.objects_size() == MaximumObjectsPerRequest) {
            emit sendGetObjectInfo(message);
            message.Clear();
        }
    }
    if (message.objects_size() != 0)
        emit sendGetObjectInfo(message);
}

void TContainerProtocolMessageHandler::onObjectInfoMessage(const pp::GameserverMessageObjectInfo &message)
{
    std::map<TObjectAppearanceInstanceInfoStorage::TObjectKey, QString> names;
    for (const pp::ObjectInfo &info : message.infos()) {
        TObjectAppearanceInstanceInfoStorage::TObjectKey key;
        if (toObjectKey(info.object(), key))
            names[key] = QString::fromStdString(info.name());
    }
    m_pObjectAppearanceInstanceInfoStorage->addNames(names);
}

void TContainerProtocolMessageHandler::onPlayerInventoryMessage(
    const pp::GameserverMessagePlayerInventory &message)
{
    std::map<TObjectAppearanceInstanceInfoStorage::TObjectKey, std::uint16_t> amounts;
    for (const pp::InventoryItemInfo &item : message.items()) {
        TObjectAppearanceInstanceInfoStorage::TObjectKey key;
        if (!toObjectKey(item.object(), key))
            continue;
        // The same kind listed twice adds up, held at the most an amount can show.
        const std::uint32_t total = std::uint32_t { amounts[key] } + item.count();
        amounts[key] = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(total, std::numeric_limits<std::uint16_t>::max()));
    }
    m_pObjectAppearanceInstanceInfoStorage->setOwnedAmounts(std::move(amounts));
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &message)
{
    if (message.dialog_kind() == CapacityWarningDialogKind)
        emit publishGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::GAME_ACTION_CAPACITY_WARNING));
}

} // namespace dravo::container
