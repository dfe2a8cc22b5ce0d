/*
 * Pulls packets out of the reader in a loop on each data signal and emits them one by one until
 * the buffered bytes no longer complete one. The reader keeps a header it has read between calls,
 * so a packet split over several signals resumes at its payload.
 */
#include "network/packet/TGameserverNetworkPacketProcessor.h"

#include "network/packet/TGameserverNetworkPacketReader.h"
#include "network/packet/TGameserverNetworkPacketWriter.h"

#include <stdexcept>

namespace dravo::network {

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> pReader,
    std::shared_ptr<TGameserverNetworkPacketWriter> pWriter)
    : m_pReader(std::move(pReader))
    , m_pWriter(std::move(pWriter))
{
    qRegisterMetaType<TGameserverNetworkPacket>("TGameserverNetworkPacket");
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

void TGameserverNetworkPacketProcessor::writePacket(const TGameserverNetworkPacket &packet)
{
    m_pWriter->writePacket(packet);
}

void TGameserverNetworkPacketProcessor::resetReader()
{
    m_pReader->reset();
}

void TGameserverNetworkPacketProcessor::cancelDelivery()
{
    m_cancelled = true;
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    // A packetReceived handler that spins an event loop can re-enter here; the nested call returns
    // and the outer loop goes on reading.
    if (m_busy.exchange(true))
        return;
    struct TClearBusy {
        std::atomic_bool &busy;
        ~TClearBusy() { busy = false; }
    } clearBusy { m_busy };
    // Cleared on each run, so a cancel only ends a loop that is already delivering.
    m_cancelled = false;

    TGameserverNetworkPacket packet;
    for (;;) {
        try {
            if (!m_pReader->isHeaderRead())
                m_pReader->readHeader();
            if (!m_pReader->isPacketReady())
                return;
            packet = m_pReader->readPacket();
        } catch (const std::exception &exception) {
            // Runs from a socket signal: nothing may escape into the event loop.
            emit framingError(QString::fromStdString(exception.what()));
            return;
        }
        emit packetReceived(packet);
        if (m_cancelled)
            return;
    }
}

} // namespace dravo::network
