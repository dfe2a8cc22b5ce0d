/*
 * Checks that the bodies of imbuing and exaltation server messages are read into the right
 * protobuf fields. Each accepted row pairs hex bytes with a function that builds the expected
 * message, and adjacent string literals join into one body. The two macros hold byte blocks used
 * by several rows; imbuementData and result build the matching fields, so a macro and its function
 * have to change together. The last table expects an error for a body that ends too early. Numbers
 * are little-endian and texts follow a u16 length.
 */
#include "MessageBodyCases.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/ImbuingMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// One imbuement data block with one astral source, and the values it reads to.
#define IMBUEMENT_DATA                                                                                       \
    "07000000"                                                                                               \
    "0100"                                                                                                   \
    "61"                                                                                                     \
    "0000"                                                                                                   \
    "0000"                                                                                                   \
    "0800"                                                                                                   \
    "09000000"                                                                                               \
    "01"                                                                                                     \
    "01"                                                                                                     \
    "0a00"                                                                                                   \
    "0100"                                                                                                   \
    "62"                                                                                                     \
    "0b00"                                                                                                   \
    "0c000000"                                                                                               \
    "0d"                                                                                                     \
    "0e000000"

// Sets the values in the order of the bytes in IMBUEMENT_DATA. Widths vary: value_1, value_6,
// value_9 and value_11 are u32, value_5 is u16, value_10 and the flag take one byte, and so does
// the count of astral sources.
void imbuementData(pp::ImbuementData &data)
{
    data.set_value_1(7);
    data.set_text_2("a");
    // Both texts are in the body with length 0000, so the expected message sets them to the empty
    // text.
    data.set_text_3("");
    data.set_text_4("");
    data.set_value_5(8);
    data.set_value_6(9);
    data.set_flag_7(true);
    auto *source = data.add_astral_sources();
    source->mutable_object()->set_type_id(10);
    source->set_text("b");
    // In the body the source's text stands between type and count: 0a00, then "b", then 0b00. Type
    // and count still belong to one object, and mutable_object returns the same one on both calls.
    source->mutable_object()->set_count(11);
    data.set_value_9(12);
    data.set_value_10(13);
    data.set_value_11(14);
}

// A negative tier leaves the field unset, while 0 would set it. The difference matters because the
// body has a tier byte for type 104 and none for type 200: 6800 05 against c800.
void upgradeable(pp::AppearanceTypeUpgradeable &type, unsigned typeId, int tier = -1)
{
    type.set_type_id(typeId);
    if (tier >= 0) {
        type.set_tier(tier);
    }
}

// The six bytes of the exaltation result before its result-dependent tail:
// kind 1, flags true and false, a plain type 200 and the upgradeable type 104
// with tier 5.
#define RESULT_HEAD                                                                                          \
    "8a"                                                                                                     \
    "01"                                                                                                     \
    "01"                                                                                                     \
    "00"                                                                                                     \
    "c800"                                                                                                   \
    "6800"                                                                                                   \
    "05"

// Builds what RESULT_HEAD reads to plus the kind byte that follows it, and returns the extension,
// still owned by m, so that a row can add its tail. Kind 2 adds value_6 as one byte, kinds 4 and 8
// add type_7, and kinds 3 and 9 add nothing.
pp::GameserverMessageExaltationResult *result(pp::GameserverMessage &m, int kind)
{
    auto *p = m.MutableExtension(pp::gameserver_exaltation_result);
    p->set_value_1(1);
    // In the body flag_8 comes before flag_2, so the field numbers do not give the reading order
    // here.
    p->set_flag_8(true);
    p->set_flag_2(false);
    upgradeable(*p->mutable_type_3(), 200);
    upgradeable(*p->mutable_type_4(), 104, 5);
    p->set_value_5(kind);
    return p;
}

// The values within a row mostly differ from one another, so two fields read in the wrong order
// give a different message. The first byte of a body selects the extension that the row's function
// fills.
INSTANTIATE_TEST_SUITE_P(ImbuingAndExaltation, MessageBodyTest,
    ::testing::Values(
        // The free slot is its flag alone; the next byte opens the occupied slot.
        MessageBodyRow { "ImbuingDialogWithFreeAndOccupiedSlot",
            "eb"
            "6800"
            "03"
            "02"
            "00"
            "01" IMBUEMENT_DATA "0f000000"
            "10000000"
            "0100" IMBUEMENT_DATA "01000000"
            "c800"
            "0500",
            [](pp::GameserverMessage &m) {
                // The three lists have counts of different width: 02 for the slots, 0100 for the
                // imbuements and 01000000 for the items.
                auto *p = m.MutableExtension(pp::gameserver_imbuing_dialog_refresh);
                p->set_type_id(104);
                p->set_tier(3);
                p->add_imbuement_slots()->set_flag_1(false);
                auto *slot = p->add_imbuement_slots();
                slot->set_flag_1(true);
                // The same data block is read inside a slot and in the imbuement list. In the
                // slot, two u32 follow it, 15 and 16.
                imbuementData(*slot->mutable_imbuement());
                slot->set_value_3(15);
                slot->set_value_4(16);
                imbuementData(*p->add_imbuements());
                // An item is a u16 type and a u16 count. The rejected body has the same layout:
                // type byte 1, type 2, slot count 1, imbuement count 2, item count 4 and one item
                // 4 make 14, the position at which the second item is missing.
                auto *item = p->add_items();
                item->set_type_id(200);
                item->set_count(5);
            } },
        MessageBodyRow { "ImbuingDialogOfAPlainTypeHasNoTier",
            "eb"
            "c800"
            "00"
            "0000"
            "00000000",
            [](pp::GameserverMessage &m) {
                // For type 200 the byte after the type is already the slot count. Reading a tier
                // there would shift the remaining counts by one byte. The empty lists add nothing
                // to the expected message.
                m.MutableExtension(pp::gameserver_imbuing_dialog_refresh)->set_type_id(200);
            } },
        // An inactive imbuement is its flag byte alone.
        MessageBodyRow { "ImbuementDurationsWithInactiveAndActiveEntry",
            "5d"
            "01"
            "05"
            "c800"
            "02"
            "00"
            "01"
            "0100"
            "63"
            "0f00"
            "10000000"
            "01",
            [](pp::GameserverMessage &m) {
                auto *item = m.MutableExtension(pp::gameserver_imbuement_durations)->add_items();
                item->set_value_1(5);
                item->mutable_object()->set_type_id(200);
                // The entry is still added, so the inactive imbuement keeps its place before the
                // active one.
                item->add_imbuements()->set_flag_1(false);
                auto *active = item->add_imbuements();
                active->set_flag_1(true);
                active->set_text("c");
                // Here value_3 is a u16, 0f00, and value_4 a u32. The slot of the imbuing dialog
                // reads its value_3 as a u32.
                active->set_value_3(15);
                active->set_value_4(16);
                active->set_flag_5(true);
            } },
        MessageBodyRow { "ImbuementDurationsKindBeyondItsRangeKeptAsRead",
            "5d"
            "01"
            "0e"
            "c800"
            "00",
            [](pp::GameserverMessage &m) {
                auto *item = m.MutableExtension(pp::gameserver_imbuement_durations)->add_items();
                // 14 is the byte 0e and arrives unchanged; it is neither clamped nor refused. The
                // 00 after the type says that no imbuements follow.
                item->set_value_1(14);
                item->mutable_object()->set_type_id(200);
            } },
        // Groups of two and one cost: each cost carries its group's byte.
        MessageBodyRow { "ExaltationBaseDataFlattensItsGroups",
            "86"
            "02"
            "07"
            "02"
            "01"
            "0100000000000000"
            "02"
            "0200000000000000"
            "08"
            "01"
            "03"
            "0000000001000000"
            "01"
            "04"
            "05"
            "01"
            "06"
            "0600000000000000"
            "00"
            "02"
            "03"
            "04"
            "05"
            "0600"
            "0700"
            "08"
            "09"
            "0a"
            "0b"
            "0c"
            "0d"
            "0e",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_exaltation_base_data);
                // The body nests the costs: group 7 with two entries, then group 8 with one. The
                // message has one flat list, so 7 appears twice. The last gold value needs more
                // than 32 bits, so reading just the low half of the eight bytes would give 0.
                const struct {
                    unsigned group, value;
                    quint64 gold;
                } costs[] = { { 7, 1, 1 }, { 7, 2, 2 }, { 8, 3, 0x100000000ULL } };
                for (const auto &c : costs) {
                    auto *cost = p->add_action_gold_costs();
                    cost->set_group(c.group);
                    cost->set_value_2(c.value);
                    cost->set_gold(c.gold);
                }
                // A one-byte count comes first, then two single bytes, 04 and 05.
                auto *transfer = p->add_transfer_core_costs();
                transfer->set_value_1(4);
                transfer->set_value_2(5);
                // One entry with a byte and an eight-byte gold value. The 00 that follows in the
                // body adds nothing to the message.
                auto *convergence = p->add_convergence_costs_16();
                convergence->set_value_1(6);
                convergence->set_gold(6);
                // From here each value equals the number in its field name, so a skipped or
                // swapped byte shows at once. value_6 and value_7 are u16 in the body, 0600 and
                // 0700; the others take one byte.
                p->set_value_2(2);
                p->set_value_3(3);
                p->set_value_4(4);
                p->set_value_5(5);
                p->set_value_6(6);
                p->set_value_7(7);
                p->set_value_8(8);
                p->set_value_9(9);
                p->set_value_10(10);
                p->set_value_11(11);
                p->set_value_12(12);
                p->set_value_13(13);
                p->set_value_14(14);
            } },
        MessageBodyRow { "ExaltationDialogWithoutGroupsIsSevenBytes",
            "87"
            "0000"
            "0000"
            "00"
            "00"
            "0900",
            [](pp::GameserverMessage &m) {
                // The two fusion counts are u16 and the two transfer counts one byte. All are zero
                // here, which leaves value_3, 0900, as the one field to set.
                m.MutableExtension(pp::gameserver_exaltation_dialog_refresh)->set_value_3(9);
            } },
        // Read in the order fusion 1, fusion 4, transfer 2, transfer 5.
        MessageBodyRow { "ExaltationDialogWithFusionAndTransferGroups",
            "87"
            "0100"
            "02"
            "6800"
            "02"
            "0300"
            "c800"
            "0400"
            "0100"
            "00"
            "01"
            "0100"
            "6800"
            "01"
            "0500"
            "0100"
            "c900"
            "0600"
            "00"
            "0a00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_exaltation_dialog_refresh);
                auto *fusion = p->add_fusion_groups_1();
                // The two items differ in length: type 104 has a tier byte between type and count,
                // 6800 02 0300, and type 200 goes straight on to its count, c800 0400.
                auto *first = fusion->add_items();
                upgradeable(*first->mutable_object(), 104, 2);
                first->set_count(3);
                auto *second = fusion->add_items();
                upgradeable(*second->mutable_object(), 200);
                second->set_count(4);
                // A group with no items is still a group. The body counts one group, 0100, and
                // gives it 00 items, so an empty entry has to be in the message.
                p->add_fusion_groups_4();
                auto *transfer = p->add_transfer_groups_2();
                auto *core = transfer->add_items_1();
                upgradeable(*core->mutable_object(), 104, 1);
                core->set_count(5);
                // Entries of this second list have no tier at all, just type and count, c900 0600.
                // Both item lists of a transfer group have u16 counts, while a fusion group counts
                // its items in one byte.
                auto *item = transfer->add_items_2();
                item->set_type_id(201);
                item->set_count(6);
                p->set_value_3(10);
            } },
        MessageBodyRow { "ExaltationHistory",
            "88"
            "0100"
            "0200"
            "01"
            "03000000"
            "04"
            "0100"
            "64"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_exaltation_history);
                p->set_value_1(1);
                p->set_value_2(2);
                // The entry count is a single byte. The timestamp is a u32, the kind one byte, and
                // the flag comes after the text.
                auto *entry = p->add_entries();
                entry->set_timestamp(3);
                entry->set_kind(4);
                entry->set_text("d");
                entry->set_flag(true);
            } },
        MessageBodyRow { "ExaltationResultWithAByte",
            RESULT_HEAD "02"
                        "07",
            [](pp::GameserverMessage &m) { result(m, 2)->set_value_6(7); } },
        MessageBodyRow { "ExaltationResultKindThreeEndsAfterSixItems", RESULT_HEAD "03",
            [](pp::GameserverMessage &m) { result(m, 3); } },
        MessageBodyRow { "ExaltationResultKindFourReadsAType",
            RESULT_HEAD "04"
                        "ca00",
            [](pp::GameserverMessage &m) { upgradeable(*result(m, 4)->mutable_type_7(), 202); } },
        MessageBodyRow { "ExaltationResultKindEightReadsAnUpgradeableType",
            RESULT_HEAD "08"
                        "6800"
                        "02",
            [](pp::GameserverMessage &m) { upgradeable(*result(m, 8)->mutable_type_7(), 104, 2); } },
        MessageBodyRow { "ExaltationResultKindNineEndsAfterSixItems", RESULT_HEAD "09",
            [](pp::GameserverMessage &m) { result(m, 9); } }));

// A full 32-bit item count larger than the body runs out of bytes at the
// first missing item instead of growing the message.
INSTANTIATE_TEST_SUITE_P(ImbuingAndExaltation, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "ImbuingDialogItemCountBeyondTheBody",
        "eb"
        "c800"
        "00"
        "0000"
        "ffffffff"
        "c800"
        "0100",
        "not enough bytes (2) available at position 14" }));

} // namespace
