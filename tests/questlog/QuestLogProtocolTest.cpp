// The quest log's server messages read by the real translator and handed out
// by the real queue, and the tracking requests written by the real client
// writer, as the session connects them.
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "input/gameactions/GameActionType.h"
#include "proto/QuestMessages.pb.h"
#include "questlog/handlers/TQuestLogGameActionHandler.h"
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::input::TGameActionChangeTrackedQuestflags;
using dravo::input::TTrackedQuestflagsChange;
using dravo::questlog::TQuestLogGameActionHandler;
using dravo::questlog::TQuestLogProtocolMessageHandler;
using dravo::questlog::TQuestLogStorage;
using dravo::questlog::TTrackedQuestFlag;
using Queue = dravo::protocol::TProtocolMessageQueue;

// Joins both directions of the quest log around one storage. Bytes given to m_Rig.deliver come out
// of the queue as signals, which m_Handler turns into changes of m_pStorage; m_Actions works out a
// request from that same storage and signals it back to the queue, whose bytes the tests read from
// m_Rig.sentPayloads. Results of a delivery are awaited with the EVENTUALLY checks, while a direct
// call to m_Handler is checked at once.
class QuestLogProtocolTest : public testing::Test {
protected:
    QuestLogProtocolTest()
    {
        using Handler = TQuestLogProtocolMessageHandler;
        QObject::connect(
            &m_Rig.queue, &Queue::receivedQuestLogMessage, &m_Handler, &Handler::handleQuestLogMessage);
        QObject::connect(
            &m_Rig.queue, &Queue::receivedQuestLineMessage, &m_Handler, &Handler::handleQuestLineMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedTrackedQuestflagsMessage, &m_Handler,
            &Handler::handleTrackedQuestflagsMessage);
        // The opposite direction to the three connections above: here the queue is the receiver
        // and writes the request out.
        QObject::connect(&m_Actions, &TQuestLogGameActionHandler::sendTrackQuestflags, &m_Rig.queue,
            &Queue::sendTrackQuestflags);
    }

    // Opcode 208: the full list with its allowance, or one single update.
    static std::string fullList(int allowance, const std::vector<std::pair<int, std::string>> &flags)
    {
        // After the opcode come 01 for a full list, one byte of allowance and one byte for the
        // number of entries, so this helper can describe at most 255 of them. Numbers are
        // little-endian: id 305 is 0x0131 and goes out as 3101.
        std::string hex = "d0"
                          "01" +
            uintHex(allowance, 1) + uintHex(flags.size(), 1);
        // Each entry gets three different texts made from its part, "Line b", "b" and "about b"
        // for "b", so that a mix-up of the fields shows in the checks.
        for (const auto &[id, part] : flags)
            hex += uintHex(id, 2) + textHex("Line " + part) + textHex(part) + textHex("about " + part);
        return hex;
    }
    static std::string singleUpdate(int id, const std::string &part)
    {
        // The 00 marks a single update. It carries neither an allowance nor a quest line name,
        // just the id, the part and the description.
        return "d0"
               "00" +
            uintHex(id, 2) + textHex(part) + textHex("now " + part);
    }

    // The mode is a plain integer so that a test can also pass a value that is neither
    // StartTracking nor StopTracking.
    void track(std::vector<std::uint16_t> ids, std::int32_t mode)
    {
        m_Actions.handleGameAction(std::make_shared<TGameActionChangeTrackedQuestflags>(
            TTrackedQuestflagsChange { std::move(ids), mode }));
    }

    // Keeps the storage's order, so comparisons with it check the order of the entries as well as
    // their ids.
    std::vector<int> trackedIds() const
    {
        std::vector<int> ids;
        for (const TTrackedQuestFlag &flag : m_pStorage->trackedQuestFlags())
            ids.push_back(flag.questflagID);
        return ids;
    }

    // The order of these members matters: the clock and the storage are handed to the handlers'
    // constructors and must be declared before them. The rig comes first and so outlives both
    // handlers.
    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TQuestLogStorage> m_pStorage = std::make_shared<TQuestLogStorage>();
    TQuestLogProtocolMessageHandler m_Handler { m_pClock, m_pStorage };
    TQuestLogGameActionHandler m_Actions { m_pStorage };
};

TEST_F(QuestLogProtocolTest, TheQuestLogReplacesEveryLineAndItsParts)
{
    QSignalSpy lines(m_pStorage.get(), &TQuestLogStorage::questLinesChanged);
    // Two quest lines: id 5 "Sea" with the completed byte 01, and id 9 "Land" with 00.
    m_Rig.deliver("f0"
                  "0200"
                  "0500" +
        textHex("Sea") +
        "01"
        "0900" +
        textHex("Land") + "00");
    EXPECT_EVENTUALLY_EQ(lines.count(), 1);
    m_Rig.deliver("f1"
                  "0500"
                  "01"
                  "2c01" +
        textHex("Shore") + textHex("Walk the shore"));
    EXPECT_EVENTUALLY_EQ(m_pStorage->questLine(5).parts.size(), std::size_t(1));
    EXPECT_EQ(m_pStorage->questLine(5).parts[0].questflagID, 300);
    EXPECT_EQ(m_pStorage->questLine(5).parts[0].description, QStringLiteral("Walk the shore"));
    // The flag came with the list of lines; setting the parts must leave it as it was.
    EXPECT_TRUE(m_pStorage->questLine(5).completed);
    EXPECT_EQ(m_pStorage->questLine(9).questLineName, QStringLiteral("Land"));

    // Parts of a line the log does not list are dropped without a signal.
    QSignalSpy parts(m_pStorage.get(), &TQuestLogStorage::questLinePartsChanged);
    m_Rig.deliver("f1"
                  "0700"
                  "01"
                  "0100" +
        textHex("x") + textHex("y"));
    m_Rig.deliver("f0"
                  "0000");
    EXPECT_EVENTUALLY_EQ(lines.count(), 2);
    EXPECT_TRUE(m_pStorage->questLines().empty());
    EXPECT_EQ(parts.count(), 0);
}

// Covers both ends of a full list: one with entries fills the storage in the order sent, and an
// empty one clears it and takes the allowance down to 0.
TEST_F(QuestLogProtocolTest, AFullListReplacesTheTrackedListAndSetsTheAllowance)
{
    m_Rig.deliver(fullList(2, { { 12, "a" }, { 305, "b" } }));
    EXPECT_EVENTUALLY_EQ(trackedIds(), (std::vector<int> { 12, 305 }));
    EXPECT_EQ(m_pStorage->trackingAllowance(), 2);
    const auto flags = m_pStorage->trackedQuestFlags();
    EXPECT_EQ(flags[1].questLineName, QStringLiteral("Line b"));
    EXPECT_EQ(flags[1].description, QStringLiteral("about b"));
    // Entries of a full list bear no arrival time; a single update is what sets one.
    EXPECT_EQ(flags[1].updateTime, 0);
    m_Rig.deliver(fullList(0, {}));
    EXPECT_EVENTUALLY(trackedIds().empty());
    EXPECT_EQ(m_pStorage->trackingAllowance(), 0);
}

TEST_F(QuestLogProtocolTest, TheAllowanceKeepsItsLowEightBitsAndSingleUpdatesLeaveIt)
{
    // Handed straight to the handler, because the allowance has one byte in the delivered payloads
    // and 257 would not fit. 257 is 0x101, whose low eight bits are 1.
    dravo::protobuf::protocol::GameserverMessageTrackQuestflags message;
    message.set_is_full_list(true);
    message.set_can_track_more(257);
    m_Handler.handleTrackedQuestflagsMessage(message);
    EXPECT_EQ(m_pStorage->trackingAllowance(), 1);
    // The same message turned into a single update: its 9 must not replace the stored 1.
    message.set_is_full_list(false);
    message.set_can_track_more(9);
    m_Handler.handleTrackedQuestflagsMessage(message);
    EXPECT_EQ(m_pStorage->trackingAllowance(), 1);
}

// Every entry of a long list arrives: the index is not narrowed to a byte.
TEST_F(QuestLogProtocolTest, AListOfMoreThan255EntriesIsReadWhole)
{
    // Built by hand, since the one-byte count of the payload could not announce 300 entries.
    dravo::protobuf::protocol::GameserverMessageTrackQuestflags message;
    message.set_is_full_list(true);
    for (int id = 1; id <= 300; ++id)
        message.add_tracked_questflags()->set_questflag_id(static_cast<std::uint32_t>(id));
    m_Handler.handleTrackedQuestflagsMessage(message);
    EXPECT_EQ(m_pStorage->trackedQuestFlags().size(), 300u);
    EXPECT_EQ(m_pStorage->trackedQuestFlags().back().questflagID, 300);
}

TEST_F(QuestLogProtocolTest, ASingleUpdateIsMergedWithTheTimeOfItsArrival)
{
    m_Rig.deliver(fullList(1, { { 12, "a" } }));
    EXPECT_EVENTUALLY_EQ(trackedIds(), (std::vector<int> { 12 }));
    // Set after the full list has arrived and before the updates are delivered, so 5555 in an
    // entry can come just from handling an update.
    m_pClock->now = 5555;
    m_Rig.deliver(singleUpdate(12, "a2"));
    m_Rig.deliver(singleUpdate(40, "c"));
    EXPECT_EVENTUALLY_EQ(trackedIds(), (std::vector<int> { 12, 40 }));
    const auto flags = m_pStorage->trackedQuestFlags();
    // The update for 12 brought no line name, so the one from the full list stays while the
    // description is replaced. Id 40 was not tracked before: it is appended with an empty line
    // name.
    EXPECT_EQ(flags[0].questLineName, QStringLiteral("Line a"));
    EXPECT_EQ(flags[0].description, QStringLiteral("now a2"));
    EXPECT_EQ(flags[0].updateTime, 5555);
    EXPECT_TRUE(flags[1].questLineName.isEmpty());
    EXPECT_EQ(flags[1].updateTime, 5555);
}

// The server is sent the whole new set, ascending; the storage waits for its answer.
TEST_F(QuestLogProtocolTest, AChangeSendsTheWholeNewSetAscending)
{
    m_Rig.deliver(fullList(5, { { 9, "a" }, { 3, "b" } }));
    EXPECT_EVENTUALLY_EQ(trackedIds(), (std::vector<int> { 9, 3 }));
    // Each request starts from the stored 9 and 3, not from the request before it, so the 7 asked
    // for here is missing from the later payloads. Adding it gives 3, 7, 9.
    track({ 7 }, TTrackedQuestflagsChange::StartTracking);
    // Stopping an id that is not tracked, starting one that already is, and starting none at all
    // each still send a request, with the unchanged set 3, 9.
    track({ 5 }, TTrackedQuestflagsChange::StopTracking);
    track({ 9 }, TTrackedQuestflagsChange::StartTracking);
    track({}, TTrackedQuestflagsChange::StartTracking);
    // Stopping both leaves an empty set, sent as the opcode and a count of 00.
    track({ 3, 9 }, TTrackedQuestflagsChange::StopTracking);
    // A mode that is neither start nor stop changes nothing in the set, yet it is sent too.
    track({ 3 }, 2);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(6));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "d0"
                                    "03"
                                    "0300"
                                    "0700"
                                    "0900",
            "d0"
            "02"
            "0300"
            "0900",
            "d0"
            "02"
            "0300"
            "0900",
            "d0"
            "02"
            "0300"
            "0900",
            "d0"
            "00",
            "d0"
            "02"
            "0300"
            "0900" }));
    // Sorting is for the request alone: the storage still has its own order, 9 before 3.
    EXPECT_EQ(trackedIds(), (std::vector<int> { 9, 3 }));
}

// A null action and an action of another type must both be passed over without a request. The spy
// sits on the handler's own signal, so there is no queue to wait for.
TEST_F(QuestLogProtocolTest, OtherActionsPass)
{
    QSignalSpy sent(&m_Actions, &TQuestLogGameActionHandler::sendTrackQuestflags);
    m_Actions.handleGameAction(nullptr);
    m_Actions.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ShowQuestLog));
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
