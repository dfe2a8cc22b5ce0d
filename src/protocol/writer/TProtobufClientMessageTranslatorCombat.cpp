/*
 * Writes the fields of combat, party, outfit and podium messages in the order the client protocol
 * expects. Most methods are a fixed run of fields, while the two outfit methods write a kind byte
 * first and choose the remaining fields by it. Outfit colours and podium targets appear in several
 * places, so each has a helper that the larger methods call in the middle of their own run. No
 * state is kept here between calls beyond what the write helpers of the class put out.
 */
#include "proto/ClientCombatMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Kinds of the outfit dialog.
constexpr int OutfitWithMount = 0;
// This kind adds a single 32-bit value after the outfit, where kinds 0 and 2 add a whole group of
// fields.
constexpr int OutfitWithValue = 1;
constexpr int OutfitOnPodium = 2;
// Kinds of the outfit request that carry a 16-bit or a 32-bit value.
constexpr int GetOutfitShortValue = 1;
// The only request kind whose value is 32 bits wide; kinds 1 and 3 on either side of it use 16
// bits.
constexpr int GetOutfitLongValue = 2;
constexpr int GetOutfitOtherShortValue = 3;

} // namespace

// Four bytes from head to feet. writeSetOutfit uses it for the outfit itself and again for the
// mount, so a change of order here alters both places.
void TProtobufClientMessageTranslator::writeOutfitColors(const pp::OutfitColor &colors)
{
    writeUInt8(colors.head());
    writeUInt8(colors.body());
    writeUInt8(colors.legs());
    writeUInt8(colors.feet());
}

// Reads like an object on the map: coordinate, object type, stack position.
void TProtobufClientMessageTranslator::writeShowOffSocketTarget(const pp::ShowOffSocketTarget &target)
{
    writeCoordinate(target.position());
    // value_3 goes out before value_2: it is the 16-bit object type, and the stack position byte
    // comes last.
    writeUInt16(target.value_3());
    writeUInt8(target.value_2());
}

// The two modes sent as flags sit between the two sent as whole bytes, so the order can't be
// regrouped by type.
void TProtobufClientMessageTranslator::writeSetTactics(const pp::GameclientMessageSetTactics &message)
{
    writeUInt8(message.combat_mode());
    writeBool(message.chase_mode());
    writeBool(message.secure_mode());
    writeUInt8(message.pvp_mode());
}

// Same layout as writeFollow: the creature id, then a second 32-bit value.
void TProtobufClientMessageTranslator::writeAttack(const pp::GameclientMessageAttack &message)
{
    writeUInt32(message.creature_id());
    writeUInt32(message.value_2());
}

void TProtobufClientMessageTranslator::writeFollow(const pp::GameclientMessageFollow &message)
{
    writeUInt32(message.creature_id());
    writeUInt32(message.value_2());
}

void TProtobufClientMessageTranslator::writeJoinAggression(const pp::GameclientMessageJoinAggression &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeInviteToParty(const pp::GameclientMessageInviteToParty &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeJoinParty(const pp::GameclientMessageJoinParty &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeRevokeInvitation(
    const pp::GameclientMessageRevokeInvitation &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writePassLeadership(const pp::GameclientMessagePassLeadership &message)
{
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeShareExperience(
    const pp::GameclientMessageShareExperience &message)
{
    writeBool(message.enabled());
}

void TProtobufClientMessageTranslator::writeMount(const pp::GameclientMessageMount &message)
{
    writeBool(message.mounted());
}

// The kind tells the reader how wide the rest is. Kinds 1 and 3 add value_2 in 16 bits, kind 2
// adds value_3 in 32 bits, and a kind such as 0 ends after its own byte.
void TProtobufClientMessageTranslator::writeGetOutfit(const pp::GameclientMessageGetOutfit &message)
{
    writeUInt8(message.kind());
    if (message.kind() == GetOutfitShortValue || message.kind() == GetOutfitOtherShortValue)
        writeUInt16(message.value_2());
    else if (message.kind() == GetOutfitLongValue)
        writeUInt32(message.value_3());
}

// Kind, look type, four colours and addons are common to all kinds; the kind then selects the
// tail. For kind 1 the tail is one 32-bit value, for kind 0 it is the mount group, and for kind 2
// it is the podium target followed by its mount and settings.
void TProtobufClientMessageTranslator::writeSetOutfit(const pp::GameclientMessageSetOutfit &message)
{
    writeUInt8(message.kind());
    writeUInt16(message.outfit().look_type());
    writeOutfitColors(message.outfit().colors());
    writeUInt8(message.outfit().addons());
    // An accessor of a oneof member that is not held gives its defaults.
    switch (message.kind()) {
    case OutfitWithMount: {
        const pp::MountAndSummonOutfitData &mount = message.mount_and_summon();
        writeUInt16(mount.mount_look_type());
        writeOutfitColors(mount.mount_colors());
        // The order here does not follow the field numbers: flag_6, then value_4, then flag_5.
        // Sorting these lines would swap the two flags on the wire.
        writeBool(mount.flag_6());
        writeUInt16(mount.value_4());
        writeBool(mount.flag_5());
        break;
    }
    case OutfitWithValue:
        writeUInt32(message.value_4());
        break;
    case OutfitOnPodium: {
        const pp::ShowOffSocketData &podium = message.show_off_socket_data();
        // The target comes before the mount fields, because the reader takes the podium's position
        // first in this tail.
        writeShowOffSocketTarget(podium.target());
        writeUInt16(podium.mount_look_type());
        writeOutfitColors(podium.mount_colors());
        writeUInt8(podium.mode());
        writeUInt8(podium.flag_5());
        break;
    }
    // An unknown kind ends after the addons, with no tail.
    default:
        break;
    }
}

// Uses the same target helper and mode byte as the podium branch of writeSetOutfit, but has a
// 32-bit value in front, carries no mount, and ends in two flags.
void TProtobufClientMessageTranslator::writeSetCreaturePodiumConfiguration(
    const pp::GameclientMessageSetCreaturePodiumConfiguration &message)
{
    writeUInt32(message.value_1());
    writeShowOffSocketTarget(message.show_off_socket().target());
    writeUInt8(message.show_off_socket().mode());
    writeBool(message.show_off_socket().flag_2());
    writeBool(message.show_off_socket().flag_3());
}

void TProtobufClientMessageTranslator::writeSetHirelingName(
    const pp::GameclientMessageSetHirelingName &message)
{
    writeText(message.name());
    writeUInt32(message.value_2());
    writeUInt32(message.value_3());
}

} // namespace dravo::protocol
