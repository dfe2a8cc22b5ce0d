/*
 * Turns the bodies of the quest log, a quest line, the tracked quest flags and the locate options
 * into typed messages. Fields are taken from the device reader strictly in wire order, and list
 * entries are appended in the order they arrive. Lists start with a count of 8 or 16 bits,
 * depending on the message, while a single tracked flag comes without one. The only state the
 * methods share is the position of the reader, so each read must match the width that was sent.
 */
#include "proto/QuestMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// A count of zero leaves the list as it was, since names are only appended. The strings come from
// the reader's own readString, not from the member readText that the quest texts use.
void readNames(dravo::shared::TIODeviceReader &reader, google::protobuf::RepeatedPtrField<std::string> &names)
{
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        names.Add(reader.readString().toStdString());
    }
}

} // namespace

void TProtobufServerMessageTranslator::readQuestLog(pp::GameserverMessageQuestLog &message)
{
    auto &reader = deviceReader();
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::QuestLine *pLine = message.add_quest_lines();
        pLine->set_quest_line_id(reader.readUInt16());
        pLine->set_name(readText());
        pLine->set_completed(reader.readBool());
    }
}

// The count has 8 bits here, against 16 in readQuestLog, so one message holds at most 255 flags.
void TProtobufServerMessageTranslator::readQuestLine(pp::GameserverMessageQuestLine &message)
{
    auto &reader = deviceReader();
    message.set_quest_line_id(reader.readUInt16());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::QuestFlag *pFlag = message.add_quest_flags();
        pFlag->set_questflag_id(reader.readUInt16());
        pFlag->set_name(readText());
        pFlag->set_description(readText());
    }
}

void TProtobufServerMessageTranslator::readTrackQuestflags(pp::GameserverMessageTrackQuestflags &message)
{
    auto &reader = deviceReader();
    const bool isFullList = reader.readBool();
    // Without the full list the message carries exactly one flag and no count byte, so the loop
    // below must run once.
    int count = 1;
    if (isFullList) {
        // These two bytes exist only in the full form, and the one before the count must be taken
        // first. The is_full_list field is set only in this branch.
        message.set_can_track_more(reader.readUInt8());
        count = reader.readUInt8();
        message.set_is_full_list(true);
    }
    for (int i = 0; i < count; ++i) {
        pp::QuestflagInfo *pFlag = message.add_tracked_questflags();
        pFlag->set_questflag_id(reader.readUInt16());
        // Only entries of the full list name their quest line. Reading this text for a single flag
        // would take the flag's own name instead.
        if (isFullList) {
            pFlag->set_quest_line_name(readText());
        }
        pFlag->set_name(readText());
        pFlag->set_description(readText());
    }
}

void TProtobufServerMessageTranslator::readUpdateLocateOptions(
    pp::GameserverMessageUpdateLocateOptions &message)
{
    auto &reader = deviceReader();
    pp::LocateOptionsUpdate *pOptions = message.mutable_options();
    pOptions->set_allow_everyone(reader.readBool());
    pOptions->set_allow_guild(reader.readBool());
    pOptions->set_allow_party(reader.readBool());
    pOptions->set_allow_vips(reader.readBool());
    pOptions->set_allow_character_whitelist(reader.readBool());
    pOptions->set_allow_guild_whitelist(reader.readBool());
    // Four lists of the same format with nothing on the wire to mark which is which. Only this
    // order keeps added apart from removed, and characters apart from guilds.
    readNames(reader, *pOptions->mutable_added_characters());
    readNames(reader, *pOptions->mutable_removed_characters());
    readNames(reader, *pOptions->mutable_added_guilds());
    readNames(reader, *pOptions->mutable_removed_guilds());
}

} // namespace dravo::protocol
