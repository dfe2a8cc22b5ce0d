/*
 * Translates between market protocol messages and the client's own market data. Requests each
 * build one message and emit it as a signal, without touching the storage. Incoming messages are
 * decoded into plain structures by the helpers at the top and then handed to the storage, or
 * become a signal that asks for a dialog. The pair of termination timestamp and unique identifier
 * read from an offer is what the cancel and accept requests send back to name it.
 */
#include "market/handlers/TMarketProtocolMessageHandler.h"

#include "market/storage/TMarketStorage.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/TradeMessages.pb.h"

#include <stdexcept>

namespace dravo::market {

namespace {

namespace proto = dravo::protobuf::protocol;

// The order of the two values must match the way marketOffers() reads them, or a cancel or accept
// would name a different offer.
void setOfferId(
    proto::MarketOfferID &offerId, std::uint32_t terminationTimestamp, std::uint32_t uniqueIdentifier)
{
    offerId.set_value_1(terminationTimestamp);
    offerId.set_value_2(uniqueIdentifier);
}

EMarketOfferState marketOfferState(const proto::MarketOffer &offer)
{
    // Presence matters here, not the value: an offer without the field is active, while a field
    // that is present must hold one of the three finished states below.
    if (!offer.has_value_5())
        return ACTIVE;
    switch (offer.value_5()) {
    case CANCELLED:
    case EXPIRED:
    case ACCEPTED:
        return static_cast<EMarketOfferState>(offer.value_5());
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// The message does not mark an offer as buy or sell; the list it came in decides, so the caller
// supplies the type. One bad state throws and discards the whole list.
std::vector<TMarketOffer> marketOffers(
    const google::protobuf::RepeatedPtrField<proto::MarketOffer> &received, EMarketOfferType offerType)
{
    std::vector<TMarketOffer> offers;
    offers.reserve(static_cast<std::size_t>(received.size()));
    for (const proto::MarketOffer &entry : received) {
        TMarketOffer offer;
        offer.terminationTimestamp = entry.offer_id().value_1();
        offer.terminationTimestampUniqueIdentifier = entry.offer_id().value_2();
        offer.offerType = offerType;
        offer.objectTypeId = static_cast<std::uint16_t>(entry.type().type_id());
        // Kept apart from the tier so that tier 0 can be told from no tier at all.
        offer.hasTier = entry.type().has_tier() ? 1 : 0;
        offer.tier = static_cast<std::uint8_t>(entry.type().tier());
        // Amounts beyond the signed range cannot be real; keep them in range.
        offer.amount = static_cast<std::int32_t>(std::min<std::uint32_t>(entry.value_3(), INT32_MAX));
        offer.piecePrice = entry.value_4();
        offer.state = marketOfferState(entry);
        offer.bidder = QString::fromStdString(entry.text_6());
        offers.push_back(std::move(offer));
    }
    return offers;
}

TMarketStatistics marketStatistics(
    const google::protobuf::RepeatedPtrField<proto::MarketTransactionStatisticsForOneDay> &received)
{
    std::vector<TMarketStatisticsForOneDay> days;
    days.reserve(static_cast<std::size_t>(received.size()));
    // The values go to the fields by position alone, and value_c stands ahead of value_b. Putting
    // them in alphabetical order would land each in the other's field.
    for (const proto::MarketTransactionStatisticsForOneDay &day : received)
        days.push_back({ day.count(), day.value_a(), day.value_c(), day.value_b() });
    return TMarketStatistics::fromDays(std::move(days));
}

} // namespace

// The storage must not be null, as the message handlers use it without a check.
TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage)
    : m_pMarketStorage(std::move(pMarketStorage))
{
}

// Undoes the packing of the object key: 0x02010BD7 becomes type 3031 with tier 2.
void TMarketProtocolMessageHandler::requestBrowseObjectType(std::uint32_t objectKey)
{
    const auto typeId = static_cast<std::uint16_t>(objectKey & 0xFFFF);
    // Type id 0 names no object, so nothing is sent, whatever the upper bytes hold.
    if (typeId == 0)
        return;
    proto::GameclientMessageMarketBrowse message;
    message.set_kind(ObjectType);
    message.mutable_type()->set_type_id(typeId);
    // The flag decides, not the tier: a set flag with tier 0 still sends the tier field, and a
    // clear flag leaves it out even if the tier byte is not 0.
    if (((objectKey >> 16) & 0xFF) != 0)
        message.mutable_type()->set_tier((objectKey >> 24) & 0xFF);
    emit sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::requestBrowseOwnOffers()
{
    proto::GameclientMessageMarketBrowse message;
    message.set_kind(OwnOffers);
    emit sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::requestBrowseOwnHistory()
{
    proto::GameclientMessageMarketBrowse message;
    message.set_kind(OwnHistory);
    emit sendMarketBrowse(message);
}

// Only tells the server. The dialog is asked to close when the server's own leave message arrives
// in handleMarketLeaveMessage().
void TMarketProtocolMessageHandler::requestLeaveMarket()
{
    emit sendMarketLeave(proto::GameclientMessageMarketLeave());
}

void TMarketProtocolMessageHandler::requestCancelOffer(
    std::uint32_t terminationTimestamp, std::uint32_t uniqueIdentifier)
{
    proto::GameclientMessageMarketCancel message;
    setOfferId(*message.mutable_offer_id(), terminationTimestamp, uniqueIdentifier);
    emit sendMarketCancel(message);
}

void TMarketProtocolMessageHandler::requestAcceptOffer(
    std::uint32_t terminationTimestamp, std::uint32_t uniqueIdentifier, std::uint32_t amount)
{
    proto::GameclientMessageMarketAccept message;
    setOfferId(*message.mutable_offer_id(), terminationTimestamp, uniqueIdentifier);
    message.set_count(amount);
    emit sendMarketAccept(message);
}

// tierKey equals the upper half of an object key, objectKey >> 16. The amount and price are sent
// as given, with no range check here.
void TMarketProtocolMessageHandler::requestCreateOffer(bool sell, std::uint16_t objectTypeId,
    std::uint16_t tierKey, std::uint32_t amount, std::uint64_t piecePrice, bool anonymous)
{
    proto::GameclientMessageMarketCreate message;
    message.set_offer_kind(sell ? SELL : BUY);
    message.mutable_type()->set_type_id(objectTypeId);
    // 0x0201 sends tier 2, 0x0001 sends tier 0, and 0x0200 sends no tier because its flag byte is
    // 0.
    if ((tierKey & 0xFF) != 0)
        message.mutable_type()->set_tier(tierKey >> 8);
    message.set_count(amount);
    message.set_price(piecePrice);
    message.set_flag_5(anonymous);
    emit sendMarketCreate(message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(
    const proto::GameserverMessageMarketEnter &MarketEnterMessage)
{
    // Starts empty for each message, so the storage receives the full set of counts rather than a
    // change to the previous one.
    container::TObjectCountStorage::TObjectCounts counts;
    for (const proto::UpgradeableAppearanceTypeAndCount &entry : MarketEnterMessage.items()) {
        const container::TObjectCountStorage::TTypeAndTier key { static_cast<std::uint16_t>(
                                                                     entry.object().type_id()),
            static_cast<std::uint8_t>(entry.object().tier()) };
        // Assigns rather than adds: if a type and tier occur twice, the later count wins. The
        // has-tier flag is not part of this key.
        counts[key] = entry.count();
    }
    m_pMarketStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(MarketEnterMessage.value_1()));
    m_pMarketStorage->setObjectCounts(counts);
    // Emitted after both storage calls, so that a directly connected slot opening the dialog
    // already finds the new counts.
    emit requestOpenMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(
    const proto::GameserverMessageMarketDetail &MarketDetailMessage)
{
    TMarketItemDetails details;
    details.objectTypeId = static_cast<std::uint16_t>(MarketDetailMessage.type().type_id());
    details.hasTier = MarketDetailMessage.type().has_tier() ? 1 : 0;
    details.tier = static_cast<std::uint8_t>(MarketDetailMessage.type().tier());
    // Held by reference because the pointers below lead into it. If the message carries no asset
    // info, protobuf supplies a default instance and the texts come out empty.
    const proto::MarketAssetInfo &info = MarketDetailMessage.asset_info();
    // Puts text_1 at index 0 and text_23 at index 22. The list must grow together with
    // TextFieldCount: a missing entry would be a null pointer that the loop dereferences.
    const std::string *const texts[TMarketItemDetails::TextFieldCount] = { &info.text_1(), &info.text_2(),
        &info.text_3(), &info.text_4(), &info.text_5(), &info.text_6(), &info.text_7(), &info.text_8(),
        &info.text_9(), &info.text_10(), &info.text_11(), &info.text_12(), &info.text_13(), &info.text_14(),
        &info.text_15(), &info.text_16(), &info.text_17(), &info.text_18(), &info.text_19(), &info.text_20(),
        &info.text_21(), &info.text_22(), &info.text_23() };
    for (std::size_t i = 0; i < details.texts.size(); ++i)
        details.texts[i] = QString::fromStdString(*texts[i]);
    // The third field holds the buy side and the fourth the sell side, the same order as the offer
    // lists of a browse message.
    details.buyStatistics = marketStatistics(MarketDetailMessage.statistics_3());
    details.sellStatistics = marketStatistics(MarketDetailMessage.statistics_4());
    m_pMarketStorage->setItemDetails(details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const proto::GameserverMessageMarketLeave &)
{
    emit requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(
    const proto::GameserverMessageMarketBrowse &MarketBrowseMessage)
{
    TMarketOfferList offers;
    // Both lists are decoded before the kind is looked at, so a bad offer state throws even for a
    // kind that would be ignored.
    offers.buyOffers = marketOffers(MarketBrowseMessage.offers_3(), BUY);
    offers.sellOffers = marketOffers(MarketBrowseMessage.offers_4(), SELL);
    switch (MarketBrowseMessage.browse_kind()) {
    case ObjectType: {
        const proto::AppearanceTypeUpgradeable &type = MarketBrowseMessage.type();
        // Only this kind files the offers under an object type; the player's own offers and
        // history can span many types and are stored without one.
        m_pMarketStorage->setOffers(
            { static_cast<std::uint16_t>(type.type_id()), static_cast<std::uint8_t>(type.has_tier() ? 1 : 0),
                static_cast<std::uint8_t>(type.tier()) },
            offers);
        break;
    }
    case OwnOffers:
        m_pMarketStorage->setOwnOffers(offers);
        break;
    case OwnHistory:
        m_pMarketStorage->setHistory(offers);
        break;
    // An unknown kind leaves the storage as it was.
    default:
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(
    const proto::GameserverMessageMessage &MessageMessage)
{
    // Messages of other modes are not for the market and pass without effect.
    if (MessageMessage.mode() == MarketMessageMode)
        emit requestMarketMessageDialog(QString::fromStdString(MessageMessage.text()));
}

} // namespace dravo::market
