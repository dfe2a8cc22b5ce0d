/*
 * Links a trade between two players to the protocol, the trade storage and the widget. Both offer
 * messages go through offerObjects, which creates the object instances, and land in their own half
 * of the storage; the own offer also asks for the widget to open. Requests about a traded object
 * name a side and a slot index instead of the object. The storage must not be null, while the
 * factory and the clock may be.
 */
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "trade/storage/TPlayerTradeStorage.h"

#include <stdexcept>

namespace dravo::trade {

namespace {

namespace pp = dravo::protobuf::protocol;

// Called before a request is built, so a wrong side leaves by exception and no message is emitted.
void checkPlayerTradeSide(int side)
{
    if (side != PLAYER_TRADE_SIDE_OWN && side != PLAYER_TRADE_SIDE_COUNTER_OFFER)
        throw std::runtime_error("unhandled enum value");
}

} // namespace

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

// Leaves the storage untouched, unlike rejectTrade: the offers stay until the server closes the
// trade.
void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    emit sendAcceptTrade(pp::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    emit sendRejectTrade(pp::GameclientMessageRejectTrade());
    m_pPlayerTradeStorage->clear();
}

void TPlayerTradeProtocolMessageHandler::lookTradeObject(std::uint32_t slotIndex, int side)
{
    checkPlayerTradeSide(side);
    pp::GameclientMessageLookTrade message;
    message.set_offer_side(side);
    message.set_index(slotIndex);
    emit sendLookTrade(message);
}

void TPlayerTradeProtocolMessageHandler::inspectTradeObject(std::uint32_t slotIndex, int side)
{
    checkPlayerTradeSide(side);
    pp::GameclientMessageInspectObject message;
    message.set_kind(InspectPlayerTradeObject);
    message.set_offer_side(side);
    message.set_index(slotIndex);
    emit sendInspectObject(message);
}

// A template because the two offer messages are unrelated types that both have an objects list. It
// can be defined in this source file since its only callers are the two offer handlers below.
template<typename TMessage>
std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>
TPlayerTradeProtocolMessageHandler::offerObjects(const TMessage &message) const
{
    const appearances::TAnimationInfo now { m_pClockService ? m_pClockService->getCurrentTimeMilliseconds()
                                                            : 0 };
    std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>> objects;
    objects.reserve(static_cast<std::size_t>(message.objects_size()));
    for (const pp::AppearanceInstance &object : message.objects()) {
        // Without a factory an empty pointer is added instead of skipping the object, so three
        // objects in the message still give three entries, each at its original position.
        objects.push_back(m_pAppearanceInstanceFactory
                ? m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(object, {}, now)
                : nullptr);
    }
    return objects;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(
    const pp::GameserverMessageOwnOffer &OwnOfferMessage)
{
    m_pPlayerTradeStorage->setOwnOffer(
        QString::fromStdString(OwnOfferMessage.text_1()), offerObjects(OwnOfferMessage));
    // Follows the storing of the offer, so that the widget can show it on opening. The counter
    // offer sends no such request and only fills the storage.
    emit requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(
    const pp::GameserverMessageCounterOffer &CounterOfferMessage)
{
    m_pPlayerTradeStorage->setCounterOffer(
        QString::fromStdString(CounterOfferMessage.text_1()), offerObjects(CounterOfferMessage));
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(const pp::GameserverMessageCloseTrade &)
{
    // The widget is asked to close before the storage is cleared, so a direct receiver still finds
    // the trade's data while it closes.
    emit requestClosePlayerTradeWidget();
    m_pPlayerTradeStorage->clear();
}

} // namespace dravo::trade
