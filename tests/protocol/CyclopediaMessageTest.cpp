#include "ServerMessageRows.h"
#include "proto/CyclopediaMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// The position 1000, 2000, 7 on the wire.
const std::string kPosition = "e803"
                              "d007"
                              "07";

void setPosition(pp::Coordinate *p)
{
    p->set_x(1000);
    p->set_y(2000);
    p->set_z(7);
}

pp::GameserverMessageCyclopediaMapData &mapData(pp::GameserverMessage &m)
{
    return *m.MutableExtension(pp::gameserver_cyclopedia_map_data);
}

pp::HouseData &house(pp::GameserverMessage &m, int state, bool rentable = true)
{
    auto *p = m.MutableExtension(pp::gameserver_cyclopedia_current_house_data)->add_houses();
    p->set_house_id(1);
    p->set_is_rentable(rentable);
    p->set_state(state);
    return *p;
}

const TMessageRow kCyclopediaRows[] = {
    { "StaticMarker", "dd00" + kPosition + "04" + text16("Inn"),
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_static_marker();
            setPosition(p->mutable_position());
            p->set_symbol(4);
            p->set_text("Inn");
        } },
    { "AreaUnlockShareInHundredths",
        "dd01"
        "0100"
        "0500"
        "02"
        "37"
        "0100"
        "0600"
        "0200"
        "0700"
        "0800",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_area_unlock();
            auto *pArea = p->add_unlocked_areas();
            pArea->set_area_id(5);
            pArea->set_unlock_state(2);
            pArea->set_share(0.55f);
            p->add_id_list_2(6);
            p->add_id_list_3(7);
            p->add_id_list_3(8);
        } },
    { "Raid", "dd02" + kPosition + "01",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_raid();
            setPosition(p->mutable_position());
            p->set_raid_state(1);
        } },
    { "ImminentRaidOfAnArea",
        "dd03"
        "0900"
        "02",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_imminent_raid();
            p->set_area_id(9);
            p->set_stage(2);
        } },
    { "ImminentRaidOfASubArea",
        "dd04"
        "0900"
        "03",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_imminent_raid();
            p->set_subarea_id(9);
            p->set_stage(3);
        } },
    { "Viewpoints",
        "dd05"
        "0a00"
        "0b"
        "01" +
            kPosition + "01",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_viewpoints();
            p->set_viewpoints_value_1(10);
            p->set_viewpoints_value_2(11);
            auto *pFound = p->add_found_viewpoints();
            setPosition(pFound->mutable_position());
            pFound->set_found_state(1);
        } },
    { "OnePassage",
        "dd06" + kPosition +
            "02"
            "0100"
            "0200",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).add_passages();
            setPosition(p->mutable_position());
            p->add_passage_values(1);
            p->add_passage_values(2);
        } },
    { "SubAreaMonsters",
        "dd07"
        "02"
        "0300"
        "01"
        "0400"
        "01"
        "02"
        "0500"
        "00",
        [](pp::GameserverMessage &m) {
            auto *pFirst = mapData(m).add_subarea_monsters();
            pFirst->set_subarea_id(3);
            auto *pRace = pFirst->add_monster_races();
            pRace->set_race_id(4);
            pRace->set_known(true);
            pRace->set_race_state(2);
            mapData(m).add_subarea_monsters()->set_subarea_id(5);
        } },
    { "MonsterKnowledge",
        "dd08"
        "0c00"
        "01",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_monster_knowledge();
            p->set_race_id(12);
            p->set_known(true);
        } },
    { "AreaDonations",
        "dd09"
        "ffffffffffffffff"
        "01"
        "0200"
        "00"
        "0001000000000000",
        [](pp::GameserverMessage &m) {
            auto *p = mapData(m).mutable_area_donations();
            p->set_donations_total(~0ULL);
            auto *pDonation = p->add_donations();
            pDonation->set_area_id(2);
            pDonation->set_donation_flag(false);
            pDonation->set_amount(256);
        } },
    { "PlayerArea",
        "dd0a"
        "ffff",
        [](pp::GameserverMessage &m) { mapData(m).mutable_player_area()->set_area_id(65535); } },
    { "MoveOutResult",
        "c3"
        "01000000"
        "02"
        "00",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_cyclopedia_house_action_result);
            p->set_house_id(1);
            p->set_action(2);
            p->set_error_code(0);
        } },
    { "SuccessfulBidTellsWhetherOutbid",
        "c3"
        "01000000"
        "01"
        "00"
        "01",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_cyclopedia_house_action_result);
            p->set_house_id(1);
            p->set_action(1);
            p->set_error_code(0);
            p->set_has_been_outbid(true);
        } },
    { "FailedBid",
        "c3"
        "01000000"
        "01"
        "05",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_cyclopedia_house_action_result);
            p->set_house_id(1);
            p->set_action(1);
            p->set_error_code(5);
        } },
    { "StaticHouseData",
        "c6"
        "07000000"
        "010203040506"
        "01"
        "08000000"
        "0200"
        "09000000"
        "0a000000",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_cyclopedia_static_house_data);
            p->set_character_houses_value_1(7);
            p->set_character_houses_value_2(1);
            p->set_character_houses_value_3(2);
            p->set_character_houses_value_4(3);
            p->set_houses_limit_1(4);
            p->set_houses_limit_2(5);
            p->set_houses_limit_3(6);
            p->add_house_ids_cleared(8);
            p->add_house_ids_set(9);
            p->add_house_ids_set(10);
        } },
    { "NoHouses",
        "c7"
        "0000",
        [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_cyclopedia_current_house_data); } },
    { "AuctionedWithoutBidder",
        "c7"
        "0100"
        "01000000"
        "01"
        "00"
        "0000"
        "00"
        "00",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 0);
            p.set_highest_bidder("");
            p.set_has_own_bid(false);
            p.set_bid_blocked_reason(0);
        } },
    { "AuctionedWithBidderAndOwnBid",
        "c7"
        "0100"
        "01000000"
        "01"
        "00" +
            text16("Bo") +
            "01"
            "03"
            "10000000"
            "e803000000000000"
            "d007000000000000",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 0);
            p.set_highest_bidder("Bo");
            p.set_has_own_bid(true);
            p.set_bid_blocked_reason(3);
            p.set_auction_end(16);
            p.set_highest_bid(1000);
            p.set_own_bid_limit(2000);
        } },
    { "UnoccupiedUnderRenovation",
        "c7"
        "0100"
        "01000000"
        "00"
        "01",
        [](pp::GameserverMessage &m) { house(m, 1, false); } },
    { "RentedByAnother",
        "c7"
        "0100"
        "01000000"
        "01"
        "02" +
            text16("Al") +
            "20000000"
            "00",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 2);
            p.set_renter("Al");
            p.set_paid_until(32);
            p.set_is_own_house(false);
        } },
    { "RentedOwnHouse",
        "c7"
        "0100"
        "01000000"
        "01"
        "02" +
            text16("Al") +
            "20000000"
            "01"
            "04"
            "05",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 2);
            p.set_renter("Al");
            p.set_paid_until(32);
            p.set_is_own_house(true);
            p.set_move_out_blocked_reason(4);
            p.set_transfer_blocked_reason(5);
        } },
    // The cancel reason comes after the transfer fields.
    { "OwnHouseTransferOfferedToPlayer",
        "c7"
        "0100"
        "01000000"
        "01"
        "03" +
            text16("Al") +
            "20000000"
            "01"
            "04"
            "05"
            "30000000" +
            text16("Ed") +
            "01"
            "6400000000000000"
            "01"
            "06"
            "07"
            "08",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 3);
            p.set_renter("Al");
            p.set_paid_until(32);
            p.set_is_own_house(true);
            p.set_move_out_blocked_reason(4);
            p.set_transfer_blocked_reason(5);
            p.set_transfer_time(48);
            p.set_new_owner("Ed");
            p.set_transfer_accepted(true);
            p.set_transfer_price(100);
            p.set_offered_to_player(true);
            p.set_accept_transfer_blocked_reason(6);
            p.set_reject_transfer_blocked_reason(7);
            p.set_cancel_transfer_blocked_reason(8);
        } },
    { "OwnHouseMovingOut",
        "c7"
        "0100"
        "01000000"
        "01"
        "04" +
            text16("Al") +
            "20000000"
            "01"
            "04"
            "05"
            "40000000"
            "09",
        [](pp::GameserverMessage &m) {
            auto &p = house(m, 4);
            p.set_renter("Al");
            p.set_paid_until(32);
            p.set_is_own_house(true);
            p.set_move_out_blocked_reason(4);
            p.set_transfer_blocked_reason(5);
            p.set_move_out_time(64);
            p.set_cancel_move_out_blocked_reason(9);
        } },
};

INSTANTIATE_TEST_SUITE_P(CyclopediaMapAndHouses, ServerMessageBodyTest, ::testing::ValuesIn(kCyclopediaRows));

const TFailureRow kCyclopediaFailures[] = {
    { "MapDataKind",
        "dd"
        "0b",
        "unknown cyclopedia map data kind 11" },
    { "HouseState",
        "c7"
        "0100"
        "01000000"
        "01"
        "05",
        "unknown house state 5" },
    { "HouseAction",
        "c3"
        "01000000"
        "08",
        "unknown house action 8" },
};

INSTANTIATE_TEST_SUITE_P(
    CyclopediaMapAndHouses, ServerMessageFailureTest, ::testing::ValuesIn(kCyclopediaFailures));

} // namespace
