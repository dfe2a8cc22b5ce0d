/*
 * Supplies the store rows for two parameterised suites. An accepted row pairs a name and hex bytes
 * with a function that fills in the GameserverMessage those bytes stand for; a rejected row pairs
 * bytes with an error text. The bytes begin with the opcode, numbers have their low byte first,
 * and a text is a two-byte length followed by its characters, so "x" is 0100 and then 78. A helper
 * fills the front part that the offers rows share, and each row adds what its category or offers
 * bring. Hex and function describe the same message, so a layout change touches both.
 */
#include "MessageBodyCases.h"
#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// An offers message up to its tail: no value, no texts, no offers.
pp::GameserverMessageStoreOffers *emptyOffers(pp::GameserverMessage &m, const char *category, int value3 = 0)
{
    // MutableExtension creates the extension on first use and returns the same object afterwards,
    // so a row can keep filling it through the pointer returned here.
    auto *p = m.MutableExtension(pp::gameserver_store_offers);
    p->set_category(category);
    // A zero is set explicitly here, because protobuf tells a present field from one left out.
    // value_2 works the other way: the Home row has 00000000 in its place and sets nothing, while
    // the lower-case home row has 05000000 and sets 5.
    p->set_value_3(value3);
    // The wire has 0000 here, a text of length zero, and it becomes a present, empty field.
    p->set_text_5("");
    return p;
}

// The prefix has to differ from the ones other files use for the same suite, such as Trade and
// World. Adjacent string literals join into one, so the line breaks in the hex only mark where one
// value ends and the next begins.
INSTANTIATE_TEST_SUITE_P(Store, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "ButtonIndicators",
                          "19"
                          "01"
                          "00",
                          [](pp::GameserverMessage &m) {
                              auto *p = m.MutableExtension(pp::gameserver_store_button_indicators);
                              // Each flag is one byte, 01 and then 00. The false one is set as
                              // well, so the message states it instead of leaving it absent.
                              p->set_flag_1(true);
                              p->set_flag_2(false);
                          } },
        MessageBodyRow { "ButtonDeeplink",
            "a8"
            "03"
            "05"
            "00"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p =
                    m.MutableExtension(pp::gameserver_set_store_button_deeplink)->mutable_open_parameters();
                // Kind 3 is followed by a byte of its own, 05, which becomes the offer type; the
                // two options come after it. Kind 0, used by the featured offer of the Home row,
                // has no such byte.
                p->set_open_kind(3);
                p->set_offer_type(5);
                p->set_option_a(0);
                p->set_option_b(1);
            } },
        MessageBodyRow { "CreditBalance",
            "df"
            "01"
            "01000000"
            "feffffff"
            "03000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_credit_balance);
                p->set_flag_1(true);
                // The balance is three signed four-byte numbers. -2 is feffffff, which would turn
                // into 4294967294 if it were taken as unsigned.
                p->mutable_balance()->set_value_1(1);
                p->mutable_balance()->set_value_2(-2);
                p->mutable_balance()->set_value_3(3);
            } },
        MessageBodyRow { "CreditBalanceNotYetKnown",
            "df"
            "00",
            [](pp::GameserverMessage &m) {
                // With the flag at 00 the message ends. The balance is not touched here, because
                // calling mutable_balance would already mark it as present.
                m.MutableExtension(pp::gameserver_credit_balance)->set_flag_1(false);
            } },
        MessageBodyRow { "StoreError",
            "e0"
            "02"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_store_error);
                // The error type is a single byte, 02, and the text follows it directly.
                p->set_error_type(2);
                p->set_text("x");
            } },
        MessageBodyRow { "StoreSuccess",
            "fe"
            "01"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_store_success);
                // The layout matches StoreError, but the text has length zero and is still set.
                p->set_success_type(1);
                p->set_text("");
            } },
        MessageBodyRow { "OfferDescription",
            "ea"
            "05000000"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_offer_description);
                // The offer id takes four bytes, unlike the one-byte type in the two rows above.
                p->set_offer_id(5);
                p->set_description("x");
            } },
        MessageBodyRow { "UpdatingShopBalance",
            "f2"
            "01",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_updating_shop_balance)->set_flag_1(true);
            } },
        MessageBodyRow { "PurchaseDataWorldTransfer",
            "e1"
            "01000000"
            "02"
            "01"
            "01"
            "0100"
            "61"
            "01"
            "00"
            "03"
            "01"
            "00"
            "01"
            "00"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_request_purchase_data);
                p->set_value_1(1);
                // The service type decides what follows it: 2 brings the world transfer block, 4 a
                // list of main characters, 6 a single text and 3 nothing. The four PurchaseData
                // rows cover one of these each.
                p->set_service_type(2);
                auto *transfer = p->mutable_world_transfer();
                transfer->set_flag_1(true);
                // The two 01 bytes after the service type are flag_1 and the number of worlds. The
                // world itself is 0100 61 for the text, 01 and 00 for its flags and 03 for
                // value_4.
                auto *world = transfer->add_target_worlds();
                world->set_text_1("a");
                world->set_flag_2(true);
                world->set_flag_3(false);
                world->set_value_4(3);
                // The conditions stand once, after the list of worlds, as five flag bytes. They
                // alternate between 01 and 00, so two swapped neighbours would change the result.
                auto *conditions = transfer->mutable_conditions();
                conditions->set_flag_1(true);
                conditions->set_flag_2(false);
                conditions->set_flag_3(true);
                conditions->set_flag_4(false);
                conditions->set_flag_5(true);
            } },
        MessageBodyRow { "PurchaseDataMainCharacters",
            "e1"
            "01000000"
            "04"
            "01"
            "0100"
            "61"
            "0000"
            "0100"
            "62"
            "0500",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_request_purchase_data);
                p->set_value_1(1);
                p->set_service_type(4);
                // A one-byte count comes before the characters. The empty text sits between "a"
                // and "b", which makes a text that lands in the wrong field visible, and value_4
                // takes two bytes, 0500.
                auto *character = p->add_main_characters();
                character->set_text_1("a");
                character->set_text_2("");
                character->set_text_3("b");
                character->set_value_4(5);
            } },
        MessageBodyRow { "PurchaseDataText",
            "e1"
            "01000000"
            "06"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_request_purchase_data);
                p->set_value_1(1);
                p->set_service_type(6);
                // Type 6 has no count: its one text follows the type byte at once.
                p->set_text_7("x");
            } },
        MessageBodyRow { "PurchaseDataWithoutMore",
            "e1"
            "01000000"
            "03",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_request_purchase_data);
                p->set_value_1(1);
                // Type 3 is known and simply has no more bytes, which sets it apart from type 5,
                // refused in the rejected rows below.
                p->set_service_type(3);
            } },
        MessageBodyRow { "Categories",
            "fb"
            "0100"
            "0100"
            "61"
            "02"
            "01"
            "0100"
            "62"
            "0000",
            [](pp::GameserverMessage &m) {
                // The number of categories takes two bytes, but the number of texts_4 inside a
                // category takes one. After "a" the bytes are therefore 02 for value_3, 01 for the
                // count, "b", and 0000 for text_5.
                auto *c = m.MutableExtension(pp::gameserver_store_categories)->add_categories();
                c->set_text_1("a");
                c->set_value_3(2);
                c->add_texts_4("b");
                c->set_text_5("");
            } },
        MessageBodyRow { "OffersOfHomeWithAFeaturedOffer",
            "fc"
            "0400"
            "486f6d65"
            "00000000"
            "01"
            "00"
            "0000"
            "0000"
            "0000"
            "01"
            "0100"
            "66"
            "00"
            "00"
            "00"
            "07",
            [](pp::GameserverMessage &m) {
                // The shared front is the category, value_2 in four bytes, value_3 in one, a
                // one-byte count of texts_4, text_5, and two-byte counts of texts_6 and of offers.
                // Home then adds a tail: a one-byte count of featured offers, the offers
                // themselves and value_9.
                auto *p = emptyOffers(m, "Home", 1);
                auto *featured = p->add_featured_offers();
                featured->set_text("f");
                // Three zero bytes cover the kind and both options. The offer type stays unset,
                // since kind 0 has no byte for it.
                featured->mutable_open_parameters()->set_open_kind(0);
                featured->mutable_open_parameters()->set_option_a(0);
                featured->mutable_open_parameters()->set_option_b(0);
                p->set_value_9(7);
            } },
        // The category names are compared exactly: "home" has no tail.
        MessageBodyRow { "OffersOfALowerCaseHome",
            "fc"
            "0400"
            "686f6d65"
            "05000000"
            "00"
            "00"
            "0000"
            "0000"
            "0000",
            [](pp::GameserverMessage &m) { emptyOffers(m, "home")->set_value_2(5); } },
        MessageBodyRow { "OffersOfSearch",
            "fc"
            "0600"
            "536561726368"
            "00000000"
            "00"
            "01"
            "0100"
            "78"
            "0000"
            "0100"
            "0100"
            "79"
            "0000"
            "01",
            [](pp::GameserverMessage &m) {
                // Search has a tail of its own, the single byte for flag_10 after the offer count.
                // The two text lists differ in the width of their count: 01 announces "x", 0100
                // announces "y".
                auto *p = emptyOffers(m, "Search");
                p->add_texts_4("x");
                p->add_texts_6("y");
                p->set_flag_10(true);
            } },
        // The first quantity has no value list (flag set) and no period; the
        // second has both, the period's values landing in fields 8 and 4.
        MessageBodyRow { "OfferWithQuantitiesAndProducts",
            "fc"
            "0000"
            "00000000"
            "00"
            "00"
            "0000"
            "0000"
            "0100"
            "0100"
            "61"
            "02"
            "01000000"
            "0200"
            "03000000"
            "01"
            "00"
            "00"
            "04000000"
            "0500"
            "06000000"
            "02"
            "01"
            "02"
            "0a00"
            "0b00"
            "02"
            "07000000"
            "08000000"
            "01"
            "c800"
            "02"
            "0000"
            "0900"
            "0a000000"
            "01"
            "0100"
            "0100"
            "70"
            "00"
            "0100"
            "69",
            [](pp::GameserverMessage &m) {
                // The empty category brings no tail, so the message ends with the last product of
                // the last offer.
                auto *o = emptyOffers(m, "")->add_offers();
                o->set_text_1("a");
                // This quantity is 01000000, 0200 and 03000000 for value_1 to value_3, then 01 for
                // value_9, then one byte for the value list and one for the period.
                auto *first = o->add_quantities();
                first->set_value_1(1);
                first->set_value_2(2);
                first->set_value_3(3);
                first->set_value_9(1);
                // flag_5 is the opposite of its byte. Here the byte is 00, no list follows and the
                // flag is true; in the second quantity the byte is 01, the flag is false, and a
                // one-byte count, 02, leads to the values 10 and 11.
                first->set_flag_5(true);
                first->set_value_7(0);
                auto *second = o->add_quantities();
                second->set_value_1(4);
                second->set_value_2(5);
                second->set_value_3(6);
                second->set_value_9(2);
                second->set_flag_5(false);
                second->add_values_6(10);
                second->add_values_6(11);
                // A value_7 of 2 is followed by two four-byte numbers, 7 for value_8 and then 8
                // for value_4. The 0 of the first quantity is followed by neither, so both fields
                // stay unset there.
                second->set_value_7(2);
                second->set_value_8(7);
                second->set_value_4(8);
                // The visualisation kind selects the form of what follows: kind 1 has a two-byte
                // object type id, c800 for 200, while kind 0, used by the product below, has an
                // image name as text.
                o->mutable_visualisation()->set_visualisation_kind(1);
                o->mutable_visualisation()->set_object_type_id(200);
                o->set_value_4(2);
                o->set_text_5("");
                o->set_value_6(9);
                o->set_value_7(10);
                o->set_flag_8(true);
                // Products are counted in two bytes, after flag_8 has closed the plain values of
                // the offer.
                auto *product = o->add_products();
                product->set_text_1("p");
                product->mutable_visualisation()->set_visualisation_kind(0);
                product->mutable_visualisation()->set_image_name("i");
            } },
        MessageBodyRow { "TransactionHistory",
            "fd"
            "01000000"
            "02000000"
            "01"
            "03000000"
            "04000000"
            "01"
            "feffffff"
            "02"
            "0100"
            "78"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_transaction_history);
                p->set_value_1(1);
                p->set_value_2(2);
                // A single byte counts the entries, after the two four-byte numbers of the history
                // itself.
                auto *entry = p->add_entries();
                entry->set_value_1(3);
                entry->set_value_2(4);
                entry->set_value_3(1);
                entry->set_value_4(-2);
                // value_6 comes before the text and flag_7 after it. value_4 ahead of them is
                // signed, so feffffff gives -2.
                entry->set_value_6(2);
                entry->set_text("x");
                entry->set_flag_7(true);
            } },
        MessageBodyRow { "SingleTransactionDetails",
            "cb"
            "01000000"
            "00"
            "02000000"
            "0100"
            "61"
            "0000"
            "fdffffff"
            "0500000000000000"
            "faffffffffffffff",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_transaction_details);
                p->set_value_1(1);
                // The kind byte picks one of two blocks, 0 for single and 1 for multi, and just
                // that block is created in the message.
                p->set_details_kind(0);
                auto *single = p->mutable_single();
                single->set_value_1(2);
                single->set_text_2("a");
                single->set_text_3("");
                // The two negative numbers differ in width: -3 takes four bytes, fdffffff, while
                // -6 takes eight.
                single->set_value_4(-3);
                single->set_value_5(5);
                single->set_value_6(-6);
            } },
        MessageBodyRow { "MultiTransactionDetails",
            "cb"
            "01000000"
            "01"
            "0000"
            "02000000"
            "03000000"
            "04000000"
            "0500000000000000"
            "0600000000000000"
            "0100"
            "07000000"
            "0100"
            "63"
            "01"
            "f8ffffffffffffff",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_transaction_details);
                p->set_value_1(1);
                p->set_details_kind(1);
                // The multi block starts with its text, then has three four-byte and two
                // eight-byte numbers. The distinct values 2 to 6 make a wrong order or width show
                // up.
                auto *multi = p->mutable_multi();
                multi->set_text("");
                multi->set_value_2(2);
                multi->set_value_3(3);
                multi->set_value_4(4);
                multi->set_value_5(5);
                multi->set_value_6(6);
                // Children are counted in two bytes, and each ends with a signed eight-byte
                // number, here f8 followed by seven ff bytes for -8.
                auto *child = multi->add_children();
                child->set_value_1(7);
                child->set_text_2("c");
                child->set_kind_3(1);
                child->set_value_4(-8);
            } }));

// Both codes sit next to known ones: service type 5 lies between 4 and 6, and details kind 2 comes
// right after 1. The error text names the code in decimal.
INSTANTIATE_TEST_SUITE_P(Store, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "PurchaseServiceTypeBetweenTheKnownOnes",
                          "e1"
                          "01000000"
                          "05"
                          "00",
                          "unknown store service type 5" },
        RejectedBodyRow { "TransactionDetailsKindBeyondTheKnownOnes",
            "cb"
            "01000000"
            "02"
            "00",
            "unknown transaction details kind 2" }));

} // namespace
