#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

void containerSlot(pp::ObjectPosition *pPosition, quint32 containerId, quint32 slot)
{
    pPosition->mutable_container()->set_container_id(containerId);
    pPosition->mutable_container()->set_slot(slot);
}

INSTANTIATE_TEST_SUITE_P(
    ContainersLootTrade, WriterTableTest,
    ::testing::Values(
        WriterRow { "BuyToContainerChanged",
                    make(pp::gameclient_buy_to_container_changed, [](auto *p) { p->set_enabled(true); }), "10 01" },
        WriterRow { "CloseNPCTrade", make(pp::gameclient_close_npc_trade), "7c" },
        WriterRow { "AcceptTrade", make(pp::gameclient_accept_trade), "7f" },
        WriterRow { "RejectTrade", make(pp::gameclient_reject_trade), "80" },
        WriterRow { "OpenDepotSearch", make(pp::gameclient_open_depot_search), "92" },
        WriterRow { "CloseDepotSearch", make(pp::gameclient_close_depot_search), "93" },
        WriterRow { "CloseContainer", make(pp::gameclient_close_container, [](auto *p) { p->set_container_id(3); }),
                    "87 03" },
        WriterRow { "UpContainer", make(pp::gameclient_up_container, [](auto *p) { p->set_container_id(4); }), "88 04" },
        WriterRow { "SeekInContainer", make(pp::gameclient_seek_in_container, [](auto *p) {
                        p->set_container_id(2);
                        p->set_index(0x0120);
                        p->set_value_3(1);
                    }),
                    "cc 02 2001 01" },
        WriterRow { "SortAContainer", make(pp::gameclient_container_action, [](auto *p) {
                        p->set_container_id(2);
                        p->mutable_sort()->set_sort_kind(3);
                        p->mutable_sort()->set_flag_2(true);
                        p->mutable_sort()->set_flag_3(false);
                    }),
                    "75 02 00 03 01 00" },
        WriterRow { "MoveAContainerToTheManagedContainers", make(pp::gameclient_container_action, [](auto *p) {
                        p->set_container_id(2);
                        p->mutable_move_to_managed_containers()->set_flag_1(true);
                    }),
                    "75 02 01 01" },
        WriterRow { "ContainerActionWithoutActionIsTheContainerAlone",
                    make(pp::gameclient_container_action, [](auto *p) { p->set_container_id(2); }), "75 02" },
        WriterRow { "OpenParentContainerWritesOnlyThePosition", make(pp::gameclient_open_parent_container, [](auto *p) {
                        containerSlot(p->mutable_position(), 1, 4);
                    }),
                    "95 ffff 4100 04" },
        WriterRow { "QuickLootAnObject", make(pp::gameclient_quick_loot, [](auto *p) {
                        p->set_kind(1);
                        containerSlot(p->mutable_object_and_position()->mutable_position(), 1, 4);
                        p->mutable_object_and_position()->mutable_identifier()->set_type_id(100);
                    }),
                    "8f 01 ffff 4100 04 6400 04" },
        WriterRow { "QuickLootOfKindTwoIsTheKindAlone", make(pp::gameclient_quick_loot, [](auto *p) {
                        p->set_kind(2);
                        p->mutable_object_and_position()->mutable_identifier()->set_type_id(100);
                    }),
                    "8f 02" },
        WriterRow { "ManagedContainerAssign", make(pp::gameclient_managed_container, [](auto *p) {
                        p->set_action(4);
                        p->set_category(28);
                        containerSlot(p->mutable_position(), 1, 4);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "90 04 1c ffff 4100 04 6400 04" },
        WriterRow { "ManagedContainerWithCategoryOnly", make(pp::gameclient_managed_container, [](auto *p) {
                        p->set_action(1);
                        p->set_category(5);
                        p->set_flag_5(true);
                    }),
                    "90 01 05" },
        WriterRow { "ManagedContainerFlag", make(pp::gameclient_managed_container, [](auto *p) {
                        p->set_action(3);
                        p->set_category(5);
                        p->set_flag_5(true);
                    }),
                    "90 03 01" },
        WriterRow { "EmptyQuickLootList",
                    make(pp::gameclient_quick_loot_black_whitelist, [](auto *p) { p->set_list_mode(1); }), "91 01 0000" },
        WriterRow { "QuickLootList", make(pp::gameclient_quick_loot_black_whitelist, [](auto *p) {
                        p->add_type_ids(100);
                        p->add_type_ids(0x0BB8);
                    }),
                    "91 00 0200 6400 b80b" },
        WriterRow { "GatherAll", make(pp::gameclient_gather_all, [](auto *p) {
                        containerSlot(p->mutable_position(), 1, 4);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "ff ffff 4100 04 6400 04" },
        WriterRow { "StashStowCounted", make(pp::gameclient_stash_action, [](auto *p) {
                        p->set_action(0);
                        containerSlot(p->mutable_position(), 1, 4);
                        p->mutable_object()->set_type_id(100);
                        p->set_count(0x105);
                    }),
                    "28 00 ffff 4100 04 6400 04 05" },
        WriterRow { "StashStowWithoutCount", make(pp::gameclient_stash_action, [](auto *p) {
                        p->set_action(1);
                        containerSlot(p->mutable_position(), 1, 4);
                        p->mutable_object()->set_type_id(100);
                        p->set_count(5);
                    }),
                    "28 01 ffff 4100 04 6400 04" },
        WriterRow { "StashRetrieve", make(pp::gameclient_stash_action, [](auto *p) {
                        p->set_action(3);
                        p->mutable_object()->set_type_id(100);
                        p->set_count(0x10005);
                        p->set_value_5(1);
                    }),
                    "28 03 6400 05000100 01" },
        WriterRow { "StashActionOfAnUnknownKindIsTheActionAlone",
                    make(pp::gameclient_stash_action, [](auto *p) { p->set_action(4); }), "28 04" },
        WriterRow { "DepotSearchTypeWithoutTier",
                    make(pp::gameclient_depot_search_type, [](auto *p) { p->mutable_type()->set_type_id(100); }),
                    "94 6400" },
        WriterRow { "DepotSearchTypeWithTier", make(pp::gameclient_depot_search_type, [](auto *p) {
                        p->mutable_type()->set_type_id(100);
                        p->mutable_type()->set_tier(2);
                    }),
                    "94 6400 02" },
        WriterRow { "DepotSearchRetrieve", make(pp::gameclient_depot_search_retrieve, [](auto *p) {
                        p->mutable_type()->set_type_id(100);
                        p->mutable_type()->set_tier(0);
                        p->set_value_2(2);
                    }),
                    "29 6400 00 02" },
        WriterRow { "LookNPCTrade", make(pp::gameclient_look_npc_trade, [](auto *p) {
                        p->mutable_object()->set_type_id(100);
                        p->mutable_object()->set_data(1);
                    }),
                    "79 6400 01" },
        WriterRow { "BuyObject", make(pp::gameclient_buy_object, [](auto *p) {
                        p->mutable_object()->set_type_id(100);
                        p->set_count(0x10064);
                        p->set_flag_3(true);
                        p->set_flag_4(true);
                    }),
                    "7a 6400 00 6400 01 01" },
        WriterRow { "SellObject", make(pp::gameclient_sell_object, [](auto *p) {
                        p->mutable_object()->set_type_id(100);
                        p->set_count(2);
                        p->set_flag_3(true);
                    }),
                    "7b 6400 00 0200 01" },
        WriterRow { "TradeObject", make(pp::gameclient_trade_object, [](auto *p) {
                        containerSlot(p->mutable_position(), 1, 4);
                        p->mutable_object()->set_type_id(100);
                        p->set_creature_id(0x10000001);
                    }),
                    "7d ffff 4100 04 6400 04 01000010" },
        WriterRow { "LookTrade", make(pp::gameclient_look_trade, [](auto *p) {
                        p->set_offer_side(1);
                        p->set_index(3);
                    }),
                    "7e 01 03" }),
    RowName());

INSTANTIATE_TEST_SUITE_P(ContainersLootTrade, RefusedTableTest,
    ::testing::Values(RefusedRow { "QuickLootListLongerThanItsCount",
        make(pp::gameclient_quick_loot_black_whitelist,
            [](auto *p) {
                for (int type = 0; type < 65536; ++type)
                    p->add_type_ids(100);
            }),
        "list of 65536 elements does not fit a count field of at most 65535" }),
    RowName());

} // namespace
} // namespace clientwriter
