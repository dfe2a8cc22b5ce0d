/*
 * Drives the sequence flow processor with numbered packets and records what it forwards and which
 * connection it answers pings on. The first enciphered packet sets the starting number; later ones
 * are forwarded in order, held back behind a gap, or dropped when they are old or copies. A gap
 * that lasts too long or collects too many packets ends the stream with a signal. Time comes from
 * a manual clock and the stall check is called by hand, so no test has to wait.
 */
#include "ManualClock.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "proto/GameserverMessageExtensions.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using dravo::network::EConnectionsUsed;
using dravo::network::EConnectionType;
using dravo::network::TGameserverNetworkPacket;
using dravo::network::TGameserverNetworkPacketSequenceFlowProcessor;
namespace protocol = dravo::protobuf::protocol;

namespace {

class SequenceFlowTest : public ::testing::Test {
protected:
    SequenceFlowTest()
    {
        // As in a session: the forwarded packet's messages are handled while
        // it is being forwarded.
        QObject::connect(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](const TGameserverNetworkPacket &packet) {
                m_forwarded.push_back(packet.sequence);
                // Looking up a number that was not set inserts 0, so such a packet brings no
                // pings.
                for (int i = 0; i < m_pingsPerPacket[packet.sequence]; ++i)
                    m_flow.handleAnyMessage(ping(packet.sequence));
            });
        QObject::connect(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            [this](EConnectionType type) { m_pingAnswers.push_back(type); });
        // Set before any packet arrives, because the copy test receives the same packet over both
        // connections.
        m_flow.onConnectionsUsedChanged(EConnectionsUsed::BothConnections);
    }

    static std::shared_ptr<protocol::GameserverMessage> ping(quint32 sequence)
    {
        auto pMessage = std::make_shared<protocol::GameserverMessage>();
        // The call is made for its effect: it creates the extension, which marks the message as a
        // ping even though its fields stay unset.
        pMessage->MutableExtension(protocol::gameserver_ping);
        pMessage->mutable_metadata()->set_sequence_number(sequence);
        return pMessage;
    }

    void receive(quint32 sequence, EConnectionType connection = EConnectionType::ProtectedConnection,
        int kind = TGameserverNetworkPacket::Enciphered)
    {
        TGameserverNetworkPacket packet;
        packet.sequence = sequence;
        packet.kind = kind;
        packet.connectionType = connection;
        m_flow.onPacketReceived(packet);
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Needs m_pClock, which therefore has to be declared first.
    TGameserverNetworkPacketSequenceFlowProcessor m_flow { m_pClock };
    std::vector<quint32> m_forwarded;
    std::vector<EConnectionType> m_pingAnswers;
    std::map<quint32, int> m_pingsPerPacket;
};

TEST_F(SequenceFlowTest, HoldsPacketsBackUntilTheGapCloses)
{
    receive(5);
    // 6 is missing, so 7 waits. When 6 arrives, both go out in the same call.
    receive(7);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 5 }));
    receive(6);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 5, 6, 7 }));
}

TEST_F(SequenceFlowTest, PlainPacketsPassWithoutCheckAndTheFirstEncipheredFixesTheStart)
{
    // The plain packet's 40 does not count as a start; otherwise 9 would be taken for an old
    // packet.
    receive(40, EConnectionType::ProtectedConnection, TGameserverNetworkPacket::Plain);
    receive(9);
    // Lies before the start set by 9, so it is dropped and does not open a gap.
    receive(3);
    receive(10);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 40, 9, 10 }));
}

TEST_F(SequenceFlowTest, ACopyIsForwardedOnceButItsPingsAreAnsweredPerConnection)
{
    m_pingsPerPacket[8] = 2;
    receive(8, EConnectionType::ProtectedConnection);
    EXPECT_EQ(m_pingAnswers, (std::vector<EConnectionType>(2, EConnectionType::ProtectedConnection)));
    // The copy is not forwarded, so the lambda creates no pings for it. The two answers must come
    // from what the processor remembered about packet 8, and they go to the connection the copy
    // came by.
    receive(8, EConnectionType::UnprotectedConnection);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 8 }));
    EXPECT_EQ(m_pingAnswers,
        (std::vector<EConnectionType> { EConnectionType::ProtectedConnection,
            EConnectionType::ProtectedConnection, EConnectionType::UnprotectedConnection,
            EConnectionType::UnprotectedConnection }));
}

TEST_F(SequenceFlowTest, AGapThatStaysOpenTooLongEndsTheStream)
{
    QSignalSpy stalled(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceStalled);
    receive(1);
    receive(3);
    // One millisecond short of the limit of 10000 still counts as in time; the next step reaches
    // it exactly and ends the stream.
    m_pClock->now += TGameserverNetworkPacketSequenceFlowProcessor::MaxGapWait - 1;
    m_flow.checkForStalledSequence();
    EXPECT_EQ(stalled.count(), 0);
    m_pClock->now += 1;
    m_flow.checkForStalledSequence();
    ASSERT_EQ(stalled.count(), 1);
    EXPECT_EQ(stalled.at(0).at(0).toString(), "Packet 2 did not arrive within 10000 ms");
    // The missing packet comes too late: neither it nor the waiting 3 is forwarded any more.
    receive(2);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 1 }));
}

TEST_F(SequenceFlowTest, TooManyPacketsBehindAGapEndTheStream)
{
    QSignalSpy stalled(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceStalled);
    receive(1);
    // Fills the waiting room exactly, with the 1024 packets from 3 to 1026. That alone must not
    // end the stream.
    for (quint32 sequence = 3;
         sequence < 3 + TGameserverNetworkPacketSequenceFlowProcessor::MaxWaitingPackets; ++sequence)
        receive(sequence);
    EXPECT_EQ(stalled.count(), 0);
    // The 1025th waiting packet. It is the count that matters here, not how far the number lies
    // ahead.
    receive(5000);
    ASSERT_EQ(stalled.count(), 1);
    EXPECT_EQ(stalled.at(0).at(0).toString(), "Packet 2 did not arrive before 1025 later packets");
}

TEST_F(SequenceFlowTest, AClosedGapStopsTheClock)
{
    QSignalSpy stalled(&m_flow, &TGameserverNetworkPacketSequenceFlowProcessor::sequenceStalled);
    receive(1);
    receive(3);
    m_pClock->now += 5000;
    receive(2);
    // 15000 ms have now passed since the gap opened, but it was closed after 5000, so the check
    // finds nothing to report.
    m_pClock->now += TGameserverNetworkPacketSequenceFlowProcessor::MaxGapWait;
    m_flow.checkForStalledSequence();
    EXPECT_EQ(stalled.count(), 0);
    EXPECT_EQ(m_forwarded, (std::vector<quint32> { 1, 2, 3 }));
}

} // namespace
