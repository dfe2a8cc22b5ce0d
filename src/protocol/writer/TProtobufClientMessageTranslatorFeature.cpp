/*
 * Writes the messages of separate game features, from prey, imbuements and the forge to the skill
 * wheel, daily rewards, quest tracking and reports. Where a message covers several actions, its
 * action, kind or category byte is written early and decides which fields come after it. Optional
 * values and string lists have small helpers, so that an absent value or an empty list still
 * leaves a mark the reader can follow. The skill wheel is the one message checked before writing,
 * and it throws when its list has the wrong length.
 */
#include "proto/ClientFeatureMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

#include <stdexcept>
#include <string>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Prey actions that carry a value.
constexpr int PreyActionByteValue = 2;
constexpr int PreyActionShortValue = 4;
constexpr int PreyActionOption = 5;
constexpr int HuntingTaskActionWithValue = 3;
// Forge actions that carry the fusion or transfer values.
constexpr int ExaltationFirstValueAction = 0;
// Both ends belong to the range, so only actions 0 and 1 go past the action byte in
// writeExaltationAction.
constexpr int ExaltationLastValueAction = 1;
constexpr int ExaltationFusion = 0;
// Gem-atelier actions.
constexpr int GemAtelierFirstShortAction = 0;
// This byte-wide action lies between the 16-bit ones, so writeGemAtelier needs separate cases; a
// range test from 0 to 3 would send it in the wrong width.
constexpr int GemAtelierByteAction = 1;
constexpr int GemAtelierSecondShortAction = 2;
constexpr int GemAtelierThirdShortAction = 3;
constexpr int GemAtelierEnhanceAction = 4;
// The skill wheel has a fixed number of slices and sends no count for them.
constexpr int SkillWheelValueCount = 36;
// Bug-report categories with extra data.
constexpr int BugReportMap = 0;
constexpr int BugReportTypo = 1;
// Rule-violation report kinds.
constexpr int ReportWithoutThirdText = 2;
constexpr int ReportWithValue6 = 1;
constexpr int ReportWithValue7 = 3;
constexpr int ReportWithValue8 = 4;

} // namespace

// The flag is written in either case, which lets the reader know whether a value follows. A set
// value of 0 gives true and then 0, while an unset one gives false alone, so the two stay
// distinct.
void TProtobufClientMessageTranslator::writeOptionalUInt16(bool isSet, quint32 value)
{
    writeBool(isSet);
    if (isSet)
        writeUInt16(value);
}

// Slot and action are sent for each action. Action 2 adds one byte, 4 a 16-bit value and 5 an
// option byte; an action such as 3 adds nothing.
void TProtobufClientMessageTranslator::writePreyAction(const pp::GameclientMessagePreyAction &message)
{
    writeUInt8(message.slot());
    writeUInt8(message.action());
    switch (message.action()) {
    case PreyActionByteValue:
        writeUInt8(message.value_3());
        break;
    case PreyActionShortValue:
        writeUInt16(message.value_4());
        break;
    case PreyActionOption:
        writeUInt8(message.value_5());
        break;
    default:
        break;
    }
}

// Here it is action 3 that carries data: a flag and a 16-bit value after the slot and action.
void TProtobufClientMessageTranslator::writePreyHuntingTaskAction(
    const pp::GameclientMessagePreyHuntingTaskAction &message)
{
    writeUInt8(message.slot());
    writeUInt8(message.action());
    if (message.action() == HuntingTaskActionWithValue) {
        writeBool(message.flag_3());
        writeUInt16(message.value_4());
    }
}

void TProtobufClientMessageTranslator::writeApplyImbuement(const pp::GameclientMessageApplyImbuement &message)
{
    writeUInt8(message.slot());
    writeUInt32(message.imbuement_id());
    writeBool(message.flag_3());
}

void TProtobufClientMessageTranslator::writeApplyClearingCharm(
    const pp::GameclientMessageApplyClearingCharm &message)
{
    writeUInt8(message.slot());
}

void TProtobufClientMessageTranslator::writeTrackImbuements(
    const pp::GameclientMessageTrackImbuements &message)
{
    writeBool(message.tracked());
}

// Actions 0 and 1 share flag_7 and three values; others end after the action byte. flag_7 is
// written ahead of the values, although its number is higher, because for action 0 it also decides
// whether two more flags follow.
void TProtobufClientMessageTranslator::writeExaltationAction(
    const pp::GameclientMessageExaltationAction &message)
{
    writeUInt8(message.action());
    if (message.action() < ExaltationFirstValueAction || message.action() > ExaltationLastValueAction)
        return;
    writeBool(message.flag_7());
    writeUInt16(message.value_2());
    writeUInt8(message.value_3());
    writeUInt16(message.value_4());
    // Only action 0 with flag_7 unset ends in flag_5 and flag_6. The reader can work this out from
    // the action and flag it has already taken, so no further marker is sent.
    if (message.action() == ExaltationFusion && !message.flag_7()) {
        writeBool(message.flag_5());
        writeBool(message.flag_6());
    }
}

void TProtobufClientMessageTranslator::writeOpenExaltationHistory(
    const pp::GameclientMessageOpenExaltationHistory &message)
{
    writeUInt16(message.value_1());
    writeUInt8(message.value_2());
}

// Actions 0, 2 and 3 add value_2 in 16 bits, action 1 adds value_3 in one byte, and action 4 adds
// a flag and a byte.
void TProtobufClientMessageTranslator::writeGemAtelier(const pp::GameclientMessageGemAtelier &message)
{
    writeUInt8(message.action());
    // An accessor of a oneof member that is not held gives its defaults.
    switch (message.action()) {
    case GemAtelierFirstShortAction:
    case GemAtelierSecondShortAction:
    case GemAtelierThirdShortAction:
        writeUInt16(message.value_2());
        break;
    case GemAtelierByteAction:
        writeUInt8(message.value_3());
        break;
    case GemAtelierEnhanceAction:
        writeBool(message.mod_enhance().flag_1());
        writeUInt8(message.mod_enhance().value_2());
        break;
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeRequestSkillWheel(
    const pp::GameclientMessageRequestSkillWheel &message)
{
    writeUInt32(message.value_1());
}

// Sends the slice values in list order, so position in the list is the only thing that ties a
// value to its slice. Four optional values follow, each with its own flag: if only value_3 is set,
// they come out as false, true and the value, false, false.
void TProtobufClientMessageTranslator::writeApplySkillWheel(
    const pp::GameclientMessageApplySkillWheel &message)
{
    // Without a count on the wire, any other number of values would shift
    // everything the server reads after them.
    if (message.values_1_size() != SkillWheelValueCount) {
        // Thrown before this method has written any field, so a wrong list leaves no partial wheel
        // behind. With 35 values the text ends in "exactly 36 values, got 35".
        throw std::invalid_argument("skill wheel needs exactly " + std::to_string(SkillWheelValueCount) +
            " values, got " + std::to_string(message.values_1_size()));
    }
    for (const quint32 value : message.values_1())
        writeUInt16(value);
    writeOptionalUInt16(message.has_value_2(), message.value_2());
    writeOptionalUInt16(message.has_value_3(), message.value_3());
    writeOptionalUInt16(message.has_value_4(), message.value_4());
    writeOptionalUInt16(message.has_value_5(), message.value_5());
}

// Each chosen object takes a 16-bit type id and a count byte. The number of entries is sent before
// them even when it is zero.
void TProtobufClientMessageTranslator::writeCollectDailyReward(
    const pp::GameclientMessageCollectDailyReward &message)
{
    writeBool(message.flag_1());
    writeCount8(message.objects_size());
    for (const pp::DailyRewardObjectInfo &object : message.objects()) {
        writeUInt16(object.object().type_id());
        writeUInt8(object.count());
    }
}

void TProtobufClientMessageTranslator::writeGetQuestLine(const pp::GameclientMessageGetQuestLine &message)
{
    writeUInt16(message.quest_line_id());
}

// Sends the complete list it is given behind an 8-bit count; an empty list is just a count of
// zero.
void TProtobufClientMessageTranslator::writeTrackQuestflags(
    const pp::GameclientMessageTrackQuestflags &message)
{
    writeCount8(message.quest_ids_size());
    for (const quint32 questId : message.quest_ids())
        writeUInt16(questId);
}

// Six flags come first, then four string lists. The lists carry no names, so the reader knows them
// only by their order: added and removed characters, then added and removed guilds.
void TProtobufClientMessageTranslator::writeUpdateLocateOptions(
    const pp::GameclientMessageUpdateLocateOptions &message)
{
    const pp::LocateOptionsUpdate &options = message.options();
    writeBool(options.allow_everyone());
    writeBool(options.allow_guild());
    writeBool(options.allow_party());
    writeBool(options.allow_vips());
    writeBool(options.allow_character_whitelist());
    writeBool(options.allow_guild_whitelist());
    // Writes a 16-bit count before the strings. An empty list therefore still takes its place as a
    // count of zero, and the lists after it are not mistaken for it.
    const auto writeTexts = [this](const auto &texts) {
        writeCount16(texts.size());
        for (const std::string &entry : texts)
            writeText(entry);
    };
    writeTexts(options.added_characters());
    writeTexts(options.removed_characters());
    writeTexts(options.added_guilds());
    writeTexts(options.removed_guilds());
}

// The category and the main text are common to all reports. Category 0 adds a map coordinate and
// category 1 two more texts; a category such as 2 ends after the main text.
void TProtobufClientMessageTranslator::writeBugReport(const pp::GameclientMessageBugReport &message)
{
    writeUInt8(message.category());
    writeText(message.text_2());
    if (message.category() == BugReportMap) {
        writeCoordinate(message.coordinate());
    } else if (message.category() == BugReportTypo) {
        writeText(message.typo().text_1());
        writeText(message.typo().text_2());
    }
}

// Kind 2 leaves out the third text and has no number either. Kinds 1, 3 and 4 send the third text
// and then one 32-bit value, each from its own field. A kind such as 0 stops after the third text.
void TProtobufClientMessageTranslator::writeRuleViolationReport(
    const pp::GameclientMessageRuleViolationReport &message)
{
    writeUInt8(message.kind());
    writeUInt8(message.value_2());
    writeText(message.text_3());
    writeText(message.text_4());
    if (message.kind() != ReportWithoutThirdText)
        writeText(message.text_5());
    // The three values have the same width and place on the wire, so the reader learns from the
    // kind alone which one it has received.
    if (message.kind() == ReportWithValue6)
        writeUInt32(message.value_6());
    else if (message.kind() == ReportWithValue7)
        writeUInt32(message.value_7());
    else if (message.kind() == ReportWithValue8)
        writeUInt32(message.value_8());
}

// Names the object by its triple of position and object, as the container messages do.
void TProtobufClientMessageTranslator::writeGetTextForReport(
    const pp::GameclientMessageGetTextForReport &message)
{
    writeObjectTriple(message.position(), message.object());
}

void TProtobufClientMessageTranslator::writeClientDetails(const pp::GameclientMessageClientDetails &message)
{
    writeText(message.text_1());
}

} // namespace dravo::protocol
