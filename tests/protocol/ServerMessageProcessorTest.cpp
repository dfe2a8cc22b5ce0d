/*
 * Drives packets given as hex through the packet processor, the message processor and the
 * fixture's translator, and checks what leaves at the message queue's signals and in the critical
 * log. The processors share one buffer with the fixture, so a test can hand bytes to the packet
 * processor or put them in the buffer and call the message processor itself. The first way turns a
 * failure into a false result and log lines, the second lets the exception reach the test.
 * Processors must be made before either is used.
 */
#include "TranslatorFixture.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/processor/TProtocolServerPacketProcessor.h"
#include "protocol/processor/TUnknownGameserverException.h"
#include "protocol/queue/TProtocolMessageQueue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::network::EConnectionType;
using namespace dravo::protocol;

// Global because a Qt message handler is a plain function and cannot capture the fixture.
QStringList g_criticalLines;

// Messages below critical are dropped while this handler is installed, not passed on to the
// previous one.
void captureCritical(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg) {
        g_criticalLines << text;
    }
}

// A live or replay processor over an empty stream that packets are appended to.
class ServerMessageProcessorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each fixture, so lines of an earlier test would otherwise shift the
        // indexes checked here.
        g_criticalLines.clear();
        m_previousHandler = qInstallMessageHandler(captureCritical);
    }
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    // With true, an unknown opcode is thrown as an exception and ends its packet; with false, it
    // becomes a message of its own and reading goes on.
    void makeProcessors(bool throwOnUnknown)
    {
        m_pProcessor = std::make_shared<TProtocolServerMessageProcessor>(
            m_fixture.pTranslator, m_pQueue, throwOnUnknown);
        m_pPacketProcessor =
            std::make_shared<TProtocolServerPacketProcessor>(m_fixture.pBuffer, m_pProcessor);
    }

    // Expects a spy on a signal whose first argument is the shared message; the metadata is copied
    // out in the order of arrival.
    std::vector<pp::GameserverMessageMetaData> metadataOf(const QSignalSpy &spy) const
    {
        std::vector<pp::GameserverMessageMetaData> result;
        for (const auto &arguments : spy) {
            result.push_back(arguments.front().value<std::shared_ptr<pp::GameserverMessage>>()->metadata());
        }
        return result;
    }

    TranslatorFixture m_fixture;
    std::shared_ptr<TProtocolMessageQueue> m_pQueue = std::make_shared<TProtocolMessageQueue>(nullptr);
    // Both processors stay null until makeProcessors runs, since each test picks its own handling
    // of unknown opcodes.
    std::shared_ptr<TProtocolServerMessageProcessor> m_pProcessor;
    std::shared_ptr<TProtocolServerPacketProcessor> m_pPacketProcessor;
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(ServerMessageProcessorTest, EveryMessageOfAPacketGetsThePacketsMetadataInOrder)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    // Three messages back to back: 0f and 1d are bare opcodes, ef (239) takes two body bytes. A
    // body read one byte short or long would change the types that follow.
    EXPECT_TRUE(m_pPacketProcessor->processPacket(hexBytes("0f"
                                                           "ef0102"
                                                           "1d"),
        0, 77, EConnectionType::UnprotectedConnection));
    ASSERT_EQ(received.count(), 3);
    std::vector<int> types;
    for (const auto &arguments : received) {
        types.push_back(arguments.front().value<std::shared_ptr<pp::GameserverMessage>>()->type());
    }
    EXPECT_EQ(types, (std::vector<int> { 15, 239, 29 }));
    for (const auto &metadata : metadataOf(received)) {
        // A timestamp of 0 must be set explicitly; the value check alone would also pass for a
        // field that was never written.
        EXPECT_TRUE(metadata.has_timestamp());
        EXPECT_EQ(metadata.timestamp(), 0u);
        EXPECT_EQ(metadata.sequence_number(), 77u);
        EXPECT_EQ(metadata.connection_type(), 1);
    }
    EXPECT_EQ(m_fixture.pBuffer->size(), 0);
}

TEST_F(ServerMessageProcessorTest, EmptyPayloadQueuesNothing)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    // A packet without messages counts as processed, not as a failure.
    EXPECT_TRUE(m_pPacketProcessor->processPacket({}, 0, 1, EConnectionType::ProtectedConnection));
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(m_fixture.pBuffer->size(), 0);
}

// The failed message ends the packet inside the processor: earlier messages
// are delivered, the log names the opcode and an excerpt only, and the next
// packet starts on a clean stream.
TEST_F(ServerMessageProcessorTest, UnknownOpcodeInALiveSessionEndsThePacketAndIsLogged)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    const QByteArray tail(40, '\x77');
    EXPECT_FALSE(m_pPacketProcessor->processPacket(hexBytes("0f"
                                                            "c1") +
            tail,
        0, 5, EConnectionType::ProtectedConnection));
    // Only the 0f ahead of the unknown c1 gets through.
    EXPECT_EQ(received.count(), 1);
    ASSERT_EQ(g_criticalLines.size(), 2);
    EXPECT_EQ(g_criticalLines[0].toStdString(),
        "Error while processing network packet Unknown Gameserver Message: 193");
    EXPECT_TRUE(g_criticalLines[1].startsWith(
        QStringLiteral("opcode 193, 41 bytes from the message on, starting c1 77")));
    // The excerpt stops at 16 bytes: c1 and 15 of the 40 tail bytes, although 41 are counted.
    EXPECT_EQ(g_criticalLines[1].count(QStringLiteral("77")), 15);

    // Had the 40 tail bytes stayed in the buffer, this packet would begin at one of them instead
    // of at 1d.
    EXPECT_TRUE(
        m_pPacketProcessor->processPacket(hexBytes("1d"), 0, 6, EConnectionType::ProtectedConnection));
    EXPECT_EQ(received.count(), 2);
}

TEST_F(ServerMessageProcessorTest, CutMessageEndsThePacketWithTheReadersText)
{
    makeProcessors(true);
    EXPECT_FALSE(m_pPacketProcessor->processPacket(hexBytes("0f"
                                                            "ef01"),
        0, 5, EConnectionType::ProtectedConnection));
    ASSERT_FALSE(g_criticalLines.isEmpty());
    // Position 3 follows 0f, ef and 01, where the second body byte of ef is asked for and nothing
    // is left.
    EXPECT_EQ(g_criticalLines[0].toStdString(),
        "Error while processing network packet not enough bytes (1) available at position 3");
}

TEST_F(ServerMessageProcessorTest, HandlerExceptionDoesNotLeaveThePacketProcessor)
{
    makeProcessors(true);
    // The handler runs inside processPacket, so its exception passes up through the queue. A
    // logic_error is not a runtime_error, so catching only the reader's kind of error would let it
    // escape.
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [](const auto &) { throw std::logic_error("handler broke"); });
    EXPECT_FALSE(
        m_pPacketProcessor->processPacket(hexBytes("1d"), 0, 5, EConnectionType::ProtectedConnection));
    EXPECT_EQ(g_criticalLines.value(0).toStdString(), "Error while processing network packet handler broke");
}

TEST_F(ServerMessageProcessorTest, ReplayQueuesUnknownOpcodesAsAnnouncementOnly)
{
    makeProcessors(false);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    // Nothing tells the length of an unknown message, so only its opcode is consumed and the next
    // byte, 0f, is read as a new message.
    EXPECT_TRUE(m_pPacketProcessor->processPacket(hexBytes("c1"
                                                           "0f"),
        9, 0, EConnectionType::UnprotectedConnection));
    ASSERT_EQ(received.count(), 2);
    const auto pFirst = received.front().front().value<std::shared_ptr<pp::GameserverMessage>>();
    EXPECT_EQ(pFirst->GetExtension(pp::gameserver_unknown).opcode(), 193u);
    EXPECT_EQ(pFirst->metadata().timestamp(), 9u);
}

TEST_F(ServerMessageProcessorTest, UnknownExceptionCarriesTheOpcode)
{
    makeProcessors(true);
    // Bypasses the packet processor, which would catch the exception and only log its text.
    m_fixture.pBuffer->buffer() = hexBytes("ff");
    try {
        m_pProcessor->processServerMessage(0, 0, EConnectionType::ProtectedConnection);
        FAIL();
    } catch (const TUnknownGameserverException &error) {
        EXPECT_EQ(error.opcode(), 255);
        EXPECT_STREQ(error.what(), "Unknown Gameserver Message: 255");
    }
}

TEST_F(ServerMessageProcessorTest, ConnectionTypeOutsideTheTableIsNotQueued)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    m_fixture.pBuffer->buffer() = hexBytes("1d");
    try {
        // The 1d itself is readable; the failure comes from turning the value 2 into metadata, and
        // it must come before the message is queued.
        m_pProcessor->processServerMessage(0, 0, static_cast<EConnectionType>(2));
        FAIL();
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_EQ(received.count(), 0);
}

TEST_F(ServerMessageProcessorTest, StopFromAHandlerEndsThePacketAndIgnoresLaterOnes)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedWorldEnteredMessage,
        [this](const auto &) { m_pPacketProcessor->stop(); });
    // The first 1d and the 0f are delivered, and the 0f's handler stops the processor, so the last
    // two 1d are not. Being stopped is no failure: the result stays true, here and for the next
    // packet.
    EXPECT_TRUE(m_pPacketProcessor->processPacket(hexBytes("1d"
                                                           "0f"
                                                           "1d"
                                                           "1d"),
        0, 1, EConnectionType::ProtectedConnection));
    EXPECT_EQ(received.count(), 2);
    EXPECT_TRUE(
        m_pPacketProcessor->processPacket(hexBytes("1d"), 0, 2, EConnectionType::ProtectedConnection));
    EXPECT_EQ(received.count(), 2);
    EXPECT_TRUE(m_pPacketProcessor->isStopped());
}

TEST_F(ServerMessageProcessorTest, RecordedMessageTakesTheRecordsTimestamp)
{
    makeProcessors(true);
    QSignalSpy received(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    pp::GameserverMessage stored;
    stored.set_type(182);
    stored.MutableExtension(pp::gameserver_wait)->set_delay(3);
    // A number unlike the one passed below, so that a stored value left in place would show.
    stored.mutable_metadata()->set_sequence_number(99);
    const std::string bytes = stored.SerializeAsString();
    m_fixture.pBuffer->buffer() = QByteArray::fromStdString(bytes);
    // A record holds a serialized message instead of wire bytes. Its header gives the length to
    // parse and the timestamp; sequence number and connection type come from the arguments and
    // replace what was stored.
    m_pProcessor->processRecordedServerMessage(
        { static_cast<quint32>(bytes.size()), 1234 }, 0, EConnectionType::UnprotectedConnection);
    ASSERT_EQ(received.count(), 1);
    const auto metadata = metadataOf(received).front();
    EXPECT_EQ(metadata.timestamp(), 1234u);
    EXPECT_EQ(metadata.sequence_number(), 0u);
    EXPECT_EQ(metadata.connection_type(), 1);
}

TEST_F(ServerMessageProcessorTest, RecordedClientMessageIsQueuedWithItsTimestamp)
{
    makeProcessors(false);
    QSignalSpy sent(m_pQueue.get(), &TProtocolMessageQueue::sendMessage);
    QSignalSpy readyToProcess(m_pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess);
    // 6e is the whole client message; 5a follows it and must stay unread.
    m_fixture.pBuffer->buffer() = QByteArray::fromHex("6e5a");

    m_pProcessor->processClientMessage(777);

    ASSERT_EQ(sent.count(), 1);
    const auto pMessage = sent.at(0).at(0).value<std::shared_ptr<pp::GameclientMessage>>();
    EXPECT_EQ(pMessage->type(), 0x6e);
    EXPECT_EQ(pMessage->metadata().timestamp(), 777u);
    EXPECT_EQ(m_fixture.pDeviceReader->pos(), 1u) << "only the record is read";
    // This signal may arrive only once the event loop runs. The count is checked first because
    // wait() reports only emissions that come after it is called.
    ASSERT_TRUE(readyToProcess.count() == 1 || readyToProcess.wait(1000));
    // Compares pointers: both signals carry the same message object, not a copy.
    EXPECT_EQ(readyToProcess.at(0).at(0).value<std::shared_ptr<pp::GameclientMessage>>(), pMessage);
}

TEST_F(ServerMessageProcessorTest, CutRecordedClientMessageQueuesNothing)
{
    makeProcessors(false);
    QSignalSpy sent(m_pQueue.get(), &TProtocolMessageQueue::sendMessage);
    m_fixture.pBuffer->buffer() = QByteArray::fromHex("96070900");

    // Unlike a failing server packet, a cut client record throws to the caller, and it does so
    // before anything is queued.
    EXPECT_THROW(m_pProcessor->processClientMessage(1), std::runtime_error);
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
