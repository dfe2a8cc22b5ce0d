#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::sessiondump {

// The header of a session dump: which world, server and character were
// recorded, and when.
struct TSessiondumpMetadata {
    bool valid = false;
    std::uint16_t headerLength = 0;
    std::uint16_t version = 0;
    std::uint32_t clientVersion = 0;
    std::uint8_t messageEncoding = 0;
    QString worldName;
    QDateTime timestamp;
    QString serverName;
    std::uint32_t loginSuccessValue = 0;
    QString characterName;
    std::uint8_t auxiliaryByte = 0;
    QString auxiliaryText;
    std::uint16_t auxiliaryValue1 = 0;
    std::uint16_t auxiliaryValue2 = 0;
};

// What the recorder writes; readers take versions 4 to 7.
constexpr std::uint16_t SessiondumpVersion = 7;
constexpr std::uint32_t SessiondumpClientVersion = 1340;
constexpr std::uint8_t BinaryMessageEncoding = 0;
constexpr std::uint8_t ProtobufMessageEncoding = 1;

// The file's head: the magic, the header's length and the version-7 header.
QByteArray writeSessiondumpHead(const TSessiondumpMetadata &metadata);
// One packet record holding the given message records.
QByteArray writeSessiondumpPacketRecord(std::uint32_t packetTime, const QByteArray &messageRecords);
// One server-message record; a message longer than the format holds gives an
// empty result.
QByteArray writeSessiondumpMessageRecord(const QByteArray &message);

// Where a packet record lies in the dump and what its head says.
struct TSessiondumpPacketInfo {
    bool valid = false;
    std::uint32_t recordLength = 0;
    std::uint32_t payloadLength = 0;
    std::uint32_t packetType = 255;
    std::uint64_t packetTime = 0;
    std::uint64_t endPosition = 0;
    std::uint64_t payloadPosition = 0;
    std::uint64_t startPosition = 0;
};

// Where a message record lies in the dump, its kind ('m' for the server's,
// 'c' for the client's) and its first byte, the type of a binary message.
struct TSessiondumpMessageInfo {
    bool valid = false;
    std::uint16_t length = 0;
    std::uint32_t kind = 0;
    std::uint64_t endPosition = 0;
    std::uint64_t payloadPosition = 0;
    std::uint32_t firstByte = 0;
    std::uint64_t time = 0;
};

// Hands out the bytes of one message record while it is being reported.
using TMessageRawBytesReaderFunction = std::function<QByteArray()>;

// One packet of a dump: when it arrived (milliseconds since the recording
// began) and the records it holds, not yet read.
struct TSessiondumpPacket {
    std::int64_t time = 0;
    // Where the packet record begins in the file.
    std::uint32_t position = 0;
    std::uint8_t type = 1;
    QByteArray payload;

    TSessiondumpPacketInfo info() const;
};

// Calls `visit` for each message record of the packet in order, with the
// record's message bytes. Throws std::runtime_error for a damaged record.
void forEachSessiondumpMessageRecord(const TSessiondumpPacket &packet,
    const std::function<void(const TSessiondumpMessageInfo &, const QByteArray &)> &visit);

// Reads a dump held in memory. Everything in the file is outside input: each
// length is checked against what is there before it is used, and what cannot
// be read ends reading with a text that says what is wrong and where.
class TSessiondumpReader {
public:
    // Reads the head; false while the bytes do not hold all of it yet.
    // Throws std::runtime_error for a file that is no session dump.
    bool readHeader(const QByteArray &bytes);
    const TSessiondumpMetadata &metadata() const { return m_Metadata; }

    // The next whole packet record, or nothing while the bytes end before
    // one is complete. Throws std::runtime_error for a damaged record.
    std::optional<TSessiondumpPacket> readPacket(const QByteArray &bytes);
    std::uint32_t position() const { return m_Position; }
    void seek(std::uint32_t position) { m_Position = position; }

private:
    TSessiondumpMetadata m_Metadata;
    std::uint32_t m_Position = 0;
};

// Reads the server messages of one packet's payload in the dump's encoding;
// client-message records are skipped. Binary messages go through the same
// translator as a live session's. Throws std::runtime_error for a damaged
// record.
class TSessiondumpMessageReader {
public:
    using TBinaryTranslator =
        std::function<std::shared_ptr<protobuf::protocol::GameserverMessage>(const QByteArray &, int &)>;

    TSessiondumpMessageReader(std::uint8_t messageEncoding, TBinaryTranslator binaryTranslator);

    std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>> readMessages(
        const TSessiondumpPacket &packet) const;

private:
    std::uint8_t m_MessageEncoding;
    TBinaryTranslator m_BinaryTranslator;
};

} // namespace dravo::sessiondump
