/*
 * Converts packet data between plain message bytes and the form carried as payload. Outgoing
 * enciphered packets get a two-byte length and are then encrypted; incoming packets go through the
 * reverse steps, with inflation last because compression lies inside the length-prefixed block.
 * Both directions replace the packet's data in place.
 */
#include "network/packet/TGameserverNetworkPacketRawDataProcessor.h"

#include "shared/compression/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <QtEndian>

#include <string>

namespace dravo::network {

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<shared::TXteaHelper> pXteaHelper,
    std::shared_ptr<shared::TCompressionHelper> pCompressionHelper)
    : m_pXteaHelper(std::move(pXteaHelper))
    , m_pCompressionHelper(std::move(pCompressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::processOutgoingPacket(TGameserverNetworkPacket &packet)
{
    // Packets of the other kinds leave with their data untouched and without an inner length.
    if (packet.kind != TGameserverNetworkPacket::Enciphered)
        return;
    // Also keeps the quint16 cast in prependLength from cutting the length short.
    if (packet.data.size() > MaxClientMessageSize) {
        throw std::length_error(
            "Client message of " + std::to_string(packet.data.size()) + " bytes is too long for a packet");
    }
    packet.data = encipher(prependLength(packet.data));
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket &packet)
{
    // The steps work on a local copy that is assigned back last, so an exception on the way leaves
    // the packet as it came.
    QByteArray data = packet.data;
    if (packet.kind == TGameserverNetworkPacket::Enciphered)
        data = decipher(data);
    // Runs for every kind, so a packet that was not enciphered must start with the two length
    // bytes too.
    data = stripLength(data);
    if (packet.compression == TGameserverNetworkPacket::PacketCompression)
        data = inflate(data, false);
    else if (packet.compression == TGameserverNetworkPacket::StreamCompression)
        data = inflate(data, true);
    packet.data = data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::prependLength(const QByteArray &data)
{
    QByteArray block(2, Qt::Uninitialized);
    // A 10-byte message gets the prefix 0A 00, giving a 12-byte block.
    qToLittleEndian<quint16>(static_cast<quint16>(data.size()), block.data());
    return block + data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encipher(const QByteArray &block)
{
    return m_pXteaHelper->encrypt(block);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decipher(const QByteArray &payload)
{
    return m_pXteaHelper->decrypt(payload);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripLength(const QByteArray &block)
{
    if (block.size() < 2)
        return {};
    const quint16 length = qFromLittleEndian<quint16>(block.constData());
    // Drops whatever follows the announced length: with length 5 in a 16-byte block, bytes 2 to 6
    // remain.
    return block.mid(2, length);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflate(const QByteArray &data, bool streamMode)
{
    // The first compressed packet of the session fixes the mode for all
    // later ones, whatever their header says.
    if (!m_pCompressionHelper->isInitialized())
        m_pCompressionHelper->init(!streamMode);
    return m_pCompressionHelper->decompress(data);
}

} // namespace dravo::network
