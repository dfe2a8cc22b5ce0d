#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

void inventorySlot(pp::ObjectPosition *pPosition, quint32 slot)
{
    pPosition->mutable_inventory()->set_slot(static_cast<int>(slot));
}

void mapField(pp::ObjectPosition *pPosition, quint32 stackPosition)
{
    setCoordinate(pPosition->mutable_worldmap()->mutable_coordinate(), 0x7D00, 0x7918, 7);
    pPosition->mutable_worldmap()->set_stack_position(stackPosition);
}

INSTANTIATE_TEST_SUITE_P(OpcodeOnly, WriterTableTest,
    ::testing::Values(WriterRow { "EnterWorld", make(pp::gameclient_enter_world), "0f" },
        WriterRow { "QuitGame", make(pp::gameclient_quit_game), "14" },
        WriterRow { "ConnectionPingBackWritesNoConnectionType",
            make(pp::gameclient_connection_ping_back, [](auto *p) { p->set_connection_type(1); }), "1c" },
        WriterRow { "Ping", make(pp::gameclient_ping), "1d" },
        WriterRow { "PingBack", make(pp::gameclient_ping_back), "1e" },
        WriterRow { "GoNorth", make(pp::gameclient_go_north), "65" },
        WriterRow { "GoEast", make(pp::gameclient_go_east), "66" },
        WriterRow { "GoSouth", make(pp::gameclient_go_south), "67" },
        WriterRow { "GoWest", make(pp::gameclient_go_west), "68" },
        WriterRow { "Stop", make(pp::gameclient_stop), "69" },
        WriterRow { "GoNorthEast", make(pp::gameclient_go_north_east), "6a" },
        WriterRow { "GoSouthEast", make(pp::gameclient_go_south_east), "6b" },
        WriterRow { "GoSouthWest", make(pp::gameclient_go_south_west), "6c" },
        WriterRow { "GoNorthWest", make(pp::gameclient_go_north_west), "6d" },
        WriterRow { "RotateNorth", make(pp::gameclient_rotate_north), "6f" },
        WriterRow { "RotateEast", make(pp::gameclient_rotate_east), "70" },
        WriterRow { "RotateSouth", make(pp::gameclient_rotate_south), "71" },
        WriterRow { "RotateWest", make(pp::gameclient_rotate_west), "72" },
        WriterRow { "Cancel", make(pp::gameclient_cancel), "be" }),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    SessionAndObjects, WriterTableTest,
    ::testing::Values(
        WriterRow { "GoPathOfThreeSteps", make(pp::gameclient_go_path, [](auto *p) {
                        for (int direction : { 1, 1, 3 })
                            p->add_directions(direction);
                    }),
                    "64 03 01 01 03" },
        WriterRow { "EmptyGoPath", make(pp::gameclient_go_path), "64 00" },
        WriterRow { "GoPathOfTheMostSteps", make(pp::gameclient_go_path, [](auto *p) {
                        for (int step = 0; step < 255; ++step)
                            p->add_directions(8);
                    }),
                    "64 ff" + repeatedHex("08", 255) },
        WriterRow { "Teleport",
                    make(pp::gameclient_teleport,
                         [](auto *p) { setCoordinate(p->mutable_destination(), 0x10203, 0x0405, 0x107); }),
                    "73 0302 0504 07" },
        WriterRow { "BrowseField",
                    make(pp::gameclient_browse_field,
                         [](auto *p) { setCoordinate(p->mutable_coordinate(), 0x7D00, 0x7918, 7); }),
                    "cb 007d 1879 07" },
        WriterRow { "EquipObject", make(pp::gameclient_equip_object, [](auto *p) {
                        p->mutable_object()->set_type_id(0x0BB8);
                        p->mutable_object()->set_data(2);
                    }),
                    "77 b80b 02" },
        WriterRow { "MoveObjectIntoAContainerSlot", make(pp::gameclient_move_object, [](auto *p) {
                        mapField(p->mutable_source(), 1);
                        p->mutable_object()->set_type_id(100);
                        p->mutable_destination()->mutable_container()->set_container_id(2);
                        p->mutable_destination()->mutable_container()->set_slot(4);
                        p->set_count(300);
                        p->set_source_container_flag(true);
                    }),
                    "78 007d 1879 07 6400 01  ffff 4200 04  2c 01" },
        WriterRow { "UseObjectWithoutIndexEndsWithZero", make(pp::gameclient_use_object, [](auto *p) {
                        inventorySlot(p->mutable_position(), 3);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "82 ffff 0300 00 6400 03 00" },
        WriterRow { "UseObjectWithIndex", make(pp::gameclient_use_object, [](auto *p) {
                        inventorySlot(p->mutable_position(), 3);
                        p->mutable_object()->set_type_id(100);
                        p->set_index(5);
                    }),
                    "82 ffff 0300 00 6400 03 05" },
        WriterRow { "UseTwoObjects", make(pp::gameclient_use_two_objects, [](auto *p) {
                        inventorySlot(p->mutable_position(), 3);
                        p->mutable_object()->set_type_id(100);
                        mapField(p->mutable_target_position(), 2);
                        p->mutable_target_object()->set_type_id(0x0BB8);
                    }),
                    "83 ffff 0300 00 6400 03  007d 1879 07 b80b 02" },
        WriterRow { "UseOnCreature", make(pp::gameclient_use_on_creature, [](auto *p) {
                        inventorySlot(p->mutable_position(), 3);
                        p->mutable_object()->set_type_id(100);
                        p->set_creature_id(0x10000001);
                    }),
                    "84 ffff 0300 00 6400 03 01000010" },
        WriterRow { "TurnObject", make(pp::gameclient_turn_object, [](auto *p) {
                        mapField(p->mutable_position(), 1);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "85 007d 1879 07 6400 01" },
        WriterRow { "ConfigureShowOffSocket", make(pp::gameclient_configure_show_off_socket, [](auto *p) {
                        mapField(p->mutable_position(), 1);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "86 007d 1879 07 6400 01" },
        WriterRow { "ToggleWrapState", make(pp::gameclient_toggle_wrap_state, [](auto *p) {
                        mapField(p->mutable_position(), 1);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "8b 007d 1879 07 6400 01" },
        WriterRow { "LookAtAnInventorySlot", make(pp::gameclient_look, [](auto *p) {
                        inventorySlot(p->mutable_position(), 6);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "8c ffff 0600 00 6400 06" },
        WriterRow { "LookAtCreature", make(pp::gameclient_look_at_creature, [](auto *p) { p->set_creature_id(0x10000001); }),
                    "8d 01000010" },
        WriterRow { "InspectMapObjectWritesOnlyThePosition", make(pp::gameclient_inspect_object, [](auto *p) {
                        p->set_kind(0);
                        mapField(p->mutable_position(), 3);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "cd 00 007d 1879 07" },
        WriterRow { "InspectTypedObject", make(pp::gameclient_inspect_object, [](auto *p) {
                        p->set_kind(1);
                        p->mutable_object()->set_type_id(100);
                        p->mutable_object()->set_data(4);
                    }),
                    "cd 01 6400 04" },
        WriterRow { "InspectTradeOffer", make(pp::gameclient_inspect_object, [](auto *p) {
                        p->set_kind(2);
                        p->set_offer_side(1);
                        p->set_index(9);
                    }),
                    "cd 02 01 09" },
        WriterRow { "InspectTypedObjectOfKindThree", make(pp::gameclient_inspect_object, [](auto *p) {
                        p->set_kind(3);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "cd 03 6400 00" },
        WriterRow { "InspectObjectOfAnUnknownKindEndsAfterTheKind",
                    make(pp::gameclient_inspect_object, [](auto *p) { p->set_kind(4); }), "cd 04" },
        WriterRow { "InspectPlayerNamesTheCreature", make(pp::gameclient_inspect_player, [](auto *p) {
                        p->set_kind(5);
                        p->set_creature_id(0x10000001);
                    }),
                    "ce 05 01000010" },
        WriterRow { "InspectPlayerOfKindSixIsTheKindAlone", make(pp::gameclient_inspect_player, [](auto *p) {
                        p->set_kind(6);
                        p->set_creature_id(0x10000001);
                    }),
                    "ce 06" },
        WriterRow { "GetObjectInfo", make(pp::gameclient_get_object_info, [](auto *p) {
                        p->add_objects()->set_type_id(100);
                        auto *pSecond = p->add_objects();
                        pSecond->set_type_id(0x0BB8);
                        pSecond->set_data(1);
                    }),
                    "f3 02 6400 00 b80b 01" }),
    RowName());

INSTANTIATE_TEST_SUITE_P(SessionAndObjects, RefusedTableTest,
    ::testing::Values(RefusedRow { "GoPathLongerThanItsCount",
                          make(pp::gameclient_go_path,
                              [](auto *p) {
                                  for (int step = 0; step < 256; ++step)
                                      p->add_directions(1);
                              }),
                          "list of 256 elements does not fit a count field of at most 255" },
        RefusedRow { "GetObjectInfoLongerThanItsCount",
            make(pp::gameclient_get_object_info,
                [](auto *p) {
                    for (int object = 0; object < 300; ++object)
                        p->add_objects()->set_type_id(100);
                }),
            "list of 300 elements does not fit a count field of at most 255" }),
    RowName());

} // namespace
} // namespace clientwriter
