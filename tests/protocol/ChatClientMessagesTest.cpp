#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

INSTANTIATE_TEST_SUITE_P(
    ChatAndDialogs, WriterTableTest,
    ::testing::Values(
        WriterRow { "TalkWithoutChannelOrReceiver", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(1);
                        p->set_channel_id(8);
                        p->set_receiver("Ann");
                        p->set_text("hi");
                    }),
                    "96 01 0200 6869" },
        WriterRow { "TalkInAChannel", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(7);
                        p->set_channel_id(8);
                    }),
                    "96 07 0800 0000" },
        WriterRow { "TalkHighlightedInAChannel", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(14);
                        p->set_channel_id(0x10009);
                        p->set_text("a");
                    }),
                    "96 0e 0900 0100 61" },
        WriterRow { "TalkPrivatelyNamesTheReceiverFirst", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(5);
                        p->set_receiver("Ann");
                        p->set_text("hi");
                    }),
                    "96 05 0300 416e6e 0200 6869" },
        WriterRow { "TalkToANonPlayerCharacter", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(16);
                        p->set_receiver("Ann");
                        p->set_text("hi");
                    }),
                    "96 10 0300 416e6e 0200 6869" },
        // Umlauts travel as one Latin-1 byte; what Latin-1 lacks arrives as "?".
        WriterRow { "TalkInLatin1", make(pp::gameclient_talk, [](auto *p) {
                        p->set_mode(1);
                        p->set_text("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac");
                    }),
                    "96 01 0600 4772fcdf20 3f" },
        WriterRow { "GetChannels", make(pp::gameclient_get_channels), "97" },
        WriterRow { "JoinChannelCutsTheIdentifierTo16Bits",
                    make(pp::gameclient_join_channel, [](auto *p) { p->set_channel_id(65536); }), "98 0000" },
        WriterRow { "LeaveChannel", make(pp::gameclient_leave_channel, [](auto *p) { p->set_channel_id(0x0203); }),
                    "99 0302" },
        WriterRow { "PrivateChannel", make(pp::gameclient_private_channel, [](auto *p) { p->set_name("Ann"); }),
                    "9a 0300 416e6e" },
        WriterRow { "GuildMessage", make(pp::gameclient_guild_message), "9b" },
        WriterRow { "EditGuildMessage", make(pp::gameclient_edit_guild_message, [](auto *p) { p->set_text("hi"); }),
                    "9c 0200 6869" },
        WriterRow { "CloseNPCChannel", make(pp::gameclient_close_npc_channel), "9e" },
        WriterRow { "OpenChannel", make(pp::gameclient_open_channel), "aa" },
        WriterRow { "InviteToChannel", make(pp::gameclient_invite_to_channel, [](auto *p) {
                        p->set_name("Ann");
                        p->set_channel_id(0x0102);
                    }),
                    "ab 0300 416e6e 0201" },
        WriterRow { "ExcludeFromChannel", make(pp::gameclient_exclude_from_channel, [](auto *p) {
                        p->set_name("Ann");
                        p->set_channel_id(0x0102);
                    }),
                    "ac 0300 416e6e 0201" },
        WriterRow { "EditText", make(pp::gameclient_edit_text, [](auto *p) {
                        p->set_value_1(0x01020304);
                        p->set_text("hi");
                    }),
                    "89 04030201 0200 6869" },
        WriterRow { "EditList", make(pp::gameclient_edit_list, [](auto *p) {
                        p->set_list_kind(3);
                        p->set_value_2(7);
                        p->set_text("");
                    }),
                    "8a 03 07000000 0000" },
        WriterRow { "AnswerModalDialogWithoutSelectedEntry", make(pp::gameclient_answer_modal_dialog, [](auto *p) {
                        p->set_dialog_id(7);
                        p->set_button_id(2);
                        p->set_choice_id(255);
                    }),
                    "f9 07000000 02 ff" },
        WriterRow { "AnswerModalDialogCutsTheIdsToAByte", make(pp::gameclient_answer_modal_dialog, [](auto *p) {
                        p->set_dialog_id(7);
                        p->set_button_id(0x101);
                        p->set_choice_id(0x102);
                    }),
                    "f9 07000000 01 02" },
        WriterRow { "Greet", make(pp::gameclient_greet, [](auto *p) { p->set_creature_id(0x40000001); }),
                    "ee 01000040" },
        WriterRow { "TheLongestText",
                    make(pp::gameclient_private_channel, [](auto *p) { p->set_name(std::string(65535, 'a')); }),
                    "9a ffff" + repeatedHex("61", 65535) }),
    RowName());

INSTANTIATE_TEST_SUITE_P(ChatAndDialogs, RefusedTableTest,
    ::testing::Values(RefusedRow { "TextLongerThanItsLength",
        make(pp::gameclient_talk,
            [](auto *p) {
                p->set_mode(1);
                p->set_text(std::string(65536, 'a'));
            }),
        "text of 65536 characters does not fit a length field of at most 65535" }),
    RowName());

} // namespace
} // namespace clientwriter
