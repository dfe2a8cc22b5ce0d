// Trading with traders and players, the character-trade configuration pages
// and the market.
#include "proto/ContainerMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/TradeMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/EVocation.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Offer counts from here up mean an empty list.
constexpr quint32 kNoOffers = 0x80000000;

// The sets are looked up with 16-bit ids, while protobuf hands out 32-bit ones. The ids passed in
// by this code were read as 16 bits, so the cast loses nothing.
bool isIn(const TSpecialAppearancesForProtocolParsing::TIdSet &ids, std::uint32_t typeId)
{
    return ids.count(static_cast<std::uint16_t>(typeId)) != 0;
}

// The asset texts arrive in field order except that the sixteenth and
// seventeenth are swapped.
using TAssetTextSetter = void (pp::MarketAssetInfo::*)(std::string &&);
// readMarketDetail walks this table and reads one text per entry, so its length is also the number
// of texts expected, 23. An entry added or removed would shift the statistics read after them.
constexpr TAssetTextSetter kAssetTextsInWireOrder[] = {
    &pp::MarketAssetInfo::set_text_1,
    &pp::MarketAssetInfo::set_text_2,
    &pp::MarketAssetInfo::set_text_3,
    &pp::MarketAssetInfo::set_text_4,
    &pp::MarketAssetInfo::set_text_5,
    &pp::MarketAssetInfo::set_text_6,
    &pp::MarketAssetInfo::set_text_7,
    &pp::MarketAssetInfo::set_text_8,
    &pp::MarketAssetInfo::set_text_9,
    &pp::MarketAssetInfo::set_text_10,
    &pp::MarketAssetInfo::set_text_11,
    &pp::MarketAssetInfo::set_text_12,
    &pp::MarketAssetInfo::set_text_13,
    &pp::MarketAssetInfo::set_text_14,
    &pp::MarketAssetInfo::set_text_15,
    &pp::MarketAssetInfo::set_text_17,
    &pp::MarketAssetInfo::set_text_16,
    &pp::MarketAssetInfo::set_text_18,
    &pp::MarketAssetInfo::set_text_19,
    &pp::MarketAssetInfo::set_text_20,
    &pp::MarketAssetInfo::set_text_21,
    &pp::MarketAssetInfo::set_text_22,
    &pp::MarketAssetInfo::set_text_23,
};

} // namespace

// Reads the heading of a trader's window and then the goods. The heading's number sits between its
// two texts.
void TProtobufServerMessageTranslator::readNPCOffer(pp::GameserverMessageNPCOffer &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_text_1(readText());
    message.set_value_3(reader.readUInt16());
    message.set_text_4(readText());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::NPCOffer *pOffer = message.add_offers();
        pp::AppearanceInstance *pObject = pOffer->mutable_object();
        pObject->set_type_id(reader.readUInt16());
        // The byte is always there; it means something only for these types.
        const quint8 data = reader.readUInt8();
        // The first match wins. A byte of 5 becomes a count of 5 for a cumulative type and liquid
        // type 5 for a liquid one; for other types it is read and dropped, so that the next text
        // starts at the right place.
        if (isIn(m_specialAppearances.cumulative, pObject->type_id())) {
            pObject->MutableExtension(pp::cumulative_object)->set_count(data);
        } else if (isIn(m_specialAppearances.liquid, pObject->type_id())) {
            pObject->MutableExtension(pp::liquid_object)->set_liquid_type(data);
        }
        pOffer->set_text_2(readText());
        pOffer->set_value_3(reader.readUInt32());
        // Value 5 comes ahead of value 4 on the wire; sorting these lines by field number would
        // swap the two.
        pOffer->set_value_5(reader.readUInt32());
        pOffer->set_value_4(reader.readUInt32());
    }
}

void TProtobufServerMessageTranslator::readPlayerGoods(pp::GameserverMessagePlayerGoods &message)
{
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::AppearanceTypeAndCount *pGoods = message.add_goods();
        pGoods->set_type_id(m_pDeviceReader->readUInt16());
        pGoods->set_count(m_pDeviceReader->readUInt16());
    }
}

// Own offer and counter offer have the same body but distinct message types. The template works
// for types that offer set_text_1 and add_objects; the two overloads below choose the type.
template<typename TOffer>
void TProtobufServerMessageTranslator::readTradeOfferBody(TOffer &message)
{
    message.set_text_1(readText());
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        readAppearanceInstance(*message.add_objects());
    }
}

void TProtobufServerMessageTranslator::readTradeOffer(pp::GameserverMessageOwnOffer &message)
{
    readTradeOfferBody(message);
}

void TProtobufServerMessageTranslator::readTradeOffer(pp::GameserverMessageCounterOffer &message)
{
    readTradeOfferBody(message);
}

// The page byte selects one of four layouts, and pages 1 and 2 share one. Both fill the same items
// submessage, so a consumer needs the stored page number to tell them apart.
void TProtobufServerMessageTranslator::readCharacterTradeConfiguration(
    pp::GameserverMessageCharacterTradeConfiguration &message)
{
    auto &reader = *m_pDeviceReader;
    const quint8 page = reader.readUInt8();
    message.set_page(page);
    switch (page) {
    case 0: {
        pp::CharacterTradeBaseData *pBase = message.mutable_base_data();
        pBase->set_text_1(readText());
        pBase->set_value_2(reader.readUInt16());
        // The byte is kept in a local because it yields two fields, the base vocation and the
        // promotion mark, just as in the highscore entries.
        const quint8 vocation = reader.readUInt8();
        pBase->set_vocation(::shared::baseVocationOfWireByte(vocation));
        pBase->set_vocation_above_9(::shared::isPromotedWireByte(vocation));
        readOutfit(*pBase->mutable_outfit(), true, true, true);
        pBase->set_value_6(reader.readUInt8());
        pBase->set_value_7(reader.readUInt32());
        pBase->set_value_8(reader.readUInt32());
        pBase->set_value_9(reader.readUInt16());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::CharacterTradeSellCondition *pCondition = pBase->add_sell_conditions();
            pCondition->set_text(readText());
            pCondition->set_flag_2(reader.readBool());
        }
        break;
    }
    case 1:
    case 2: {
        pp::CharacterTradeHighlightsItemsData *pItems = message.mutable_items_data();
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::HighlightsItem *pItem = pItems->add_items();
            pItem->set_type_id(reader.readUInt16());
            // The tier byte is on the wire for upgradeable types only. An item takes 7 bytes with
            // it and 6 without, so the set of upgradeable types must agree with the server's, or
            // the items after a mismatch are misread.
            if (isIn(m_specialAppearances.upgradeable, pItem->type_id())) {
                pItem->set_tier(reader.readUInt8());
            }
            pItem->set_value_2(reader.readUInt32());
        }
        break;
    }
    case 3: {
        pp::CharacterTradeHighlightsTextualData *pTextual = message.mutable_textual_data();
        const quint8 categoryCount = reader.readUInt8();
        for (int i = 0; i < categoryCount; ++i) {
            pp::HighlightsCategoryTextual *pCategory = pTextual->add_categories();
            pCategory->set_category(reader.readUInt8());
            pCategory->set_text(readText());
            // Counts differ by level: categories have one byte, the entries within each category
            // two. An empty category still brings its number and its text.
            const quint16 entryCount = reader.readUInt16();
            for (int entry = 0; entry < entryCount; ++entry) {
                pp::HighLightsData *pEntry = pCategory->add_entries();
                pEntry->set_value(reader.readUInt16());
                pEntry->set_text(readText());
            }
        }
        break;
    }
    case 4: {
        pp::CharacterTradeSummaryData *pSummary = message.mutable_summary_data();
        // Value 2 precedes the texts on the wire although the texts are field 1.
        pSummary->set_value_2(reader.readUInt16());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pSummary->add_texts_1(readText());
        }
        break;
    }
    default:
        throw std::runtime_error(QStringLiteral("unknown character trade page %1").arg(page).toStdString());
    }
}

void TProtobufServerMessageTranslator::readMarketEnter(pp::GameserverMessageMarketEnter &message)
{
    message.set_value_1(m_pDeviceReader->readUInt8());
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::UpgradeableAppearanceTypeAndCount *pItem = message.add_items();
        // The helper takes care of the item type, and the 16-bit count follows it.
        // readMarketDetail and readMarketBrowse use the same helper for their types.
        readAppearanceTypeUpgradeable(*pItem->mutable_object());
        pItem->set_count(m_pDeviceReader->readUInt16());
    }
}

// The message holds the item type, a fixed run of texts with no count in front, and two lists of
// daily statistics.
void TProtobufServerMessageTranslator::readMarketDetail(pp::GameserverMessageMarketDetail &message)
{
    readAppearanceTypeUpgradeable(*message.mutable_type());
    pp::MarketAssetInfo *pAssets = message.mutable_asset_info();
    for (TAssetTextSetter setText : kAssetTextsInWireOrder) {
        (pAssets->*setText)(readText());
    }
    // Two lists of the same shape follow one another, each with a count byte of its own. The order
    // in the braces is the wire order, so field 3 is filled completely before field 4.
    for (auto *pStatistics : { message.mutable_statistics_3(), message.mutable_statistics_4() }) {
        const quint8 count = m_pDeviceReader->readUInt8();
        for (int i = 0; i < count; ++i) {
            readMarketTransactionStatisticsForOneDay(*pStatistics->Add());
        }
    }
}

// Kinds 1 to 3 share the frame of two offer lists and differ in details. Kind 3 names the item
// type once at the start, the others name it in each offer. Each offer ends with a byte for kind
// 1, nothing for kind 2 and a text for kind 3.
void TProtobufServerMessageTranslator::readMarketBrowse(pp::GameserverMessageMarketBrowse &message)
{
    auto &reader = *m_pDeviceReader;
    const quint8 kind = reader.readUInt8();
    message.set_browse_kind(kind);
    // Checked before anything else is read, because the tests below assume one of the three kinds;
    // 0 would otherwise pass for a kind whose offers carry their type.
    if (kind < 1 || kind > 3) {
        throw std::runtime_error(QStringLiteral("unknown market browse kind %1").arg(kind).toStdString());
    }
    const bool offersCarryTheirType = kind != 3;
    if (!offersCarryTheirType) {
        readAppearanceTypeUpgradeable(*message.mutable_type());
    }
    for (auto *pOffers : { message.mutable_offers_3(), message.mutable_offers_4() }) {
        const quint32 count = reader.readUInt32();
        // The count test turns the marker into an empty list: 0x80000000 or more gives no rounds,
        // while 0x7FFFFFFF would still be a real count. The index is unsigned to match the 32-bit
        // count.
        for (quint32 i = 0; i < count && count < kNoOffers; ++i) {
            pp::MarketOffer *pOffer = pOffers->Add();
            pOffer->mutable_offer_id()->set_value_1(reader.readUInt32());
            pOffer->mutable_offer_id()->set_value_2(reader.readUInt16());
            if (offersCarryTheirType) {
                readAppearanceTypeUpgradeable(*pOffer->mutable_type());
            } else {
                *pOffer->mutable_type() = message.type();
            }
            pOffer->set_value_3(reader.readUInt16());
            pOffer->set_value_4(reader.readUInt64());
            if (kind == 1) {
                pOffer->set_value_5(reader.readUInt8());
            } else if (!offersCarryTheirType) {
                pOffer->set_text_6(readText());
            }
        }
    }
}

// Prices come as a 16-bit count of records. A record is 10 bytes, or 11 when the type is
// upgradeable and a tier stands before the price, so the same set as for the trade items decides
// where the next record begins.
void TProtobufServerMessageTranslator::readMarketStatistics(pp::GameserverMessageMarketStatistics &message)
{
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::AverageMarketPrice *pPrice = message.add_prices();
        pPrice->set_type_id(m_pDeviceReader->readUInt16());
        if (isIn(m_specialAppearances.upgradeable, pPrice->type_id())) {
            pPrice->set_tier(m_pDeviceReader->readUInt8());
        }
        pPrice->set_price(m_pDeviceReader->readUInt64());
    }
}

} // namespace dravo::protocol
