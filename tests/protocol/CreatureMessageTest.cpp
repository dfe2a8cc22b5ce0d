/*
 * Pairs the hex bytes of creature messages with lambdas that build the protobuf message for them,
 * and lists creature updates that are refused with an error text. Most rows fill a nested
 * CreatureData: creatureHead sets its ids, plainCreatureTail the fields that end a full
 * description, and the row adds what its own bytes say. An update with opcode 8b holds a creature
 * id and then a kind byte that decides how the rest is laid out. The rows use kinds 0 and 11 to
 * 14, and the rejected ones take a kind from each side of 11 to 14.
 */
#include "MessageBodyCases.h"
#include "proto/CreatureMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// The head every single-creature update carries: both ids set to the same value.
pp::CreatureData *creatureHead(pp::CreatureData *p, unsigned id = 1)
{
    // The bytes hold this id once, as in 01000000, and it shows up in both fields. Rows whose
    // message leaves the known id unset set the creature id themselves.
    p->set_creature_id(id);
    p->set_known_creature_id(id);
    // Handing the pointer back lets a row with a single further field chain its setter onto the
    // call.
    return p;
}

// The tail of a creature description as the rows below write it: no look,
// no mount, no light, speed 220, no icons, skull and party 0, then the
// creature's kind and its flags.
void plainCreatureTail(pp::CreatureData *p, int creatureType, bool unpassable)
{
    // In the rows that use this tail, look type 0 is 0000 followed by a second 0000 that has no
    // field here. Colours and addons, which follow a nonzero look type in the outfit row, are
    // absent.
    p->mutable_outfit()->set_look_type(0);
    // The call alone makes an empty mount present. Its look type is 0000 in the bytes and is not
    // set as a field.
    p->mutable_mount();
    p->set_light_intensity(0);
    p->set_light_color(0);
    // 220 is dc00 in the rows that use this tail.
    p->set_speed(220);
    // The icon count of 00 adds no icon, yet the list counts as set, which tells an empty list
    // from one that was not sent.
    p->set_icons_set(true);
    p->set_skull(0);
    p->set_party(0);
    // The kind, the sub kind, the two values and the unpassable flag are the last five bytes of
    // the description, in this order: 02 00 00 00 00 for the call with kind 2 and false.
    p->set_creature_type(creatureType);
    p->set_creature_sub_kind(0);
    p->set_creature_value_a(0);
    p->set_creature_value_b(0);
    p->set_unpassable(unpassable);
}

INSTANTIATE_TEST_SUITE_P(Creatures, MessageBodyTest,
    ::testing::Values(
        // No type id precedes the description; a replaced id of 0 leaves the known id unset.
        MessageBodyRow { "CreatureDataInTheNewForm",
            "03"
            "00000000"
            "01000000"
            "01"
            "0200"
            "6162"
            "64"
            "02"
            "0000"
            "0000"
            "0000"
            "00"
            "00"
            "dc00"
            "00"
            "00"
            "00"
            "01"
            "01"
            "00"
            "00"
            "00"
            "01",
            [](pp::GameserverMessage &m) {
                // The bytes open with the replaced id 00000000, then the creature's own id
                // 01000000. creatureHead would also set the known id, so it is not used here.
                auto *p = m.MutableExtension(pp::gameserver_creature_data)->mutable_creature();
                p->set_creature_id(1);
                p->set_name("ab");
                p->set_health(100);
                p->set_direction(2);
                // The known form in the next row has no byte for this marker, so it is set here
                // and not in plainCreatureTail.
                p->set_new_creature_marker(1);
                plainCreatureTail(p, 1, true);
            } },
        MessageBodyRow { "UpdateWithAKnownCreature",
            "8b"
            "01000000"
            "00"
            "6200"
            "02000000"
            "64"
            "02"
            "0000"
            "0000"
            "0000"
            "00"
            "00"
            "dc00"
            "00"
            "00"
            "00"
            "02"
            "00"
            "00"
            "00"
            "00",
            [](pp::GameserverMessage &m) {
                // Two ids are in play: the update is addressed to 1, but the description after
                // type id 6200 names creature 2, and that one ends up in the message. The known
                // form holds no name, so none is set.
                auto *p =
                    creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature(), 2);
                p->set_health(100);
                p->set_direction(2);
                plainCreatureTail(p, 2, false);
            } },
        MessageBodyRow { "UpdateWithAnObjectTypeEndsAfterIt",
            "8b"
            "01000000"
            "00"
            "0500",
            [](pp::GameserverMessage &m) {
                // Kind 0 is followed by a type id. With 6200 a creature description comes next,
                // but with 0500 the message ends there, and neither the type id nor a known id is
                // kept.
                m.MutableExtension(pp::gameserver_creature_update)->mutable_creature()->set_creature_id(1);
            } },
        MessageBodyRow { "UpdateValue",
            "8b"
            "01000000"
            "0b"
            "07",
            [](pp::GameserverMessage &m) {
                // Kind 0b, which is 11, carries a single byte that is taken as it stands.
                creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature())
                    ->set_update_value(7);
            } },
        MessageBodyRow { "UpdateFlag",
            "8b"
            "01000000"
            "0c"
            "01",
            [](pp::GameserverMessage &m) {
                creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature())
                    ->set_update_flag(true);
            } },
        MessageBodyRow { "UpdateVocationTakesTheByteModuloTen",
            "8b"
            "01000000"
            "0d"
            "0e",
            [](pp::GameserverMessage &m) {
                // Kind 0d carries 0e, which is 14, and 14 modulo 10 gives vocation 4. The tens
                // digit is not kept.
                creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature())
                    ->set_vocation(4);
            } },
        MessageBodyRow { "UpdateNoIconsStillMarksThemSet",
            "8b"
            "01000000"
            "0e"
            "00",
            [](pp::GameserverMessage &m) {
                // The first 0e is the kind and the 00 after it is the icon count. Without this
                // flag the message would look as if no icon list had arrived.
                creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature())
                    ->set_icons_set(true);
            } },
        MessageBodyRow { "UpdateIcons",
            "8b"
            "01000000"
            "0e"
            "02"
            "05"
            "01"
            "0a00"
            "06"
            "00"
            "0b00",
            [](pp::GameserverMessage &m) {
                auto *p =
                    creatureHead(m.MutableExtension(pp::gameserver_creature_update)->mutable_creature());
                p->set_icons_set(true);
                auto *special = p->add_icons();
                // Each icon is an id byte, a flag byte and a two-byte value. The flag picks the
                // field for the id: 05 01 0a00 is special icon 5 with value 10, while 06 00 0b00
                // is plain icon 6 with value 11.
                special->set_special_icon(5);
                special->set_value(10);
                auto *plain = p->add_icons();
                plain->set_icon(6);
                plain->set_value(11);
            } },
        MessageBodyRow { "Health",
            "8c"
            "01000000"
            "64",
            [](pp::GameserverMessage &m) {
                creatureHead(m.MutableExtension(pp::gameserver_creature_health)->mutable_creature())
                    ->set_health(100);
            } },
        MessageBodyRow { "Light",
            "8d"
            "01000000"
            "ff"
            "d7",
            [](pp::GameserverMessage &m) {
                auto *p = creatureHead(m.MutableExtension(pp::gameserver_creature_light)->mutable_creature());
                // Intensity comes before colour: ff is 255 and d7 is 215.
                p->set_light_intensity(255);
                p->set_light_color(215);
            } },
        // A mount with only zero colours keeps no colours.
        MessageBodyRow { "OutfitAndMount",
            "8e"
            "01000000"
            "8000"
            "01020304"
            "03"
            "0a00"
            "00000000",
            [](pp::GameserverMessage &m) {
                auto *p =
                    creatureHead(m.MutableExtension(pp::gameserver_creature_outfit)->mutable_creature());
                auto *outfit = p->mutable_outfit();
                // A nonzero look type, here 8000 for 128, is followed by four colour bytes and the
                // addons byte. The order on the wire is head, body, legs, feet.
                outfit->set_look_type(128);
                outfit->mutable_colors()->set_head(1);
                outfit->mutable_colors()->set_body(2);
                outfit->mutable_colors()->set_legs(3);
                outfit->mutable_colors()->set_feet(4);
                outfit->set_addons(3);
                // The mount has its own look type, 0a00, and four colour bytes, all zero here.
                // Calling mutable_colors() on it would make colours present.
                p->mutable_mount()->set_look_type(10);
            } },
        MessageBodyRow { "SpeedFirstValueGoesToTheMessage",
            "8f"
            "01000000"
            "6400"
            "c800",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_creature_speed);
                // Both speeds are two-byte numbers that differ just in where they land: 6400 is
                // 100 and belongs to the message, c800 is 200 and belongs to the nested creature.
                p->set_first_speed(100);
                creatureHead(p->mutable_creature())->set_speed(200);
            } },
        MessageBodyRow { "Skull",
            "90"
            "01000000"
            "04",
            [](pp::GameserverMessage &m) {
                creatureHead(m.MutableExtension(pp::gameserver_creature_skull)->mutable_creature())
                    ->set_skull(4);
            } },
        MessageBodyRow { "Party",
            "91"
            "01000000"
            "02",
            [](pp::GameserverMessage &m) {
                creatureHead(m.MutableExtension(pp::gameserver_creature_party)->mutable_creature())
                    ->set_party(2);
            } },
        MessageBodyRow { "Unpass",
            "92"
            "01000000"
            "01",
            [](pp::GameserverMessage &m) {
                creatureHead(m.MutableExtension(pp::gameserver_creature_unpass)->mutable_creature())
                    ->set_unpassable(true);
            } },
        MessageBodyRow { "Marks",
            "93"
            "01000000"
            "02"
            "05",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_creature_marks);
                // This message holds the creature id directly and not in a nested CreatureData, so
                // creatureHead does not apply.
                p->set_creature_id(1);
                p->set_mark_kind(2);
                p->set_mark_value(5);
            } },
        MessageBodyRow { "TypeOfASummonNamesItsOwner",
            "95"
            "01000000"
            "03"
            "02000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_creature_type);
                p->set_creature_id(1);
                p->set_creature_type(3);
                // Kind 3 is followed by a four-byte owner id. The next row has kind 1, ends after
                // the kind byte and leaves the owner unset.
                p->set_owner_creature_id(2);
            } },
        MessageBodyRow { "TypeOfAnyOtherCreature",
            "95"
            "01000000"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_creature_type);
                p->set_creature_id(1);
                p->set_creature_type(1);
            } },
        MessageBodyRow { "ClearTarget",
            "a3"
            "01000000",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_clear_target)->set_creature_id(1);
            } },
        MessageBodyRow { "UnjustifiedPoints",
            "b7"
            "010203040506"
            "07",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_unjustified_points);
                // The six bytes form three pairs, each with its first value before its second: 01
                // 02, then 03 04, then 05 06. The 07 stands outside the pairs.
                p->mutable_points_1()->set_first_value(1);
                p->mutable_points_1()->set_second_value(2);
                p->mutable_points_2()->set_first_value(3);
                p->mutable_points_2()->set_second_value(4);
                p->mutable_points_3()->set_first_value(5);
                p->mutable_points_3()->set_second_value(6);
                p->set_last_value(7);
            } },
        MessageBodyRow { "PvpSituations",
            "b8"
            "03",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_pvp_situations)->set_situation_count(3);
            } }));

// A rejected row gives the expected error text in place of a lambda. The text prints the kind in
// decimal, so byte 0f appears as 15. The prefix Creatures can be used again because it belongs to
// a different test suite.
INSTANTIATE_TEST_SUITE_P(Creatures, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "UpdateKindBelowTheKnownOnes",
                          "8b"
                          "01000000"
                          "01"
                          "00",
                          "unknown creature update kind 1" },
        RejectedBodyRow { "UpdateKindAboveTheKnownOnes",
            "8b"
            "01000000"
            "0f"
            "00",
            "unknown creature update kind 15" }));

} // namespace
