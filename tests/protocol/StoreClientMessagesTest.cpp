/*
 * Checks the bytes that the client writer produces for store, transaction, market and character
 * trade requests. In each row make() takes an extension and, where fields are needed, a lambda
 * that sets them, and the hex string is the expected output, starting with the message code. Many
 * rows set a field that the chosen kind does not use, or a number too wide for its field, to pin
 * down what is left out or cut. The second table lists requests that the writer refuses, with the
 * error text.
 */
#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

// The two options get different values, 1 and 2, so that swapping them would show. They end the
// body as 01 02, after whatever the open kind puts in between.
void openParameters(pp::StoreOpenParameters *pParameters, int openKind)
{
    pParameters->set_open_kind(openKind);
    pParameters->set_option_a(1);
    pParameters->set_option_b(2);
}

// The spaces in the expected strings separate fields for the reader. Numbers are written low byte
// first, and texts have a two-byte length in front.
INSTANTIATE_TEST_SUITE_P(
    StoreMarketCharacterTrade, WriterTableTest,
    ::testing::Values(
        WriterRow { "RequestStoreCategories", make(pp::gameclient_request_store_categories), "fa" },
        WriterRow { "MarketLeave", make(pp::gameclient_market_leave), "f4" },
        WriterRow { "MarketStatistics", make(pp::gameclient_market_statistics), "d1" },
        WriterRow { "RequestStoreOffersOfKindZero", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 0);
                        // Kind 0 has no field of its own, so the 9 set here must not show up
                        // between 00 and the options.
                        p->mutable_open_parameters()->set_offer_id(9);
                    }),
                    "fb 00 01 02" },
        WriterRow { "RequestStoreOffersByServiceType", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 1);
                        // The service type is one byte and stands before the two options, not
                        // after them.
                        p->mutable_open_parameters()->set_service_type(5);
                    }),
                    "fb 01 05 01 02" },
        WriterRow { "RequestStoreOffersByCategoryWithoutOneWritesEmptyTexts",
                    make(pp::gameclient_request_store_offers,
                         [](auto *p) { openParameters(p->mutable_open_parameters(), 2); }),
                    "fb 02 0000 0000 01 02" },
        WriterRow { "RequestStoreOffersByCategory", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 2);
                        // Both texts are written, category first: 0600 is the length of "Mounts"
                        // and 0100 that of "x". In the row above the submessage is left unset and
                        // two empty texts, 0000 0000, take their place, so the layout stays the
                        // same.
                        p->mutable_open_parameters()->mutable_category_and_filter()->set_category("Mounts");
                        p->mutable_open_parameters()->mutable_category_and_filter()->set_filter("x");
                    }),
                    "fb 02 0600 4d6f756e7473 0100 78 01 02" },
        WriterRow { "RequestStoreOffersByOfferType", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 3);
                        p->mutable_open_parameters()->set_offer_type(13);
                    }),
                    "fb 03 0d 01 02" },
        WriterRow { "RequestStoreOffersByOfferId", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 4);
                        // Kind 4 is the one that writes the offer id, in four bytes. 0x01020304
                        // makes the byte order visible as 04030201.
                        p->mutable_open_parameters()->set_offer_id(0x01020304);
                    }),
                    "fb 04 04030201 01 02" },
        WriterRow { "RequestStoreOffersBySearch", make(pp::gameclient_request_store_offers, [](auto *p) {
                        openParameters(p->mutable_open_parameters(), 5);
                        p->mutable_open_parameters()->set_search_text("hat");
                    }),
                    "fb 05 0300 686174 01 02" },
        WriterRow { "BuyStoreOfferPlain", make(pp::gameclient_buy_store_offer, [](auto *p) {
                        p->set_offer_id(0x01020304);
                        p->set_kind(0);
                        // Kind 0 ends at the kind byte, so this text is dropped.
                        p->set_text_3("ignored");
                    }),
                    "fc 04030201 00" },
        WriterRow { "BuyStoreOfferWithName", make(pp::gameclient_buy_store_offer, [](auto *p) {
                        p->set_offer_id(1);
                        p->set_kind(1);
                        p->set_text_3("Bo");
                    }),
                    "fc 01000000 01 0200 426f" },
        WriterRow { "BuyStoreOfferForACharacter", make(pp::gameclient_buy_store_offer, [](auto *p) {
                        p->set_offer_id(1);
                        p->set_kind(2);
                        // Kind 2 takes its text from text_4. The different value in text_3 would
                        // appear in the output if the wrong field were picked.
                        p->set_text_3("no");
                        p->set_text_4("Bo");
                    }),
                    "fc 01000000 02 0200 426f" },
        WriterRow { "BuyStoreOfferWithNameAndValue", make(pp::gameclient_buy_store_offer, [](auto *p) {
                        p->set_offer_id(1);
                        p->set_kind(3);
                        p->set_text_3("Bo");
                        // Kind 3 writes text_3 as kind 1 does, then this value in one byte.
                        p->set_value_5(2);
                    }),
                    "fc 01000000 03 0200 426f 02" },
        WriterRow { "BuyStoreOfferWithText", make(pp::gameclient_buy_store_offer, [](auto *p) {
                        p->set_offer_id(1);
                        p->set_kind(4);
                        // Kind 4 reads its text from text_9, yet the layout matches kinds 1 and 2.
                        p->set_text_9("Bo");
                    }),
                    "fc 01000000 04 0200 426f" },
        WriterRow { "GetOfferDescription",
                    make(pp::gameclient_get_offer_description, [](auto *p) { p->set_offer_id(0x01020304); }),
                    "e8 04030201" },
        WriterRow { "StoreEventWithValue", make(pp::gameclient_store_event, [](auto *p) {
                        p->set_event(0);
                        // The event number selects the field that follows: event 0 writes this
                        // value in four bytes, event 1 a text.
                        p->set_value_2(7);
                    }),
                    "e9 00 07000000" },
        WriterRow { "StoreEventWithText", make(pp::gameclient_store_event, [](auto *p) {
                        p->set_event(1);
                        p->set_text_3("a");
                    }),
                    "e9 01 0100 61" },
        WriterRow { "StoreEventOfKindTwoWithoutMemberWritesZero",
                    make(pp::gameclient_store_event, [](auto *p) { p->set_event(2); }), "e9 02 00" },
        WriterRow { "StoreEventNeverWritesTheFifthField", make(pp::gameclient_store_event, [](auto *p) {
                        p->set_event(3);
                        // Event 3 ignores this text and writes four zero bytes in its place. The
                        // event 2 row, with nothing set, writes a single 00.
                        p->set_text_5("never");
                    }),
                    "e9 03 00000000" },
        WriterRow { "OpenTransactionHistory",
                    make(pp::gameclient_open_transaction_history, [](auto *p) { p->set_value_1(0x105); }), "fd 05" },
        WriterRow { "GetTransactionHistory", make(pp::gameclient_get_transaction_history, [](auto *p) {
                        p->set_value_1(2);
                        // The two numbers differ in width: the first takes four bytes, the second
                        // one, so 30 is 1e.
                        p->set_value_2(30);
                    }),
                    "fe 02000000 1e" },
        WriterRow { "GetTransactionDetails",
                    make(pp::gameclient_get_transaction_details, [](auto *p) { p->set_value_1(9); }), "c9 09000000" },
        WriterRow { "TransferCurrency", make(pp::gameclient_transfer_currency, [](auto *p) {
                        p->set_receiver("Bo");
                        p->set_amount(250);
                    }),
                    "ef 0200 426f fa000000" },
        WriterRow { "RequestResourceBalance",
                    make(pp::gameclient_request_resource_balance, [](auto *p) { p->set_resource_type(85); }), "ed 55" },
        WriterRow { "MarketBrowseWithoutType", make(pp::gameclient_market_browse, [](auto *p) {
                        p->set_kind(1);
                        // Kind 1 does not write a type, so the output ends at the kind byte
                        // despite the id set here.
                        p->mutable_type()->set_type_id(100);
                    }),
                    "f5 01" },
        WriterRow { "MarketBrowseAType", make(pp::gameclient_market_browse, [](auto *p) {
                        p->set_kind(3);
                        p->mutable_type()->set_type_id(100);
                        // Type 100 gets its tier byte 01 here, whereas in the trade lists further
                        // down the same type is written without one.
                        p->mutable_type()->set_tier(1);
                    }),
                    "f5 03 6400 01" },
        WriterRow { "MarketCreate", make(pp::gameclient_market_create, [](auto *p) {
                        p->set_offer_kind(1);
                        p->mutable_type()->set_type_id(100);
                        p->set_count(5);
                        // The price takes eight bytes and the count two: 1000 is e803000000000000
                        // and 5 is 0500. No tier is set on the type, and none is written between
                        // id and count.
                        p->set_price(1000);
                        p->set_flag_5(false);
                    }),
                    "f6 01 6400 0500 e803000000000000 00" },
        WriterRow { "MarketCancel", make(pp::gameclient_market_cancel, [](auto *p) {
                        p->mutable_offer_id()->set_value_1(0x01020304);
                        // The second part of an offer id is cut to its low 16 bits: 0x10506
                        // becomes 0x0506, written 0605.
                        p->mutable_offer_id()->set_value_2(0x10506);
                    }),
                    "f7 04030201 0605" },
        WriterRow { "MarketAcceptCutsTheCountTo16Bits", make(pp::gameclient_market_accept, [](auto *p) {
                        p->mutable_offer_id()->set_value_1(1);
                        p->mutable_offer_id()->set_value_2(2);
                        // The count loses what lies above 16 bits without an error: 0x10003 is
                        // sent as 3, or 0300.
                        p->set_count(0x10003);
                    }),
                    "f8 01000000 0200 0300" },
        WriterRow { "CharacterTradeConfigurationWithoutRequest",
                    make(pp::gameclient_character_trade_configuration_action, [](auto *p) {
                        p->set_action(1);
                        // Action 1 is written alone, so the request is left out even though it is
                        // set.
                        p->mutable_request()->set_value_1(5);
                    }),
                    "76 01" },
        // Only an upgradeable type is followed by its tier.
        WriterRow { "CharacterTradeConfiguration", make(pp::gameclient_character_trade_configuration_action, [](auto *p) {
                        p->set_action(3);
                        auto *pRequest = p->mutable_request();
                        pRequest->set_value_1(1);
                        pRequest->set_value_2(2);
                        // Of the two items counted by 02, the first is b80b 02, id and tier, and
                        // the second just 6400, although its tier is also set to 2.
                        auto *pUpgradeable = pRequest->add_items_3();
                        pUpgradeable->set_type_id(UpgradeableTypeId);
                        pUpgradeable->set_tier(2);
                        auto *pPlain = pRequest->add_items_3();
                        pPlain->set_type_id(100);
                        pPlain->set_tier(2);
                        // The tier is left unset here, and an upgradeable type still gets its tier
                        // byte, as 00. Skipping it would make the reader take the next count for a
                        // tier.
                        pRequest->add_items_4()->set_type_id(UpgradeableTypeId);
                        pRequest->add_values_5(0x0102);
                    }),
                    "76 03 01000000 02000000  02 b80b 02 6400  01 b80b 00  01 0201" }),
    RowName());

// The lists of a trade request have one-byte counts. 256 is the smallest length that no longer
// fits, and cut to a byte it would read as 0, so the writer refuses the message instead of
// shortening the count.
INSTANTIATE_TEST_SUITE_P(StoreMarketCharacterTrade, RefusedTableTest,
    ::testing::Values(RefusedRow { "CharacterTradeItemsLongerThanTheirCount",
                          make(pp::gameclient_character_trade_configuration_action,
                              [](auto *p) {
                                  p->set_action(2);
                                  for (int item = 0; item < 256; ++item)
                                      p->mutable_request()->add_items_4()->set_type_id(100);
                              }),
                          "list of 256 elements does not fit a count field of at most 255" },
        RefusedRow { "CharacterTradeValuesLongerThanTheirCount",
            make(pp::gameclient_character_trade_configuration_action,
                [](auto *p) {
                    // Covers values_5, whose elements are plain numbers, so the limit holds for it
                    // as well as for the item list above.
                    p->set_action(2);
                    for (int value = 0; value < 256; ++value)
                        p->mutable_request()->add_values_5(1);
                }),
            "list of 256 elements does not fit a count field of at most 255" }),
    RowName());

} // namespace
} // namespace clientwriter
