#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::sessiondump {

// How the readers and processors report a malformed dump.
[[noreturn]] void throwSessiondumpError(const QString &text);

// The three readers of a session dump's records. They share one binary
// reader and so one position, and read a dump that may still be growing:
// a step that needs bytes which are not there yet reports that and reads
// nothing. What is there but malformed throws std::runtime_error with a text
// that says what is wrong; the position is then wherever the read stopped.

// Reads the file's head and header once they have arrived.
class TSessiondumpMetadataReader {
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isLoaded() const;
    virtual void read();
    // A copy, valid once the whole header has been read.
    virtual TSessiondumpMetadata metadata() const;
    // The head and the header: where the packet records begin.
    virtual std::int64_t headerSize() const;

private:
    void readHeaderFields();

    std::shared_ptr<dravo::shared::TIODeviceReader> m_pReader;
    bool m_HeadRead = false;
    TSessiondumpMetadata m_Metadata;
    std::int64_t m_HeaderSize = 0;
};

// Reads a packet record's head and passes over the record.
class TSessiondumpPacketReader {
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // False, reading nothing, while the head has not fully arrived.
    virtual bool readHeader();
    virtual TSessiondumpPacketInfo packetInfo() const;
    virtual void skipToEnd();
    virtual bool atPacketEnd() const;
    // The head is read, nothing of the payload yet, and all of it has arrived.
    virtual bool isPayloadAvailable() const;
    virtual void reset();

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pReader;
    TSessiondumpPacketInfo m_Info;
};

// Reads a message record's head inside a packet whose payload has arrived.
class TSessiondumpMessageReader {
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    virtual void readHeader();
    virtual TSessiondumpMessageInfo messageInfo() const;
    virtual void skipToEnd();
    virtual bool atPayloadStart() const;
    virtual bool atMessageEnd() const;
    // A binary message of a type the translator does not know is read up to
    // its type byte only.
    virtual bool atTypeByteConsumed() const;
    virtual void reset();
    // The record's message bytes, read without moving; empty without a head.
    virtual QByteArray payload() const;
    // Whether the same bytes, read without moving, pass the test; handed
    // where they lie, without a copy, when they are in memory.
    bool payloadPasses(bool (*test)(const char *pBytes, quint32 count)) const;

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pReader;
    TSessiondumpMessageInfo m_Info;
};

} // namespace dravo::sessiondump
