#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace dravo::protocol {
class TProtocolServerMessageProcessor;
}

namespace dravo::sessiondump {

class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;
class TSessiondumpReader;

// Hands each message record of a packet to the protocol's server message
// processor, which turns it into a message of the replay's queue. Only what
// the dump's encoding names is read; everything else is passed over.
class TSessiondumpMessageProcessor {
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
        std::shared_ptr<protocol::TProtocolServerMessageProcessor> pSink);
    virtual ~TSessiondumpMessageProcessor();

    // One message record of the packet, which has fully arrived.
    virtual void processMessage(const TSessiondumpPacketInfo &packetInfo);
    virtual void setMessageEncoding(int messageEncoding);

protected:
    // Reads the record's head and checks that it ends inside its packet.
    TSessiondumpMessageInfo readMessageHead(const TSessiondumpPacketInfo &packetInfo);

    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;

private:
    void processServerMessage(const TSessiondumpMessageInfo &messageInfo);

    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pSink;
    int m_MessageEncoding = 0;
};

// Reports each message record, unread, to a callback: the scan ahead of the
// replay.
class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor {
public:
    using TMessageRawBytesReaderFunction = dravo::sessiondump::TMessageRawBytesReaderFunction;
    using TCallback = std::function<void(const TSessiondumpPacketInfo &, const TSessiondumpMessageInfo &,
        const TMessageRawBytesReaderFunction &)>;

    TLightweightSessiondumpMessageProcessor(
        std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TCallback callback);

    // The raw-bytes function hands out the record's bytes while the callback
    // runs; later it reads whatever record the message reader holds then.
    void processMessage(const TSessiondumpPacketInfo &packetInfo) override;

private:
    TCallback m_Callback;
};

// Walks the message records of one packet whose payload has arrived.
class TSessiondumpPacketProcessor {
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
        std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    virtual void processPacket();
    // Reads the next packet's head when it can; true once its payload is there.
    virtual bool isNextPacketReady();
    virtual bool hasMoreMessages() const;
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    virtual TSessiondumpPacketInfo lastPacketInfo() const;
    virtual void setMessageEncoding(int messageEncoding);

private:
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
    TSessiondumpPacketInfo m_LastPacketInfo;
};

// Processes a dump's packets in file order, each once it has fully arrived.
class TSessiondumpProcessor {
public:
    TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
        std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor);
    virtual ~TSessiondumpProcessor();

    // Opens the dump, reads its header and takes its message encoding.
    virtual void start();
    virtual bool atEnd() const;
    // Processes the ready packets up to and including `time`. True when it
    // stopped at a later packet, false when no packet was ready.
    virtual bool processUntil(std::uint64_t time);
    virtual void processNextPacket();
    virtual bool hasNextPacket();
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    virtual TSessiondumpPacketInfo lastPacketInfo() const;
    virtual TSessiondumpMetadata metadata();
    virtual std::shared_ptr<TSessiondumpReader> reader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_Metadata;
};

} // namespace dravo::sessiondump
