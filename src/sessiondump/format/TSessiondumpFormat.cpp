#include "sessiondump/format/TSessiondumpFormat.h"

#include <QtDebug>
#include <QtEndian>

namespace dravo::sessiondump {

namespace sessiondumpformatwriting {

using namespace sessiondumpformat;

template<typename T>
void append(QByteArray &target, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    target.append(bytes, sizeof(T));
}

// The length field holds at most 255: a longer text is cut rather than
// written with a wrapped length that would shift every field behind it.
void appendString(QByteArray &target, const QString &text)
{
    QByteArray latin1 = text.toLatin1();
    if (latin1.size() > MaximumStringLength) {
        qWarning().noquote() << "A session-dump header text of" << latin1.size() << "characters is cut to"
                             << MaximumStringLength;
        latin1.truncate(MaximumStringLength);
    }
    append<std::uint8_t>(target, static_cast<std::uint8_t>(latin1.size()));
    target.append(latin1);
}

} // namespace sessiondumpformatwriting

using namespace sessiondumpformatwriting;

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

    // Five strings of at most 255 characters keep the header far below 65535 bytes.
    QByteArray head(FileMagic);
    append<std::uint16_t>(head, static_cast<std::uint16_t>(header.size()));
    return head + header;
}

QByteArray writeSessiondumpPacketHead(std::uint32_t packetTime, std::uint32_t payloadLength)
{
    QByteArray head;
    head.reserve(PacketHeadSize);
    head.append(PacketKind);
    append<std::uint32_t>(head, payloadLength + PacketRecordLengthOverhead);
    append<std::uint8_t>(head, RecordedPacketType);
    append<std::uint32_t>(head, packetTime);
    return head;
}

QByteArray writeSessiondumpPacketRecord(std::uint32_t packetTime, const QByteArray &messageRecords)
{
    QByteArray record =
        writeSessiondumpPacketHead(packetTime, static_cast<std::uint32_t>(messageRecords.size()));
    record.append(messageRecords);
    return record;
}

QByteArray writeSessiondumpMessageRecord(const QByteArray &message)
{
    if (message.size() > MaximumMessageLength) {
        qWarning().noquote() << "A server message of" << message.size()
                             << "bytes is too long for the session dump and is left out";
        return QByteArray();
    }
    QByteArray record;
    record.reserve(static_cast<int>(MessageHeadSize) + message.size());
    record.append(ServerMessageKind);
    append<std::uint16_t>(record, static_cast<std::uint16_t>(message.size()));
    record.append(message);
    return record;
}

} // namespace dravo::sessiondump
