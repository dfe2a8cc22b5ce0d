/*
 * Carries a trade with a non-player character between protocol messages, the trade storage and the
 * widget. Server messages are unpacked into offers, player goods, a currency and a balance and
 * handed to the storage, whose own signals announce the change; only opening and closing the
 * widget is requested from here. In the other direction, each object request reduces an object
 * instance to a type ID plus a data number and emits a finished message for the sender. The
 * storage must not be null, while the factory and the clock may be.
 */
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/EResourceType.h"
#include "trade/storage/TNPCTradeStorage.h"

namespace dravo::trade {

namespace {

namespace pp = dravo::protobuf::protocol;

// How the server names an offered object: its type and, for liquids and
// piles, the liquid or the pile's count.
void fillObjectIdentifier(
    pp::ObjectIdentifier &identifier, const appearances::TObjectAppearanceInstance &object)
{
    const appearances::TAppearanceType &type = object.getAppearanceType();
    // Stays 0 for a plain object, and also when the instance is not of the class that its type's
    // flags call for. The liquid flags are tested first, so a type that is both liquid and
    // cumulative sends its liquid and not its count. A pile of 25 sends 25.
    std::uint32_t data = 0;
    if (type.m_IsLiquidPool || type.m_IsLiquidContainer) {
        if (const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(&object))
            data = static_cast<std::uint32_t>(pLiquid->getLiquidType());
    } else if (type.m_IsCumulative) {
        if (const auto *pPile =
                dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&object))
            data = pPile->getCount();
    }
    identifier.set_type_id(type.m_ID);
    identifier.set_data(data);
}

} // namespace

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pNPCTradeStorage(std::move(pNPCTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

// Empties the offers right after sending, without waiting for the server to answer. Emptying also
// puts the storage back to the buy direction and fires its traderInventoryChanged.
void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    emit sendCloseNPCTrade(pp::GameclientMessageCloseNPCTrade());
    m_pNPCTradeStorage->setTraderInventory({});
}

void TNPCTradeProtocolMessageHandler::lookNPCTradeObject(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject)
{
    if (!pObject)
        return;
    pp::GameclientMessageLookNPCTrade message;
    fillObjectIdentifier(*message.mutable_object(), *pObject);
    emit sendLookNPCTrade(message);
}

void TNPCTradeProtocolMessageHandler::inspectNPCTradeObject(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject)
{
    if (!pObject)
        return;
    pp::GameclientMessageInspectObject message;
    // Player trades use the same message with another kind and a slot index; here the object
    // itself is described, since an offer is known by its type and data.
    message.set_kind(InspectNPCTradeObject);
    fillObjectIdentifier(*message.mutable_object(), *pObject);
    emit sendInspectObject(message);
}

void TNPCTradeProtocolMessageHandler::buyObject(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject, std::uint16_t amount,
    bool ignoreCapacity, bool buyWithBackpacks)
{
    if (!pObject)
        return;
    pp::GameclientMessageBuyObject message;
    fillObjectIdentifier(*message.mutable_object(), *pObject);
    // The amount is separate from the identifier's data, which for a pile holds the instance's own
    // count: buying 100 of an object shown as a pile of 1 sends data 1 and count 100.
    message.set_count(amount);
    message.set_flag_3(ignoreCapacity);
    message.set_flag_4(buyWithBackpacks);
    emit sendBuyObject(message);
}

void TNPCTradeProtocolMessageHandler::sellObject(
    const std::shared_ptr<appearances::TObjectAppearanceInstance> &pObject, std::uint16_t amount,
    bool ignoreEquipped)
{
    if (!pObject)
        return;
    pp::GameclientMessageSellObject message;
    fillObjectIdentifier(*message.mutable_object(), *pObject);
    message.set_count(amount);
    // The same field number carries ignoreCapacity in the buy message, so the two requests cannot
    // share one filling routine.
    message.set_flag_3(ignoreEquipped);
    emit sendSellObject(message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(
    const pp::GameserverMessageNPCOffer &NPCOfferMessage)
{
    // Read once for the whole message, so that all offered objects are created with the same time.
    // Without a clock the time is 0.
    const appearances::TAnimationInfo now { m_pClockService ? m_pClockService->getCurrentTimeMilliseconds()
                                                            : 0 };
    std::vector<TNPCTradeOffer> offers;
    offers.reserve(static_cast<std::size_t>(NPCOfferMessage.offers_size()));
    for (const pp::NPCOffer &entry : NPCOfferMessage.offers()) {
        TNPCTradeOffer offer;
        // Without a factory the offer is still stored with its name, weight and prices, only
        // without an object.
        if (m_pAppearanceInstanceFactory)
            offer.object =
                m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(entry.object(), {}, now);
        offer.name = QString::fromStdString(entry.text_2());
        offer.weight = entry.value_3();
        offer.sellPrice = entry.value_4();
        offer.buyPrice = entry.value_5();
        offers.push_back(std::move(offer));
    }
    m_pNPCTradeStorage->setTraderInventory(offers);

    // A type ID wins over the text, which is read only when the ID is 0. The gold coin's ID leaves
    // the currency empty, as does a message with neither ID nor text, so an empty value stands for
    // ordinary gold trade. An ID of 500 that is not the gold coin gives TObjectTypeCurrency 500.
    std::optional<TTradeCurrency> currency;
    const std::uint32_t currencyTypeId = NPCOfferMessage.value_3();
    if (currencyTypeId != 0) {
        if (currencyTypeId != appearances::TSpecialMeaningAppearanceIds::current().m_GoldCoinID)
            currency = TObjectTypeCurrency { static_cast<std::uint16_t>(currencyTypeId) };
    } else if (!NPCOfferMessage.text_4().empty()) {
        currency = TQuestFlagCurrency { QString::fromStdString(NPCOfferMessage.text_4()) };
    }
    m_pNPCTradeStorage->setTradeCurrency(currency);
    // Comes last so that a directly connected receiver finds the new offers and currency in the
    // storage when it opens the widget.
    emit requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(
    const pp::GameserverMessagePlayerGoods &PlayerGoods)
{
    // Starts from an empty map, so types that the message no longer lists drop out. A type listed
    // twice keeps its last count; the counts are not added up.
    TNPCTradeStorage::TPlayerGoods goods;
    for (const pp::AppearanceTypeAndCount &entry : PlayerGoods.goods())
        goods[static_cast<std::uint16_t>(entry.type_id())] = static_cast<std::uint16_t>(entry.count());
    m_pNPCTradeStorage->setPlayerGoods(goods);
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &ResourceBalanceMessage)
{
    // Balances of other resource types pass without effect.
    if (ResourceBalanceMessage.resource_type() == shared::ResourceQuestFlagCurrency)
        m_pNPCTradeStorage->setQuestFlagCurrencyBalance(ResourceBalanceMessage.signed_balance());
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(const pp::GameserverMessageCloseNPCTrade &)
{
    m_pNPCTradeStorage->setTraderInventory({});
    emit requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead &)
{
    // Only hides the widget: nothing is sent to the server, and the storage keeps its offers until
    // the next setTraderInventory.
    emit requestCloseNPCTradeWidget();
}

} // namespace dravo::trade
