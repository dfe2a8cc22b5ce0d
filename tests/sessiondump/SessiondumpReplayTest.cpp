/*
 * Checks that session dumps are written, read back and replayed correctly, with time driven by a
 * clock the tests move by hand. The helpers at the top build dumps from the inside out: a
 * serialised server message goes into a message record, records go into a packet with a time, and
 * packets follow a head. TReplayRun puts such a dump in a temporary file, plays it through loader
 * and player, and gathers message types and signals to compare. Loading is asynchronous, so the
 * tests wait by running the event loop.
 */
#include "ManualClock.h"
#include "TSessiondumpBytes.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/GameserverMessage.pb.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "sessiondump/format/TSessiondumpFormat.h"
#include "sessiondump/loader/TSessiondumpAsyncLoader.h"
#include "sessiondump/player/TSessiondumpPlayer.h"
#include "sessiondump/player/TSessiondumpProgressClockService.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::sessiondump::TSessiondumpAsyncLoader;
using dravo::sessiondump::TSessiondumpMetadata;
using dravo::sessiondump::TSessiondumpPlayer;
using dravo::sessiondump::TSessiondumpProgressClockService;

// Upper bound in real milliseconds for the event loop waits. They end as soon as their condition
// holds, so a passing test does not spend this time; replay time comes from the manual clock
// instead.
constexpr int ReplayWaitMs = 10000;

// Sets the type and no other field, since the replay tests tell messages apart by that number.
QByteArray serverMessage(int type)
{
    pp::GameserverMessage message;
    message.set_type(type);
    const std::string bytes = message.SerializeAsString();
    // The explicit size keeps zero bytes in the serialised form from ending the array early.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

QByteArray messageRecord(int type)
{
    return dravo::sessiondump::writeSessiondumpMessageRecord(serverMessage(type));
}

// The default encoding fits the records that messageRecord() writes. Another value gives a head
// that is well formed but whose messages cannot be consumed, as head(9) does further down.
QByteArray head(std::uint8_t encoding = dravo::sessiondump::ProtobufMessageEncoding)
{
    TSessiondumpMetadata metadata;
    metadata.version = dravo::sessiondump::SessiondumpVersion;
    metadata.clientVersion = dravo::sessiondump::SessiondumpClientVersion;
    metadata.messageEncoding = encoding;
    metadata.worldName = QStringLiteral("Dravo World");
    metadata.characterName = QStringLiteral("Knight Zed");
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    return dravo::sessiondump::writeSessiondumpHead(metadata);
}

// `records` may hold several message records back to back, or none: packet(2000, {}) carries a
// time and nothing else.
QByteArray packet(std::uint32_t time, const QByteArray &records)
{
    return dravo::sessiondump::writeSessiondumpPacketRecord(time, records);
}

// A replay of one dump on a clock the test moves: what it hands on and how it ends.
class TReplayRun {
public:
    explicit TReplayRun(const QByteArray &dump)
        : m_pPlayer(makePlayer(dump))
    {
        // The slot appends to m_Types through `this`, so a run has to stay where it was built
        // while its player can still emit.
        QObject::connect(m_pPlayer.get(), &TSessiondumpPlayer::gameserverMessageAvailable,
            [this](std::shared_ptr<pp::GameserverMessage> pMessage) { m_Types << pMessage->type(); });
    }

    // Plays until the dump ends, fails or `condition` holds.
    void play(const std::function<bool()> &condition = [] { return false; })
    {
        m_pPlayer->startSessiondump();
        // Between the calls qWaitFor runs the event loop, which lets the asynchronous loader
        // deliver. The clock moves before the player looks at it, in steps of 100, so packets at
        // 10 and 20 fall due within the same step.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                m_pClock->now += 100;
                m_pPlayer->processSessiondump();
                // An error ends the wait as well; otherwise a damaged dump would run into the
                // timeout and fail here.
                return m_Finished.count() > 0 || m_Error.count() > 0 || condition();
            },
            ReplayWaitMs));
    }

    // Gives the first argument of the first error signal, or a null string while none has come.
    QString error() const { return m_Error.isEmpty() ? QString() : m_Error.front().front().toString(); }

    // Goes through a file because the loader takes a URL. Closing the file before the player is
    // built puts its buffered bytes where the loader can read them.
    std::shared_ptr<TSessiondumpPlayer> makePlayer(const QByteArray &dump)
    {
        QFile file(m_Directory.filePath(QStringLiteral("run.dmp")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dump);
        file.close();
        return std::make_shared<TSessiondumpPlayer>(
            std::make_shared<TSessiondumpAsyncLoader>(QUrl::fromLocalFile(file.fileName()),
                dravo::protocol::TSpecialAppearancesForProtocolParsing()),
            m_pProgressClock);
    }

    // The order of these members matters. makePlayer() runs while m_pPlayer is being initialised
    // and uses m_Directory and m_pProgressClock, and the latter is built from m_pClock, so all
    // three must be declared before the player.
    QTemporaryDir m_Directory;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock =
        std::make_shared<TSessiondumpProgressClockService>(m_pClock);
    std::shared_ptr<TSessiondumpPlayer> m_pPlayer;
    QList<int> m_Types;
    // The spies connect to m_pPlayer as they are constructed, so they must stay below it.
    QSignalSpy m_Finished { m_pPlayer.get(), &TSessiondumpPlayer::finished };
    QSignalSpy m_Error { m_pPlayer.get(), &TSessiondumpPlayer::sessiondumpLoadingError };
    QSignalSpy m_Reset { m_pPlayer.get(), &TSessiondumpPlayer::requestResetOfStorages };
};

} // namespace

// The recorder's output is decoded again through TSessiondumpBytes, so recorder and readers are
// tested as a pair.
TEST(SessiondumpFormatTest, TheRecorderWritesPacketsWithTheirTimesBehindAHeaderWithoutCredentials)
{
    auto pClock = std::make_shared<TManualClock>();
    dravo::sessiondump::TClientSessiondumpRecorder recorder(nullptr, 4096, pClock);
    dravo::game::TGameserverLoginData data;
    data.characterName = QStringLiteral("Knight Zed");
    data.worldName = QStringLiteral("Dravo World");
    data.sessionKey = QStringLiteral("session-key-of-the-test");
    data.password = QStringLiteral("password-of-the-test");
    dravo::game::TGameSessionSettings settings;
    recorder.startRecording(std::make_shared<dravo::game::TGameserverGameSessionMetaInfo>(settings, data));

    // Messages of packets 5, 5 and 6: two packet records.
    for (const auto &[sequence, type, time] : { std::tuple { 5u, 10, 0 }, { 5u, 11, 30 }, { 6u, 12, 40 } }) {
        // The times are steps, not absolute values: 0, 30 and 40 put the messages at 0, 30 and 70
        // after the start of the recording.
        pClock->now += time;
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(type);
        // The sequence number decides the packet: message 11 repeats the 5 and joins the packet of
        // message 10, while the 6 starts another.
        pMessage->mutable_metadata()->set_sequence_number(sequence);
        recorder.handleAnyMessage(pMessage);
    }
    const QByteArray dump = recorder.sessiondumpFileContent();
    // The login data given to the recorder holds both texts, so a recorder that stored it whole
    // would fail here.
    EXPECT_FALSE(dump.contains("session-key-of-the-test"));
    EXPECT_FALSE(dump.contains("password-of-the-test"));

    TSessiondumpBytes reader;
    ASSERT_TRUE(reader.readHeader(dump));
    const TSessiondumpMetadata &metadata = reader.metadata();
    EXPECT_TRUE(metadata.valid);
    EXPECT_EQ(metadata.version, 7);
    EXPECT_EQ(metadata.clientVersion, 1340u);
    EXPECT_EQ(metadata.messageEncoding, 1);
    EXPECT_EQ(metadata.worldName, QStringLiteral("Dravo World"));
    EXPECT_EQ(metadata.characterName, QStringLiteral("Knight Zed"));
    // The recording's date comes from the manual clock, not from the system time.
    EXPECT_EQ(metadata.timestamp.toSecsSinceEpoch(), 1000);

    using TPackets = std::vector<std::pair<std::int64_t, std::vector<int>>>;
    // Pairs of packet time and the message types in that packet, in file order.
    TPackets packets;
    std::vector<std::uint64_t> messageTimes;
    while (const auto next = reader.readPacket(dump)) {
        std::vector<int> types;
        for (const auto &pMessage : next->messages) {
            types.push_back(pMessage->type());
            messageTimes.push_back(pMessage->metadata().timestamp());
        }
        packets.emplace_back(next->time, types);
    }
    // A packet takes the time of its first message. Message 11 came at 30 but lies in the packet
    // of time 0; its own time survives in its metadata, which the next check reads.
    EXPECT_EQ(packets, (TPackets { { 0, { 10, 11 } }, { 70, { 12 } } }));
    EXPECT_EQ(messageTimes, (std::vector<std::uint64_t> { 0, 30, 70 }));
    // The readers consumed the dump to its last byte.
    EXPECT_EQ(reader.position(), static_cast<std::uint32_t>(dump.size()));
}

// Fixed bytes catch a format change that writer and reader make together, which a round trip would
// not notice.
TEST(SessiondumpFormatTest, TheHeadIsWrittenByteForByteAndOlderVersionsAreRead)
{
    TSessiondumpMetadata metadata;
    metadata.version = 7;
    metadata.clientVersion = 1340;
    metadata.messageEncoding = 1;
    metadata.worldName = QStringLiteral("A");
    metadata.serverName = QStringLiteral("S");
    metadata.characterName = QStringLiteral("B");
    // Four different bytes here and in the login value below make a wrong byte order visible.
    metadata.timestamp = QDateTime::fromSecsSinceEpoch(0x01020304, Qt::UTC);
    metadata.loginSuccessValue = 0x0a0b0c0d;
    const QByteArray dump = dravo::sessiondump::writeSessiondumpHead(metadata) +
        packet(1000, dravo::sessiondump::writeSessiondumpMessageRecord(QByteArray::fromHex("aabbcc")));
    // Numbers stand lowest byte first and a string follows its length byte, so 0x01020304 becomes
    // 04030201 and "A" becomes 0141. The 1b00 behind the magic is 27, the count of header bytes up
    // to the packet. In the packet, 0b000000 is 11: one byte of type, four of time (1000 is
    // e8030000) and six of message record.
    EXPECT_EQ(dump.toHex(),
        QByteArray("646d701b00"
                   "0700"
                   "3c050000"
                   "01"
                   "0141"
                   "04030201"
                   "0153"
                   "0d0c0b0a"
                   "0142"
                   "00"
                   "00"
                   "0000"
                   "0000"
                   "700b00000001e80300006d0300aabbcc"));

    // Version 4 keeps the world as a number and has neither encoding nor the trailing fields.
    QByteArray version4 = QByteArray::fromHex("0400"
                                              "3c050000"
                                              "11000000"
                                              "00000000"
                                              "0153"
                                              "00000000"
                                              "0142");
    QByteArray file = QByteArrayLiteral("dmp");
    // The length takes two bytes, low byte first. A zero high byte is right while the header stays
    // below 256 bytes; this one has 22.
    file.append(static_cast<char>(version4.size())).append('\0').append(version4);
    TSessiondumpBytes reader;
    ASSERT_TRUE(reader.readHeader(file));
    // The world number 0x11 comes back as its decimal text.
    EXPECT_EQ(reader.metadata().worldName, QStringLiteral("17"));
    EXPECT_EQ(reader.metadata().messageEncoding, 0);
    EXPECT_EQ(reader.metadata().characterName, QStringLiteral("B"));
    EXPECT_EQ(reader.position(), static_cast<std::uint32_t>(file.size()));

    // A name holds the characters before a zero byte; the reader still passes all of them.
    QByteArray zeroInName = version4;
    // The name now claims three bytes, 42 00 4a. A reader that moved on by just the one character
    // it keeps would end two bytes short of the file's end.
    zeroInName.replace(QByteArray::fromHex("0142"), QByteArray::fromHex("0342004a"));
    file = QByteArrayLiteral("dmp");
    file.append(static_cast<char>(zeroInName.size())).append('\0').append(zeroInName);
    // The same object can read another dump, because readHeader() builds a new buffer and new
    // processors.
    ASSERT_TRUE(reader.readHeader(file));
    EXPECT_EQ(reader.metadata().characterName, QStringLiteral("B"));
    EXPECT_EQ(reader.position(), static_cast<std::uint32_t>(file.size()));
}

namespace {

// One row of the damage table. An empty `replayedTypes` means the replay fails before it hands on
// a message.
struct TDamagedDumpCase {
    const char *name;
    QByteArray dump;
    // Part of the message that ends the replay.
    const char *error;
    // The messages of the packets before the damage, which are still replayed.
    QList<int> replayedTypes;
};

// Works on its own copy, so the caller's bytes stay intact. `position` must lie within the array.
QByteArray withByte(QByteArray bytes, int position, char value)
{
    bytes[position] = value;
    return bytes;
}

} // namespace

TEST(SessiondumpReplayTest, ADamagedDumpEndsTheReplayWithAMessageThatSaysWhatIsWrong)
{
    // The good packet in front shows that the replay reaches the damage: type 30 has to arrive and
    // type 31 must not.
    const QByteArray good = packet(10, messageRecord(30));
    const QByteArray second = packet(20, messageRecord(31));
    // In a head, bytes 3 and 4 are the header length; in a packet, byte 0 is the kind and byte 5
    // the type. So withByte(head(), 3, 2).left(7) has all of its declared 2 bytes but ends after
    // the version, while head().left(12) stops before its declared length.
    // messageRecord(31).left(3) keeps a record's kind and length and drops its message, inside a
    // packet whose own length is right. Three ff bytes are an unfinished protobuf varint, so
    // parsing them fails.
    const TDamagedDumpCase cases[] = {
        { "not a session dump", QByteArrayLiteral("PK\x03\x04 not a dump at all"),
            "Magic bytes of sessiondump are invalid", {} },
        { "a header cut short", head().left(12), "Sessiondump ends within its header", {} },
        { "a head without a header", QByteArray::fromHex("646d700000"), "Sessiondump has no header", {} },
        { "a header shorter than its fields", withByte(head(), 3, 2).left(7), "not enough bytes", {} },
        { "a packet record of another kind", head() + good + withByte(second, 0, 'x'),
            "Magic byte of sessiondump packet is invalid", { 30 } },
        { "an unknown packet type", head() + good + withByte(second, 5, 3),
            "Packet type of sessiondump packet is invalid", { 30 } },
        { "a packet cut short", head() + good + second.left(second.size() - 2),
            "Sessiondump ends in the middle of a packet at position", { 30 } },
        { "a message record of another kind", head() + good + packet(20, withByte(messageRecord(31), 0, 'q')),
            "Invalid magic bytes in message header", { 30 } },
        { "a message longer than its packet", head() + good + packet(20, messageRecord(31).left(3)),
            "not enough bytes", { 30 } },
        { "a message that is no server message",
            head() + good + packet(20, dravo::sessiondump::writeSessiondumpMessageRecord("\xff\xff\xff")),
            "cannot be read", { 30 } },
        { "messages in an unknown encoding", head(9) + good,
            "Sessiondump message was not consumed completely", {} },
    };
    for (const TDamagedDumpCase &row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh run per row brings its own file and spies, so the counts start at zero.
        TReplayRun run(row.dump);
        run.play();
        EXPECT_EQ(run.m_Error.count(), 1);
        EXPECT_TRUE(run.error().contains(QLatin1String(row.error))) << run.error().toStdString();
        EXPECT_EQ(run.m_Types, row.replayedTypes);
        EXPECT_EQ(run.m_Finished.count(), 0) << "a damaged dump is not played to its end";
    }

    TReplayRun missing(QByteArray {});
    // The file goes after the player is built but before play() starts it, so the error has to
    // come from loading at the start.
    QFile::remove(missing.m_Directory.filePath(QStringLiteral("run.dmp")));
    missing.play();
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("Sessiondump could not be loaded")))
        << missing.error().toStdString();
}

TEST(SessiondumpReplayTest, PacketsComeAtTheirRecordedTimeAndAPauseMarkHoldsTheReplay)
{
    TReplayRun run(head() + packet(0, messageRecord(1)) + packet(500, messageRecord(2) + messageRecord(3)) +
        packet(2000, messageRecord(4)) + packet(2000, {}));
    // Set before the start, with packets at 0 and 500 ahead of the mark and those at 2000 behind
    // it.
    run.m_pPlayer->setPauseTimestamp(1000);
    run.play([&] { return run.m_Types.size() >= 3; });
    EXPECT_EQ(run.m_Types, (QList<int> { 1, 2, 3 }));
    // The replay has not reached 2000 yet, so this duration comes from reading ahead and not from
    // the packets played.
    EXPECT_EQ(run.m_pPlayer->getSessiondumpDuration(), 2000);

    // Held at the mark however long the client goes on.
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps of 100 make 3000, enough to pass both the mark and the packets at 2000 if
        // the pause did not hold.
        run.m_pClock->now += 100;
        run.m_pPlayer->processSessiondump();
    }
    EXPECT_EQ(run.m_pPlayer->getSessiondumpProgress(), 1000);
    EXPECT_EQ(run.m_Types.size(), 3);

    // The replay stands exactly on its mark; if that stopped it again, the wait below would run
    // out.
    run.m_pPlayer->resumeProcessing();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            run.m_pClock->now += 100;
            run.m_pPlayer->processSessiondump();
            return run.m_Finished.count() == 1;
        },
        ReplayWaitMs));
    EXPECT_EQ(run.m_Types, (QList<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(run.m_Error.count(), 0);
}

TEST(SessiondumpReplayTest, AJumpBackResetsTheStoragesOnceAndReplaysFromTheStart)
{
    TReplayRun run(head() + packet(0, messageRecord(1)) + packet(300, messageRecord(2)) +
        packet(5000, messageRecord(3)));
    // Stops between the packets at 300 and 5000, so the jump to 4000 crosses no packet and adds no
    // message.
    run.play([&] { return run.m_Types.size() == 2; });
    ASSERT_EQ(run.m_Types, (QList<int> { 1, 2 }));

    // A jump forward in the same stretch fast-forwards without a reset.
    run.m_pPlayer->handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(4000));
    // One call has to complete the jump, although the clock has not moved.
    run.m_pPlayer->processSessiondump();
    EXPECT_EQ(run.m_Reset.count(), 0);
    EXPECT_FALSE(run.m_pPlayer->isSkipping());
    EXPECT_GE(run.m_pPlayer->getSessiondumpProgress(), 4000);

    // Back to the start: the storages are reset once and the dump is read again.
    run.m_pPlayer->handleGameAction(std::make_shared<dravo::input::TGameActionSessiondumpSkipTo>(100));
    run.m_pPlayer->processSessiondump();
    EXPECT_EQ(run.m_Reset.count(), 1);
    // Up to 100 there is just the packet at 0, so message 1 comes a second time, while message 2
    // at 300 is still ahead.
    EXPECT_EQ(run.m_Types, (QList<int> { 1, 2, 1 }));
    EXPECT_LT(run.m_pPlayer->getSessiondumpProgress(), 300);
}

// Follows one clock through its states; the expected values build on one another, so the steps
// cannot be reordered.
TEST(SessiondumpReplayTest, TheProgressClockFreezesMovesAndRunsOnAtItsSpeed)
{
    auto pClock = std::make_shared<TManualClock>();
    TSessiondumpProgressClockService clock(pClock);
    EXPECT_FALSE(clock.isProgressRunning());
    EXPECT_EQ(clock.getProgress(), 0);

    clock.restartProgress();
    pClock->now += 250;
    EXPECT_EQ(clock.getProgress(), 250);
    // The new speed counts from this moment on: the 250 stay, and 100 at double speed add 200,
    // which gives 450.
    clock.setSpeed(2.0);
    pClock->now += 100;
    EXPECT_EQ(clock.getProgress(), 450);

    clock.pauseProgress();
    pClock->now += 1000;
    EXPECT_EQ(clock.getProgress(), 450);
    // Moving a paused clock changes its value but must not set it running.
    clock.setProgress(100);
    EXPECT_EQ(clock.getProgress(), 100);
    EXPECT_FALSE(clock.isProgressRunning());
    clock.resumeProgress();
    // The speed of 2.0 outlives the pause, so 10 on the clock add 20 to the 100 set above.
    pClock->now += 10;
    EXPECT_EQ(clock.getProgress(), 120);
}

// The test neither calls processSessiondump() nor moves the clock, so the records arrive through
// the event loop alone.
TEST(SessiondumpReplayTest, TheScanAheadReportsEveryMessageRecordInTurnsAndBuffersTheDump)
{
    // 2500 packets of one record each, the last with a client message as well.
    QByteArray dump = head();
    // Writes 2499 packets with times 0 to 24980; the last follows below at 24990 with two records,
    // which makes 2501 records in all.
    for (std::uint32_t index = 0; index + 1 < 2500; ++index)
        dump += packet(index * 10, messageRecord(static_cast<int>(index % 100)));
    const QByteArray clientMessage = QByteArray::fromHex("0a0b");
    // Built by hand as kind, two-byte length with the low byte first, and message.
    QByteArray clientRecord = QByteArray("c") + QByteArray::fromHex("0200") + clientMessage;
    dump += packet(24990, messageRecord(99) + clientRecord);

    TReplayRun run(dump);
    struct TRecord {
        std::uint64_t packetTime;
        std::uint32_t kind;
        QByteArray bytes;
    };
    std::vector<TRecord> records;
    QObject::connect(run.m_pPlayer.get(), &TSessiondumpPlayer::preprocessingMessageAvailable,
        [&](const dravo::sessiondump::TSessiondumpPacketInfo &packetInfo,
            const dravo::sessiondump::TSessiondumpMessageInfo &messageInfo,
            const dravo::sessiondump::TMessageRawBytesReaderFunction &readBytes) {
            records.push_back({ packetInfo.packetTime, messageInfo.kind, readBytes() });
        });
    // With packets 10 apart, the first turn ends at packet index 1000, time 10000, the second at
    // index 2001, time 20010, and the remaining 498 end at 24990.
    std::vector<std::int64_t> buffered;
    QObject::connect(run.m_pPlayer.get(), &TSessiondumpPlayer::sessiondumpInfoChanged, [&] {
        const std::int64_t now = run.m_pPlayer->getBufferedTimestamp();
        // Drops zero and repeats, so a signal that leaves the buffered time unchanged adds no
        // entry.
        if (now != 0 && (buffered.empty() || buffered.back() != now))
            buffered.push_back(now);
    });
    QSignalSpy loaded(run.m_pPlayer.get(), &TSessiondumpPlayer::finishedLoadingSessiondump);

    EXPECT_EQ(run.m_pPlayer->getBufferedFraction(), 0.0) << "nothing is known of the dump yet";
    run.m_pPlayer->startSessiondump();
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.size() == 2501; }, ReplayWaitMs));
    EXPECT_EQ(loaded.count(), 1);
    // A bounded number of packets per turn of the event loop: 1001, 1001, 498.
    EXPECT_EQ(buffered, (std::vector<std::int64_t> { 10000, 20010, 24990 }));
    EXPECT_EQ(records.front().bytes, serverMessage(0));
    // Record and packet index agree here, because the packets before the last hold one record
    // each.
    EXPECT_EQ(records[1000].packetTime, 10000u);
    EXPECT_EQ(records.back().kind, static_cast<std::uint32_t>('c'));
    EXPECT_EQ(records.back().bytes, clientMessage);
    EXPECT_EQ(run.m_Types.size(), 0) << "the scan hands nothing to the session";

    // The buffered part follows the longest known duration.
    EXPECT_EQ(run.m_pPlayer->getSessiondumpDuration(), 24990);
    EXPECT_EQ(run.m_pPlayer->getBufferedFraction(), 1.0);
    // Twice the buffered 24990, so the fraction falls to one half.
    run.m_pPlayer->updateSessiondumpDuration(49980);
    EXPECT_EQ(run.m_pPlayer->getBufferedFraction(), 0.5);
    run.m_pPlayer->setBufferedTimestamp(100);
    EXPECT_EQ(run.m_pPlayer->getBufferedTimestamp(), 24990) << "the buffered time only grows";
}

TEST(SessiondumpReplayTest, PlaySpeedDoublesFromOnePausesAndComesBack)
{
    // The second packet lies far off at 100000, so the dump does not end while the speed is
    // tested.
    TReplayRun run(head() + packet(0, messageRecord(1)) + packet(100000, messageRecord(2)));
    TSessiondumpPlayer &player = *run.m_pPlayer;
    QSignalSpy speedChanged(&player, &TSessiondumpPlayer::currentPlayspeedChanged);
    QSignalSpy paused(&player, &TSessiondumpPlayer::paused);

    // Speeds below 1 go to 1.0 instead of doubling: 0 would otherwise stay 0, and 0.25 would
    // become 0.5.
    const struct {
        double from;
        double to;
    } doublings[] = { { 1.0, 2.0 }, { 2.0, 4.0 }, { 4.0, 8.0 }, { 0.0, 1.0 }, { 0.25, 1.0 } };
    for (const auto &row : doublings) {
        player.setPlayspeed(row.from);
        player.increasePlayspeed();
        EXPECT_EQ(player.getCurrentPlayspeed(), row.to) << "from " << row.from;
    }
    // The last row left the speed at 1.0, which makes the next call a repeat.
    const int changes = speedChanged.count();
    player.setPlayspeed(1.0);
    EXPECT_EQ(speedChanged.count(), changes) << "the same speed again is no change";

    run.play([&] { return run.m_Types.size() == 1; });
    player.setPlayspeed(4.0);
    const std::int64_t before = player.getSessiondumpProgress();
    run.m_pClock->now += 100;
    // Progress follows the clock without a processing call in between: 100 at speed 4 add 400.
    EXPECT_EQ(player.getSessiondumpProgress(), before + 400);

    // Speed 0 keeps processing but the replay's time stands still.
    player.pausePlayspeed();
    EXPECT_EQ(paused.count(), 1);
    EXPECT_FALSE(player.isProcessingPaused());
    run.m_pClock->now += 1000;
    player.processSessiondump();
    EXPECT_EQ(player.getSessiondumpProgress(), before + 400);
    // A second pause, now at speed 0, must not replace the speed kept for resuming, or
    // resumePlayspeed() would give 0 instead of 4.0.
    player.pausePlayspeed();
    EXPECT_EQ(paused.count(), 2) << "announced each time";

    player.resumePlayspeed();
    EXPECT_EQ(player.getCurrentPlayspeed(), 4.0);
    run.m_pClock->now += 100;
    // The 1000 that passed during the pause are not made up: 400 from before it and 400 from after
    // it.
    EXPECT_EQ(player.getSessiondumpProgress(), before + 800);
}
