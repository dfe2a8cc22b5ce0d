#pragma once

#include "AppearancesWriter.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>
#include <QByteArray>

#include <exception>
#include <memory>
#include <string>
#include <vector>

// The protocol road of a session without its network: server message bytes
// are read by the real translator and handed out by the real queue's typed
// signals; client messages that handlers give to the queue's send slots are
// written by the real client translator, and their payloads are kept.
// The gold coin of the generated appearances is cumulative.
class TProtocolRig {
public:
    TProtocolRig()
    {
        dravo::protocol::TSpecialAppearancesForProtocolParsing special;
        special.cumulative = { dravo::assetgenerator::generatedappearances::GoldCoin };
        m_pServerTranslator =
            std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(m_pProtocolReader, special);
        m_pClientStream->open(QIODevice::ReadWrite);
        QObject::connect(&queue, &dravo::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, &queue,
            [this](const std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> &pMessage) {
                const auto packet = m_ClientProcessor.processMessage(pMessage);
                sentPayloads.push_back(
                    packet ? packet->data.toHex().toStdString() : std::string("<refused>"));
            });
    }

    // One server message: its opcode and body as hex digits.
    void deliver(const std::string &hex)
    {
        m_pServerBytes->close();
        m_pServerBytes->setData(QByteArray::fromHex(QByteArray::fromStdString(hex)));
        m_pServerBytes->open(QIODevice::ReadOnly);
        queue.enqueueGameserverMessage(m_pServerTranslator->readGameserverMessage());
    }

    // What a handler threw while handling the message, empty when nothing.
    // In a session the boundary around each handler logs it and goes on.
    std::string refusal(const std::string &hex)
    {
        try {
            deliver(hex);
        } catch (const std::exception &error) {
            return error.what();
        }
        return {};
    }

    dravo::protocol::TProtocolMessageQueue queue { nullptr };
    // Hex digits of every client message written, in order.
    std::vector<std::string> sentPayloads;

private:
    std::shared_ptr<QBuffer> m_pServerBytes = std::make_shared<QBuffer>();
    std::shared_ptr<dravo::protocol::TProtocolReader> m_pProtocolReader =
        std::make_shared<dravo::protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(m_pServerBytes));
    std::shared_ptr<dravo::protocol::TProtobufServerMessageTranslator> m_pServerTranslator;
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pClientStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtobufClientMessageTranslator> m_pClientTranslator =
        std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pClientStream)),
            nullptr, std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
    dravo::protocol::TProtocolClientMessageProcessor m_ClientProcessor { m_pClientTranslator,
        m_pClientStream };
};

// Little-endian hex of a 16-bit length and the Latin-1 text, as the protocol
// writes strings.
inline std::string textHex(const std::string &text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    const int length = bytes.size();
    QByteArray prefix;
    prefix.append(static_cast<char>(length & 0xff));
    prefix.append(static_cast<char>((length >> 8) & 0xff));
    return QByteArray(prefix + bytes).toHex().toStdString();
}

// Little-endian hex of an unsigned value of the given byte width.
inline std::string uintHex(unsigned long long value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    return out.toHex().toStdString();
}
