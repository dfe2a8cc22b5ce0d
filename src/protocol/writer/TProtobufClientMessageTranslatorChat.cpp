/*
 * Turns chat, text-editing and dialog protobuf messages into the fields of the client protocol,
 * one method per message type. Each method reads its message through accessors and hands the
 * fields to the class's write helpers, so the order and width of those calls are the layout the
 * receiver has to match. Only the talk message changes its layout with its content; the others
 * write the same fields every time.
 */
#include "proto/ClientChatMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Message modes that name a channel or a receiver.
constexpr int TalkModeChannel = 7;
// Shares the channel branch of writeTalk with mode 7, so a channel id follows either mode.
constexpr int TalkModeChannelHighlighted = 14;
constexpr int TalkModePrivateTo = 5;
constexpr int TalkModeNpcTo = 16;

} // namespace

// The mode goes first because it decides what follows it. The two conditions have no mode in
// common, so at most one extra field is written. Mode 7 gives mode, channel id, text; mode 5 gives
// mode, receiver, text; a mode such as 1 gives mode and text only.
void TProtobufClientMessageTranslator::writeTalk(const pp::GameclientMessageTalk &message)
{
    writeUInt8(message.mode());
    if (message.mode() == TalkModeChannel || message.mode() == TalkModeChannelHighlighted)
        writeUInt16(message.channel_id());
    if (message.mode() == TalkModePrivateTo || message.mode() == TalkModeNpcTo)
        writeText(message.receiver());
    writeText(message.text());
}

void TProtobufClientMessageTranslator::writeJoinChannel(const pp::GameclientMessageJoinChannel &message)
{
    writeUInt16(message.channel_id());
}

void TProtobufClientMessageTranslator::writeLeaveChannel(const pp::GameclientMessageLeaveChannel &message)
{
    writeUInt16(message.channel_id());
}

void TProtobufClientMessageTranslator::writePrivateChannel(const pp::GameclientMessagePrivateChannel &message)
{
    writeText(message.name());
}

void TProtobufClientMessageTranslator::writeEditGuildMessage(
    const pp::GameclientMessageEditGuildMessage &message)
{
    writeText(message.text());
}

// The name goes ahead of the channel id, and writeExcludeFromChannel uses the same layout.
void TProtobufClientMessageTranslator::writeInviteToChannel(
    const pp::GameclientMessageInviteToChannel &message)
{
    writeText(message.name());
    writeUInt16(message.channel_id());
}

void TProtobufClientMessageTranslator::writeExcludeFromChannel(
    const pp::GameclientMessageExcludeFromChannel &message)
{
    writeText(message.name());
    writeUInt16(message.channel_id());
}

void TProtobufClientMessageTranslator::writeEditText(const pp::GameclientMessageEditText &message)
{
    writeUInt32(message.value_1());
    writeText(message.text());
}

// Has the layout of writeEditText with one byte for the list kind in front.
void TProtobufClientMessageTranslator::writeEditList(const pp::GameclientMessageEditList &message)
{
    writeUInt8(message.list_kind());
    writeUInt32(message.value_2());
    writeText(message.text());
}

void TProtobufClientMessageTranslator::writeAnswerModalDialog(
    const pp::GameclientMessageAnswerModalDialog &message)
{
    writeUInt32(message.dialog_id());
    writeUInt8(message.button_id());
    writeUInt8(message.choice_id());
}

void TProtobufClientMessageTranslator::writeGreet(const pp::GameclientMessageGreet &message)
{
    writeUInt32(message.creature_id());
}

} // namespace dravo::protocol
