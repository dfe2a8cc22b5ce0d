// The in-game store: button indicators, credit balance, categories, offers,
// purchase requests, replies and the transaction history.
#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Value 7 of a quantity configuration that announces two more 32-bit numbers at its end.
constexpr int kQuantityWithPeriod = 2;

} // namespace

// Two plain flags with no count or kind in front, so this message has a fixed size.
void TProtobufServerMessageTranslator::readStoreButtonIndicators(
    pp::GameserverMessageStoreButtonIndicators &message)
{
    message.set_flag_1(m_pDeviceReader->readBool());
    message.set_flag_2(m_pDeviceReader->readBool());
}

// The body is nothing but a set of open parameters, the same structure that accompanies each
// featured offer in readStoreOffers. A change to that reader affects both messages.
void TProtobufServerMessageTranslator::readSetStoreButtonDeeplink(
    pp::GameserverMessageSetStoreButtonDeeplink &message)
{
    readStoreOpenParameters(*message.mutable_open_parameters());
}

void TProtobufServerMessageTranslator::readCreditBalance(pp::GameserverMessageCreditBalance &message)
{
    message.set_flag_1(m_pDeviceReader->readBool());
    // The three numbers are present only when the flag is true. The balance submessage is created
    // inside the branch, so its absence tells a consumer that no figures came, as opposed to
    // figures of zero. The numbers are signed.
    if (message.flag_1()) {
        pp::ShopCreditBalance *pBalance = message.mutable_balance();
        pBalance->set_value_1(m_pDeviceReader->readInt32());
        pBalance->set_value_2(m_pDeviceReader->readInt32());
        pBalance->set_value_3(m_pDeviceReader->readInt32());
    }
}

// The type byte is passed on as it came, with no range check, so an unfamiliar value still yields
// a message with its text. readStoreSuccess works the same way.
void TProtobufServerMessageTranslator::readStoreError(pp::GameserverMessageStoreError &message)
{
    message.set_error_type(m_pDeviceReader->readUInt8());
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readStoreSuccess(pp::GameserverMessageStoreSuccess &message)
{
    message.set_success_type(m_pDeviceReader->readUInt8());
    message.set_text(readText());
}

// Supplies the text for one offer, tied to it by the offer id. Offers themselves are read by
// readStoreOffer, which stores no such id at its own level.
void TProtobufServerMessageTranslator::readOfferDescription(pp::GameserverMessageOfferDescription &message)
{
    message.set_offer_id(m_pDeviceReader->readUInt32());
    message.set_description(readText());
}

void TProtobufServerMessageTranslator::readUpdatingShopBalance(
    pp::GameserverMessageUpdatingShopBalance &message)
{
    message.set_flag_1(m_pDeviceReader->readBool());
}

// The service type selects what the buyer has to be asked for. Types 2, 4 and 6 bring a body,
// types 0, 1 and 3 end after the type byte, and others, such as 5, are refused.
void TProtobufServerMessageTranslator::readRequestPurchaseData(
    pp::GameserverMessageRequestPurchaseData &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    const quint8 serviceType = reader.readUInt8();
    message.set_service_type(serviceType);
    switch (serviceType) {
    // Nothing follows for these types. They are listed so that they do not fall into the default
    // branch and throw.
    case 0:
    case 1:
    case 3:
        break;
    case 2: {
        pp::StoreServiceTypeCharacterWorldTransfer *pTransfer = message.mutable_world_transfer();
        // This flag belongs to the transfer as a whole and comes before the count of target
        // worlds.
        pTransfer->set_flag_1(reader.readBool());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::WorldTransferTargetWorld *pWorld = pTransfer->add_target_worlds();
            pWorld->set_text_1(readText());
            pWorld->set_flag_2(reader.readBool());
            pWorld->set_flag_3(reader.readBool());
            pWorld->set_value_4(reader.readUInt8());
        }
        // The five conditions come once, after all target worlds, and not per world. They are
        // present even if the world count is 0.
        pp::WorldTransferConditions *pConditions = pTransfer->mutable_conditions();
        pConditions->set_flag_1(reader.readBool());
        pConditions->set_flag_2(reader.readBool());
        pConditions->set_flag_3(reader.readBool());
        pConditions->set_flag_4(reader.readBool());
        pConditions->set_flag_5(reader.readBool());
        break;
    }
    case 4: {
        // An empty list is possible: with a count of 0 no characters are added and the message
        // ends there.
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::PossibleMainCharData *pCharacter = message.add_main_characters();
            pCharacter->set_text_1(readText());
            pCharacter->set_text_2(readText());
            pCharacter->set_text_3(readText());
            pCharacter->set_value_4(reader.readUInt16());
        }
        break;
    }
    case 6:
        message.set_text_7(readText());
        break;
    // The layout after an unknown type cannot be guessed, so decoding stops with the number in the
    // error text. The fields set so far, including the type, remain in the message.
    default:
        throw std::runtime_error(
            QStringLiteral("unknown store service type %1").arg(serviceType).toStdString());
    }
}

void TProtobufServerMessageTranslator::readStoreCategories(pp::GameserverMessageStoreCategories &message)
{
    auto &reader = *m_pDeviceReader;
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::StoreCategory *pCategory = message.add_categories();
        pCategory->set_text_1(readText());
        pCategory->set_value_3(reader.readUInt8());
        // The inner list sits between two single fields, so text 5 can be read only after all the
        // texts counted here.
        const quint8 textCount = reader.readUInt8();
        for (int text = 0; text < textCount; ++text) {
            pCategory->add_texts_4(readText());
        }
        pCategory->set_text_5(readText());
    }
}

// Called once for each quantity of an offer. The field numbers do not follow the wire: value 9 is
// read fourth, and value 4 comes last, if at all.
void TProtobufServerMessageTranslator::readStoreOfferQuantityConfiguration(
    pp::StoreOfferQuantityConfiguration &configuration)
{
    auto &reader = *m_pDeviceReader;
    configuration.set_value_1(reader.readUInt32());
    configuration.set_value_2(reader.readUInt16());
    configuration.set_value_3(reader.readUInt32());
    configuration.set_value_9(reader.readUInt8());
    // Any nonzero byte announces a list, and flag 5 stores the opposite. A byte of 0 sets flag 5
    // to true with no values. A byte of 1, then a count of 2, then 100 and 200 sets it to false
    // and fills values 6 with 100 and 200.
    const bool hasValueList = reader.readUInt8() != 0;
    configuration.set_flag_5(!hasValueList);
    if (hasValueList) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            configuration.add_values_6(reader.readUInt16());
        }
    }
    configuration.set_value_7(reader.readUInt8());
    // For other values of this byte neither number is on the wire, and fields 8 and 4 stay unset.
    // Since another configuration or the offer's visualisation follows directly, reading them
    // anyway would misalign the rest of the offer.
    if (configuration.value_7() == kQuantityWithPeriod) {
        configuration.set_value_8(reader.readUInt32());
        configuration.set_value_4(reader.readUInt32());
    }
}

// An offer nests two lists of different width: quantities have an 8-bit count, products a 16-bit
// one. A visualisation is read once for the offer and again for each product.
void TProtobufServerMessageTranslator::readStoreOffer(pp::StoreOffer &offer)
{
    auto &reader = *m_pDeviceReader;
    offer.set_text_1(readText());
    const quint8 quantityCount = reader.readUInt8();
    for (int i = 0; i < quantityCount; ++i) {
        readStoreOfferQuantityConfiguration(*offer.add_quantities());
    }
    readStoreVisualisation(*offer.mutable_visualisation());
    offer.set_value_4(reader.readUInt8());
    offer.set_text_5(readText());
    offer.set_value_6(reader.readUInt16());
    offer.set_value_7(reader.readUInt32());
    offer.set_flag_8(reader.readBool());
    const quint16 productCount = reader.readUInt16();
    for (int i = 0; i < productCount; ++i) {
        pp::StoreProduct *pProduct = offer.add_products();
        pProduct->set_text_1(readText());
        readStoreVisualisation(*pProduct->mutable_visualisation());
    }
}

// Reads one page of offers: the category name, its texts, the offers and, for two category names,
// a tail. The name read first is kept in the message, since it is needed again at the end.
void TProtobufServerMessageTranslator::readStoreOffers(pp::GameserverMessageStoreOffers &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_category(readText());
    const quint32 value = reader.readUInt32();
    // The number is always on the wire, but 0 is treated as no value: the field is left unset, so
    // a consumer can test for its presence.
    if (value != 0) {
        message.set_value_2(value);
    }
    message.set_value_3(reader.readUInt8());
    const quint8 textCount = reader.readUInt8();
    for (int i = 0; i < textCount; ++i) {
        message.add_texts_4(readText());
    }
    message.set_text_5(readText());
    // The second text list has a 16-bit count, unlike the 8-bit one above, and must be read before
    // the offer count.
    const quint16 moreTextCount = reader.readUInt16();
    for (int i = 0; i < moreTextCount; ++i) {
        message.add_texts_6(readText());
    }
    const quint16 offerCount = reader.readUInt16();
    for (int i = 0; i < offerCount; ++i) {
        readStoreOffer(*message.add_offers());
    }
    // Two categories carry a tail; the names are the server's, not translated.
    if (message.category() == "Home") {
        // The tail comes after the last offer, so it can be reached only when each offer was
        // consumed in full. The closing byte is read even with no featured offers. The comparison
        // with the category name is exact, including case.
        const quint8 featuredCount = reader.readUInt8();
        for (int i = 0; i < featuredCount; ++i) {
            pp::StoreFeaturedOffer *pFeatured = message.add_featured_offers();
            pFeatured->set_text(readText());
            readStoreOpenParameters(*pFeatured->mutable_open_parameters());
        }
        message.set_value_9(reader.readUInt8());
    } else if (message.category() == "Search") {
        message.set_flag_10(reader.readBool());
    }
}

// Two numbers head the page, followed by at most 255 entries, as the count is a single byte.
// Entries have no optional parts; their one variable length is the text.
void TProtobufServerMessageTranslator::readTransactionHistory(
    pp::GameserverMessageTransactionHistory &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    message.set_value_2(reader.readUInt32());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::StoreTransactionHistory *pEntry = message.add_entries();
        pEntry->set_value_1(reader.readUInt32());
        pEntry->set_value_2(reader.readUInt32());
        pEntry->set_value_3(reader.readUInt8());
        // Signed, unlike the other numbers of the entry, so amounts below zero survive. The next
        // byte goes to field 6.
        pEntry->set_value_4(reader.readInt32());
        pEntry->set_value_6(reader.readUInt8());
        pEntry->set_text(readText());
        pEntry->set_flag_7(reader.readBool());
    }
}

// The kind byte chooses between one transaction and a group with children. Just the matching
// submessage is created, and the kind is stored as well so that a consumer can tell which one to
// read.
void TProtobufServerMessageTranslator::readTransactionDetails(
    pp::GameserverMessageTransactionDetails &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    const quint8 kind = reader.readUInt8();
    message.set_details_kind(kind);
    switch (kind) {
    case 0: {
        pp::SingleTransactionDetails *pSingle = message.mutable_single();
        pSingle->set_value_1(reader.readUInt32());
        pSingle->set_text_2(readText());
        pSingle->set_text_3(readText());
        pSingle->set_value_4(reader.readInt32());
        // Value 5 is unsigned and value 6 signed here, while the group below reads both as
        // unsigned. The two layouts look alike but cannot share a reader.
        pSingle->set_value_5(reader.readUInt64());
        pSingle->set_value_6(reader.readInt64());
        break;
    }
    case 1: {
        pp::MultiTransactionDetails *pMulti = message.mutable_multi();
        pMulti->set_text(readText());
        pMulti->set_value_2(reader.readUInt32());
        pMulti->set_value_3(reader.readUInt32());
        pMulti->set_value_4(reader.readUInt32());
        pMulti->set_value_5(reader.readUInt64());
        pMulti->set_value_6(reader.readUInt64());
        const quint16 count = reader.readUInt16();
        // Children follow the totals of the group. Their value 4 is a signed 64-bit number, wider
        // than the 32-bit value 4 of a single transaction.
        for (int i = 0; i < count; ++i) {
            pp::ChildTransactionDetails *pChild = pMulti->add_children();
            pChild->set_value_1(reader.readUInt32());
            pChild->set_text_2(readText());
            pChild->set_kind_3(reader.readUInt8());
            pChild->set_value_4(reader.readInt64());
        }
        break;
    }
    // Kinds from 2 up have no known layout, so decoding ends here instead of reading on at a wrong
    // position.
    default:
        throw std::runtime_error(
            QStringLiteral("unknown transaction details kind %1").arg(kind).toStdString());
    }
}

} // namespace dravo::protocol
