/*
 * Pairs the hex bytes of server messages about containers, inventory, stash and depot with lambdas
 * that build the protobuf message standing for the same bytes. Each row holds a case name, the
 * bytes from the opcode on, and a lambda that fills one extension of a GameserverMessage. The two
 * sides of a row have to change together. Numbers wider than one byte stand low byte first, so
 * type 200 is c800. The helpers cumulative and slotHead fill the parts that several rows share.
 */
#include "MessageBodyCases.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// Fills an object of type 100, whose type id is followed by a count byte: cumulative(p, 5) belongs
// to the bytes 6400 05. The count goes into the cumulative_object extension, not into a field of
// the object itself, and the type id here must stay in step with the 6400 in the rows that call
// this.
void cumulative(pp::AppearanceInstance *p, unsigned count)
{
    p->set_type_id(100);
    p->MutableExtension(pp::cumulative_object)->set_count(count);
}

// A template because the create, change and delete messages are separate generated classes that
// merely happen to share these setters. The values match the bytes 01 0200 after the opcode: one
// byte for the container id, two for the slot.
template<typename T>
void slotHead(T *p)
{
    p->set_container_id(1);
    p->set_slot(2);
}

// The adjacent string literals of a row join into one hex string, so a comma between two of them
// would split it into separate initializers. No name generator is passed, so GoogleTest numbers
// these tests by position and a row inserted in the middle renumbers those after it. The prefix
// has to differ from that of other instantiations of MessageBodyTest.
INSTANTIATE_TEST_SUITE_P(Containers, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "ContainerWithoutObjectsOrFilters",
                          "6e"
                          "01"
                          "c800"
                          "0200"
                          "6162"
                          "14"
                          "01"
                          "00"
                          "01"
                          "00"
                          "0500"
                          "0600"
                          "00"
                          "03"
                          "00"
                          "00"
                          "01",
                          [](pp::GameserverMessage &m) {
                              auto *p = m.MutableExtension(pp::gameserver_container);
                              p->set_container_id(1);
                              p->mutable_container_object()->set_type_id(200);
                              p->set_name("ab");
                              p->set_slot_count(20);
                              p->set_container_flag_a(true);
                              // A proto2 field set to false or 0 counts as present, which is not
                              // the same as leaving it unset, so the false flags are set
                              // explicitly too.
                              p->set_container_flag_b(false);
                              p->set_container_flag_c(true);
                              p->set_container_flag_d(false);
                              p->set_count_a(5);
                              p->set_count_b(6);
                              // On the wire this value sits between the two lists: 00 for no
                              // objects, 03 for the value, then 00 for no filters. Flags e and f
                              // come after the filter list.
                              p->set_container_value(3);
                              p->set_container_flag_e(false);
                              p->set_container_flag_f(true);
                          } },
        MessageBodyRow { "ContainerWithObjectsAndFilters",
            "6e"
            "01"
            "6600"
            "00"
            "0000"
            "08"
            "00000000"
            "0100"
            "0200"
            "02"
            "6400"
            "05"
            "c800"
            "07"
            "01"
            "02"
            "0100"
            "78"
            "01"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_container);
                p->set_container_id(1);
                // Type 102 is followed by one more byte, the 00 after 6600, which has no
                // counterpart in the message built here. Type 200 in the row above goes straight
                // on to the name.
                p->mutable_container_object()->set_type_id(102);
                // An empty name still takes its two length bytes, 0000.
                p->set_name("");
                p->set_slot_count(8);
                p->set_container_flag_a(false);
                p->set_container_flag_b(false);
                p->set_container_flag_c(false);
                p->set_container_flag_d(false);
                p->set_count_a(1);
                p->set_count_b(2);
                // The object list is 02 for its length, then 6400 05 and c800. Type 100 brings a
                // count byte and type 200 does not, so the 07 after c800 is already the container
                // value.
                cumulative(p->add_objects(), 5);
                p->add_objects()->set_type_id(200);
                p->set_container_value(7);
                auto *filter = p->add_filter_options();
                // The one filter reads 01 for the list length, 02 for its id, then 0100 78 for the
                // name.
                filter->set_filter_id(2);
                filter->set_name("x");
                p->set_container_flag_e(true);
                p->set_container_flag_f(false);
            } },
        MessageBodyRow { "CloseContainer",
            "6f"
            "01",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_close_container)->set_container_id(1);
            } },
        MessageBodyRow { "CreateInContainerWithoutAThing",
            "70"
            "01"
            "0200"
            "0000",
            [](pp::GameserverMessage &m) {
                // A type id of 0000 stands for no thing, so mutable_thing() must not be called:
                // even without setting a field it would make an empty thing present.
                slotHead(m.MutableExtension(pp::gameserver_create_in_container));
            } },
        MessageBodyRow { "CreateInContainer",
            "70"
            "01"
            "0200"
            "6400"
            "05",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_create_in_container);
                slotHead(p);
                cumulative(p->mutable_thing(), 5);
            } },
        MessageBodyRow { "ChangeInContainer",
            "71"
            "01"
            "0200"
            "6500"
            "03",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_change_in_container);
                slotHead(p);
                p->mutable_thing()->set_type_id(101);
                // The byte after type 101 is a liquid type, held in its own extension, where the
                // same position after type 100 holds a count.
                p->mutable_thing()->MutableExtension(pp::liquid_object)->set_liquid_type(3);
            } },
        MessageBodyRow { "DeleteInContainerBringsAThingIntoView",
            "72"
            "01"
            "0200"
            "6400"
            "05",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_delete_in_container);
                slotHead(p);
                // The thing is optional in a delete: here 6400 05 follows the slot, while the next
                // row has 0000 there and no thing in the message.
                cumulative(p->mutable_thing(), 5);
            } },
        MessageBodyRow { "DeleteInContainerWithoutAThing",
            "72"
            "01"
            "0200"
            "0000",
            [](pp::GameserverMessage &m) {
                slotHead(m.MutableExtension(pp::gameserver_delete_in_container));
            } },
        MessageBodyRow { "SetInventory",
            "78"
            "03"
            "6800"
            "02",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_set_inventory);
                // The inventory slot takes one byte, unlike the two-byte slot in a container, and
                // no container id precedes it.
                p->set_inventory_slot(3);
                p->mutable_thing()->set_type_id(104);
                // Type 104 is followed by a tier byte, so 6800 02 is an object of tier 2.
                p->mutable_thing()->MutableExtension(pp::upgradeable_object)->set_tier(2);
            } },
        MessageBodyRow { "DeleteInventory",
            "79"
            "03",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_delete_inventory)->set_inventory_slot(3);
            } },
        MessageBodyRow { "Stash",
            "29"
            "0200"
            "6400"
            "05000000"
            "c800"
            "01000000"
            "0a00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_stash);
                auto *first = p->add_objects();
                first->set_type_id(100);
                // Stash entries hold the count in a plain four-byte field, 05000000. Type 100
                // therefore has no count byte of its own here and cumulative does not fit.
                first->set_count(5);
                auto *second = p->add_objects();
                second->set_type_id(200);
                second->set_count(1);
                p->set_remaining_stash_slots(10);
            } },
        MessageBodyRow { "EmptyStash",
            "29"
            "0000"
            "0000",
            [](pp::GameserverMessage &m) {
                // The 0000 for the list length adds no entry, but the second 0000 is a real value
                // and is set as 0.
                m.MutableExtension(pp::gameserver_stash)->set_remaining_stash_slots(0);
            } },
        MessageBodyRow { "SpecialContainersAvailable",
            "2a"
            "01"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_special_containers_available);
                p->set_special_container_a(true);
                p->set_special_container_b(false);
            } },
        // Only the upgradeable type carries a tier byte.
        MessageBodyRow { "DepotSearchResult",
            "94"
            "0200"
            "6800"
            "03"
            "0100"
            "c800"
            "0200",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_depot_search_result);
                auto *first = p->add_objects();
                first->mutable_object()->set_type_id(104);
                // The tier is a plain field of this object, not the upgradeable_object extension
                // used for the inventory. The second entry leaves it unset, as no byte stands for
                // it.
                first->mutable_object()->set_tier(3);
                first->set_count(1);
                auto *second = p->add_objects();
                second->mutable_object()->set_type_id(200);
                second->set_count(2);
            } },
        MessageBodyRow { "DepotSearchDetailList",
            "99"
            "6800"
            "01"
            "0a000000"
            "01"
            "6400"
            "05"
            "00000000"
            "00"
            "01"
            "c800"
            "03000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_depot_search_detail_list);
                p->mutable_object_type()->set_type_id(104);
                p->mutable_object_type()->set_tier(1);
                // The total is a four-byte number of its own, not the length of the list after it:
                // 0a000000 says 10 while the list holds 01 object.
                p->set_first_total(10);
                cumulative(p->add_first_objects(), 5);
                // The second total is followed by its own list length, 00, which leaves no trace
                // in the message. The 01 after it counts the type counts.
                p->set_second_total(0);
                auto *count = p->add_type_counts();
                count->set_type_id(200);
                count->set_count(3);
            } },
        MessageBodyRow { "NoManagedContainers",
            "c0"
            "01"
            "00",
            [](pp::GameserverMessage &m) {
                // The flag comes first, then a one-byte list length, here 00, so no container is
                // added.
                m.MutableExtension(pp::gameserver_update_managed_containers)
                    ->set_use_main_backpack_as_fallback(true);
            } },
        MessageBodyRow { "ManagedContainers",
            "c0"
            "00"
            "01"
            "1f"
            "0100"
            "0200",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_update_managed_containers);
                p->set_use_main_backpack_as_fallback(false);
                auto *container = p->add_containers();
                // Category 31 is the single byte 1f, and the two container values after it take
                // two bytes each.
                container->set_category(31);
                container->set_container_a(1);
                container->set_container_b(2);
            } },
        MessageBodyRow { "ObjectInfo",
            "f4"
            "01"
            "c800"
            "01"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *info = m.MutableExtension(pp::gameserver_object_info)->add_infos();
                info->mutable_object()->set_type_id(200);
                // A data byte follows type 200 in this message, though the same type stands alone
                // in the container rows. The list length before it is one byte.
                info->mutable_object()->set_data(1);
                info->set_name("x");
            } },
        MessageBodyRow { "PlayerInventory",
            "f5"
            "0100"
            "c800"
            "00"
            "0a00",
            [](pp::GameserverMessage &m) {
                auto *item = m.MutableExtension(pp::gameserver_player_inventory)->add_items();
                item->mutable_object()->set_type_id(200);
                // The data byte is set even when it is 00. The list length takes two bytes here,
                // 0100, against one in the row above.
                item->mutable_object()->set_data(0);
                item->set_count(10);
            } }));

} // namespace
