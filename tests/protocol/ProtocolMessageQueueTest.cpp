/*
 * Checks in which order a TProtocolMessageQueue emits its signals, for server messages put in and
 * client messages sent out. A QueueRecorder turns the signals it watches into lines of text, and
 * tests compare the whole list, so a signal too many fails as much as a missing one. Without a
 * configuration the queue delivers inside the call. With a simulated lag a direction delivers
 * later from the event loop, which the test then has to run through QSignalSpy.
 */
#include "WireBytes.h"
#include "protocol/queue/TProtocolMessageQueue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::protocol::TProtocolMessageQueue;
using dravo::protocol::TProtocolMessageQueueConfiguration;

// The type number and the extension are set independently; the queue picks the typed signal by the
// extension.
std::shared_ptr<pp::GameserverMessage> talkMessage(const std::string &text)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(170);
    pMessage->MutableExtension(pp::gameserver_talk)->set_text(text);
    return pMessage;
}

// The type stays unset here, so type() gives 0 and the recorder writes received:0, not the opcode.
std::shared_ptr<pp::GameserverMessage> unknownMessage(unsigned opcode)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->MutableExtension(pp::gameserver_unknown)->set_opcode(opcode);
    return pMessage;
}

std::shared_ptr<TProtocolMessageQueueConfiguration> lag(std::uint64_t server, std::uint64_t client)
{
    auto pConfiguration = std::make_shared<TProtocolMessageQueueConfiguration>();
    pConfiguration->simulatedGameserverLag = server;
    pConfiguration->simulatedGameclientLag = client;
    return pConfiguration;
}

// Records the signals of a queue in the order they arrive.
class QueueRecorder {
public:
    // These are direct connections without a context object: the lambdas run inside the emitting
    // call and hold this, so the recorder must stay in place and outlive the last signal. Create
    // it ahead of a test's own handlers, since Qt calls slots in the order of connection.
    explicit QueueRecorder(TProtocolMessageQueue &queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage,
            [this](const auto &pMessage) { events.push_back("received:" + typeOf(*pMessage)); });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage,
            [this](const pp::GameserverMessageTalk &talk) { events.push_back("talk:" + talk.text()); });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedPingMessage,
            [this](const pp::GameserverMessagePing &) { events.push_back("ping"); });
        QObject::connect(&queue, &TProtocolMessageQueue::sendMessage,
            [this](const auto &pMessage) { events.push_back("send:" + std::to_string(pMessage->type())); });
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const auto &pMessage) { events.push_back("ready:" + std::to_string(pMessage->type())); });
    }

    static std::string typeOf(const pp::GameserverMessage &message) { return std::to_string(message.type()); }

    std::vector<std::string> events;
};

TEST(ProtocolMessageQueueTest, ServerMessageIsAnnouncedThenTypedOnceEach)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    // No event loop runs in this test, so events present after the call were emitted inside it.
    queue.enqueueGameserverMessage(talkMessage("hi"));
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "received:170", "talk:hi" }));
}

TEST(ProtocolMessageQueueTest, UnknownMessageIsOnlyAnnounced)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    queue.enqueueGameserverMessage(unknownMessage(193));
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "received:0" }));
}

// A record whose type field disagrees with its extension still reaches the
// handler of the extension it carries.
TEST(ProtocolMessageQueueTest, TypedSignalFollowsTheExtensionNotTheTypeField)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(170);
    // Asking for the mutable extension is enough to make it present, though no field is set.
    pMessage->MutableExtension(pp::gameserver_ping);
    queue.enqueueGameserverMessage(pMessage);
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "received:170", "ping" }));
}

TEST(ProtocolMessageQueueTest, MessageEnqueuedByAHandlerFollowsTheCurrentOne)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    bool enqueued = false;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage, [&](const auto &) {
        // receivedMessage fires for the second message too, so without the flag this handler would
        // go on enqueuing for ever.
        if (!enqueued) {
            enqueued = true;
            // At this moment the first message has been announced but its typed signal is still to
            // come. The nested call must not overtake it: talk:first is recorded ahead of the
            // second received:170.
            queue.enqueueGameserverMessage(talkMessage("second"));
        }
    });
    queue.enqueueGameserverMessage(talkMessage("first"));
    EXPECT_EQ(recorder.events,
        (std::vector<std::string> { "received:170", "talk:first", "received:170", "talk:second" }));
}

TEST(ProtocolMessageQueueTest, HandlerExceptionLeavesTheQueueUsable)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    bool fail = true;
    QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage, [&](const auto &) {
        if (fail) {
            // Cleared before the throw, so message b gets through. The recorder was connected
            // earlier and has noted talk:a by then; its single entry shows that a is not delivered
            // again.
            fail = false;
            throw std::runtime_error("handler failed");
        }
    });
    EXPECT_THROW(queue.enqueueGameserverMessage(talkMessage("a")), std::runtime_error);
    queue.enqueueGameserverMessage(talkMessage("b"));
    EXPECT_EQ(
        recorder.events, (std::vector<std::string> { "received:170", "talk:a", "received:170", "talk:b" }));
}

TEST(ProtocolMessageQueueTest, SendSlotAnnouncesAndDeliversBeforeReturning)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    QSignalSpy ready(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess);
    // Field 99 is unknown to this client; a send slot copies it along.
    const std::string argumentBytes = wirebytes::varintField(2, 7) + wirebytes::varintField(99, 1);
    pp::GameclientMessageTalk talk;
    // Proto2 keeps unknown fields when parsing and writes them after the known ones, so field 2
    // followed by field 99 comes out as the same bytes.
    ASSERT_TRUE(talk.ParseFromString(argumentBytes));
    EXPECT_EQ(talk.channel_id(), 7u);

    queue.sendTalkMessage(talk);
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "send:150", "ready:150" }));

    // The container is a copy: changing the argument afterwards changes nothing.
    talk.Clear();
    // The first front is the first emission, the second its first argument.
    const auto pMessage = ready.front().front().value<std::shared_ptr<pp::GameclientMessage>>();
    ASSERT_TRUE(pMessage->HasExtension(pp::gameclient_talk));
    EXPECT_EQ(pMessage->GetExtension(pp::gameclient_talk).SerializeAsString(), argumentBytes);
    EXPECT_FALSE(pMessage->has_metadata());
}

TEST(ProtocolMessageQueueTest, SameArgumentTwiceGivesTwoContainersInOrder)
{
    TProtocolMessageQueue queue(nullptr);
    QSignalSpy ready(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess);
    const pp::GameclientMessageQuitGame quit;
    queue.sendQuitGame(quit);
    queue.sendGatherAll({});
    queue.sendQuitGame(quit);
    // ASSERT stops the test here, as ready[2] below needs three entries.
    ASSERT_EQ(ready.count(), 3);
    std::vector<int> types;
    for (const auto &arguments : ready) {
        types.push_back(arguments.front().value<std::shared_ptr<pp::GameclientMessage>>()->type());
    }
    EXPECT_EQ(types, (std::vector<int> { 20, 255, 20 }));
    // The spy keeps both pointers alive, so different addresses mean two separate containers and
    // not memory used again.
    EXPECT_NE(ready[0].front().value<std::shared_ptr<pp::GameclientMessage>>(),
        ready[2].front().value<std::shared_ptr<pp::GameclientMessage>>());
}

TEST(ProtocolMessageQueueTest, LaggedServerDirectionDeliversTheBatchOnTheTimer)
{
    TProtocolMessageQueue queue(lag(5, 0));
    QueueRecorder recorder(queue);
    QSignalSpy talks(&queue, &TProtocolMessageQueue::receivedTalkMessage);
    queue.enqueueGameserverMessage(talkMessage("1"));
    queue.enqueueGameserverMessage(talkMessage("2"));
    // Nothing has run the event loop yet, so the lagged messages are still waiting.
    EXPECT_TRUE(recorder.events.empty());
    // wait() runs the event loop until the next signal and gives false on a timeout, which ends
    // the loop. Both messages may come within one wait, so the count is tested first.
    while (talks.count() < 2 && talks.wait()) { }
    ASSERT_EQ(talks.count(), 2);
    EXPECT_EQ(
        recorder.events, (std::vector<std::string> { "received:170", "talk:1", "received:170", "talk:2" }));
}

TEST(ProtocolMessageQueueTest, LaggedClientDirectionAnnouncesAtOnceAndDeliversLater)
{
    TProtocolMessageQueue queue(lag(0, 5));
    QueueRecorder recorder(queue);
    QSignalSpy ready(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess);
    queue.sendPing({});
    // The lag holds back only clientMessageReadyToProcess; sendMessage comes out within the call.
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "send:29" }));
    ASSERT_TRUE(ready.wait());
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "send:29", "ready:29" }));
}

// A handler that sends a reply sees it delivered inside its own call, before
// the next server message.
TEST(ProtocolMessageQueueTest, DirectionsAreIndependent)
{
    TProtocolMessageQueue queue(nullptr);
    QueueRecorder recorder(queue);
    QObject::connect(
        &queue, &TProtocolMessageQueue::receivedPingMessage, [&](const auto &) { queue.sendPingBack({}); });
    auto pPing = std::make_shared<pp::GameserverMessage>();
    pPing->set_type(29);
    pPing->MutableExtension(pp::gameserver_ping);
    queue.enqueueGameserverMessage(pPing);
    queue.enqueueGameserverMessage(talkMessage("x"));
    EXPECT_EQ(recorder.events,
        (std::vector<std::string> {
            "received:29", "ping", "send:30", "ready:30", "received:170", "talk:x" }));
}

} // namespace
