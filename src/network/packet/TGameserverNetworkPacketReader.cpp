/*
 * Reads a byte stream in two steps, header then payload, and remembers the header in between.
 * Callers repeat readHeader until isHeaderRead holds, then wait for isPacketReady before
 * readPacket, which clears the header so that the next packet can start. An incomplete part
 * consumes nothing, so each step can be retried when more bytes arrive.
 */
#include "network/packet/TGameserverNetworkPacketReader.h"

#include "shared/iodevice/TIODeviceReader.h"

#include <stdexcept>
#include <string>

namespace dravo::network {

namespace {
constexpr quint32 HeaderSize = 6;
constexpr quint16 SequenceWordSize = 4;
// The low 30 bits number the packet; the two bits above them are the compression flags.
constexpr quint32 SequenceNumberMask = 0x3FFFFFFF;
constexpr quint32 PacketCompressedBit = 0x80000000;
constexpr quint32 StreamCompressedBit = 0x40000000;
} // namespace

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(
    std::shared_ptr<shared::TIODeviceReader> pDeviceReader)
    : m_pDeviceReader(std::move(pDeviceReader))
{
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::isHeaderRead() const
{
    return m_header.headerRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    if (!m_pDeviceReader->hasBytesAvailable(HeaderSize))
        return;
    const quint16 size = m_pDeviceReader->readUInt16();
    const quint32 word = m_pDeviceReader->readUInt32();
    // Keeps the subtraction below from wrapping: a size of 3 would give a payload length of 65535.
    if (size < SequenceWordSize)
        throw std::runtime_error("Invalid packet size " + std::to_string(size));
    m_header.headerRead = true;
    m_header.size = size;
    m_header.payloadLength = static_cast<quint16>(size - SequenceWordSize);
    // A word of 0x80000005 gives sequence number 5 with packetCompressed set.
    m_header.sequenceNumber = word & SequenceNumberMask;
    m_header.packetCompressed = (word & PacketCompressedBit) != 0;
    m_header.streamCompressed = (word & StreamCompressedBit) != 0;
}

TGameserverNetworkPacketReader::THeader TGameserverNetworkPacketReader::header() const
{
    return m_header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    return m_header.headerRead && m_pDeviceReader->hasBytesAvailable(m_header.payloadLength);
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::readPacket()
{
    if (!isPacketReady())
        throw std::runtime_error("Packet is not ready");
    // Kind, origin and connection fields keep their defaults, as nothing in the header sets them.
    TGameserverNetworkPacket packet;
    packet.sequence = m_header.sequenceNumber;
    packet.data = m_pDeviceReader->readBytes(m_header.payloadLength);
    // Stream compression wins if both bits are set.
    if (m_header.streamCompressed)
        packet.compression = TGameserverNetworkPacket::StreamCompression;
    else if (m_header.packetCompressed)
        packet.compression = TGameserverNetworkPacket::PacketCompression;
    m_header = THeader();
    return packet;
}

void TGameserverNetworkPacketReader::reset()
{
    m_header = THeader();
}

} // namespace dravo::network
