/*
 * Plays a fuzz input as one session: the input is cut into arrivals, which are appended to a
 * buffer the frame reader reads from. Each frame goes through receive() to the sequence flow, and
 * what the flow lets through goes to decode(), which deciphers and inflates it and hands a message
 * back for the ping bookkeeping. All steps write to one shared result, where an ended session is
 * an ordinary outcome and a broken invariant is a finding.
 */
#include "PacketStreamReading.h"

#include "ManualClock.h"
#include "network/packet/TGameserverNetworkPacketProcessor.h"
#include "network/packet/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/packet/TGameserverNetworkPacketReader.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "shared/compression/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <map>
#include <optional>

namespace {

using dravo::network::EConnectionsUsed;
using dravo::network::EConnectionType;
using dravo::network::TGameserverNetworkPacket;
using dravo::network::TGameserverNetworkPacketProcessor;
using dravo::network::TGameserverNetworkPacketRawDataProcessor;
using dravo::network::TGameserverNetworkPacketReader;
using dravo::network::TGameserverNetworkPacketSequenceFlowProcessor;
namespace protocol = dravo::protobuf::protocol;

// The road of one session: framing, order and copies, deciphering and
// inflating, and the ping bookkeeping of the messages handled.
class TPacketRoad {
public:
    TPacketRoad(quint8 circumstances, TPacketStreamReadingResult &result)
        : m_enciphered((circumstances & 1) != 0)
        , m_copies((circumstances & 2) != 0)
        , m_result(result)
        , m_pXtea(std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian))
        , m_raw(m_pXtea, std::make_shared<dravo::shared::TCompressionHelper>())
    {
        m_pXtea->setKey(packetStreamXteaKey());
        m_pBuffer->open(QIODevice::ReadWrite);
        // Connected without a context object, these lambdas run inside the emit, so their effect
        // on the result is there when the emitting call returns.
        QObject::connect(&m_processor, &TGameserverNetworkPacketProcessor::framingError,
            [this](const QString &) { m_result.ended = true; });
        QObject::connect(&m_processor, &TGameserverNetworkPacketProcessor::packetReceived,
            [this](const TGameserverNetworkPacket &packet) { receive(packet); });
        QObject::connect(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](const TGameserverNetworkPacket &packet) { decode(packet); });
        QObject::connect(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceStalled,
            [this](const QString &) { m_result.ended = true; });
        QObject::connect(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            [this](EConnectionType) { ++m_pingAnswers; });
        m_flow.onConnectionsUsedChanged(
            m_copies ? EConnectionsUsed::BothConnections : EConnectionsUsed::ProtectedOnly);
    }

    void arrive(const QByteArray &bytes, ::shared::TMilliseconds elapsed)
    {
        // The buffer has one position for reading and writing. With 10 bytes stored and 6 read,
        // new bytes go in at 10 and reading resumes at 6; without the second seek the reader would
        // start behind the new bytes.
        const qint64 position = m_pBuffer->pos();
        m_pBuffer->seek(m_pBuffer->size());
        m_pBuffer->write(bytes);
        m_pBuffer->seek(position);
        m_processor.onNewPacketDataAvailable();
        // The clock moves only after the arrival was handled, so a gap which these bytes close is
        // closed before the check for a stall.
        m_pClock->now += elapsed;
        m_flow.checkForStalledSequence();
        // Every copy of a packet answers each of its pings at most once.
        quint64 answerable = 0;
        // An enciphered packet with one ping that came on both connections allows 1 * 2 = 2
        // answers.
        for (const auto &[sequence, pings] : m_pings)
            answerable += pings * m_copiesReceived[sequence];
        if (m_pingAnswers > answerable)
            m_result.brokenInvariant = QStringLiteral("more connection pings answered than received");
    }

private:
    void receive(TGameserverNetworkPacket packet)
    {
        // One arrival may hold several frames, so packets can still come after the end; they are
        // dropped.
        if (m_result.ended)
            return;
        // The flag must be set after this choice, or the challenge itself would be taken as
        // enciphered.
        packet.kind = m_enciphered && m_challengeSeen ? TGameserverNetworkPacket::Enciphered
                                                      : TGameserverNetworkPacket::Plain;
        m_challengeSeen = true;
        ++m_copiesReceived[packet.sequence];
        m_flow.onPacketReceived(packet);
        // The copy keeps the kind of the first delivery, so a copied challenge stays plain. The
        // end is asked for again because the first delivery may have set it.
        if (m_copies && !m_result.ended) {
            packet.connectionType = EConnectionType::UnprotectedConnection;
            ++m_copiesReceived[packet.sequence];
            m_flow.onPacketReceived(packet);
        }
    }

    void decode(TGameserverNetworkPacket packet)
    {
        if (m_result.ended)
            return;
        if (packet.kind == TGameserverNetworkPacket::Enciphered) {
            // The first enciphered packet may have any number; after it each must be one higher.
            // After 1, a 2 passes, while a 3 or a second 1 breaks the rule. Plain packets are not
            // held to this.
            if (m_lastSequence && packet.sequence != *m_lastSequence + 1)
                m_result.brokenInvariant = QStringLiteral("a packet let through out of order or twice");
            m_lastSequence = packet.sequence;
        }
        // Both are noted before processIncomingPacket, which leaves the decoded bytes in the same
        // packet. Without compression the result may not outgrow the payload; with it the
        // inflater's limit counts.
        const int payloadSize = packet.data.size();
        const bool compressed = packet.compression != TGameserverNetworkPacket::NoCompression;
        try {
            m_raw.processIncomingPacket(packet);
        } catch (const std::exception &) {
            m_result.ended = true;
            return;
        }
        if (packet.data.size() >
            (compressed ? dravo::shared::TZlibInflateWrapper::MaxOutputSize : payloadSize))
            m_result.brokenInvariant = QStringLiteral("a packet decoded to more bytes than it may hold");
        m_result.decoded.push_back(packet.data);
        // The translator hands every message back for the ping bookkeeping;
        // an odd first byte stands for a packet carrying a server ping.
        auto pMessage = std::make_shared<protocol::GameserverMessage>();
        pMessage->mutable_metadata()->set_sequence_number(packet.sequence);
        // 0x1d is odd and counts as a ping, 0xa0 is even and does not. The test for empty data
        // must come first.
        if (!packet.data.isEmpty() && (static_cast<quint8>(packet.data[0]) & 1) != 0) {
            pMessage->MutableExtension(protocol::gameserver_ping);
            ++m_pings[packet.sequence];
        }
        m_flow.handleAnyMessage(pMessage);
    }

    const bool m_enciphered;
    const bool m_copies;
    TPacketStreamReadingResult &m_result;
    // Members are initialized in the order declared here: the buffer must stand before
    // m_processor, the clock before m_flow and the cipher before m_raw, since each is handed to
    // the later one.
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    TGameserverNetworkPacketProcessor m_processor { std::make_shared<TGameserverNetworkPacketReader>(
                                                        std::make_shared<dravo::shared::TIODeviceReader>(
                                                            m_pBuffer)),
        nullptr };
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TGameserverNetworkPacketSequenceFlowProcessor m_flow { m_pClock };
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea;
    TGameserverNetworkPacketRawDataProcessor m_raw;
    bool m_challengeSeen = false;
    std::optional<quint32> m_lastSequence;
    // Per sequence number: copies received, pings among its messages.
    std::map<quint32, quint64> m_copiesReceived;
    std::map<quint32, quint64> m_pings;
    quint64 m_pingAnswers = 0;
};

} // namespace

QByteArray packetStreamXteaKey()
{
    // 32 hex digits give the 16 bytes of an XTEA key. Inputs stored under another key would no
    // longer decipher.
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

TPacketStreamReadingResult readPacketStream(const QByteArray &input)
{
    TPacketStreamReadingResult result;
    if (input.size() < 2)
        return result;
    const int arrivalSize = static_cast<quint8>(input[0]) + 1;
    const auto circumstances = static_cast<quint8>(input[1]);
    const ::shared::TMilliseconds elapsed = (circumstances >> 2) * 500;
    TPacketRoad road(circumstances, result);
    // The last arrival may be shorter: 12 bytes of input with an arrival size of 4 give arrivals
    // of 4, 4 and 2 bytes.
    for (int position = 2; position < input.size() && !result.ended; position += arrivalSize)
        road.arrive(input.mid(position, arrivalSize), elapsed);
    return result;
}
