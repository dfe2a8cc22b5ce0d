/*
 * Writes the cyclopedia, house, party-hunt, friend, buddy, team-finder and highscore messages for
 * the client protocol. Many of these messages serve several requests at once, so their methods
 * write a selector first and then only the fields that belong to it. The selector is either an
 * action or kind taken from the message or a tag chosen here from the member that is set. Lists
 * are preceded by their count, in 8 or 16 bits depending on the message.
 */
#include "proto/ClientCyclopediaMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Selects a search text as the content of the monster request; the next kind selects a list of
// race ids instead.
constexpr int MonstersByText = 0;
constexpr int MonstersByRaces = 1;
constexpr int BonusEffectActionWithValue = 1;
// Character-information types that page through a list.
constexpr int CharacterInfoFirstPagedType = 3;
// Both ends count as paged types, so types 3 and 4 carry the two extra values.
constexpr int CharacterInfoLastPagedType = 4;
constexpr quint8 MapActionFirstValue = 0;
constexpr quint8 MapActionSecondValue = 1;
// House actions.
constexpr int HouseActionText = 0;
constexpr int HouseActionLongValue = 1;
constexpr int HouseActionValue = 2;
constexpr int HouseActionTransfer = 3;
// Party-hunt analyser actions.
constexpr int AnalyserActionValue = 1;
constexpr int AnalyserActionPrices = 2;
// These tags start at 1, unlike the map tags above, which start at 0.
constexpr quint8 BuddyGroupAddTag = 1;
constexpr quint8 BuddyGroupEditTag = 2;
constexpr quint8 BuddyGroupRemoveTag = 3;
// Team-finder actions.
constexpr int AssembleTeamValue = 2;
constexpr int AssembleTeamSettings = 3;
constexpr int ActivityFirstKind = 1;
constexpr int ActivitySecondKind = 2;
constexpr int ActivityThirdKind = 3;
constexpr int JoinTeamFirstValueAction = 1;
constexpr int JoinTeamLastValueAction = 2;
constexpr int HighscoresWithValue = 0;

} // namespace

// Kind 0 is followed by a text and kind 1 by a counted list of 16-bit race ids. Races 5 and 9 give
// 1, the count 2, then 5 and 9. Any other kind is sent as its byte alone.
void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaMonsters(
    const pp::GameclientMessageOpenMonsterCyclopediaMonsters &message)
{
    writeUInt8(message.kind());
    if (message.kind() == MonstersByText) {
        writeText(message.text_2());
    } else if (message.kind() == MonstersByRaces) {
        writeCount16(message.race_ids_size());
        for (const quint32 raceId : message.race_ids())
            writeUInt16(raceId);
    }
}

void TProtobufClientMessageTranslator::writeOpenMonsterCyclopediaRace(
    const pp::GameclientMessageOpenMonsterCyclopediaRace &message)
{
    writeUInt16(message.race_id());
}

// value_3 is sent for action 1 only; actions such as 0 or 2 end after the action byte.
void TProtobufClientMessageTranslator::writeMonsterBonusEffectAction(
    const pp::GameclientMessageMonsterBonusEffectAction &message)
{
    writeUInt8(message.value_1());
    writeUInt8(message.action());
    if (message.action() == BonusEffectActionWithValue)
        writeUInt16(message.value_3());
}

// The two 16-bit values are added for types 3 and 4 only. Type 2, for example, ends after the type
// byte.
void TProtobufClientMessageTranslator::writeOpenCyclopediaCharacterInfo(
    const pp::GameclientMessageOpenCyclopediaCharacterInfo &message)
{
    writeUInt32(message.character_id());
    writeUInt8(message.type());
    if (message.type() >= CharacterInfoFirstPagedType && message.type() <= CharacterInfoLastPagedType) {
        writeUInt16(message.value_3());
        writeUInt16(message.value_4());
    }
}

void TProtobufClientMessageTranslator::writeTrackBestiaryRace(
    const pp::GameclientMessageTrackBestiaryRace &message)
{
    writeUInt16(message.race_id());
    writeBool(message.tracked());
}

// The tag follows from which field is present, not from an action in the message. Presence is
// tested instead of the value, so a value_1 explicitly set to 0 is still sent, as tag 0 and then
// 0. value_1 is tested first, and with neither field present nothing is written.
void TProtobufClientMessageTranslator::writeCyclopediaMapAction(
    const pp::GameclientMessageCyclopediaMapAction &message)
{
    if (message.has_value_1()) {
        writeUInt8(MapActionFirstValue);
        writeUInt16(message.value_1());
    } else if (message.has_value_2()) {
        writeUInt8(MapActionSecondValue);
        writeUInt16(message.value_2());
        // value_3 has no tag or presence test of its own; it goes along with value_2 and gives its
        // default when unset.
        writeUInt32(message.value_3());
    }
}

// Action 0 sends a text without a house id; the remaining actions send the house id and then their
// own values. An action without a case below, such as 4, ends after the house id.
void TProtobufClientMessageTranslator::writeCyclopediaHouseAction(
    const pp::GameclientMessageCyclopediaHouseAction &message)
{
    writeUInt8(message.action());
    // Returning here keeps the house id out of the text request, whose reader expects the text
    // right after the action.
    if (message.action() == HouseActionText) {
        writeText(message.text_2());
        return;
    }
    writeUInt32(message.house_id());
    switch (message.action()) {
    case HouseActionLongValue:
        writeUInt64(message.value_4());
        break;
    case HouseActionValue:
        writeUInt32(message.value_5());
        break;
    // A transfer combines the fields of the two cases above with a text between them: the 32-bit
    // value_5, text_6, then the 64-bit value_4.
    case HouseActionTransfer:
        writeUInt32(message.value_5());
        writeText(message.text_6());
        writeUInt64(message.value_4());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeEditBossSlot(const pp::GameclientMessageEditBossSlot &message)
{
    writeUInt8(message.slot());
    writeUInt32(message.race_id());
}

// Action 1 adds one byte and action 2 a counted price list. Each list entry is a 16-bit type id
// followed by a 64-bit price. Other actions, such as 0, are complete with the action byte.
void TProtobufClientMessageTranslator::writePartyHuntAnalyser(
    const pp::GameclientMessagePartyHuntAnalyser &message)
{
    writeUInt8(message.action());
    if (message.action() == AnalyserActionValue) {
        writeUInt8(message.value_2());
    } else if (message.action() == AnalyserActionPrices) {
        writeCount16(message.prices_size());
        for (const pp::PartyLootPrice &price : message.prices()) {
            writeUInt16(price.type_id());
            writeUInt64(price.price());
        }
    }
}

// The action selects one of six layouts after its byte, and actions not listed carry nothing more.
// Action 4, for example, gives 4, the 32-bit value_2 and the byte value_3, while action 12 gives
// just 12.
void TProtobufClientMessageTranslator::writeFriendSystemAction(
    const pp::GameclientMessageFriendSystemAction &message)
{
    writeUInt8(message.action());
    switch (message.action()) {
    // These six actions share one 32-bit value. Actions 4 and 10 are left out of the run because
    // they add a byte to it.
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        writeUInt32(message.value_2());
        break;
    case 4:
    case 10:
        writeUInt32(message.value_2());
        writeUInt8(message.value_3());
        break;
    case 11:
        writeText(message.text_4());
        break;
    case 13:
        writeUInt32(message.value_5());
        writeBool(message.flag_6());
        break;
    case 14:
        writeUInt8(message.value_7());
        break;
    // The settings travel as a group byte and three flags in this fixed order, whichever of them
    // has changed.
    case 16:
        writeUInt8(message.settings().friend_group());
        writeBool(message.settings().show_character_info());
        writeBool(message.settings().show_account_info());
        writeBool(message.settings().allow_inspection());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeAddBuddy(const pp::GameclientMessageAddBuddy &message)
{
    writeText(message.name());
}

void TProtobufClientMessageTranslator::writeRemoveBuddy(const pp::GameclientMessageRemoveBuddy &message)
{
    writeUInt32(message.buddy_id());
}

// Sends the whole buddy entry, not just the parts that were edited. The group ids come last,
// behind an 8-bit count, so a buddy without groups ends in a count of zero.
void TProtobufClientMessageTranslator::writeEditBuddy(const pp::GameclientMessageEditBuddy &message)
{
    const pp::BuddyInfo &buddy = message.buddy();
    writeUInt32(buddy.buddy_id());
    writeText(buddy.description());
    // The icon travels in a 32-bit field but only its low byte counts.
    writeUInt32(buddy.icon_id() & 0xFF);
    writeBool(buddy.notify());
    writeCount8(buddy.group_ids_size());
    for (const quint32 groupId : buddy.group_ids())
        writeUInt8(groupId);
}

// The oneof case gives the tag. Adding sends a name only, as there is no group id to send with it;
// editing sends id and name, and removing sends the id. With no change held, nothing is written,
// not even a tag.
void TProtobufClientMessageTranslator::writeBuddyGroup(const pp::GameclientMessageBuddyGroup &message)
{
    switch (message.change_case()) {
    case pp::GameclientMessageBuddyGroup::kAdd:
        writeUInt8(BuddyGroupAddTag);
        writeText(message.add().name());
        break;
    case pp::GameclientMessageBuddyGroup::kEdit:
        writeUInt8(BuddyGroupEditTag);
        writeUInt8(message.edit().group_id());
        writeText(message.edit().name());
        break;
    case pp::GameclientMessageBuddyGroup::kRemove:
        writeUInt8(BuddyGroupRemoveTag);
        writeUInt8(message.remove().group_id());
        break;
    case pp::GameclientMessageBuddyGroup::CHANGE_NOT_SET:
        break;
    }
}

void TProtobufClientMessageTranslator::writeMarkGameNewsAsRead(
    const pp::GameclientMessageMarkGameNewsAsRead &message)
{
    writeUInt32(message.news_id());
    writeBool(message.flag_2());
}

// Action 2 sends two values and action 3 the full team settings; the rest stop after the action
// byte. In the settings the activity comes last because its length depends on its own kind.
void TProtobufClientMessageTranslator::writeTeamFinderAssembleTeam(
    const pp::GameclientMessageTeamFinderAssembleTeam &message)
{
    writeUInt8(message.action());
    if (message.action() == AssembleTeamValue) {
        writeUInt32(message.value_2());
        writeUInt8(message.value_3());
        return;
    }
    // Guards the long run below, so that an action other than 3 does not send a block of default
    // settings.
    if (message.action() != AssembleTeamSettings)
        return;
    const pp::TeamFinderSettings &settings = message.settings();
    writeUInt16(settings.min_level());
    writeUInt16(settings.max_level());
    writeUInt8(settings.vocation_bits());
    writeUInt16(settings.team_size());
    writeUInt16(settings.taken_slots());
    // The field is a number in the message but a flag on the wire, so 1 and 5 are both sent as
    // true.
    writeBool(settings.value_8() != 0);
    writeUInt32(settings.start_time());
    const pp::TeamFinderActivity &activity = settings.activity();
    writeUInt8(activity.kind());
    // Second selector within the message: kind 2 is followed by two 16-bit values, kinds 1 and 3
    // by one each, taken from different fields. Another kind, such as 0, ends the message with the
    // kind byte.
    switch (activity.kind()) {
    case ActivityFirstKind:
        writeUInt16(activity.value_4());
        break;
    case ActivitySecondKind:
        writeUInt16(activity.value_2());
        writeUInt16(activity.value_3());
        break;
    case ActivityThirdKind:
        writeUInt16(activity.value_5());
        break;
    default:
        break;
    }
}

// Actions 1 and 2 carry a 32-bit value; action 0, for instance, is sent alone.
void TProtobufClientMessageTranslator::writeTeamFinderJoinTeam(
    const pp::GameclientMessageTeamFinderJoinTeam &message)
{
    writeUInt8(message.action());
    if (message.action() >= JoinTeamFirstValueAction && message.action() <= JoinTeamLastValueAction)
        writeUInt32(message.value_2());
}

// The wire order departs from the field numbers: value_4 and value_3 come before text_2. The kind
// is sent at the start, but what depends on it appears only near the end, so the reader has to
// keep it until then.
void TProtobufClientMessageTranslator::writeHighscores(const pp::GameclientMessageHighscores &message)
{
    writeUInt8(message.kind());
    writeUInt8(message.value_4());
    writeUInt32(message.value_3());
    writeText(message.text_2());
    writeCount8(message.values_5_size());
    for (const int value : message.values_5())
        writeUInt8(value);
    writeUInt8(message.value_6());
    // Kind 0 puts a 16-bit value between value_6 and value_8. For other kinds value_8 follows
    // value_6 directly.
    if (message.kind() == HighscoresWithValue)
        writeUInt16(message.value_7());
    writeUInt8(message.value_8());
}

} // namespace dravo::protocol
