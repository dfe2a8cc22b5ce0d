#include "sessiondump/format/TSessiondumpFormat.h"

#include "proto/GameserverMessage.pb.h"

#include <QtEndian>

#include <limits>
#include <stdexcept>

namespace dravo::sessiondump {

namespace sessiondumpformat {

const QByteArray FileMagic = QByteArrayLiteral("dmp");
constexpr char PacketKind = 'p';
constexpr char ServerMessageKind = 'm';
constexpr char ClientMessageKind = 'c';
constexpr int MaximumStringLength = 255;
constexpr int HeadSize = 5;
constexpr int PacketHeadSize = 10;
constexpr int MessageHeadSize = 3;
constexpr std::uint8_t RecordedPacketType = 1;

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

template<typename T>
void append(QByteArray &target, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    target.append(bytes, sizeof(T));
}

void appendString(QByteArray &target, const QString &text)
{
    const QByteArray latin1 = text.left(MaximumStringLength).toLatin1();
    append<std::uint8_t>(target, static_cast<std::uint8_t>(latin1.size()));
    target.append(latin1);
}

// Reads the little-endian primitives of a dump held in memory; a read past
// the end of what is there throws.
class TByteCursor {
public:
    TByteCursor(const QByteArray &bytes, std::uint32_t position)
        : m_Bytes(bytes)
        , m_Position(position)
    {
    }

    template<typename T>
    T read()
    {
        ensure(sizeof(T));
        const T value = qFromLittleEndian<T>(m_Bytes.constData() + m_Position);
        m_Position += sizeof(T);
        return value;
    }

    QString readString()
    {
        const std::uint8_t length = read<std::uint8_t>();
        ensure(length);
        QByteArray text = m_Bytes.mid(static_cast<int>(m_Position), length);
        m_Position += length;
        const int zero = text.indexOf('\0');
        if (zero >= 0)
            text.truncate(zero);
        return QString::fromLatin1(text);
    }

    std::uint32_t position() const { return m_Position; }
    void seek(std::uint32_t position) { m_Position = position; }

private:
    void ensure(std::uint32_t count) const
    {
        if (static_cast<qint64>(m_Position) + count > m_Bytes.size())
            fail(QStringLiteral("not enough bytes (%1) available at position %2").arg(count).arg(m_Position));
    }

    const QByteArray &m_Bytes;
    std::uint32_t m_Position;
};

} // namespace sessiondumpformat

using namespace sessiondumpformat;

QByteArray writeSessiondumpHead(const TSessiondumpMetadata &metadata)
{
    QByteArray header;
    append<std::uint16_t>(header, metadata.version);
    append<std::uint32_t>(header, metadata.clientVersion);
    append<std::uint8_t>(header, metadata.messageEncoding);
    appendString(header, metadata.worldName);
    append<std::uint32_t>(header,
        metadata.timestamp.isValid() ? static_cast<std::uint32_t>(metadata.timestamp.toSecsSinceEpoch())
                                     : 0U);
    appendString(header, metadata.serverName);
    append<std::uint32_t>(header, metadata.loginSuccessValue);
    appendString(header, metadata.characterName);
    append<std::uint8_t>(header, metadata.auxiliaryByte);
    appendString(header, metadata.auxiliaryText);
    append<std::uint16_t>(header, metadata.auxiliaryValue1);
    append<std::uint16_t>(header, metadata.auxiliaryValue2);

    QByteArray head = FileMagic;
    append<std::uint16_t>(head, static_cast<std::uint16_t>(header.size()));
    return head + header;
}

QByteArray writeSessiondumpPacketRecord(std::uint32_t packetTime, const QByteArray &messageRecords)
{
    QByteArray record;
    record.reserve(PacketHeadSize + messageRecords.size());
    record.append(PacketKind);
    append<std::uint32_t>(record, static_cast<std::uint32_t>(messageRecords.size() + 5));
    append<std::uint8_t>(record, RecordedPacketType);
    append<std::uint32_t>(record, packetTime);
    return record + messageRecords;
}

QByteArray writeSessiondumpMessageRecord(const QByteArray &message)
{
    if (message.size() > std::numeric_limits<std::uint16_t>::max())
        return QByteArray();
    QByteArray record;
    record.append(ServerMessageKind);
    append<std::uint16_t>(record, static_cast<std::uint16_t>(message.size()));
    return record + message;
}

bool TSessiondumpReader::readHeader(const QByteArray &bytes)
{
    if (bytes.size() < HeadSize)
        return false;
    if (!bytes.startsWith(FileMagic))
        fail(QStringLiteral("Magic bytes of sessiondump are invalid"));
    TByteCursor cursor(bytes, 3);
    const std::uint16_t headerLength = cursor.read<std::uint16_t>();
    if (bytes.size() < HeadSize + headerLength)
        return false;
    // A head without a header describes nothing to replay.
    if (headerLength == 0)
        fail(QStringLiteral("Sessiondump has no header"));

    TSessiondumpMetadata metadata;
    metadata.headerLength = headerLength;
    metadata.version = cursor.read<std::uint16_t>();
    metadata.clientVersion = cursor.read<std::uint32_t>();
    if (metadata.version >= 6)
        metadata.messageEncoding = cursor.read<std::uint8_t>();
    if (metadata.version >= 7)
        metadata.worldName = cursor.readString();
    else if (metadata.version >= 4)
        metadata.worldName = QString::number(cursor.read<std::int32_t>());
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(cursor.read<std::uint32_t>(), Qt::UTC);
    metadata.serverName = cursor.readString();
    metadata.loginSuccessValue = cursor.read<std::uint32_t>();
    metadata.characterName = cursor.readString();
    if (metadata.version >= 5) {
        metadata.auxiliaryByte = cursor.read<std::uint8_t>();
        metadata.auxiliaryText = cursor.readString();
        metadata.auxiliaryValue1 = cursor.read<std::uint16_t>();
        metadata.auxiliaryValue2 = cursor.read<std::uint16_t>();
    }
    metadata.valid = true;
    m_Metadata = metadata;
    m_Position = cursor.position();
    return true;
}

std::optional<TSessiondumpPacket> TSessiondumpReader::readPacket(const QByteArray &bytes)
{
    if (static_cast<qint64>(m_Position) + PacketHeadSize > bytes.size())
        return std::nullopt;
    TByteCursor cursor(bytes, m_Position);
    if (cursor.read<std::uint8_t>() != PacketKind)
        fail(QStringLiteral("Magic byte of sessiondump packet is invalid"));
    const std::uint32_t recordLength = cursor.read<std::uint32_t>();
    const std::uint8_t packetType = cursor.read<std::uint8_t>();
    if (packetType != 1 && packetType != 2)
        fail(QStringLiteral("Packet type of sessiondump packet is invalid"));
    if (recordLength < 5)
        fail(QStringLiteral("Length of sessiondump packet at position %1 is invalid").arg(m_Position));
    const std::uint32_t time = cursor.read<std::uint32_t>();
    const qint64 end = static_cast<qint64>(m_Position) + 5 + recordLength;
    if (end > bytes.size())
        return std::nullopt;

    TSessiondumpPacket packet;
    packet.time = time;
    packet.position = m_Position;
    packet.type = packetType;
    packet.payload = bytes.mid(static_cast<int>(cursor.position()), static_cast<int>(recordLength - 5));
    m_Position = static_cast<std::uint32_t>(end);
    return packet;
}

TSessiondumpMessageReader::TSessiondumpMessageReader(
    std::uint8_t messageEncoding, TBinaryTranslator binaryTranslator)
    : m_MessageEncoding(messageEncoding)
    , m_BinaryTranslator(std::move(binaryTranslator))
{
}

std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>> TSessiondumpMessageReader::readMessages(
    const TSessiondumpPacket &packet) const
{
    std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>> messages;
    forEachSessiondumpMessageRecord(
        packet, [&](const TSessiondumpMessageInfo &info, const QByteArray &message) {
            if (info.kind != static_cast<std::uint32_t>(ServerMessageKind) || info.length == 0)
                return;
            if (m_MessageEncoding == ProtobufMessageEncoding) {
                auto pMessage = std::make_shared<protobuf::protocol::GameserverMessage>();
                if (!pMessage->ParseFromArray(message.constData(), message.size()))
                    fail(QStringLiteral("Sessiondump message at position %1 cannot be read")
                             .arg(info.payloadPosition - MessageHeadSize));
                messages.push_back(std::move(pMessage));
            } else if (m_MessageEncoding == BinaryMessageEncoding && m_BinaryTranslator) {
                int consumed = 0;
                auto pMessage = m_BinaryTranslator(message, consumed);
                // A type the translator does not know consumes its type byte only.
                if (consumed != info.length && consumed != 1)
                    fail(QStringLiteral("Sessiondump message was not consumed completely"));
                if (pMessage)
                    messages.push_back(std::move(pMessage));
            } else {
                fail(QStringLiteral("Sessiondump message was not consumed completely"));
            }
        });
    return messages;
}

TSessiondumpPacketInfo TSessiondumpPacket::info() const
{
    TSessiondumpPacketInfo info;
    info.valid = true;
    info.payloadLength = static_cast<std::uint32_t>(payload.size());
    info.recordLength = info.payloadLength + 5;
    info.packetType = type;
    info.packetTime = static_cast<std::uint64_t>(time);
    info.startPosition = position;
    info.payloadPosition = position + PacketHeadSize;
    info.endPosition = info.payloadPosition + info.payloadLength;
    return info;
}

void forEachSessiondumpMessageRecord(const TSessiondumpPacket &packet,
    const std::function<void(const TSessiondumpMessageInfo &, const QByteArray &)> &visit)
{
    const QByteArray &payload = packet.payload;
    const std::uint64_t payloadPosition = static_cast<std::uint64_t>(packet.position) + PacketHeadSize;
    TByteCursor cursor(payload, 0);
    while (cursor.position() < static_cast<std::uint32_t>(payload.size())) {
        const auto kind = static_cast<char>(cursor.read<std::uint8_t>());
        if (kind != ServerMessageKind && kind != ClientMessageKind)
            fail(QStringLiteral("Invalid magic bytes in message header"));
        const std::uint16_t length = cursor.read<std::uint16_t>();
        const std::uint32_t messageStart = cursor.position();
        if (static_cast<qint64>(messageStart) + length > payload.size())
            fail(QStringLiteral("not enough bytes (%1) available at position %2")
                     .arg(length)
                     .arg(payloadPosition + messageStart));
        const QByteArray message = payload.mid(static_cast<int>(messageStart), length);
        TSessiondumpMessageInfo info;
        info.valid = true;
        info.length = length;
        info.kind = static_cast<std::uint32_t>(kind);
        info.payloadPosition = payloadPosition + messageStart;
        info.endPosition = info.payloadPosition + length;
        info.firstByte = message.isEmpty() ? 0U : static_cast<std::uint8_t>(message.at(0));
        visit(info, message);
        cursor.seek(messageStart + length);
    }
}

} // namespace dravo::sessiondump
