/*
 * Fills protobuf messages for hunt, impact, loot and kill statistics by pulling fields one at a
 * time from the device reader. The order of the statements and the width of each read are the wire
 * layout, so moving or resizing one read shifts every field after it. Counts and flags met on the
 * way decide how much more of the body is read.
 */
#include "proto/AnalyserMessages.pb.h"
#include "proto/PreyMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

enum EImpactKind {
    ImpactHealing = 0,
    ImpactDamageDealt = 1,
    ImpactDamageReceived = 2,
};

} // namespace

void TProtobufServerMessageTranslator::readPartyHuntAnalyser(pp::GameserverMessagePartyHuntAnalyser &message)
{
    auto &reader = deviceReader();
    message.set_session_seconds(reader.readUInt32());
    message.set_party_leader_id(reader.readUInt32());
    message.set_loot_type(reader.readUInt8());
    // A one-byte count allows at most 255 entries; with 0 the loop is skipped and reading goes on
    // at the flag below.
    const quint8 memberCount = reader.readUInt8();
    for (int i = 0; i < memberCount; ++i) {
        pp::PartyMemberStats *pStats = message.add_member_stats();
        pStats->set_character_id(reader.readUInt32());
        pStats->set_is_in_party(reader.readBool());
        pStats->set_gain(reader.readUInt64());
        pStats->set_waste(reader.readUInt64());
        pStats->set_damage(reader.readUInt64());
        pStats->set_healing(reader.readUInt64());
    }
    // The names form an optional second list with its own count, so entries pair up with the stats
    // by character id, not by index. On false nothing more is read and member_names stays empty.
    if (!reader.readBool()) {
        return;
    }
    const quint8 nameCount = reader.readUInt8();
    for (int i = 0; i < nameCount; ++i) {
        pp::PartyMemberName *pName = message.add_member_names();
        pName->set_character_id(reader.readUInt32());
        pName->set_name(readText());
    }
}

void TProtobufServerMessageTranslator::readImpactTracking(pp::GameserverMessageImpactTracking &message)
{
    auto &reader = deviceReader();
    // Read first because the kind selects the tail: 0 ends after the amount, 1 adds a damage type,
    // 2 adds a damage type and then a source name.
    message.set_impact_kind(readKnownCode(reader, "impact kind", ImpactDamageReceived));
    message.set_amount(reader.readUInt32());
    if (message.impact_kind() != ImpactHealing) {
        message.set_damage_type(reader.readUInt8());
    }
    if (message.impact_kind() == ImpactDamageReceived) {
        message.set_source_name(readText());
    }
}

void TProtobufServerMessageTranslator::readItemWasted(pp::GameserverMessageItemWasted &message)
{
    message.set_appearance_type_id(deviceReader().readUInt16());
}

void TProtobufServerMessageTranslator::readItemLooted(pp::GameserverMessageItemLooted &message)
{
    readAppearanceInstance(*message.mutable_object());
    message.set_name(readText());
}

void TProtobufServerMessageTranslator::readKillTracking(pp::GameserverMessageKillTracking &message)
{
    readNameAndOutfit(*message.mutable_creature());
    const quint8 lootCount = deviceReader().readUInt8();
    for (int i = 0; i < lootCount; ++i) {
        readAppearanceInstance(*message.add_loot());
    }
}

} // namespace dravo::protocol
