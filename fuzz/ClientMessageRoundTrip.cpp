/*
 * Splits a fuzz input into records and sends each through a full round trip. The builder makes a
 * message to write and the one expected back, the processor turns the first into a packet or
 * refuses it, and readBackFault() reads the packet and compares. The writing side lives on across
 * records and inputs, so a refusal must leave its stream empty or the rest would run into the next
 * message. The first fault ends the input.
 */
#include "ClientMessageRoundTrip.h"

#include "ClientMessageBuilder.h"
#include "gameservertestserver/TTestServerKey.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "proto/GameclientMessage.pb.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/writer/TLoginEncryptionSettings.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>

#include <exception>
#include <memory>
#include <optional>

namespace {

namespace pp = dravo::protobuf::protocol;

// The opcode byte and the two bytes of the body length.
constexpr int kRecordHeaderSize = 3;

// The builder, the writer and the reader all get their set from here and have to agree. If the
// reader did not know 104 as upgradeable, it would leave the tier byte of a market message unread
// and the fields after it would shift.
dravo::protocol::TSpecialAppearancesForProtocolParsing::TIdSet upgradeableTypes()
{
    return { 104 };
}

// The key of the scripted game server: the client's own is a build setting.
std::shared_ptr<dravo::shared::TRsaHelper> loginKey()
{
    const dravo::testserver::TTestServerKey key;
    return dravo::protocol::TLoginEncryptionSettings { QString::fromLatin1(key.modulus().toHex()) }
        .makeRsaHelper();
}

// The writing side as a live session makes it, login key included. Made
// once: the key's random pool is slow to seed.
class TClientMessageWriting {
public:
    TClientMessageWriting()
    {
        // The stream has to be open before the first message is processed.
        m_pStream->open(QIODevice::ReadWrite);
        dravo::protocol::TSpecialAppearancesForProtocolParsing specialAppearances;
        specialAppearances.upgradeable = upgradeableTypes();
        m_pTranslator->setSpecialAppearances(specialAppearances);
    }

    // Empty when the writer refuses the message.
    std::optional<dravo::network::TGameserverNetworkPacket> process(
        const std::shared_ptr<pp::GameclientMessage> &pMessage)
    {
        return m_processor.processMessage(pMessage);
    }

    // Has to be 0 after a refusal: the stream is reused, so bytes of a half-written message would
    // be sent ahead of the next one.
    qint64 bytesLeft() const { return m_pStream->size(); }

private:
    // Declared first because members are initialised in this order: the translator writes to this
    // stream, and the processor is given both.
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtobufClientMessageTranslator> m_pTranslator =
        std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pStream)),
            loginKey(), std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
    dravo::protocol::TProtocolClientMessageProcessor m_processor { m_pTranslator, m_pStream };
};

// Reads one recorded client message from the payload; the empty string when
// it is the expected message and took the expected number of bytes.
std::string readBackFault(const QByteArray &payload, const TBuiltClientMessage &built)
{
    auto pBuffer = std::make_shared<QBuffer>();
    // Before open(), since QBuffer ignores setData() while it is open.
    pBuffer->setData(payload);
    pBuffer->open(QIODevice::ReadOnly);
    auto pDeviceReader = std::make_shared<dravo::shared::TIODeviceReader>(pBuffer);
    dravo::protocol::TSpecialAppearancesForProtocolParsing specialAppearances;
    specialAppearances.upgradeable = upgradeableTypes();
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(pDeviceReader), specialAppearances);
    std::shared_ptr<pp::GameclientMessage> pRead;
    try {
        pRead = translator.readGameclientMessage();
    } catch (const std::exception &error) {
        return std::string("reading it back threw: ") + error.what();
    }
    // Comparing the encodings covers the type and every extension in one step.
    if (pRead->SerializeAsString() != built.pReadBack->SerializeAsString())
        return "it was read back as another message";
    // A message equal to the expected one can still have been read from too few or too many bytes.
    // For a message known by its opcode only, the reader has to stop after byte 1, however long
    // the payload is.
    const qint64 expectedSize = built.bodyReadBack ? payload.size() : 1;
    if (pBuffer->pos() != expectedSize)
        return "reading it back took " + std::to_string(pBuffer->pos()) + " of " +
            std::to_string(payload.size()) + " bytes";
    return {};
}

} // namespace

TClientRoundTripResult roundTripClientMessages(const QByteArray &input)
{
    // Kept from one input to the next, for the cost of the login key.
    static TClientMessageWriting writing;
    static const TClientMessageBuilder builder(upgradeableTypes());

    TClientRoundTripResult result;
    for (int position = 0; position < input.size() && result.fault.empty();) {
        const auto opcode = static_cast<quint8>(input.at(position));
        // mid() gives fewer bytes at the end of the input, and a missing length byte counts as 0.
        // A lone 96 is thus opcode 150 with an empty body, which still makes a message.
        const QByteArray header = input.mid(position + 1, 2);
        const int length = (header.size() > 0 ? static_cast<quint8>(header.at(0)) : 0) |
            (header.size() > 1 ? static_cast<quint8>(header.at(1)) << 8 : 0);
        const QByteArray body = input.mid(position + kRecordHeaderSize, length);
        // Moves on by the announced length even if the body was cut short, which puts the position
        // past the end and finishes the loop.
        position += kRecordHeaderSize + length;

        const TBuiltClientMessage built = builder.build(opcode, body);
        // The body was no valid encoding: the record counts neither as written nor as refused, and
        // the next one is tried.
        if (!built.pWritten)
            continue;
        const std::string name = "client message " + std::to_string(opcode) + ": ";
        const auto packet = writing.process(built.pWritten);
        if (!packet) {
            ++result.messagesRefused;
            if (writing.bytesLeft() != 0)
                result.fault = name + "its refusal left bytes for the next message";
            continue;
        }
        const std::string fault = readBackFault(packet->data, built);
        if (!fault.empty()) {
            result.fault = name + fault;
            break;
        }
        // Reached only after a faultless reading, so the message with the fault is not counted.
        ++result.messagesWritten;
    }
    return result;
}
