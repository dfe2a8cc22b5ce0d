/*
 * Lets a test read a dump from memory without a player, loader or event loop. readHeader() must
 * come first: it builds the chain of buffer, reader and processors that the other calls use. After
 * that, readPacket() drives the processor one packet at a time, and a callback gathers the server
 * messages in m_Messages on the way.
 */
#pragma once

#include "proto/GameserverMessage.pb.h"
#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <memory>
#include <optional>
#include <vector>

// Reads a whole dump held in memory through the client's readers: the header,
// then packet by packet with the server messages each holds.
class TSessiondumpBytes {
public:
    struct TPacket {
        std::int64_t time = 0;
        std::vector<std::shared_ptr<dravo::protobuf::protocol::GameserverMessage>> messages;
    };

    bool readHeader(const QByteArray &bytes)
    {
        m_pBuffer = std::make_shared<QBuffer>();
        m_pBuffer->setData(bytes);
        m_pBinaryReader = std::make_shared<dravo::shared::TIODeviceReader>(m_pBuffer);
        auto pFactory = std::make_shared<dravo::sessiondump::TSessiondumpFactory>();
        const auto pReader = pFactory->createReader(m_pBinaryReader);
        // The callback runs while a packet is being processed and holds `this`, so the object must
        // not be copied or moved between readHeader() and the last readPacket().
        auto pMessages = std::make_shared<dravo::sessiondump::TLightweightSessiondumpMessageProcessor>(
            pReader->messageReader(),
            [this](const dravo::sessiondump::TSessiondumpPacketInfo &,
                const dravo::sessiondump::TSessiondumpMessageInfo &info,
                const dravo::sessiondump::TMessageRawBytesReaderFunction &readBytes) {
                // Records of another kind, such as the client's 'c', leave no trace in the
                // packet's messages.
                if (info.kind != 'm')
                    return;
                const QByteArray bytes = readBytes();
                auto pMessage = std::make_shared<dravo::protobuf::protocol::GameserverMessage>();
                pMessage->ParseFromArray(bytes.constData(), bytes.size());
                m_Messages.push_back(std::move(pMessage));
            });
        m_pProcessor = std::make_shared<dravo::sessiondump::TSessiondumpProcessor>(
            pReader, pFactory->createPacketProcessor(pReader->packetReader(), pMessages));
        // The header is read by start(), so metadata() is taken after it.
        m_pProcessor->start();
        m_Metadata = m_pProcessor->metadata();
        return m_Metadata.valid;
    }

    const dravo::sessiondump::TSessiondumpMetadata &metadata() const { return m_Metadata; }

    // Gives nullopt once no packet is left, which ends a `while` loop over the dump.
    std::optional<TPacket> readPacket(const QByteArray &)
    {
        if (!m_pProcessor->hasNextPacket())
            return std::nullopt;
        // The callback just appends, so without this a packet would also return the messages of
        // those before it.
        m_Messages.clear();
        m_pProcessor->processNextPacket();
        // lastPacketInfo() describes the packet just processed, so it is read after
        // processNextPacket().
        return TPacket { static_cast<std::int64_t>(m_pProcessor->lastPacketInfo().packetTime), m_Messages };
    }

    // Bytes consumed so far; equal to the dump's size when nothing is left over.
    std::uint32_t position() const { return m_pBinaryReader->pos(); }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pBinaryReader;
    std::shared_ptr<dravo::sessiondump::TSessiondumpProcessor> m_pProcessor;
    dravo::sessiondump::TSessiondumpMetadata m_Metadata;
    std::vector<std::shared_ptr<dravo::protobuf::protocol::GameserverMessage>> m_Messages;
};
