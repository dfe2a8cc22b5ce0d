/*
 * Checks what the recorder keeps of a running session and what it would leave behind in a crash.
 * TRecorderRun starts a recording on a manual clock, feeds in messages at chosen times and reads
 * the resulting dump back into packet times and message types. The tests cover which periods are
 * kept, that the crash image equals the normal file content, and what happens to values too large
 * for the format. The dump can be taken at any moment, and the recording simply goes on
 * afterwards.
 */
#include "ManualClock.h"
#include "TSessiondumpBytes.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "proto/ChatMessages.pb.h"
#include "proto/GameserverMessage.pb.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"
#include "sessiondump/recorder/TSessiondumpCrashImage.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::sessiondump::TClientSessiondumpRecorder;

struct TRecorderRun {
    // By the time this body runs the members below have been set up, so the recording starts at
    // the moment stored in start.
    explicit TRecorderRun(const QString &characterName = QStringLiteral("Knight Zed"))
    {
        dravo::game::TGameserverLoginData data;
        data.characterName = characterName;
        data.worldName = QStringLiteral("Dravo World");
        recorder.startRecording(std::make_shared<dravo::game::TGameserverGameSessionMetaInfo>(
            dravo::game::TGameSessionSettings(), data));
    }

    // A message of the type in the packet at `time` ms of the recording.
    std::shared_ptr<pp::GameserverMessage> receive(std::int64_t time, int type, std::uint32_t packet)
    {
        // Times count from the start of the recording, and the clock stays there until the next
        // call; a message handed over directly takes the same time.
        pClock->now = start + time;
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(type);
        // Messages that follow each other with the same number end up in one packet, which gets
        // the time of its first message.
        pMessage->mutable_metadata()->set_sequence_number(packet);
        recorder.handleAnyMessage(pMessage);
        return pMessage;
    }

    // Packet times and the types each packet holds.
    std::vector<std::pair<std::int64_t, std::vector<int>>> packets(const QByteArray &dump)
    {
        // The header must be read first; the packets then follow one by one until the reader has
        // none left.
        TSessiondumpBytes reader;
        EXPECT_TRUE(reader.readHeader(dump));
        std::vector<std::pair<std::int64_t, std::vector<int>>> result;
        while (const auto packet = reader.readPacket(dump)) {
            std::vector<int> types;
            for (const auto &pMessage : packet->messages)
                types.push_back(pMessage->type());
            result.emplace_back(packet->time, types);
        }
        return result;
    }

    // What a crash would write now.
    QByteArray crashFile()
    {
        const QString path = directory.filePath(QStringLiteral("crash.session"));
        // The image is written to a bare file descriptor, without Qt. Truncating matters because a
        // test takes several images under the same name, and a shorter one must not keep the tail
        // of a longer one.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_TRUE(recorder.crashImage()->writeTo(fd));
        ::close(fd);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir directory;
    // The order of these members matters: start reads the clock and the recorder shares it, so the
    // clock has to be declared before both.
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::int64_t start = pClock->now;
    TClientSessiondumpRecorder recorder { nullptr, TClientSessiondumpRecorder::DefaultMaximumSize, pClock };
};

using TPackets = std::vector<std::pair<std::int64_t, std::vector<int>>>;

} // namespace

TEST(SessiondumpRecorderTest, PeriodsOfTenSecondsKeepTheLastEndedPeriodAndTheRunningOne)
{
    TRecorderRun run;
    run.receive(0, 1, 5);
    run.receive(10000, 2, 6);
    EXPECT_EQ(run.packets(run.crashFile()), (TPackets { { 0, { 1 } }, { 10000, { 2 } } }))
        << "10000 ms after the start is still the first period";

    run.receive(10001, 3, 7); // the first change of period: everything since the start stays
    run.receive(15000, 4, 8);
    EXPECT_EQ(run.packets(run.crashFile()).size(), 4u);

    // 20002 is 10001 ms after the second period began at 10001, just over the ten seconds. The
    // first period, with the packets at 0 and 10000, is dropped now.
    run.receive(20002, 5, 9); // the second: packets before 10001 go
    const QByteArray dump = run.crashFile();
    EXPECT_EQ(run.packets(dump), (TPackets { { 10001, { 3 } }, { 15000, { 4 } }, { 20002, { 5 } } }));
    TSessiondumpBytes header;
    ASSERT_TRUE(header.readHeader(dump));
    // The header holds whole seconds, so the milliseconds are cut off before comparing.
    EXPECT_EQ(header.metadata().timestamp.toSecsSinceEpoch(), (run.start + 10001) / 1000)
        << "the header dates the oldest kept period";
}

TEST(SessiondumpRecorderTest, TheCrashImageIsTheFileImageAndTheSharedMessageIsNotChanged)
{
    TRecorderRun run;
    EXPECT_EQ(run.packets(run.crashFile()), TPackets {}) << "right after the start: a header, no packet";
    const auto pFirst = run.receive(0, 10, 5);
    run.receive(30, 11, 5);
    run.receive(70, 12, 6);
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    pLogin->set_type(23);
    pLogin->MutableExtension(pp::gameserver_login_success)->set_first_value(4711);
    // Handed over without moving the clock, so it is recorded at 70 ms like the message before it.
    run.recorder.handleAnyMessage(pLogin);

    // The time is put on what the recorder stores, not on the message that was passed in, which
    // other holders of the pointer still see.
    EXPECT_FALSE(pFirst->metadata().has_timestamp()) << "the handlers' message keeps its own metadata";
    const QByteArray crash = run.crashFile();
    EXPECT_EQ(crash, run.recorder.sessiondumpFileContent()) << "the pending packet is part of both";
    // The login message came without a packet number: a packet of its own.
    EXPECT_EQ(run.packets(crash), (TPackets { { 0, { 10, 11 } }, { 70, { 12 } }, { 70, { 23 } } }));
    TSessiondumpBytes reader;
    ASSERT_TRUE(reader.readHeader(crash));
    const auto packet = reader.readPacket(crash);
    ASSERT_TRUE(packet);
    // The packet's own time is 0, while its second message came at 30, so the exact time survives
    // inside the message.
    EXPECT_EQ(packet->messages.back()->metadata().timestamp(), 30u) << "the stored message carries its time";
    EXPECT_EQ(packet->messages.back()->metadata().sequence_number(), 5u);

    // The header takes the login value from the next change of period on.
    EXPECT_EQ(reader.metadata().loginSuccessValue, 0u);
    // One millisecond past the first period, which is enough to bring about the new header.
    run.receive(10001, 13, 7);
    TSessiondumpBytes later;
    ASSERT_TRUE(later.readHeader(run.crashFile()));
    EXPECT_EQ(later.metadata().loginSuccessValue, 4711u);
}

TEST(SessiondumpRecorderTest, WhatTheFormatCannotHoldIsLeftOutOrCutNeverWrittenWithAWrappedLength)
{
    // A text in the header has a single byte for its length, so 300 characters are cut to 255.
    // Wrapped, the length would read 44 and the fields behind it would be misread.
    TRecorderRun run(QString(300, QLatin1Char('k')));
    auto pHuge = std::make_shared<pp::GameserverMessage>();
    pHuge->set_type(180);
    // A message record has two bytes for its length, at most 65535. Wrapped, 70000 would read
    // 4464, so the whole message is left out, and the next one is recorded as usual.
    pHuge->MutableExtension(pp::gameserver_message)->set_text(std::string(70000, 'x'));
    run.recorder.handleAnyMessage(pHuge);
    run.receive(10, 2, 3);

    const QByteArray dump = run.recorder.sessiondumpFileContent();
    EXPECT_EQ(run.packets(dump), (TPackets { { 10, { 2 } } }));
    TSessiondumpBytes reader;
    ASSERT_TRUE(reader.readHeader(dump));
    EXPECT_EQ(reader.metadata().characterName, QString(255, QLatin1Char('k')));
}
