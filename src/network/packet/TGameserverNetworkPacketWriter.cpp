/*
 * Builds the whole frame in memory, with both header numbers in little-endian order, and passes it
 * to the device writer in a single call.
 */
#include "network/packet/TGameserverNetworkPacketWriter.h"

#include "shared/iodevice/TIODeviceWriter.h"

#include <stdexcept>
#include <string>

namespace dravo::network {

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(
    std::shared_ptr<shared::TIODeviceWriter> pDeviceWriter)
    : m_pDeviceWriter(std::move(pDeviceWriter))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

void TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket &packet)
{
    if (packet.data.size() > MaxPacketPayloadSize) {
        throw std::length_error(
            "Packet payload of " + std::to_string(packet.data.size()) + " bytes does not fit the size field");
    }
    // One write, so that a frame never reaches the socket in pieces.
    QByteArray frame;
    frame.reserve(packet.data.size() + 6);
    // The size counts the sequence word but not itself: a 12-byte payload gives 16, written as 10
    // 00 in hex.
    const quint16 size = static_cast<quint16>(packet.data.size() + 4);
    frame.append(static_cast<char>(size & 0xFF)).append(static_cast<char>(size >> 8));
    // All 32 bits go out as given, lowest byte first; no compression flags are added or masked
    // here.
    for (int shift = 0; shift < 32; shift += 8)
        frame.append(static_cast<char>((packet.sequence >> shift) & 0xFF));
    frame.append(packet.data);
    m_pDeviceWriter->writeBytes(frame);
}

} // namespace dravo::network
