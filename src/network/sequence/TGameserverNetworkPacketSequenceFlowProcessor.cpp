/*
 * Merges the packets of both connections through a heap ordered by sequence number and forwards
 * those whose turn has come. Each enciphered packet taken from the heap also leaves a record of
 * the connection that brought it. handleAnyMessage counts the pings found in a packet, and
 * flushConnectionPings compares both tables, so it does not matter which side is filled first. A
 * gap that lasts too long or holds back too many packets stalls the object for good: later packets
 * are ignored.
 */
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"

#include "proto/GameserverMessageExtensions.pb.h"
#include "shared/clock/IClockService.h"

#include <algorithm>

namespace dravo::network {

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor(
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    // Queued connections need the argument's type registered, here under the full name the signal
    // is declared with.
    qRegisterMetaType<EConnectionType>("dravo::network::EConnectionType");
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

void TGameserverNetworkPacketSequenceFlowProcessor::onPacketReceived(const TGameserverNetworkPacket &packet)
{
    if (m_stalled)
        return;
    TPacketSequenceNumber &highest = m_highestSequenceNumbers[packet.connectionType];
    highest = std::max(highest, packet.sequence);

    m_waitingPackets.push_back(packet);
    // TLaterSequence turns the standard max-heap round, so the front is the lowest number waiting.
    std::push_heap(m_waitingPackets.begin(), m_waitingPackets.end(), TLaterSequence());
    // The numbering starts wherever the first enciphered packet stands; packets of other kinds
    // neither set nor advance the expected number.
    if (!m_started && packet.kind == TGameserverNetworkPacket::Enciphered) {
        m_started = true;
        m_nextSequenceNumber = packet.sequence;
    }

    while (!m_waitingPackets.empty()) {
        const TGameserverNetworkPacket &top = m_waitingPackets.front();
        // Only an enciphered packet ahead of the expected number stops the loop. With 8 expected
        // and 7, 8, 8 and 10 waiting, 7 is dropped, the first 8 is forwarded, the second is
        // dropped against the new value 9, and 10 stays.
        if (top.kind == TGameserverNetworkPacket::Enciphered && m_nextSequenceNumber < top.sequence)
            break;
        std::pop_heap(m_waitingPackets.begin(), m_waitingPackets.end(), TLaterSequence());
        const TGameserverNetworkPacket next = std::move(m_waitingPackets.back());
        m_waitingPackets.pop_back();
        if (next.kind != TGameserverNetworkPacket::Enciphered) {
            emit packetForwarded(next);
            continue;
        }
        // Recorded for dropped copies too, since each connection answers for itself, and before
        // the emit, so a handler running inside it already finds the record.
        m_deliveredCopies.push_back({ next.connectionType, next.sequence, 0 });
        if (next.sequence == m_nextSequenceNumber) {
            ++m_nextSequenceNumber;
            emit packetForwarded(next);
        }
    }

    if (m_waitingPackets.empty()) {
        m_gapOpenedAt.reset();
    } else {
        // The time of the first packet left waiting is kept; later arrivals do not restart the
        // wait.
        if (!m_gapOpenedAt)
            m_gapOpenedAt = m_pClock->getCurrentTimeMilliseconds();
        if (m_waitingPackets.size() > MaxWaitingPackets) {
            reportStall(QStringLiteral("Packet %1 did not arrive before %2 later packets")
                            .arg(m_nextSequenceNumber)
                            .arg(m_waitingPackets.size()));
            return;
        }
    }
    flushConnectionPings();
}

void TGameserverNetworkPacketSequenceFlowProcessor::checkForStalledSequence()
{
    // onPacketReceived tests only how many packets wait, so when nothing more arrives the elapsed
    // time is noticed here.
    if (m_stalled || !m_gapOpenedAt)
        return;
    const ::shared::TMilliseconds waited = m_pClock->getCurrentTimeMilliseconds() - *m_gapOpenedAt;
    if (waited >= MaxGapWait) {
        reportStall(QStringLiteral("Packet %1 did not arrive within %2 ms")
                        .arg(m_nextSequenceNumber)
                        .arg(MaxGapWait));
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    std::shared_ptr<protobuf::protocol::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    const TPacketSequenceNumber sequenceNumber =
        pGameserverMessage->has_metadata() ? pGameserverMessage->metadata().sequence_number() : 0;
    // An existing entry is returned unchanged, so several messages of one packet add to one ping
    // count.
    TProcessedPacket &entry =
        m_processedPackets.try_emplace(sequenceNumber, TProcessedPacket { sequenceNumber, 0, false })
            .first->second;
    if (pGameserverMessage->HasExtension(protobuf::protocol::gameserver_ping)) {
        ++entry.pings;
        flushConnectionPings();
    }
    // A message of a later packet marks the earlier ones as finished, and flushConnectionPings may
    // then drop their records once answered. The map ascends, so the loop can end at the current
    // number.
    for (auto &[number, processed] : m_processedPackets) {
        if (number >= sequenceNumber)
            break;
        processed.superseded = true;
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    const auto previous = [this](EConnectionType type) {
        const auto it = m_highestSequenceNumbers.find(type);
        return it == m_highestSequenceNumbers.end() ? TPacketSequenceNumber(0) : it->second;
    };
    // Connections no longer used are left out, so their old numbers do not hold back the cleanup
    // in flushConnectionPings. A newly used one starts at 0.
    std::map<EConnectionType, TPacketSequenceNumber> table;
    switch (ConnectionsUsed) {
    case EConnectionsUsed::UnprotectedOnly:
        table[EConnectionType::UnprotectedConnection] = previous(EConnectionType::UnprotectedConnection);
        break;
    case EConnectionsUsed::ProtectedOnly:
        table[EConnectionType::ProtectedConnection] = previous(EConnectionType::ProtectedConnection);
        break;
    case EConnectionsUsed::BothConnections:
        table[EConnectionType::UnprotectedConnection] = previous(EConnectionType::UnprotectedConnection);
        table[EConnectionType::ProtectedConnection] = previous(EConnectionType::ProtectedConnection);
        break;
    case EConnectionsUsed::NoConnection:
        break;
    }
    m_highestSequenceNumbers.swap(table);
}

void TGameserverNetworkPacketSequenceFlowProcessor::flushConnectionPings()
{
    for (auto it = m_deliveredCopies.begin(); it != m_deliveredCopies.end();) {
        const auto processed = m_processedPackets.find(it->sequenceNumber);
        if (processed == m_processedPackets.end()) {
            ++it;
            continue;
        }
        // A packet with 2 pings that came over both connections raises the signal twice for each,
        // four times in all. The count kept in the record stops a later flush from answering
        // again.
        while (it->pingsAnswered < processed->second.pings) {
            ++it->pingsAnswered;
            emit sendConnectionPing(it->connectionType);
        }
        if (processed->second.superseded)
            it = m_deliveredCopies.erase(it);
        else
            ++it;
    }

    TPacketSequenceNumber lowest = 0;
    for (const auto &[type, highest] : m_highestSequenceNumbers) {
        if (lowest == 0 || highest < lowest)
            lowest = highest;
    }
    // With highest numbers 40 and 37, entries below 37 go and the rest stay, because the slower
    // connection may still deliver copies that need their ping counts. With no connection in the
    // table, lowest is 0 and nothing is erased.
    m_processedPackets.erase(m_processedPackets.begin(), m_processedPackets.lower_bound(lowest));
}

void TGameserverNetworkPacketSequenceFlowProcessor::reportStall(const QString &errorDescription)
{
    m_stalled = true;
    m_waitingPackets.clear();
    m_gapOpenedAt.reset();
    emit sequenceStalled(errorDescription);
}

} // namespace dravo::network
