#include "store/handlers/TStoreProtocolMessageHandler.h"

#include <stdexcept>

namespace dravo::store {

namespace pp = dravo::protobuf::protocol;

namespace {

// The service types of a purchase-data request that carry data for a dialog.
constexpr std::int32_t ServiceTypeCharacterWorldTransfer = 2;
constexpr std::int32_t ServiceTypeMainCharacterChange = 4;
constexpr std::int32_t HighestWorldType = 4;

TWorldTransferInformation makeWorldTransferInformation(const pp::StoreServiceTypeCharacterWorldTransfer &data)
{
    TWorldTransferInformation information;
    information.isExpressWorldTransfer = data.flag_1();
    const pp::WorldTransferConditions &conditions = data.conditions();
    information.hasRedSkull = conditions.flag_1();
    information.hasBlackSkull = conditions.flag_2();
    information.isGuildLeader = conditions.flag_3();
    information.isHouseOwner = conditions.flag_4();
    information.hasCoinOffers = conditions.flag_5();
    information.targetWorlds.reserve(static_cast<std::size_t>(data.target_worlds_size()));
    for (const pp::WorldTransferTargetWorld &world : data.target_worlds()) {
        if (world.value_4() < 0 || world.value_4() > HighestWorldType)
            throw std::invalid_argument("invalid protocol world type enum value");
        information.targetWorlds.push_back(
            { QString::fromStdString(world.text_1()), world.flag_2(), world.flag_3(), world.value_4() });
    }
    return information;
}

std::vector<TPossibleMainCharacterInformation> makePossibleMainCharacters(
    const pp::GameserverMessageRequestPurchaseData &message)
{
    std::vector<TPossibleMainCharacterInformation> characters;
    characters.reserve(static_cast<std::size_t>(message.main_characters_size()));
    for (const pp::PossibleMainCharData &character : message.main_characters())
        characters.push_back(
            { QString::fromStdString(character.text_1()), QString::fromStdString(character.text_2()),
                QString::fromStdString(character.text_3()), static_cast<std::int32_t>(character.value_4()) });
    return characters;
}

} // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage)
    : m_pStoreStorage(std::move(pStoreStorage))
{
    registerStoreServiceMetaTypes();
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const pp::GameserverMessageRequestPurchaseData &message)
{
    switch (message.service_type()) {
    case ServiceTypeCharacterWorldTransfer:
        emit requestCharacterWorldChangeInputDialog(
            message.value_1(), makeWorldTransferInformation(message.world_transfer()));
        break;
    case ServiceTypeMainCharacterChange:
        emit requestMainCharacterChangeInputDialog(message.value_1(), makePossibleMainCharacters(message));
        break;
    default:
        // The other services are configured in the store's own dialogs.
        break;
    }
}

} // namespace dravo::store
