/*
 * Checks the reading of session dumps at two levels. TScan drives the reader and processors
 * directly over a device, which may still be growing, and collects the records they meet. The load
 * helper writes a dump to a file and runs the asynchronous loader with the player until the replay
 * finishes or reports an error. Dumps come from literal bytes or from the generator and are then
 * cut or damaged on purpose. Time comes from manual clocks, so replays and time budgets do not
 * depend on how fast the machine is.
 */
#include "ManualClock.h"
#include "proto/ChatMessages.pb.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "sessiondump/format/TSessiondumpFormat.h"
#include "sessiondump/loader/TSessiondumpAsyncLoader.h"
#include "sessiondump/player/TSessiondumpPlayer.h"
#include "sessiondump/player/TSessiondumpProgressClockService.h"
#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "tools/sessiondumpgenerator/TSessiondumpGenerator.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

namespace pp = dravo::protobuf::protocol;
namespace sd = dravo::sessiondump;
using dravo::tools::TSessiondumpGenerator;

// Every message record a scan of the file meets, in order.
struct TScannedRecord {
    std::uint64_t packetTime;
    std::uint32_t packetType;
    std::uint32_t kind;
    std::uint64_t messageTime;
    QByteArray bytes;

    // Lets whole lists of records be compared in one expectation; every field takes part, so equal
    // lists mean the same records in the same packets and order.
    bool operator==(const TScannedRecord &other) const
    {
        return std::tie(packetTime, packetType, kind, messageTime, bytes) ==
            std::tie(other.packetTime, other.packetType, other.kind, other.messageTime, other.bytes);
    }
};

// The scan pipeline of the loader on a device the test fills.
class TScan {
public:
    // The processor's callback keeps a pointer to this object and writes to its records. A scan
    // must therefore stay where it was built: a copy would go on filling the list of the first
    // one.
    explicit TScan(std::shared_ptr<QIODevice> pDevice)
        : m_pBinaryReader(std::make_shared<dravo::shared::TIODeviceReader>(std::move(pDevice)))
    {
        auto pFactory = std::make_shared<sd::TSessiondumpFactory>();
        m_pReader = pFactory->createReader(m_pBinaryReader);
        auto pMessages =
            std::make_shared<sd::TLightweightSessiondumpMessageProcessor>(m_pReader->messageReader(),
                [this](const sd::TSessiondumpPacketInfo &packet, const sd::TSessiondumpMessageInfo &message,
                    const sd::TMessageRawBytesReaderFunction &readBytes) {
                    // The bytes are fetched inside the callback, while the scan is at this record,
                    // and kept in the entry for later comparison.
                    records.push_back(
                        { packet.packetTime, packet.packetType, message.kind, message.time, readBytes() });
                });
        m_pProcessor = std::make_shared<sd::TSessiondumpProcessor>(
            m_pReader, pFactory->createPacketProcessor(m_pReader->packetReader(), pMessages));
    }

    // What a run of the loader does with what has arrived.
    bool step(std::uint64_t until = std::numeric_limits<std::uint64_t>::max())
    {
        // Asked anew on each step, because the header of a growing file may not have arrived yet.
        // Until it is valid a step does nothing more and gives false.
        if (!m_pReader->readMetadata().valid)
            return false;
        // The processor is started once, on the first step that finds the header read. Later steps
        // carry on from where the last one stopped.
        if (m_pReader->state() == sd::TSessiondumpReader::MetadataRead && !m_Started) {
            m_pProcessor->start();
            m_Started = true;
        }
        // True means that a packet later than the limit is waiting, false that no packet is left
        // to take for now.
        return m_pProcessor->processUntil(until);
    }

    sd::TSessiondumpMetadata metadata() { return m_pReader->readMetadata(); }
    int state() const { return m_pReader->state(); }

    std::vector<TScannedRecord> records;

private:
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pBinaryReader;
    std::shared_ptr<sd::TSessiondumpReader> m_pReader;
    std::shared_ptr<sd::TSessiondumpProcessor> m_pProcessor;
    bool m_Started = false;
};

// The data is set while the buffer is still closed, as QBuffer refuses new data once it is open.
// The buffer is handed on unopened, just as the growing files below are.
std::shared_ptr<QBuffer> bufferOf(const QByteArray &bytes)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(bytes);
    return pBuffer;
}

// The smallest dump with a header and one packet, written out by hand so that the reading is
// checked against fixed bytes and not against the project's own writer. Numbers stand low byte
// first: 3c050000 is 0x053c, the client version 1340 expected below.
QByteArray exampleDump()
{
    return QByteArray::fromHex("646d70"
                               "1b00"
                               "0700"
                               "3c050000"
                               "01"
                               "0141"
                               "00e1f505"
                               "0153"
                               "2a000000"
                               "0142"
                               "00"
                               "00"
                               "0000"
                               "0000"
                               "700b000000"
                               "01"
                               "e8030000"
                               "6d0300aabbcc");
}

} // namespace

TEST(SessiondumpReadersTest, TheExampleDumpReadsBackFieldByField)
{
    TScan scan(bufferOf(exampleDump()));
    scan.step();
    const sd::TSessiondumpMetadata metadata = scan.metadata();
    EXPECT_TRUE(metadata.valid);
    EXPECT_EQ(metadata.headerLength, 27);
    EXPECT_EQ(metadata.version, 7);
    EXPECT_EQ(metadata.clientVersion, 1340u);
    EXPECT_EQ(metadata.messageEncoding, 1);
    EXPECT_EQ(metadata.worldName, QStringLiteral("A"));
    EXPECT_EQ(metadata.timestamp.toSecsSinceEpoch(), 100000000);
    EXPECT_EQ(metadata.serverName, QStringLiteral("S"));
    EXPECT_EQ(metadata.loginSuccessValue, 42u);
    EXPECT_EQ(metadata.characterName, QStringLiteral("B"));
    // Reading to the end of the file leaves the state as it was after the header.
    EXPECT_EQ(scan.state(), sd::TSessiondumpReader::MetadataRead);
    // The scan leaves messages unread: their time stays 0.
    EXPECT_EQ(
        scan.records, (std::vector<TScannedRecord> { { 1000, 1, 'm', 0, QByteArray::fromHex("aabbcc") } }));
}

TEST(SessiondumpReadersTest, AGrowingFileIsReadRecordByRecordAsItArrivesWhateverTheSplit)
{
    // The complete dump is scanned first, and its records are the yardstick for the scan of the
    // growing copy.
    const QByteArray dump = TSessiondumpGenerator::sampleDump(12);
    TScan whole(bufferOf(dump));
    whole.step();
    ASSERT_EQ(whole.records.size(), 12u * 3u) << "three records a packet, one of them a client message";

    QTemporaryDir directory;
    QFile writer(directory.filePath(QStringLiteral("growing.dmp")));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    // The scan opens the file by name through a QFile of its own, so it shares no buffer or
    // position with the writer.
    TScan growing(std::make_shared<QFile>(writer.fileName()));
    // One byte at a time: every prefix of the file is seen once.
    for (int size = 0; size < dump.size(); ++size) {
        // The step comes before the write, so at this point the file holds exactly size bytes; the
        // first step meets an empty file. At size 4 one of the five bytes in front of the header
        // fields, three of magic and two of length, is still to come.
        growing.step();
        if (size == 4) {
            EXPECT_EQ(growing.state(), sd::TSessiondumpReader::Open) << "the head has not fully arrived";
        }
        writer.write(dump.mid(size, 1));
        // Without the flush the byte could stay in the writer's buffer and the scan would not see
        // it.
        writer.flush();
    }
    // The loop ends after writing the last byte, so the full file needs this one more step.
    growing.step();
    EXPECT_EQ(growing.records, whole.records);
}

// The reader remembers the file's size between packets: a file that grows
// by more than a record between two looks, mid-packet or by whole packets,
// must still be read to its new end each time.
TEST(SessiondumpReadersTest, AGrowingFileIsReadToItsNewEndAfterEveryChunk)
{
    const QByteArray dump = TSessiondumpGenerator::sampleDump(12);
    TScan whole(bufferOf(dump));
    whole.step();
    // The small chunks end in the middle of records, while the last one is just over half of the
    // dump, so that the file arrives in two pieces.
    for (const int chunk : { 5, 37, 256, dump.size() / 2 + 1 }) {
        SCOPED_TRACE(chunk);
        QTemporaryDir directory;
        QFile writer(directory.filePath(QStringLiteral("growing.dmp")));
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        TScan growing(std::make_shared<QFile>(writer.fileName()));
        std::size_t seen = 0;
        for (int written = 0; written < dump.size(); written += chunk) {
            // The last chunk may be shorter, since mid stops at the end of the dump.
            writer.write(dump.mid(written, chunk));
            writer.flush();
            growing.step();
            EXPECT_GE(growing.records.size(), seen) << "records are never taken back";
            seen = growing.records.size();
            // True once at least half of the dump has been written. For a dump of 1000 bytes in
            // chunks of 256 that is the second chunk, with 512 bytes.
            if (2 * (written + chunk) >= dump.size()) {
                EXPECT_FALSE(growing.records.empty()) << "half of the file holds whole packets";
            }
        }
        EXPECT_EQ(growing.records, whole.records);
    }
}

TEST(SessiondumpReadersTest, ProcessingUntilATimeTakesThePacketsUpToAndIncludingIt)
{
    // The text need not be a real message, because a scan hands on the bytes without parsing them.
    const QByteArray records = sd::writeSessiondumpMessageRecord("x");
    TScan scan(bufferOf(TSessiondumpGenerator::head(sd::ProtobufMessageEncoding) +
        sd::writeSessiondumpPacketRecord(4000, records) + sd::writeSessiondumpPacketRecord(5000, records) +
        sd::writeSessiondumpPacketRecord(5001, records)));
    EXPECT_TRUE(scan.step(5000)) << "it stopped at a later packet";
    ASSERT_EQ(scan.records.size(), 2u);
    EXPECT_EQ(scan.records.back().packetTime, 5000u);
    // The packet at 5001 was looked at by the first step but not used up, so the step without a
    // limit delivers it and the total becomes 3.
    EXPECT_FALSE(scan.step()) << "no packet is left";
    EXPECT_EQ(scan.records.size(), 3u);
}

TEST(SessiondumpReadersTest, OlderHeaderVersionsCarryTheirOwnFields)
{
    // version, client version, [encoding], [world], timestamp, server, login value, character, [aux...]
    const struct {
        // The version picks the layout: a world from version 4 on, the auxiliary fields from 5 on
        // and the encoding from 6 on. A field the version lacks is expected at its empty or zero
        // value.
        std::uint16_t version;
        const char *fields;
        const char *world;
        int encoding;
        int auxiliaryValue2;
    } cases[] = {
        { 3,
            "00000000"
            "0153"
            "00000000"
            "0142",
            "", 0, 0 },
        { 4,
            "11000000"
            "00000000"
            "0153"
            "00000000"
            "0142",
            "17", 0, 0 },
        { 5,
            "ffffffff"
            "00000000"
            "0153"
            "00000000"
            "0142"
            "09"
            "0178"
            "0100"
            "0200",
            "-1", 0, 2 },
        { 6,
            "01"
            "11000000"
            "00000000"
            "0153"
            "00000000"
            "0142"
            "09"
            "0178"
            "0100"
            "0200",
            "17", 1, 2 },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.version);
        QByteArray header;
        // Version and header length are two bytes each, low byte first. Both are below 256 here,
        // so the high byte is simply zero.
        header.append(static_cast<char>(row.version)).append('\0');
        header.append(QByteArray::fromHex("3c050000"));
        header.append(QByteArray::fromHex(row.fields));
        QByteArray file = QByteArrayLiteral("dmp");
        file.append(static_cast<char>(header.size())).append('\0').append(header);
        TScan scan(bufferOf(file));
        scan.step();
        const sd::TSessiondumpMetadata metadata = scan.metadata();
        ASSERT_TRUE(metadata.valid);
        // These versions hold the world as a number, which is read as a signed one and turned into
        // text: ffffffff gives -1 and 11000000 gives 17.
        EXPECT_EQ(metadata.worldName, QLatin1String(row.world));
        EXPECT_EQ(metadata.messageEncoding, row.encoding);
        EXPECT_EQ(metadata.characterName, QStringLiteral("B"));
        EXPECT_EQ(metadata.auxiliaryValue2, row.auxiliaryValue2);
        EXPECT_EQ(metadata.auxiliaryText, row.version >= 5 ? QStringLiteral("x") : QString());
    }

    // The magic bytes are right, but the header length is 0.
    TScan empty(bufferOf(QByteArray::fromHex("646d700000")));
    EXPECT_FALSE(empty.step());
    EXPECT_FALSE(empty.metadata().valid) << "a head without a header is never a valid header";
}

namespace {

struct TDamageCase {
    const char *name;
    QByteArray dump;
    // A part of the expected message, as the full text may also hold positions or counts.
    const char *error;
};

// Works on its own copy, so one good record can serve several damage cases. The position counts
// from 0 and must lie within the bytes.
QByteArray withByteAt(QByteArray bytes, int position, char value)
{
    bytes[position] = value;
    return bytes;
}

// The loader and player on a complete file: how the replay ends.
struct TLoadOutcome {
    QString error;
    // A count and not a flag, so that a replay which reports its end twice is noticed.
    int finished = 0;
    QList<int> types;
};

TLoadOutcome load(const QByteArray &dump)
{
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("case.dmp")));
    // The fatal checks of the test library need a function without a return value, so this helper
    // has to use the kind that carries on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dump);
    // Closing writes out what is still buffered; the loader opens the file by name and must find
    // all of it.
    file.close();
    auto pClock = std::make_shared<TManualClock>();
    auto pPlayer = std::make_shared<sd::TSessiondumpPlayer>(
        std::make_shared<sd::TSessiondumpAsyncLoader>(
            QUrl::fromLocalFile(file.fileName()), dravo::protocol::TSpecialAppearancesForProtocolParsing()),
        std::make_shared<sd::TSessiondumpProgressClockService>(pClock));
    TLoadOutcome outcome;
    // The signals are connected before the start, so that nothing the start sets off is missed.
    QObject::connect(pPlayer.get(), &sd::TSessiondumpPlayer::sessiondumpLoadingError,
        [&](const QString &error) { outcome.error = error; });
    QObject::connect(pPlayer.get(), &sd::TSessiondumpPlayer::finished, [&] { ++outcome.finished; });
    QObject::connect(pPlayer.get(), &sd::TSessiondumpPlayer::gameserverMessageAvailable,
        [&](std::shared_ptr<pp::GameserverMessage> pMessage) { outcome.types << pMessage->type(); });
    pPlayer->startSessiondump();
    // The wait runs the event loop between calls of the condition, which lets the loader work.
    // Each call also moves the replay clock on by a second and runs one pass of the player, so
    // packets fall due without real waiting. The first error or finish ends it; after ten real
    // seconds it fails.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            pClock->now += 1000;
            pPlayer->processSessiondump();
            return outcome.finished > 0 || !outcome.error.isEmpty();
        },
        10000));
    return outcome;
}

} // namespace

TEST(SessiondumpReadersTest, EveryKindOfDamageEndsTheReplayWithItsMessage)
{
    const QByteArray head = TSessiondumpGenerator::head(sd::ProtobufMessageEncoding);
    const QByteArray good = sd::writeSessiondumpPacketRecord(10, TSessiondumpGenerator::messageRecord(30));
    const QByteArray second = sd::writeSessiondumpPacketRecord(20, TSessiondumpGenerator::messageRecord(31));
    QByteArray shortRecord = second;
    // Bytes 1 to 4 of a packet record hold its length, which counts the packet type and time as
    // well. Those two take 5 bytes, so a length of 4 cannot be right.
    shortRecord.replace(1, 4, QByteArray::fromHex("04000000"));
    QByteArray overrun = TSessiondumpGenerator::messageRecord(31);
    // The two bytes after the kind of a message record are its length. They now claim 255 bytes,
    // far more than the packet holds.
    overrun.replace(1, 2, QByteArray::fromHex("ff00"));
    QByteArray longHeader = head;
    // The header length grows by 2 and two zero bytes are added, so the packets still start in the
    // right place. What is wrong is that the fields of the header end before its length does.
    longHeader[3] = static_cast<char>(head.at(3) + 2);
    longHeader.append(QByteArray(2, '\0'));
    const QByteArray clientRecord = QByteArray("c") + QByteArray::fromHex("0200abcd");

    const TDamageCase cases[] = {
        { "bad magic", withByteAt(head, 1, 'x') + good, "Magic bytes of sessiondump are invalid" },
        { "packet type 0", head + good + withByteAt(second, 5, 0),
            "Packet type of sessiondump packet is invalid" },
        { "packet type 3", head + good + withByteAt(second, 5, 3),
            "Packet type of sessiondump packet is invalid" },
        { "record length under 5", head + good + shortRecord + second,
            "Length of sessiondump packet at position" },
        { "a message overrunning its packet into the next",
            head + good + sd::writeSessiondumpPacketRecord(20, overrun) + second,
            "not enough bytes (255) available at position" },
        { "header bytes the fields leave unread", longHeader + good,
            "does not hold the fields of version 7" },
        { "a server message in encoding 2", TSessiondumpGenerator::head(2) + good,
            "Sessiondump message was not consumed completely" },
    };
    for (const TDamageCase &row : cases) {
        SCOPED_TRACE(row.name);
        const TLoadOutcome outcome = load(row.dump);
        EXPECT_TRUE(outcome.error.contains(QLatin1String(row.error))) << outcome.error.toStdString();
        // In most rows a good packet comes before the damage; playing that one must not count as
        // reaching the end.
        EXPECT_EQ(outcome.finished, 0);
    }

    // Encoding 2 passes empty server records and skips client records; encoding 1 skips client records.
    const QByteArray emptyServerRecord = QByteArray("m") + QByteArray::fromHex("0000");
    // The client record comes first in the packet, so it has to be stepped over by its length for
    // the server record behind it to be found.
    for (const int encoding : { 1, 2 }) {
        SCOPED_TRACE(encoding);
        const TLoadOutcome outcome = load(TSessiondumpGenerator::head(static_cast<std::uint8_t>(encoding)) +
            sd::writeSessiondumpPacketRecord(10, clientRecord + emptyServerRecord));
        EXPECT_EQ(outcome.error, QString());
        EXPECT_EQ(outcome.finished, 1);
    }
}

TEST(SessiondumpReadersTest, EveryPrefixOfADumpEndsTheReplayWithItsOutcome)
{
    const QByteArray dump = TSessiondumpGenerator::sampleDump(2);
    const int headSize = TSessiondumpGenerator::head(sd::ProtobufMessageEncoding).size();
    // Every length at which the dump holds whole packets and nothing else. The head alone is the
    // first of them: a replay without packets ends normally.
    std::set<int> packetEnds;
    for (int end = headSize; end <= dump.size();) {
        packetEnds.insert(end);
        // Fewer than five bytes are left, too few for another packet's kind and length; at the end
        // of the dump this ends the loop.
        if (end + 5 > dump.size())
            break;
        // The stored length leaves out the five bytes in front of it and itself. In the example
        // dump above it is 11, and the packet takes 16 bytes.
        end += 5 + static_cast<int>(qFromLittleEndian<quint32>(dump.constData() + end + 1));
    }
    for (int size = 0; size <= dump.size(); ++size) {
        SCOPED_TRACE(size);
        const TLoadOutcome outcome = load(dump.left(size));
        // The outcome depends on where the cut falls. Inside the first five bytes one exact text
        // is expected, inside the rest of the header one of two. After that a cut at a packet's
        // end finishes the replay, and so does a single byte beyond it; any longer piece of a
        // packet is an error.
        if (size < 5)
            EXPECT_EQ(outcome.error, QStringLiteral("Sessiondump ends within its header"));
        else if (size < headSize)
            EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Sessiondump ends within its header")) ||
                outcome.error.startsWith(QStringLiteral("not enough bytes")))
                << outcome.error.toStdString();
        else if (packetEnds.count(size) > 0 || packetEnds.count(size - 1) > 0)
            EXPECT_EQ(outcome.finished, 1) << outcome.error.toStdString();
        else
            EXPECT_TRUE(
                outcome.error.startsWith(QStringLiteral("Sessiondump ends in the middle of a packet")))
                << outcome.error.toStdString();
    }
}

TEST(SessiondumpReadersTest, ATenMinuteSkipLeavesTheEventLoopWithinTheBudgetOfEachPass)
{
    // A packet every 100 ms for ten minutes; each packet costs a millisecond of the loader's clock.
    QByteArray dump = TSessiondumpGenerator::head(sd::ProtobufMessageEncoding);
    // Both ends are included, which makes 6001 packets. The last one is at the skip target itself,
    // which leaves 6000 before it.
    for (std::uint32_t time = 0; time <= 600000; time += 100)
        dump += sd::writeSessiondumpPacketRecord(time, TSessiondumpGenerator::messageRecord(7));
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("long.dmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dump);
    file.close();

    // Two clocks keep the two times apart: the loader's clock measures what a pass costs, while
    // the replay clock stands still, so all progress comes from the skip.
    auto pLoaderClock = std::make_shared<TManualClock>();
    auto pReplayClock = std::make_shared<TManualClock>();
    auto pLoader = std::make_shared<sd::TSessiondumpAsyncLoader>(QUrl::fromLocalFile(file.fileName()),
        dravo::protocol::TSpecialAppearancesForProtocolParsing(), pLoaderClock);
    sd::TSessiondumpPlayer player(
        pLoader, std::make_shared<sd::TSessiondumpProgressClockService>(pReplayClock));
    int handedOn = 0;
    QObject::connect(&player, &sd::TSessiondumpPlayer::gameserverMessageAvailable, [&] {
        ++handedOn;
        // Handing on a message is what costs time here: n messages take n ms of the loader's
        // clock.
        pLoaderClock->now += 1;
    });
    QSignalSpy loaded(pLoader.get(), &sd::TSessiondumpAsyncLoader::finished);
    player.startSessiondump();
    // The wait counts signals that arrive while it runs the event loop, so the loader has to
    // report its end from there and not from within the start.
    ASSERT_TRUE(loaded.wait());

    player.skipToTimestamp(600000, 1.0);
    std::vector<int> perPass;
    // The limit of 100 passes ends the loop if the skip makes no progress; the check after it then
    // fails instead of the test hanging.
    while (player.isSkipping() && perPass.size() < 100) {
        const int before = handedOn;
        player.processSessiondump();
        perPass.push_back(handedOn - before);
    }
    EXPECT_FALSE(player.isSkipping());
    EXPECT_EQ(handedOn, 6000) << "every packet before the target is handed on";
    // After 200 messages exactly 200 ms have gone, which is not yet more than the budget, so one
    // more may follow. At 201 or fewer per pass, 6000 messages need at least 30 passes, since 29
    // would cover just 5829.
    for (const int count : perPass)
        EXPECT_LE(count, 201) << "a pass returns once more than 200 ms have gone";
    EXPECT_GE(perPass.size(), 30u);
    EXPECT_GE(player.getSessiondumpProgress(), 600000);
}

TEST(SessiondumpReadersTest, ANegativeOrInvalidPlaySpeedStopsTheReplayClockInsteadOfRunningItBackwards)
{
    auto pClock = std::make_shared<TManualClock>();
    auto pProgressClock = std::make_shared<sd::TSessiondumpProgressClockService>(pClock);
    // The player gets no loader, as this test uses nothing but its speed and progress.
    sd::TSessiondumpPlayer player(nullptr, pProgressClock);
    pProgressClock->restartProgress();
    // The clock has run a little at normal speed, so there is progress that a backwards clock
    // could take away.
    pClock->now += 100;
    for (const double speed : { -2.0, std::numeric_limits<double>::quiet_NaN() }) {
        player.setPlayspeed(speed);
        // NaN equals nothing, not even itself, so this also shows that the invalid speed was
        // replaced and not stored.
        EXPECT_EQ(player.getCurrentPlayspeed(), 0.0);
        const std::int64_t progress = player.getSessiondumpProgress();
        pClock->now += 100;
        EXPECT_EQ(player.getSessiondumpProgress(), progress);
        // Back to normal speed, so that the second row starts from a running clock and cannot pass
        // on the zero left by the first.
        player.setPlayspeed(1.0);
    }
}

TEST(SessiondumpReadersTest, AnAddressThatIsNeitherHttpsNorOnThisMachineIsNotFetched)
{
    // The ftp row names this machine and is still refused, so the host alone does not make an
    // address acceptable.
    const struct {
        const char *url;
        bool allowed;
    } cases[] = {
        { "http://dumps.example.org/tutorial.dmp", false },
        { "ftp://127.0.0.1/tutorial.dmp", false },
        { "http://127.0.0.1:9/tutorial.dmp", true },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.url);
        sd::TSessiondumpAsyncLoader loader(QUrl(QLatin1String(row.url)), {});
        QSignalSpy error(&loader, &sd::TSessiondumpAsyncLoader::sessiondumpLoadingError);
        loader.startLoading();
        // An error is expected in every row, the allowed one included: there the fetch itself has
        // to fail. It must arrive through the event loop, as the wait does not count a signal sent
        // from within startLoading.
        ASSERT_TRUE(error.wait());
        // The text tells the two kinds of failure apart: it must be there for a refused address
        // and absent for an allowed one.
        EXPECT_EQ(
            error.front().front().toString().contains(QLatin1String("neither https nor on this machine")),
            !row.allowed);
    }
}
