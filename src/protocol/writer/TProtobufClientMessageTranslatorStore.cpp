/*
 * Writes the protobuf messages of the store, the market and the character trade as fields of the
 * binary client protocol. Messages with variants send a kind, event or action first and then only
 * the fields that belong to it; an unknown value adds no fields of its own. The order and width of
 * the writes are the wire format, so a change here needs the same change in the reader. The one
 * piece of shared state used directly is the set of upgradeable types, which decides whether a
 * traded item carries a tier.
 */
#include "proto/ClientStoreMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// How the store is opened.
constexpr int StoreOpenByServiceType = 1;
constexpr int StoreOpenByCategory = 2;
constexpr int StoreOpenByOfferType = 3;
constexpr int StoreOpenByOfferId = 4;
constexpr int StoreOpenBySearch = 5;
// Kinds of buying a store offer.
constexpr int BuyOfferWithName = 1;
constexpr int BuyOfferForCharacter = 2;
constexpr int BuyOfferWithNameAndGender = 3;
constexpr int BuyOfferWithText = 4;
// Store events.
constexpr int StoreEventValue = 0;
constexpr int StoreEventText = 1;
constexpr int StoreEventKind = 2;
constexpr int StoreEventOtherValue = 3;
// The one browse kind followed by an item type; the others are complete after the kind.
constexpr int MarketBrowseType = 3;
// Character-trade actions that carry the configuration.
constexpr int CharacterTradeFirstRequestAction = 2;
// The range includes both ends, so actions 2 and 3 carry a configuration and 1 or 4 do not.
constexpr int CharacterTradeLastRequestAction = 3;

} // namespace

void TProtobufClientMessageTranslator::writeRequestStoreOffers(
    const pp::GameclientMessageRequestStoreOffers &message)
{
    // An accessor of a oneof member that is not held gives its defaults.
    const pp::StoreOpenParameters &parameters = message.open_parameters();
    // Selects which of the parameters follows. When the message holds no parameters, this is the
    // protobuf default 0, which matches no case below.
    writeUInt8(parameters.open_kind());
    switch (parameters.open_kind()) {
    case StoreOpenByServiceType:
        writeUInt8(parameters.service_type());
        break;
    case StoreOpenByCategory:
        writeText(parameters.category_and_filter().category());
        writeText(parameters.category_and_filter().filter());
        break;
    case StoreOpenByOfferType:
        writeUInt8(parameters.offer_type());
        break;
    case StoreOpenByOfferId:
        writeUInt32(parameters.offer_id());
        break;
    case StoreOpenBySearch:
        writeText(parameters.search_text());
        break;
    default:
        break;
    }
    // Both options close the message whatever the kind was, even one that matched no case, so they
    // must stay outside the switch.
    writeUInt8(parameters.option_a());
    writeUInt8(parameters.option_b());
}

void TProtobufClientMessageTranslator::writeBuyStoreOffer(const pp::GameclientMessageBuyStoreOffer &message)
{
    writeUInt32(message.offer_id());
    writeUInt8(message.kind());
    // Kinds 1 and 3 use the same text field, and kind 3 adds one byte after it. Kinds 2 and 4 each
    // have a text field of their own.
    switch (message.kind()) {
    case BuyOfferWithName:
        writeText(message.text_3());
        break;
    case BuyOfferWithNameAndGender:
        writeText(message.text_3());
        writeUInt8(message.value_5());
        break;
    case BuyOfferForCharacter:
        writeText(message.text_4());
        break;
    case BuyOfferWithText:
        writeText(message.text_9());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeGetOfferDescription(
    const pp::GameclientMessageGetOfferDescription &message)
{
    writeUInt32(message.offer_id());
}

void TProtobufClientMessageTranslator::writeStoreEvent(const pp::GameclientMessageStoreEvent &message)
{
    // Values 0 and 3 are both followed by 32 bits but read different message fields, so their
    // cases cannot be merged.
    writeUInt8(message.event());
    switch (message.event()) {
    case StoreEventValue:
        writeUInt32(message.value_2());
        break;
    case StoreEventText:
        writeText(message.text_3());
        break;
    case StoreEventKind:
        writeUInt8(message.value_4());
        break;
    case StoreEventOtherValue:
        writeUInt32(message.value_6());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeOpenTransactionHistory(
    const pp::GameclientMessageOpenTransactionHistory &message)
{
    writeUInt8(message.value_1());
}

void TProtobufClientMessageTranslator::writeGetTransactionHistory(
    const pp::GameclientMessageGetTransactionHistory &message)
{
    writeUInt32(message.value_1());
    writeUInt8(message.value_2());
}

void TProtobufClientMessageTranslator::writeGetTransactionDetails(
    const pp::GameclientMessageGetTransactionDetails &message)
{
    writeUInt32(message.value_1());
}

void TProtobufClientMessageTranslator::writeTransferCurrency(
    const pp::GameclientMessageTransferCurrency &message)
{
    writeText(message.receiver());
    writeUInt32(message.amount());
}

void TProtobufClientMessageTranslator::writeRequestResourceBalance(
    const pp::GameclientMessageRequestResourceBalance &message)
{
    writeUInt8(message.resource_type());
}

void TProtobufClientMessageTranslator::writeMarketBrowse(const pp::GameclientMessageMarketBrowse &message)
{
    writeUInt8(message.kind());
    if (message.kind() == MarketBrowseType)
        writeUpgradeableType(message.type());
}

void TProtobufClientMessageTranslator::writeMarketCreate(const pp::GameclientMessageMarketCreate &message)
{
    writeUInt8(message.offer_kind());
    writeUpgradeableType(message.type());
    writeUInt16(message.count());
    // The price takes 64 bits, unlike the 16-bit count before it.
    writeUInt64(message.price());
    writeBool(message.flag_5());
}

void TProtobufClientMessageTranslator::writeMarketCancel(const pp::GameclientMessageMarketCancel &message)
{
    // An offer ID has two parts, 32 bits and then 16 bits. Cancelling and accepting must write
    // them alike to name the same offer.
    writeUInt32(message.offer_id().value_1());
    writeUInt16(message.offer_id().value_2());
}

void TProtobufClientMessageTranslator::writeMarketAccept(const pp::GameclientMessageMarketAccept &message)
{
    writeUInt32(message.offer_id().value_1());
    writeUInt16(message.offer_id().value_2());
    // Accepting adds how many to take, after the same ID that cancelling sends.
    writeUInt16(message.count());
}

void TProtobufClientMessageTranslator::writeCharacterTradeConfigurationAction(
    const pp::GameclientMessageCharacterTradeConfigurationAction &message)
{
    // Written before the range check, so actions without a configuration still go out, as this
    // byte alone.
    writeUInt8(message.action());
    if (message.action() < CharacterTradeFirstRequestAction ||
        message.action() > CharacterTradeLastRequestAction)
        return;
    // If the action calls for a request but none is set, protobuf hands out a default one: the
    // values are written as 0 and the three lists as empty.
    const pp::CharacterTradeConfigurationRequest &request = message.request();
    writeUInt32(request.value_1());
    writeUInt32(request.value_2());
    // Both item lists share this layout. It captures this for the write helpers and for the set of
    // upgradeable types.
    const auto writeItems = [this](const auto &items) {
        writeCount8(items.size());
        for (const pp::HighlightsItemType &item : items) {
            writeUInt16(item.type_id());
            // The tier is present only for types in the set, so an item takes two or three bytes.
            // The reader must know the same set, or it loses its place in the list.
            if (m_specialAppearances.upgradeable.count(static_cast<quint16>(item.type_id())) != 0)
                writeUInt8(item.tier());
        }
    };
    writeItems(request.items_3());
    writeItems(request.items_4());
    // The last list holds plain numbers: they are 32 bits wide in the message but have 16 bits on
    // the wire, which leaves room for values up to 65535.
    writeCount8(request.values_5_size());
    for (const quint32 value : request.values_5())
        writeUInt16(value);
}

} // namespace dravo::protocol
