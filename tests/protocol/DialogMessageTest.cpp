#include "MessageBodyCases.h"
#include "proto/DialogMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// An outfit dialog up to its mode byte with nothing to choose from.
#define EMPTY_OUTFIT_DIALOG                                                                                  \
    "c8"                                                                                                     \
    "0000"                                                                                                   \
    "0000"                                                                                                   \
    "00000000"                                                                                               \
    "0000"                                                                                                   \
    "0000"                                                                                                   \
    "0000"                                                                                                   \
    "0000"
// Position (100, 100, 7), value 2, value 3, flags true and false, mode 2.
#define SOCKET                                                                                               \
    "6400"                                                                                                   \
    "6400"                                                                                                   \
    "07"                                                                                                     \
    "0200"                                                                                                   \
    "03"                                                                                                     \
    "01"                                                                                                     \
    "00"                                                                                                     \
    "02"

pp::GameserverMessageOutfit *emptyOutfitDialog(pp::GameserverMessage &m, int mode, bool flag)
{
    auto *p = m.MutableExtension(pp::gameserver_outfit);
    p->mutable_outfit_1();
    p->mutable_outfit_2()->set_look_type(0);
    auto *colors = p->mutable_outfit_2()->mutable_colors();
    colors->set_head(0);
    colors->set_body(0);
    colors->set_legs(0);
    colors->set_feet(0);
    p->set_value_3(0);
    p->set_mode_7(mode);
    p->set_flag_8(flag);
    return p;
}

void socket(pp::ShowOffSocketConfiguration *p)
{
    auto *position = p->mutable_target()->mutable_position();
    position->set_x(100);
    position->set_y(100);
    position->set_z(7);
    p->mutable_target()->set_value_3(2);
    p->mutable_target()->set_value_2(3);
    p->set_flag_2(true);
    p->set_flag_3(false);
    p->set_mode(2);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MessageBodyTest,
    ::testing::Values(
        // Only the first list carries addons; mode 1 ends after its flag.
        MessageBodyRow { "OutfitDialogWithOutfitsToChoose",
            "c8"
            "8000"
            "01020304"
            "00"
            "8100"
            "00000000"
            "0500"
            "0100"
            "0a00"
            "0100"
            "61"
            "03"
            "00"
            "0100"
            "0b00"
            "0000"
            "01"
            "e8030000"
            "0000"
            "01"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_outfit);
                auto *first = p->mutable_outfit_1();
                first->set_look_type(128);
                first->mutable_colors()->set_head(1);
                first->mutable_colors()->set_body(2);
                first->mutable_colors()->set_legs(3);
                first->mutable_colors()->set_feet(4);
                p->mutable_outfit_2()->set_look_type(129);
                auto *colors = p->mutable_outfit_2()->mutable_colors();
                colors->set_head(0);
                colors->set_body(0);
                colors->set_legs(0);
                colors->set_feet(0);
                p->set_value_3(5);
                auto *withAddons = p->add_outfits_4();
                withAddons->set_outfit_id(10);
                withAddons->set_name("a");
                withAddons->set_addons(3);
                withAddons->set_availability(0);
                auto *withoutAddons = p->add_outfits_5();
                withoutAddons->set_outfit_id(11);
                withoutAddons->set_name("");
                withoutAddons->set_availability(1);
                withoutAddons->set_availability_value(1000);
                p->set_mode_7(1);
                p->set_flag_8(true);
            } },
        MessageBodyRow { "OutfitDialogFirstMode",
            EMPTY_OUTFIT_DIALOG "00"
                                "00"
                                "01",
            [](pp::GameserverMessage &m) { emptyOutfitDialog(m, 0, false)->set_flag_12(true); } },
        MessageBodyRow { "OutfitDialogThirdMode",
            EMPTY_OUTFIT_DIALOG "03"
                                "00"
                                "05000000",
            [](pp::GameserverMessage &m) { emptyOutfitDialog(m, 3, false)->set_value_9(5); } },
        MessageBodyRow { "OutfitDialogBothGenders",
            EMPTY_OUTFIT_DIALOG "04"
                                "01"
                                "0100"
                                "0a00"
                                "0b00",
            [](pp::GameserverMessage &m) {
                auto *outfits = emptyOutfitDialog(m, 4, true)->add_both_genders_outfits();
                outfits->set_first(10);
                outfits->set_second(11);
            } },
        MessageBodyRow { "OutfitDialogShowOffSocketWithoutOutfits",
            EMPTY_OUTFIT_DIALOG "05"
                                "00"
                                "0000" SOCKET,
            [](pp::GameserverMessage &m) {
                socket(emptyOutfitDialog(m, 5, false)->mutable_show_off_socket());
            } },
        MessageBodyRow { "OutfitMemorial",
            "b0"
            "01000000"
            "02000000"
            "03000000"
            "0100"
            "0100"
            "61"
            "0000"
            "0000"
            "0700"
            "0800"
            "0900"
            "0a00"
            "0b00"
            "0c00"
            "0000"
            "0000"
            "0100"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_outfit_memorial);
                p->set_value_1(1);
                p->set_value_2(2);
                p->set_value_3(3);
                p->add_texts_4("a");
                p->set_value_7(7);
                p->set_value_8(8);
                p->set_value_9(9);
                p->set_value_10(10);
                p->set_value_11(11);
                p->set_value_12(12);
                p->add_texts_15("");
            } },
        MessageBodyRow { "PodiumWithUndescribedSkins",
            "c2"
            "0000"
            "0000"
            "0500"
            "00"
            "0300"
            "0100"
            "0200"
            "0300" SOCKET,
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_configure_creature_podium);
                p->mutable_outfit()->set_look_type(0);
                p->set_value_2(5);
                for (unsigned value : { 1, 2, 3 }) {
                    p->add_skins()->set_value_1(value);
                }
                socket(p->mutable_show_off_socket());
            } },
        MessageBodyRow { "PodiumWithDescribedSkins",
            "c2"
            "0000"
            "6400"
            "0500"
            "01"
            "0100"
            "0100"
            "0100"
            "78"
            "0000"
            "0000" SOCKET,
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_configure_creature_podium);
                p->mutable_outfit()->set_object_look_type(100);
                p->set_value_2(5);
                auto *skin = p->add_skins();
                skin->set_value_1(1);
                skin->set_text("x");
                skin->mutable_outfit()->set_look_type(0);
                socket(p->mutable_show_off_socket());
            } },
        MessageBodyRow { "InspectionOfNothing",
            "76"
            "00"
            "01"
            "05000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_inspection_list);
                p->set_inspection_kind(0);
                p->set_value_2(1);
                p->set_value_3(5);
            } },
        MessageBodyRow { "InspectionOfAnObject",
            "76"
            "00"
            "00"
            "01000000"
            "01"
            "0100"
            "78"
            "6400"
            "05"
            "02"
            "0100"
            "0200"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_inspection_list);
                p->set_inspection_kind(0);
                p->set_value_2(0);
                p->set_value_3(1);
                auto *object = p->add_objects();
                object->set_name("x");
                object->mutable_object()->set_type_id(100);
                object->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(5);
                object->add_imbuement_icon_ids(1);
                object->add_imbuement_icon_ids(2);
            } },
        // A player without inventory still gives the player's own element.
        MessageBodyRow { "InspectionOfAPlayerWithEmptyInventory",
            "76"
            "01"
            "00"
            "05000000"
            "00"
            "0100"
            "78"
            "0000"
            "0000"
            "01"
            "0100"
            "6b"
            "0100"
            "76",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_inspection_list);
                p->set_inspection_kind(1);
                p->set_value_2(0);
                p->set_value_3(5);
                auto *player = p->add_objects();
                player->set_name("x");
                player->mutable_outfit()->set_look_type(0);
                auto *detail = player->add_details();
                detail->set_key("k");
                detail->set_value("v");
            } },
        MessageBodyRow { "InspectionOfAPlayersSlot",
            "76"
            "01"
            "00"
            "05000000"
            "01"
            "03"
            "0000"
            "c800"
            "00"
            "00"
            "0000"
            "0000"
            "0000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_inspection_list);
                p->set_inspection_kind(1);
                p->set_value_2(0);
                p->set_value_3(5);
                auto *slot = p->add_objects();
                slot->set_inventory_slot(3);
                slot->set_name("");
                slot->mutable_object()->set_type_id(200);
                auto *player = p->add_objects();
                player->set_name("");
                player->mutable_outfit()->set_look_type(0);
            } },
        MessageBodyRow { "InspectionState",
            "77"
            "01000000"
            "05",
            [](pp::GameserverMessage &m) {
                auto *c = m.MutableExtension(pp::gameserver_inspection_state)->mutable_creature();
                c->set_creature_id(1);
                c->set_known_creature_id(1);
                c->set_creature_value_b(5);
            } },
        MessageBodyRow { "EditTextFlagBeforeItsLastText",
            "96"
            "01000000"
            "c800"
            "0500"
            "0100"
            "61"
            "0000"
            "01"
            "0100"
            "62",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_edit_text);
                p->set_value_1(1);
                p->mutable_object()->set_type_id(200);
                p->set_value_3(5);
                p->set_text_4("a");
                p->set_text_5("");
                p->set_flag_7(true);
                p->set_text_6("b");
            } },
        MessageBodyRow { "EditList",
            "97"
            "02"
            "03000000"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_edit_list);
                p->set_list_kind(2);
                p->set_value_2(3);
                p->set_text("x");
            } },
        MessageBodyRow { "ModalDialog",
            "fa"
            "01000000"
            "0100"
            "61"
            "0000"
            "01"
            "0100"
            "78"
            "02"
            "00"
            "03"
            "04"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_show_modal_dialog);
                p->set_value_1(1);
                p->set_text_2("a");
                p->set_text_3("");
                auto *choice = p->add_choices_4();
                choice->set_label("x");
                choice->set_value(2);
                p->set_value_6(3);
                p->set_value_7(4);
                p->set_flag_8(true);
            } },
        MessageBodyRow { "MessageDialog",
            "ed"
            "0a"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_show_message_dialog);
                p->set_dialog_kind(10);
                p->set_text("x");
            } },
        MessageBodyRow { "HirelingNameChange",
            "db"
            "01000000"
            "02000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_hireling_name_change);
                p->set_value_1(1);
                p->set_value_2(2);
            } }));

INSTANTIATE_TEST_SUITE_P(Dialogs, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "OutfitDialogModeBeyondTheKnownOnes",
                          EMPTY_OUTFIT_DIALOG "06"
                                              "00"
                                              "00",
                          "unknown outfit dialog mode 6" },
        RejectedBodyRow { "InspectionKindBeyondTheKnownOnes",
            "76"
            "02"
            "00"
            "00000000"
            "00",
            "unknown inspection kind 2" }));

} // namespace
