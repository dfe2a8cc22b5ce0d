/*
 * Decodes the cyclopedia messages about the map and about houses from the device reader into
 * protobuf messages. The wire carries no field tags here, so the order and width of the reads are
 * the format: a read added, dropped or moved shifts whatever follows it. Leading bytes such as the
 * map data kind and the house state select which fields come next, and a count precedes each list.
 * An unlisted kind or state ends in throwUnknownBranch, because the layout of the bytes behind it
 * is not known.
 */
#include "proto/CyclopediaMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Values of the byte that opens a map data message. They are compared directly with the wire byte,
// so the numbers are fixed by the protocol and must not be renumbered.
enum EMapDataKind {
    StaticMarker = 0,
    AreaUnlock = 1,
    Raid = 2,
    ImminentRaidArea = 3,
    ImminentRaidSubArea = 4,
    Viewpoints = 5,
    Passage = 6,
    SubAreaMonsters = 7,
    MonsterKnowledge = 8,
    AreaDonations = 9,
    PlayerArea = 10,
};

// The state decides how much of a house follows: 0 brings the auction fields, 1 nothing, and 2 to
// 4 the renter fields, with 3 and 4 adding a tail of their own.
enum EHouseState {
    HouseStateAuctioned = 0,
    HouseStateUnoccupied = 1,
    HouseStateRented = 2,
    HouseStateTransferPending = 3,
    HouseStateMoveOutPending = 4,
};

// The action whose result can carry one more flag, see readCyclopediaHouseActionResult.
constexpr int kHouseActionBid = 1;
constexpr int kLastHouseAction = 7;

// Appends to the field a list sent as a 16-bit count and that many 16-bit ids, widened to 32 bits
// in storage. A count of 3 consumes 8 bytes, and a count of 0 consumes just the count and adds
// nothing.
void readIdList(dravo::shared::TIODeviceReader &reader, google::protobuf::RepeatedField<std::uint32_t> &ids)
{
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        ids.Add(reader.readUInt16());
    }
}

} // namespace

// The kind is not stored in the message. A receiver has to tell it from the sub-message that is
// present, which the mutable_ or add_ call of the matching case creates.
void TProtobufServerMessageTranslator::readCyclopediaMapData(pp::GameserverMessageCyclopediaMapData &message)
{
    auto &reader = deviceReader();
    const quint8 kind = reader.readUInt8();
    switch (kind) {
    case StaticMarker: {
        pp::CyclopediaMapDataStaticMarker *pMarker = message.mutable_static_marker();
        readCoordinate(*pMarker->mutable_position());
        pMarker->set_symbol(reader.readUInt8());
        pMarker->set_text(readText());
        break;
    }
    case AreaUnlock: {
        pp::CyclopediaMapDataAreaUnlock *pUnlock = message.mutable_area_unlock();
        const quint16 areaCount = reader.readUInt16();
        for (int i = 0; i < areaCount; ++i) {
            pp::CyclopediaMapUnlockedArea *pArea = pUnlock->add_unlocked_areas();
            pArea->set_area_id(reader.readUInt16());
            pArea->set_unlock_state(reader.readUInt8());
            // Sent in hundredths: a byte of 37 becomes 0.37. The divisor is a double because an
            // integer division would turn 37 into 0. The result is not clamped, so a byte above
            // 100 gives a share above 1.
            pArea->set_share(static_cast<float>(reader.readUInt8() / 100.0));
        }
        // Both lists bring their own count, so they must be read even when they are empty, and in
        // this order.
        readIdList(reader, *pUnlock->mutable_id_list_2());
        readIdList(reader, *pUnlock->mutable_id_list_3());
        break;
    }
    case Raid: {
        pp::CyclopediaMapDataRaid *pRaid = message.mutable_raid();
        readCoordinate(*pRaid->mutable_position());
        pRaid->set_raid_state(reader.readUInt8());
        break;
    }
    // Both kinds have the same layout and fill the same sub-message. The kind decides what the id
    // means: 12 is stored as the area id for kind 3 and as the subarea id for kind 4.
    case ImminentRaidArea:
    case ImminentRaidSubArea: {
        pp::CyclopediaMapDataImminentRaid *pRaid = message.mutable_imminent_raid();
        const quint16 id = reader.readUInt16();
        if (kind == ImminentRaidArea) {
            pRaid->set_area_id(id);
        } else {
            pRaid->set_subarea_id(id);
        }
        pRaid->set_stage(reader.readUInt8());
        break;
    }
    case Viewpoints: {
        pp::CyclopediaMapDataViewpoints *pViewpoints = message.mutable_viewpoints();
        pViewpoints->set_viewpoints_value_1(reader.readUInt16());
        pViewpoints->set_viewpoints_value_2(reader.readUInt8());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::CyclopediaMapDataViewpointFound *pFound = pViewpoints->add_found_viewpoints();
            readCoordinate(*pFound->mutable_position());
            pFound->set_found_state(reader.readUInt8());
        }
        break;
    }
    case Passage: {
        // The field is repeated although one message brings one passage, so this appends a single
        // element and reads no outer count.
        pp::CyclopediaMapDataPassage *pPassage = message.add_passages();
        readCoordinate(*pPassage->mutable_position());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pPassage->add_passage_values(reader.readUInt16());
        }
        break;
    }
    case SubAreaMonsters: {
        // Two nested lists with 8-bit counts. A subarea without races is still added with its id,
        // while a subarea count of 0 leaves the message without any new element.
        const quint8 subAreaCount = reader.readUInt8();
        for (int i = 0; i < subAreaCount; ++i) {
            pp::CyclopediaMapDataSubAreaMonsters *pSubArea = message.add_subarea_monsters();
            pSubArea->set_subarea_id(reader.readUInt16());
            const quint8 raceCount = reader.readUInt8();
            for (int race = 0; race < raceCount; ++race) {
                pp::CyclopediaMapMonsterRace *pRace = pSubArea->add_monster_races();
                pRace->set_race_id(reader.readUInt16());
                pRace->set_known(reader.readBool());
                pRace->set_race_state(reader.readUInt8());
            }
        }
        break;
    }
    case MonsterKnowledge: {
        // Same id and known flag as a race in the subarea list, but without the state byte behind
        // them.
        pp::CyclopediaMonsterKnowledge *pKnowledge = message.mutable_monster_knowledge();
        pKnowledge->set_race_id(reader.readUInt16());
        pKnowledge->set_known(reader.readBool());
        break;
    }
    case AreaDonations: {
        pp::CyclopediaMapDataAreaDonations *pDonations = message.mutable_area_donations();
        // The total is taken from the wire and not summed up from the donations that follow.
        pDonations->set_donations_total(reader.readUInt64());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::CyclopediaMapAreaDonation *pDonation = pDonations->add_donations();
            pDonation->set_area_id(reader.readUInt16());
            pDonation->set_donation_flag(reader.readBool());
            pDonation->set_amount(reader.readUInt64());
        }
        break;
    }
    case PlayerArea:
        message.mutable_player_area()->set_area_id(reader.readUInt16());
        break;
    default:
        // Reached for kinds from 11 upwards. A new kind needs both an enum value and a case that
        // consumes its whole body.
        throwUnknownBranch("cyclopedia map data kind", kind);
    }
}

void TProtobufServerMessageTranslator::readCyclopediaHouseActionResult(
    pp::GameserverMessageCyclopediaHouseActionResult &message)
{
    auto &reader = deviceReader();
    message.set_house_id(reader.readUInt32());
    message.set_action(readKnownCode(reader, "house action", kLastHouseAction));
    message.set_error_code(reader.readUInt8());
    // The flag is on the wire just for a successful bid, so the test needs the action and error
    // code stored above. Action 1 with error 0 reads it; action 1 with error 5, or another action,
    // ends after the error code. Reading it there would run past the fields that were sent.
    if (message.action() == kHouseActionBid && message.error_code() == 0) {
        message.set_has_been_outbid(reader.readBool());
    }
}

void TProtobufServerMessageTranslator::readCyclopediaStaticHouseData(
    pp::GameserverMessageCyclopediaStaticHouseData &message)
{
    auto &reader = deviceReader();
    message.set_character_houses_value_1(reader.readUInt32());
    message.set_character_houses_value_2(reader.readUInt8());
    message.set_character_houses_value_3(reader.readUInt8());
    message.set_character_houses_value_4(reader.readUInt8());
    message.set_houses_limit_1(reader.readUInt8());
    message.set_houses_limit_2(reader.readUInt8());
    message.set_houses_limit_3(reader.readUInt8());
    // The two id lists differ in the width of their counts, 8 bits here and 16 bits for the
    // second, though the ids have 32 bits in both.
    const quint8 clearedCount = reader.readUInt8();
    for (int i = 0; i < clearedCount; ++i) {
        message.add_house_ids_cleared(reader.readUInt32());
    }
    const quint16 setCount = reader.readUInt16();
    for (int i = 0; i < setCount; ++i) {
        message.add_house_ids_set(reader.readUInt32());
    }
}

// Houses vary in length with their state and flags, so an element can be located just by decoding
// the ones before it completely.
void TProtobufServerMessageTranslator::readCyclopediaCurrentHouseData(
    pp::GameserverMessageCyclopediaCurrentHouseData &message)
{
    const quint16 count = deviceReader().readUInt16();
    for (int i = 0; i < count; ++i) {
        readHouseData(*message.add_houses());
    }
}

// Reads the common head, then branches on the state. Auctioned and unoccupied houses return from
// inside the switch; the three rented states leave it and share the renter fields below.
void TProtobufServerMessageTranslator::readHouseData(pp::HouseData &house)
{
    auto &reader = deviceReader();
    house.set_house_id(reader.readUInt32());
    house.set_is_rentable(reader.readBool());
    house.set_state(reader.readUInt8());
    switch (house.state()) {
    case HouseStateAuctioned:
        house.set_highest_bidder(readText());
        house.set_has_own_bid(reader.readBool());
        house.set_bid_blocked_reason(reader.readUInt8());
        // Without a highest bidder there is no end time or bid on the wire, so the name has to be
        // read before this test.
        if (!house.highest_bidder().empty()) {
            house.set_auction_end(reader.readUInt32());
            house.set_highest_bid(reader.readUInt64());
        }
        // Independent of the bidder test above: the limit depends on the own bid flag alone.
        if (house.has_own_bid()) {
            house.set_own_bid_limit(reader.readUInt64());
        }
        return;
    case HouseStateUnoccupied:
        return;
    case HouseStateRented:
    case HouseStateTransferPending:
    case HouseStateMoveOutPending:
        break;
    default:
        throwUnknownBranch("house state", house.state());
    }
    house.set_renter(readText());
    house.set_paid_until(reader.readUInt32());
    house.set_is_own_house(reader.readBool());
    // The blocked reasons are sent for the player's own house and are left unset for others.
    if (house.is_own_house()) {
        house.set_move_out_blocked_reason(reader.readUInt8());
        house.set_transfer_blocked_reason(reader.readUInt8());
    }
    // Tail of state 3. For an own house that is not offered to the player, the offered flag is
    // followed directly by the cancel reason; the accept and reject reasons are absent. The two
    // conditions are separate, so both groups can appear, in this order.
    if (house.state() == HouseStateTransferPending) {
        house.set_transfer_time(reader.readUInt32());
        house.set_new_owner(readText());
        house.set_transfer_accepted(reader.readBool());
        house.set_transfer_price(reader.readUInt64());
        house.set_offered_to_player(reader.readBool());
        if (house.offered_to_player()) {
            house.set_accept_transfer_blocked_reason(reader.readUInt8());
            house.set_reject_transfer_blocked_reason(reader.readUInt8());
        }
        if (house.is_own_house()) {
            house.set_cancel_transfer_blocked_reason(reader.readUInt8());
        }
    } else if (house.state() == HouseStateMoveOutPending) {
        house.set_move_out_time(reader.readUInt32());
        if (house.is_own_house()) {
            house.set_cancel_move_out_blocked_reason(reader.readUInt8());
        }
    }
}

} // namespace dravo::protocol
