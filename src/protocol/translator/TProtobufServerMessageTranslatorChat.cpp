// Statements, channels and the server's text messages. The mode byte decides
// which optional parts follow; it is stored as read.
#include "proto/ChatMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <algorithm>
#include <initializer_list>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Tells whether the mode is among the given wire values. The lists are a handful of numbers, so a
// linear search is enough.
bool isOneOf(int mode, std::initializer_list<int> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

// Reads one statement. Two parts depend on values read before them: the flag on the statement id,
// and the position or channel on the mode. The text is last in each case.
void TProtobufServerMessageTranslator::readTalk(pp::GameserverMessageTalk &message)
{
    message.set_statement_id(m_pDeviceReader->readUInt32());
    message.set_speaker_name(readText());
    // A statement id of 0 is followed directly by the speaker value, with no flag byte in between.
    if (message.statement_id() != 0) {
        message.set_statement_flag(m_pDeviceReader->readBool());
    }
    message.set_speaker_value(m_pDeviceReader->readUInt16());
    const int mode = m_pDeviceReader->readUInt8();
    message.set_mode(mode);
    // A mode brings a position, a channel id or neither. Mode 1 reads a coordinate, mode 7 a
    // 16-bit channel id, and mode 4 goes straight to the text. A mode put in the wrong list would
    // make the text start at the wrong byte.
    if (isOneOf(mode, { 1, 2, 3, 9, 10, 36, 37, 52, 53 })) {
        readCoordinate(*message.mutable_position());
    } else if (isOneOf(mode, { 7, 8, 14 })) {
        message.set_channel_id(m_pDeviceReader->readUInt16());
    }
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readChannels(pp::GameserverMessageChannels &message)
{
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::Channel *pChannel = message.add_channels();
        pChannel->set_channel_id(m_pDeviceReader->readUInt16());
        pChannel->set_name(readText());
    }
}

// Two name lists in a row, each with its own 16-bit count. The loop runs over pointers to the
// fields, so the names land in the message itself, and the order in the braces is the wire order.
void TProtobufServerMessageTranslator::readChatChannelParticipants(pp::ChatChannelParticipants &participants)
{
    for (auto *pList : { participants.mutable_participants(), participants.mutable_other_participants() }) {
        const quint16 count = m_pDeviceReader->readUInt16();
        for (int i = 0; i < count; ++i) {
            pList->Add(readText());
        }
    }
}

void TProtobufServerMessageTranslator::readOpenChannel(pp::GameserverMessageOpenChannel &message)
{
    message.set_channel_id(m_pDeviceReader->readUInt16());
    message.set_name(readText());
    readChatChannelParticipants(*message.mutable_participant_lists());
}

// The same layout as readOpenChannel, but a separate message type, so the receiver can tell the
// two apart. A change of the shared layout has to be made in both.
void TProtobufServerMessageTranslator::readOpenOwnChannel(pp::GameserverMessageOpenOwnChannel &message)
{
    message.set_channel_id(m_pDeviceReader->readUInt16());
    message.set_name(readText());
    readChatChannelParticipants(*message.mutable_participant_lists());
}

void TProtobufServerMessageTranslator::readCloseChannel(pp::GameserverMessageCloseChannel &message)
{
    message.set_channel_id(m_pDeviceReader->readUInt16());
}

// Both overloads read a single text; the message type picks the one to call and thereby the field
// that is filled, the name here and the text below.
void TProtobufServerMessageTranslator::readSingleString(pp::GameserverMessagePrivateChannel &message)
{
    message.set_name(readText());
}

void TProtobufServerMessageTranslator::readSingleString(pp::GameserverMessageEditGuildMessage &message)
{
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readChannelEvent(pp::GameserverMessageChannelEvent &message)
{
    message.set_channel_id(m_pDeviceReader->readUInt16());
    message.set_name(readText());
    message.set_event_kind(m_pDeviceReader->readUInt8());
}

// Reads one text message whose middle part depends on the mode. The modes with a channel and those
// with a position do not overlap, so at most one of the two blocks is read.
void TProtobufServerMessageTranslator::readMessage(pp::GameserverMessageMessage &message)
{
    auto &reader = *m_pDeviceReader;
    const int mode = reader.readUInt8();
    message.set_mode(mode);
    if (isOneOf(mode, { 6, 33, 34, 35 })) {
        message.set_channel_id(reader.readUInt16());
    }
    if (isOneOf(mode, { 23, 24, 25, 26, 27, 28, 29, 43 })) {
        readCoordinate(*message.mutable_position());
        // Modes 26 and 29 send 8 bytes, the other modes of this block 4. Just one of the two reads
        // is carried out, and the shorter value is widened with its sign, so -5 stays -5.
        message.set_value(isOneOf(mode, { 26, 29 }) ? reader.readInt64() : reader.readInt32());
        message.set_value_color(reader.readUInt8());
        // A subset of the modes above, with a second value and color. Mode 24 reads position,
        // value, color, second value and second color, then the text; mode 25 goes from the first
        // color to the text.
        if (isOneOf(mode, { 23, 24, 27 })) {
            message.set_second_value(reader.readInt32());
            message.set_second_value_color(reader.readUInt8());
        }
    }
    message.set_text(readText());
}

} // namespace dravo::protocol
