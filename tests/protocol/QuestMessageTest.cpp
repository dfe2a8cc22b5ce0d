/*
 * Lists server messages about quests and locate options as rows of a name, a hex body and a
 * function that fills the expected message, and runs them through ServerMessageBodyTest. A body
 * starts with the opcode, and the width of a list's count differs from message to message.
 */
#include "ServerMessageRows.h"
#include "proto/QuestMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

const TMessageRow kQuestRows[] = {
    { "QuestLog",
        "f0"
        "0100"
        "0500" +
            text16("Q") + "01",
        [](pp::GameserverMessage &m) {
            // The quest log counts its lines with two bytes, 0100. The id 0500 is 5, and the
            // closing 01 is the completed flag.
            auto *pLine = m.MutableExtension(pp::gameserver_quest_log)->add_quest_lines();
            pLine->set_quest_line_id(5);
            pLine->set_name("Q");
            pLine->set_completed(true);
        } },
    { "EmptyQuestLine",
        "f1"
        "0500"
        "00",
        [](pp::GameserverMessage &m) {
            // A quest line counts its flags with one byte; 00 leaves the list empty and only the
            // id set.
            m.MutableExtension(pp::gameserver_quest_line)->set_quest_line_id(5);
        } },
    { "QuestLine",
        "f1"
        "0500"
        "01"
        "0600" +
            text16("F") + text16("Go"),
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_quest_line);
            p->set_quest_line_id(5);
            auto *pFlag = p->add_quest_flags();
            pFlag->set_questflag_id(6);
            pFlag->set_name("F");
            pFlag->set_description("Go");
        } },
    { "EmptiedTracker",
        "d0"
        "01"
        "02"
        "00",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_track_questflags);
            // A leading 01 marks a full list, which has the can_track_more byte and a one-byte
            // count ahead of its flags.
            p->set_is_full_list(true);
            p->set_can_track_more(2);
        } },
    { "FullTrackerList",
        "d0"
        "01"
        "00"
        "01"
        "0700" +
            text16("Line") + text16("F") + text16("D"),
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_track_questflags);
            p->set_is_full_list(true);
            p->set_can_track_more(0);
            auto *pFlag = p->add_tracked_questflags();
            pFlag->set_questflag_id(7);
            pFlag->set_quest_line_name("Line");
            pFlag->set_name("F");
            pFlag->set_description("D");
        } },
    { "OneUpdatedFlagWithoutLineName",
        "d0"
        "00"
        "0700" +
            text16("F") + text16("D"),
        [](pp::GameserverMessage &m) {
            // A leading 00 is followed by one flag, with no count and no line name. is_full_list
            // is left unset here rather than set to false.
            auto *pFlag = m.MutableExtension(pp::gameserver_track_questflags)->add_tracked_questflags();
            pFlag->set_questflag_id(7);
            pFlag->set_name("F");
            pFlag->set_description("D");
        } },
    { "LocateOptionsWithoutLists",
        "ca"
        "010000000001"
        "0000"
        "0000"
        "0000"
        "0000",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_update_locate_options)->mutable_options();
            // The six switches are one byte each, in this order. The false ones are set
            // explicitly, because an unset field would serialize differently.
            p->set_allow_everyone(true);
            p->set_allow_guild(false);
            p->set_allow_party(false);
            p->set_allow_vips(false);
            p->set_allow_character_whitelist(false);
            p->set_allow_guild_whitelist(true);
        } },
    { "LocateOptionsLists",
        "ca"
        "000101010100"
        "0100" +
            text16("A") +
            "0000"
            "0200" +
            text16("G") + text16("H") + "0100" + text16("I"),
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_update_locate_options)->mutable_options();
            p->set_allow_everyone(false);
            p->set_allow_guild(true);
            p->set_allow_party(true);
            p->set_allow_vips(true);
            p->set_allow_character_whitelist(true);
            p->set_allow_guild_whitelist(false);
            // Four lists follow the switches, each with a two-byte count. The second one is empty,
            // so nothing is set for it; the last two hold G and H, then I.
            p->add_added_characters("A");
            p->add_added_guilds("G");
            p->add_added_guilds("H");
            p->add_removed_guilds("I");
        } },
    { "LocateSuppressed", "c9",
        [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_locate_suppressed); } },
};

// ValuesIn takes the whole array, so a new row in kQuestRows runs without further changes.
INSTANTIATE_TEST_SUITE_P(QuestsAndLocateOptions, ServerMessageBodyTest, ::testing::ValuesIn(kQuestRows));

} // namespace
