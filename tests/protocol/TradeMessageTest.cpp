/*
 * Supplies the rows for trading, character trade and market messages, with the same pairing of hex
 * bytes and message-building function, or of bytes and error text, that the suites expect. Much of
 * it turns on object types: the bytes after a type id depend on which special set the id belongs
 * to, so the rows mix 100, 101, 104 and 200 to cover a count, a liquid, a tier and nothing at all.
 * Two helpers fill the type and the offer parts that several market rows share. Page and kind
 * bytes choose the layout of the rest in the character trade and market browse rows.
 */
#include "MessageBodyCases.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/TradeMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// A text of length zero, two bytes. It is a macro because a string literal can be joined to its
// neighbours, which a constant could not.
#define NO_TEXT "0000"

// A tier below zero means the type has none, and the field stays unset. Zero is a real tier and
// would be set, so it cannot serve as the default.
void type(pp::AppearanceTypeUpgradeable *p, unsigned typeId, int tier = -1)
{
    p->set_type_id(typeId);
    if (tier >= 0) {
        p->set_tier(static_cast<unsigned>(tier));
    }
}

// Fills what the market offers have in common and returns its argument, so a row can add the type
// in the same expression. On the wire the parts are four and two bytes for the id, two for value_3
// and eight for value_4.
pp::MarketOffer *offer(pp::MarketOffer *p, unsigned first, unsigned second, unsigned value3, unsigned value4)
{
    p->mutable_offer_id()->set_value_1(first);
    p->mutable_offer_id()->set_value_2(second);
    p->set_value_3(value3);
    p->set_value_4(value4);
    return p;
}

INSTANTIATE_TEST_SUITE_P(Trade, MessageBodyTest,
    ::testing::Values(
        // The byte after each type is stored for stackable and liquid types only.
        MessageBodyRow { "TraderOffers",
            "7a"
            "0100"
            "61"
            "0500"
            "0000"
            "0300"
            "6400"
            "05"
            "0100"
            "78"
            "01000000"
            "02000000"
            "03000000"
            "6500"
            "07"
            "0000"
            "00000000"
            "00000000"
            "00000000"
            "c800"
            "09"
            "0000"
            "00000000"
            "00000000"
            "00000000",
            [](pp::GameserverMessage &m) {
                // The three offers show the byte after the type in turn: 05 is the count of the
                // stackable type 100, 07 the liquid of type 101, and 09 after type 200 is read but
                // appears nowhere in the message.
                auto *p = m.MutableExtension(pp::gameserver_npc_offer);
                p->set_text_1("a");
                p->set_value_3(5);
                p->set_text_4("");
                auto *stackable = p->add_offers();
                stackable->mutable_object()->set_type_id(100);
                stackable->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(5);
                stackable->set_text_2("x");
                // value_5 comes before value_4 on the wire: 01000000, 02000000 and 03000000 go to
                // fields 3, 5 and 4.
                stackable->set_value_3(1);
                stackable->set_value_5(2);
                stackable->set_value_4(3);
                auto *liquid = p->add_offers();
                liquid->mutable_object()->set_type_id(101);
                liquid->mutable_object()->MutableExtension(pp::liquid_object)->set_liquid_type(7);
                liquid->set_text_2("");
                liquid->set_value_3(0);
                liquid->set_value_5(0);
                liquid->set_value_4(0);
                auto *plain = p->add_offers();
                plain->mutable_object()->set_type_id(200);
                plain->set_text_2("");
                plain->set_value_3(0);
                plain->set_value_5(0);
                plain->set_value_4(0);
            } },
        MessageBodyRow { "PlayerGoods",
            "7b"
            "0100"
            "c800"
            "0500",
            [](pp::GameserverMessage &m) {
                // Goods have a two-byte count for any type, 0500 here, held in a field of the
                // entry itself and not in the extension for stackable objects.
                auto *goods = m.MutableExtension(pp::gameserver_player_goods)->add_goods();
                goods->set_type_id(200);
                goods->set_count(5);
            } },
        MessageBodyRow { "OwnOffer",
            "7d"
            "0100"
            "61"
            "02"
            "6400"
            "05"
            "c800",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_own_offer);
                p->set_text_1("a");
                // In this message the extra byte exists only where the type calls for it. 6400 is
                // followed by 05, while c800 ends the message, unlike the plain offer in
                // TraderOffers, which has a byte to skip.
                auto *stackable = p->add_objects();
                stackable->set_type_id(100);
                stackable->MutableExtension(pp::cumulative_object)->set_count(5);
                p->add_objects()->set_type_id(200);
            } },
        MessageBodyRow { "EmptyCounterOffer", "7e" NO_TEXT "00",
            [](pp::GameserverMessage &m) {
                // The closing 00 is the object count, so the list stays empty; the text is set
                // although it has no characters.
                m.MutableExtension(pp::gameserver_counter_offer)->set_text_1("");
            } },
        MessageBodyRow { "CharacterTradeBasePage",
            "80"
            "00"
            "0100"
            "61"
            "0200"
            "0d"
            "0000"
            "0000"
            "03"
            "04000000"
            "05000000"
            "0600"
            "01"
            "0100"
            "78"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_character_trade_configuration);
                // The page byte selects which data block follows. Pages 0, 2, 3 and 4 are covered
                // by this row and the three after it.
                p->set_page(0);
                auto *base = p->mutable_base_data();
                base->set_text_1("a");
                base->set_value_2(2);
                // The vocation byte is 0d, which is 13. Values above 9 are split into a flag and
                // the value less ten, so the message holds 3 and true.
                base->set_vocation(3);
                base->set_vocation_above_9(true);
                // The look type 0 is followed by two more zero bytes, which leave no field behind
                // in this message.
                base->mutable_outfit()->set_look_type(0);
                base->set_value_6(3);
                base->set_value_7(4);
                base->set_value_8(5);
                base->set_value_9(6);
                // The sell conditions have a one-byte count, and each is a text followed by a flag
                // byte.
                auto *condition = base->add_sell_conditions();
                condition->set_text("x");
                condition->set_flag_2(true);
            } },
        MessageBodyRow { "CharacterTradeItemsPage",
            "80"
            "02"
            "0200"
            "6800"
            "02"
            "0a000000"
            "c800"
            "0b000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_character_trade_configuration);
                p->set_page(2);
                // Type 104 is upgradeable, so a tier byte, 02, stands between the type and
                // value_2. Type 200 goes straight on to its four-byte value, and its tier stays
                // unset.
                auto *upgradeable = p->mutable_items_data()->add_items();
                upgradeable->set_type_id(104);
                upgradeable->set_tier(2);
                upgradeable->set_value_2(10);
                auto *plain = p->mutable_items_data()->add_items();
                plain->set_type_id(200);
                plain->set_value_2(11);
            } },
        MessageBodyRow { "CharacterTradeTextualPage",
            "80"
            "03"
            "01"
            "05"
            "0100"
            "61"
            "0100"
            "0700"
            "0100"
            "62",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_character_trade_configuration);
                p->set_page(3);
                // Two levels of lists with different counts: one byte for the categories, two
                // bytes for the entries within a category.
                auto *category = p->mutable_textual_data()->add_categories();
                category->set_category(5);
                category->set_text("a");
                auto *entry = category->add_entries();
                entry->set_value(7);
                entry->set_text("b");
            } },
        MessageBodyRow { "CharacterTradeSummaryPage",
            "80"
            "04"
            "0900"
            "01"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_character_trade_configuration);
                p->set_page(4);
                // value_2 comes first on the wire, before the one-byte count and the texts_1 that
                // it introduces.
                p->mutable_summary_data()->set_value_2(9);
                p->mutable_summary_data()->add_texts_1("x");
            } },
        MessageBodyRow { "MarketEnter",
            "f6"
            "01"
            "0200"
            "6800"
            "03"
            "0500"
            "c800"
            "0600",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_enter);
                p->set_value_1(1);
                auto *upgradeable = p->add_items();
                // The tier byte 03 follows type 104 only. The helper is given no tier for type 200
                // below, whose two-byte count comes right after the id.
                type(upgradeable->mutable_object(), 104, 3);
                upgradeable->set_count(5);
                auto *plain = p->add_items();
                type(plain->mutable_object(), 200);
                plain->set_count(6);
            } },
        // The sixteenth and seventeenth texts arrive swapped.
        MessageBodyRow { "MarketDetail",
            "f8"
            "c800" NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT
                NO_TEXT NO_TEXT NO_TEXT NO_TEXT "0100"
            "70"
            "0100"
            "71" NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT NO_TEXT "01"
            "01000000"
            "0200000000000000"
            "0300000000000000"
            "0400000000000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_detail);
                type(p->mutable_type(), 200);
                auto *assets = p->mutable_asset_info();
                using TText = std::string *(pp::MarketAssetInfo::*)();
                // Calling the mutable accessor is enough to mark a text as present while leaving
                // it empty. The 21 accessors listed cover 1 to 15 and 18 to 23, matching the 15
                // empty texts before the two filled ones and the 6 after them.
                for (TText text : { &pp::MarketAssetInfo::mutable_text_1,
                         &pp::MarketAssetInfo::mutable_text_2, &pp::MarketAssetInfo::mutable_text_3,
                         &pp::MarketAssetInfo::mutable_text_4, &pp::MarketAssetInfo::mutable_text_5,
                         &pp::MarketAssetInfo::mutable_text_6, &pp::MarketAssetInfo::mutable_text_7,
                         &pp::MarketAssetInfo::mutable_text_8, &pp::MarketAssetInfo::mutable_text_9,
                         &pp::MarketAssetInfo::mutable_text_10, &pp::MarketAssetInfo::mutable_text_11,
                         &pp::MarketAssetInfo::mutable_text_12, &pp::MarketAssetInfo::mutable_text_13,
                         &pp::MarketAssetInfo::mutable_text_14, &pp::MarketAssetInfo::mutable_text_15,
                         &pp::MarketAssetInfo::mutable_text_18, &pp::MarketAssetInfo::mutable_text_19,
                         &pp::MarketAssetInfo::mutable_text_20, &pp::MarketAssetInfo::mutable_text_21,
                         &pp::MarketAssetInfo::mutable_text_22, &pp::MarketAssetInfo::mutable_text_23 }) {
                    (assets->*text)();
                }
                // The sixteenth text on the wire is "p" and belongs in field 17; the seventeenth,
                // "q", belongs in field 16. Two different letters are needed here, as two empty
                // texts would not show the swap.
                assets->set_text_17("p");
                assets->set_text_16("q");
                // A one-byte count leads to this entry, four bytes for the count and eight for
                // each of the three values. The 00 at the end adds nothing to the message.
                auto *day = p->add_statistics_3();
                day->set_count(1);
                day->set_value_a(2);
                day->set_value_b(3);
                day->set_value_c(4);
            } },
        // An offer count with the top bit set means no offers.
        MessageBodyRow { "MarketBrowseOwnOffers",
            "f9"
            "01"
            "01000000"
            "01000000"
            "0200"
            "c800"
            "0300"
            "0400000000000000"
            "02"
            "ffffffff",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_browse);
                // Kinds 1 and 2 give the type inside each offer; kind 3 gives it once, ahead of
                // both lists. Each list has a four-byte count of its own.
                p->set_browse_kind(1);
                auto *o = offer(p->add_offers_3(), 1, 2, 3, 4);
                type(o->mutable_type(), 200);
                // In this kind a byte for value_5 closes the offer. The second list then has the
                // count ffffffff, which has its top bit set and so adds no offers.
                o->set_value_5(2);
            } },
        MessageBodyRow { "MarketBrowseHistory",
            "f9"
            "02"
            "00000000"
            "01000000"
            "01000000"
            "0200"
            "6800"
            "01"
            "0300"
            "0400000000000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_browse);
                p->set_browse_kind(2);
                // The first list is empty, 00000000, so the one entry lands in offers_4. Its tier
                // byte stands between the type and value_3, and no byte follows value_4 as it does
                // for kind 1.
                type(offer(p->add_offers_4(), 1, 2, 3, 4)->mutable_type(), 104, 1);
            } },
        MessageBodyRow { "MarketBrowseOneTypeCopiesItIntoEachOffer",
            "f9"
            "03"
            "6800"
            "02"
            "01000000"
            "05000000"
            "0600"
            "0700"
            "0800000000000000"
            "0100"
            "78"
            "00000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_browse);
                p->set_browse_kind(3);
                // The type and its tier are on the wire once, as 6800 and 02, yet they appear both
                // on the message and on the offer.
                type(p->mutable_type(), 104, 2);
                auto *o = offer(p->add_offers_3(), 5, 6, 7, 8);
                type(o->mutable_type(), 104, 2);
                // Here the offer ends with a text in place of the type, which was already given.
                // The empty second list still needs its four count bytes.
                o->set_text_6("x");
            } },
        MessageBodyRow { "MarketStatistics",
            "cd"
            "0200"
            "6800"
            "01"
            "0a00000000000000"
            "c800"
            "0b00000000000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_market_statistics);
                // The tier byte again depends on the type: 104 has one before the eight-byte
                // price, 200 does not.
                auto *upgradeable = p->add_prices();
                upgradeable->set_type_id(104);
                upgradeable->set_tier(1);
                upgradeable->set_price(10);
                auto *plain = p->add_prices();
                plain->set_type_id(200);
                plain->set_price(11);
            } }));

// The browse kinds are tried on both sides of the known range 1 to 3. The eight zero bytes after
// them would do as two empty lists, so it is the kind byte that the error text names.
INSTANTIATE_TEST_SUITE_P(Trade, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "CharacterTradePageBeyondTheKnownOnes",
                          "80"
                          "07"
                          "00",
                          "unknown character trade page 7" },
        RejectedBodyRow { "MarketBrowseKindBelowTheKnownOnes",
            "f9"
            "00"
            "00000000"
            "00000000",
            "unknown market browse kind 0" },
        RejectedBodyRow { "MarketBrowseKindAboveTheKnownOnes",
            "f9"
            "04"
            "00000000"
            "00000000",
            "unknown market browse kind 4" }));

} // namespace
