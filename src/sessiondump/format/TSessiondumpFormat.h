#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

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

// What the recorder writes; readers take every version.
constexpr std::uint16_t SessiondumpVersion = 7;
constexpr std::uint32_t SessiondumpClientVersion = 1340;
constexpr std::uint8_t BinaryMessageEncoding = 0;
constexpr std::uint8_t ProtobufMessageEncoding = 1;

// Hands out the bytes of one message record while it is being reported.
using TMessageRawBytesReaderFunction = std::function<QByteArray()>;

namespace sessiondumpformat {

constexpr std::uint8_t RecordedPacketType = 1;

constexpr char FileMagic[] = "dmp";
constexpr char PacketKind = 'p';
constexpr char ServerMessageKind = 'm';
constexpr char ClientMessageKind = 'c';

// The magic and the header's length.
constexpr std::uint32_t HeadSize = 5;
// The kind, the record length, the packet type and the packet time.
constexpr std::uint32_t PacketHeadSize = 10;
// What the record length counts besides the payload: packet type and time.
constexpr std::uint32_t PacketRecordLengthOverhead = 5;
// The kind and the message length.
constexpr std::uint32_t MessageHeadSize = 3;
constexpr int MaximumStringLength = 255;
constexpr int MaximumMessageLength = 65535;

} // namespace sessiondumpformat

// The file's head: the magic, the header's length and the version-7 header.
// A string longer than the format holds is cut, with a log line.
QByteArray writeSessiondumpHead(const TSessiondumpMetadata &metadata);
// One packet record holding the given message records.
QByteArray writeSessiondumpPacketRecord(std::uint32_t packetTime, const QByteArray &messageRecords);
// The ten bytes in front of a packet record's payload.
QByteArray writeSessiondumpPacketHead(std::uint32_t packetTime, std::uint32_t payloadLength);
// One server-message record; a message longer than the format holds gives an
// empty result and a log line, never a record with a wrapped length.
QByteArray writeSessiondumpMessageRecord(const QByteArray &message);

} // namespace dravo::sessiondump
