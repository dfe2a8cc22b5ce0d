#include "sessiondump/reader/TSessiondumpRecordReaders.h"

#include "shared/iodevice/TIODeviceReader.h"

#include <limits>
#include <stdexcept>

namespace dravo::sessiondump {

using namespace sessiondumpformat;

void throwSessiondumpError(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

TSessiondumpMetadataReader::TSessiondumpMetadataReader(
    std::shared_ptr<dravo::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isLoaded() const
{
    return m_Metadata.valid;
}

TSessiondumpMetadata TSessiondumpMetadataReader::metadata() const
{
    return m_Metadata;
}

std::int64_t TSessiondumpMetadataReader::headerSize() const
{
    return m_HeaderSize;
}

void TSessiondumpMetadataReader::read()
{
    if (!m_pReader->isOpen())
        throwSessiondumpError(QStringLiteral("Sessiondump not openend"));
    if (m_Metadata.valid)
        return;
    if (!m_HeadRead) {
        if (!m_pReader->hasBytesAvailable(HeadSize))
            return;
        if (m_pReader->readBytes(3) != QByteArray(FileMagic))
            throwSessiondumpError(QStringLiteral("Magic bytes of sessiondump are invalid"));
        m_Metadata.headerLength = m_pReader->readUInt16();
        m_HeaderSize = m_Metadata.headerLength + static_cast<std::int64_t>(HeadSize);
        // Read once: a head without a header is not read again as a new head.
        m_HeadRead = true;
    }
    if (m_Metadata.headerLength == 0 || !m_pReader->hasBytesAvailable(m_Metadata.headerLength))
        return;
    readHeaderFields();
}

void TSessiondumpMetadataReader::readHeaderFields()
{
    TSessiondumpMetadata &metadata = m_Metadata;
    metadata.version = m_pReader->readUInt16();
    metadata.clientVersion = m_pReader->readUInt32();
    if (metadata.version >= 6)
        metadata.messageEncoding = m_pReader->readUInt8();
    if (metadata.version >= 7)
        metadata.worldName = m_pReader->readShortString();
    else if (metadata.version >= 4)
        metadata.worldName = QString::number(m_pReader->readInt32());
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(m_pReader->readUInt32());
    metadata.serverName = m_pReader->readShortString();
    metadata.loginSuccessValue = m_pReader->readUInt32();
    metadata.characterName = m_pReader->readShortString();
    if (metadata.version >= 5) {
        metadata.auxiliaryByte = m_pReader->readUInt8();
        metadata.auxiliaryText = m_pReader->readShortString();
        metadata.auxiliaryValue1 = m_pReader->readUInt16();
        metadata.auxiliaryValue2 = m_pReader->readUInt16();
    }
    // Header bytes left unread, or fields that ran into the first packet,
    // would make every record behind them unreadable or wrong.
    if (static_cast<std::int64_t>(m_pReader->pos()) != m_HeaderSize)
        throwSessiondumpError(
            QStringLiteral("Sessiondump header of %1 bytes does not hold the fields of version %2")
                .arg(metadata.headerLength)
                .arg(metadata.version));
    metadata.valid = true;
}

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_Info.valid;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::packetInfo() const
{
    return m_Info;
}

bool TSessiondumpPacketReader::readHeader()
{
    if (!m_pReader->hasBytesAvailable(PacketHeadSize))
        return false;
    TSessiondumpPacketInfo info;
    info.startPosition = m_pReader->pos();
    if (m_pReader->readUInt8() != static_cast<quint8>(PacketKind))
        throwSessiondumpError(QStringLiteral("Magic byte of sessiondump packet is invalid"));
    info.recordLength = m_pReader->readUInt32();
    info.endPosition = m_pReader->pos() + static_cast<std::uint64_t>(info.recordLength);
    info.packetType = m_pReader->readUInt8();
    if (info.packetType != 1 && info.packetType != 2)
        throwSessiondumpError(QStringLiteral("Packet type of sessiondump packet is invalid"));
    // A record too short for its own type and time, or ending beyond what a
    // dump can hold, would wait for its payload for ever.
    if (info.recordLength < PacketRecordLengthOverhead ||
        info.endPosition > std::numeric_limits<quint32>::max())
        throwSessiondumpError(
            QStringLiteral("Length of sessiondump packet at position %1 is invalid").arg(info.startPosition));
    info.packetTime = m_pReader->readUInt32();
    info.payloadPosition = m_pReader->pos();
    info.payloadLength = static_cast<std::uint32_t>(info.endPosition - info.payloadPosition);
    info.valid = true;
    m_Info = info;
    return true;
}

void TSessiondumpPacketReader::skipToEnd()
{
    m_pReader->skipTo(static_cast<quint32>(m_Info.endPosition));
    reset();
}

bool TSessiondumpPacketReader::atPacketEnd() const
{
    return m_pReader->pos() >= m_Info.endPosition;
}

bool TSessiondumpPacketReader::isPayloadAvailable() const
{
    return m_Info.valid && m_pReader->pos() == m_Info.payloadPosition &&
        m_pReader->hasBytesAvailable(m_Info.payloadLength);
}

void TSessiondumpPacketReader::reset()
{
    m_Info = TSessiondumpPacketInfo();
}

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<dravo::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_Info.valid;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::messageInfo() const
{
    return m_Info;
}

void TSessiondumpMessageReader::readHeader()
{
    TSessiondumpMessageInfo info;
    info.kind = m_pReader->readUInt8();
    if (info.kind != static_cast<quint8>(ServerMessageKind) &&
        info.kind != static_cast<quint8>(ClientMessageKind))
        throwSessiondumpError(QStringLiteral("Invalid magic bytes in message header"));
    info.length = m_pReader->readUInt16();
    // An empty record at the very end of the dump has no byte to look at.
    info.firstByte = m_pReader->hasBytesAvailable(1) ? m_pReader->peekUInt8() : 0U;
    info.payloadPosition = m_pReader->pos();
    info.endPosition = info.payloadPosition + info.length;
    info.valid = true;
    m_Info = info;
}

void TSessiondumpMessageReader::skipToEnd()
{
    m_pReader->skipTo(static_cast<quint32>(m_Info.endPosition));
    reset();
}

bool TSessiondumpMessageReader::atPayloadStart() const
{
    return m_pReader->pos() == m_Info.payloadPosition;
}

bool TSessiondumpMessageReader::atMessageEnd() const
{
    return m_pReader->pos() == m_Info.endPosition;
}

bool TSessiondumpMessageReader::atTypeByteConsumed() const
{
    return m_pReader->pos() == m_Info.payloadPosition + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_Info = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::payload() const
{
    return m_Info.valid ? m_pReader->peekBytes(m_Info.length) : QByteArray();
}

bool TSessiondumpMessageReader::payloadPasses(bool (*test)(const char *pBytes, quint32 count)) const
{
    return m_pReader->peekInPlace(m_Info.valid ? m_Info.length : 0, test);
}

} // namespace dravo::sessiondump
