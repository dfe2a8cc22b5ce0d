#include "MessageBodyCases.h"
#include "proto/ChatMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

void at100(pp::Coordinate *p)
{
    p->set_x(100);
    p->set_y(100);
    p->set_z(7);
}

INSTANTIATE_TEST_SUITE_P(Chat, MessageBodyTest,
    ::testing::Values(
        // Statement id 0: no flag byte.
        MessageBodyRow { "TalkSpokenAtAPosition",
            "aa"
            "00000000"
            "0200"
            "6162"
            "0500"
            "01"
            "6400"
            "6400"
            "07"
            "0200"
            "6869",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_talk);
                p->set_statement_id(0);
                p->set_speaker_name("ab");
                p->set_speaker_value(5);
                p->set_mode(1);
                at100(p->mutable_position());
                p->set_text("hi");
            } },
        MessageBodyRow { "TalkInAChannelWithAStatementFlag",
            "aa"
            "01000000"
            "0000"
            "01"
            "0000"
            "07"
            "0500"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_talk);
                p->set_statement_id(1);
                p->set_speaker_name("");
                p->set_statement_flag(true);
                p->set_speaker_value(0);
                p->set_mode(7);
                p->set_channel_id(5);
                p->set_text("");
            } },
        MessageBodyRow { "TalkPrivateHasNeitherPositionNorChannel",
            "aa"
            "00000000"
            "0000"
            "0000"
            "04"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_talk);
                p->set_statement_id(0);
                p->set_speaker_name("");
                p->set_speaker_value(0);
                p->set_mode(4);
                p->set_text("x");
            } },
        MessageBodyRow { "TalkModeBeyondTheLastKeptAsRead",
            "aa"
            "00000000"
            "0000"
            "0000"
            "36"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_talk);
                p->set_statement_id(0);
                p->set_speaker_name("");
                p->set_speaker_value(0);
                p->set_mode(54);
                p->set_text("");
            } },
        MessageBodyRow { "NoChannels",
            "ab"
            "00",
            [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_channels); } },
        MessageBodyRow { "Channels",
            "ab"
            "02"
            "0100"
            "0100"
            "61"
            "0200"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_channels);
                auto *first = p->add_channels();
                first->set_channel_id(1);
                first->set_name("a");
                auto *second = p->add_channels();
                second->set_channel_id(2);
                second->set_name("");
            } },
        MessageBodyRow { "OpenChannel",
            "ac"
            "0500"
            "0200"
            "6162"
            "0200"
            "0100"
            "78"
            "0000"
            "0100"
            "0100"
            "79",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_open_channel);
                p->set_channel_id(5);
                p->set_name("ab");
                p->mutable_participant_lists()->add_participants("x");
                p->mutable_participant_lists()->add_participants("");
                p->mutable_participant_lists()->add_other_participants("y");
            } },
        MessageBodyRow { "OpenOwnChannelWithoutParticipants",
            "b2"
            "0500"
            "0000"
            "0000"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_open_own_channel);
                p->set_channel_id(5);
                p->set_name("");
                p->mutable_participant_lists();
            } },
        MessageBodyRow { "CloseChannel",
            "b3"
            "0500",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_close_channel)->set_channel_id(5);
            } },
        MessageBodyRow { "PrivateChannel",
            "ad"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_private_channel)->set_name("x");
            } },
        MessageBodyRow { "EditGuildMessageLatin1BecomesUtf8",
            "ae"
            "0100"
            "fc",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_edit_guild_message)->set_text("\xc3\xbc");
            } },
        MessageBodyRow { "ChannelEvent",
            "f3"
            "0500"
            "0100"
            "78"
            "02",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_channel_event);
                p->set_channel_id(5);
                p->set_name("x");
                p->set_event_kind(2);
            } },
        MessageBodyRow { "MessagePlain",
            "b4"
            "01"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_message);
                p->set_mode(1);
                p->set_text("x");
            } },
        MessageBodyRow { "MessageInAChannel",
            "b4"
            "06"
            "0500"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_message);
                p->set_mode(6);
                p->set_channel_id(5);
                p->set_text("x");
            } },
        MessageBodyRow { "MessageValueKeepsItsSign",
            "b4"
            "19"
            "6400"
            "6400"
            "07"
            "ffffffff"
            "d7"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_message);
                p->set_mode(25);
                at100(p->mutable_position());
                p->set_value(-1);
                p->set_value_color(215);
                p->set_text("");
            } },
        MessageBodyRow { "MessageWideValue",
            "b4"
            "1a"
            "6400"
            "6400"
            "07"
            "0000000001000000"
            "05"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_message);
                p->set_mode(26);
                at100(p->mutable_position());
                p->set_value(4294967296LL);
                p->set_value_color(5);
                p->set_text("");
            } },
        MessageBodyRow { "MessageTwoValues",
            "b4"
            "18"
            "6400"
            "6400"
            "07"
            "0a000000"
            "01"
            "f6ffffff"
            "02"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_message);
                p->set_mode(24);
                at100(p->mutable_position());
                p->set_value(10);
                p->set_value_color(1);
                p->set_second_value(-10);
                p->set_second_value_color(2);
                p->set_text("");
            } }));

} // namespace
