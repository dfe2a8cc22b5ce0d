/*
 * Reads the resting area state, the reward wall, the daily rewards and the reward history into
 * typed messages. Most of the work lies in fields that are present only for certain codes: the
 * wall adds fields by notice kind and streak state, and a daily reward is laid out by its kind.
 * Reward sets hand each reward to a common reader, which in turn picks the object reader that fits
 * the kind. The methods share only the position of the device reader, so their reads must keep the
 * wire order.
 */
#include "proto/RewardMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The bound given to readKnownCode. Kind 0 is the one that comes without a notice text.
constexpr int kLastNoticeKind = 2;

// Only the states that change the layout have a name. The last entry is merely the bound for
// readKnownCode; states other than 1 and 2 add no fields.
enum EStreakState {
    StreakExpired = 1,
    StreakRunning = 2,
    LastStreakState = 4,
};

enum EDailyRewardKind {
    RewardPickObjects = 1,
    RewardFixed = 2,
};

// The elements of a fixed reward.
enum EFixedRewardElement {
    ElementObject = 1,
    ElementByteAmount = 2,
    ElementWordAmount = 3,
};

} // namespace

void TProtobufServerMessageTranslator::readRestingAreaState(pp::GameserverMessageRestingAreaState &message)
{
    auto &reader = deviceReader();
    message.set_in_resting_area(reader.readBool());
    message.set_has_bonus(reader.readBool());
    message.set_bonus_text(readText());
}

void TProtobufServerMessageTranslator::readDailyRewardCollectionState(
    pp::GameserverMessageDailyRewardCollectionState &message)
{
    message.set_ready_to_collect(deviceReader().readBool());
}

void TProtobufServerMessageTranslator::readOpenRewardWall(pp::GameserverMessageOpenRewardWall &message)
{
    auto &reader = deviceReader();
    message.set_is_using_reward_shrine(reader.readBool());
    message.set_next_reward_unlock_time(reader.readUInt32());
    message.set_next_reward_position(reader.readUInt8());
    message.set_notice_kind(readKnownCode(reader, "reward wall notice kind", kLastNoticeKind));
    // The text is on the wire only for a nonzero kind. Reading it for kind 0 would take the streak
    // state and the bytes after it as text.
    if (message.notice_kind() != 0) {
        message.set_notice_text(readText());
    }
    message.set_streak_state(readKnownCode(reader, "reward streak state", LastStreakState));
    // A running streak has both the end time and the jokers, in that order, and an expired one has
    // the jokers only. Up to the end of the message, state 2 takes 4 + 2 + 2 = 8 bytes, state 1
    // takes 4 and the others 2.
    if (message.streak_state() == StreakRunning) {
        message.set_streak_end_time(reader.readUInt32());
    }
    if (message.streak_state() == StreakExpired || message.streak_state() == StreakRunning) {
        message.set_jokers_needed(reader.readUInt16());
    }
    message.set_reward_streak_length(reader.readUInt16());
}

void TProtobufServerMessageTranslator::readDailyRewardBasic(pp::GameserverMessageDailyRewardBasic &message)
{
    auto &reader = deviceReader();
    const quint8 setCount = reader.readUInt8();
    for (int i = 0; i < setCount; ++i) {
        pp::DailyRewardSet *pSet = message.add_reward_sets();
        // Two rewards per set with no mark between them. Their length varies, so the second starts
        // only where the first has been read completely.
        readDailyReward(*pSet->mutable_first_reward());
        readDailyReward(*pSet->mutable_second_reward());
    }
    const quint8 bonusCount = reader.readUInt8();
    for (int i = 0; i < bonusCount; ++i) {
        pp::RestingAreaBonusEntry *pBonus = message.add_resting_area_bonuses();
        pBonus->set_name(readText());
        pBonus->set_needed_streak_length(reader.readUInt8());
    }
    message.set_basic_value_3(reader.readUInt8());
}

// A pick reward gives the number to pick and then a counted list of objects. A fixed reward gives
// counted elements, each with its own kind byte, which become either objects or sums.
void TProtobufServerMessageTranslator::readDailyReward(pp::DailyReward &reward)
{
    auto &reader = deviceReader();
    const quint8 kind = reader.readUInt8();
    reward.set_reward_kind(kind);
    if (kind == RewardPickObjects) {
        reward.set_pick_count(reader.readUInt8());
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            readDailyRewardPickObject(*reward.add_objects());
        }
        // Leaving here keeps both totals unset for a pick reward; only fixed rewards carry them.
        return;
    }
    if (kind != RewardFixed) {
        // This call has to end the read. If it returned, the bytes of an unknown kind would be
        // read as a fixed reward.
        throwUnknownBranch("daily reward kind", kind);
    }
    // Both totals are set up front, so a fixed reward has them even when no element adds to them.
    // Elements of kind 2 with 5 and 3 and one of kind 3 with 600 give totals of 8 and 600 and no
    // object.
    reward.set_kind_2_total(0);
    reward.set_kind_3_total(0);
    // Counts elements, not objects, so the object list can end up shorter than this number.
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        const quint8 element = reader.readUInt8();
        switch (element) {
        case ElementObject:
            readDailyRewardFixedObject(*reward.add_objects());
            break;
        case ElementByteAmount:
            reward.set_kind_2_total(reward.kind_2_total() + reader.readUInt8());
            break;
        case ElementWordAmount:
            reward.set_kind_3_total(reward.kind_3_total() + reader.readUInt16());
            break;
        default:
            throwUnknownBranch("daily reward element kind", element);
        }
    }
}

// Differs from the fixed object only in the last field: 32 bits here, 8 bits there. Mixing up the
// two readers would shift the rest of the message by three bytes.
void TProtobufServerMessageTranslator::readDailyRewardPickObject(pp::DailyRewardObjectInfo &object)
{
    auto &reader = deviceReader();
    object.mutable_object()->set_type_id(reader.readUInt16());
    object.set_name(readText());
    object.set_pick_value(reader.readUInt32());
}

void TProtobufServerMessageTranslator::readDailyRewardFixedObject(pp::DailyRewardObjectInfo &object)
{
    auto &reader = deviceReader();
    object.mutable_object()->set_type_id(reader.readUInt16());
    object.set_name(readText());
    object.set_count(reader.readUInt8());
}

void TProtobufServerMessageTranslator::readDailyRewardHistory(
    pp::GameserverMessageDailyRewardHistory &message)
{
    const quint8 count = deviceReader().readUInt8();
    for (int i = 0; i < count; ++i) {
        readDailyRewardHistoryEntry(*message.add_entries());
    }
}

// The description has variable length and sits before the streak length, so that last field can
// only be reached by reading the text.
void TProtobufServerMessageTranslator::readDailyRewardHistoryEntry(pp::DailyRewardHistoryEntry &entry)
{
    auto &reader = deviceReader();
    entry.set_timestamp(reader.readUInt32());
    entry.set_entry_kind(reader.readUInt8());
    entry.set_description(readText());
    entry.set_new_streak_length(reader.readUInt16());
}

} // namespace dravo::protocol
