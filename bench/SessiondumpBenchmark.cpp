// Session dumps: the replay's reading of a 50 MB dump from its file, against
// plain protobuf parsing of the same messages (the ratio is reported with
// the reading, and both times beside it), and the recorder on 100,000 messages of a live session.
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "proto/GameserverMessage.pb.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"
#include "shared/clock/IClockService.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "tools/sessiondumpgenerator/TSessiondumpGenerator.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

namespace sd = dravo::sessiondump;
namespace pp = dravo::protobuf::protocol;

constexpr int DumpSize = 50 * 1024 * 1024;

struct TLargeDump {
    TLargeDump()
    {
        const QByteArray dump = dravo::tools::TSessiondumpGenerator::largeDump(DumpSize, &messages);
        QFile file(directory.filePath(QStringLiteral("large.dmp")));
        file.open(QIODevice::WriteOnly);
        file.write(dump);
        path = file.fileName();
        size = dump.size();
    }

    QTemporaryDir directory;
    QString path;
    qint64 size = 0;
    std::vector<QByteArray> messages;
};

const TLargeDump &largeDump()
{
    static const TLargeDump dump;
    return dump;
}

// The replay pipeline of the loader on the file; returns the messages it handed on.
std::int64_t replayFile(const QString &path)
{
    auto pFactory = std::make_shared<sd::TSessiondumpFactory>();
    auto pBinaryReader = std::make_shared<dravo::shared::TIODeviceReader>(std::make_shared<QFile>(path));
    auto pTranslator = std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(
        std::make_shared<dravo::protocol::TProtocolReader>(pBinaryReader),
        dravo::protocol::TSpecialAppearancesForProtocolParsing());
    auto pQueue = std::make_shared<dravo::protocol::TProtocolMessageQueue>(nullptr);
    std::int64_t handedOn = 0;
    QObject::connect(
        pQueue.get(), &dravo::protocol::TProtocolMessageQueue::receivedMessage, [&] { ++handedOn; });
    const auto pReader = pFactory->createReader(pBinaryReader);
    auto pSink =
        std::make_shared<dravo::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false);
    sd::TSessiondumpProcessor processor(pReader,
        pFactory->createPacketProcessor(
            pReader->packetReader(), pFactory->createMessageProcessor(pReader->messageReader(), pSink)));
    processor.start();
    processor.processUntil(std::numeric_limits<std::uint64_t>::max());
    return handedOn;
}

double parseMessages(const std::vector<QByteArray> &messages)
{
    double types = 0;
    for (const QByteArray &bytes : messages) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->ParseFromArray(bytes.constData(), bytes.size());
        types += pMessage->type();
    }
    return types;
}

void BM_ParseSameMessagesWithProtobuf(benchmark::State &state)
{
    const TLargeDump &dump = largeDump();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseMessages(dump.messages));
    state.SetBytesProcessed(state.iterations() * dump.size);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dump.messages.size()));
}
BENCHMARK(BM_ParseSameMessagesWithProtobuf)->Unit(benchmark::kMillisecond);

// Each iteration also parses the same messages, untimed, right before the
// replay, so that the ratio compares runs made under the same load of a
// shared machine rather than one parse with many replays; its median over
// the iterations is reported with its range.
void BM_ReplayFiftyMegabyteDump(benchmark::State &state)
{
    const TLargeDump &dump = largeDump();
    QElapsedTimer elapsed;
    std::vector<double> ratios;
    std::vector<double> replayMilliseconds;
    std::vector<double> parseMilliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        elapsed.start();
        benchmark::DoNotOptimize(parseMessages(dump.messages));
        const qint64 parsingNanoseconds = elapsed.nsecsElapsed();
        state.ResumeTiming();
        elapsed.start();
        const std::int64_t handedOn = replayFile(dump.path);
        const qint64 readingNanoseconds = elapsed.nsecsElapsed();
        if (handedOn != static_cast<std::int64_t>(dump.messages.size()))
            state.SkipWithError("the replay did not hand on every message");
        ratios.push_back(static_cast<double>(readingNanoseconds) /
            static_cast<double>(std::max<qint64>(parsingNanoseconds, 1)));
        replayMilliseconds.push_back(static_cast<double>(readingNanoseconds) / 1e6);
        parseMilliseconds.push_back(static_cast<double>(parsingNanoseconds) / 1e6);
    }
    state.SetBytesProcessed(state.iterations() * dump.size);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dump.messages.size()));
    dravo::bench::reportAgainstGoal(state, "times_protobuf_parsing", ratios, 2.0);
    // The ratio moves with either side: the replay's own time, and the
    // parse's, are shown beside it.
    dravo::bench::reportBesideGoal(state, "replay_ms", replayMilliseconds);
    dravo::bench::reportBesideGoal(state, "protobuf_parsing_ms", parseMilliseconds);
}
// At least nine replays, each beside its parse.
BENCHMARK(BM_ReplayFiftyMegabyteDump)->Unit(benchmark::kMillisecond)->Iterations(11);

class TSteppedClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds now = 1700000000000;

    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }
};

// 100,000 messages 2 ms apart, four to a packet, as a busy live session
// sends them: the recorder changes periods and keeps its crash image ready.
void BM_RecordHundredThousandMessages(benchmark::State &state)
{
    constexpr int MessageCount = 100000;
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    for (int index = 0; index < MessageCount; ++index) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        const QByteArray bytes = dravo::tools::TSessiondumpGenerator::textMessage(20 + index % 200);
        pMessage->ParseFromArray(bytes.constData(), bytes.size());
        pMessage->mutable_metadata()->set_sequence_number(static_cast<std::uint32_t>(index / 4));
        messages.push_back(std::move(pMessage));
    }
    for (auto _ : state) {
        auto pClock = std::make_shared<TSteppedClock>();
        sd::TClientSessiondumpRecorder recorder(
            nullptr, sd::TClientSessiondumpRecorder::DefaultMaximumSize, pClock);
        recorder.startRecording(nullptr);
        for (const auto &pMessage : messages) {
            pClock->now += 2;
            recorder.handleAnyMessage(pMessage);
        }
        benchmark::DoNotOptimize(recorder.sessiondumpFileContent().size());
    }
    state.SetItemsProcessed(state.iterations() * MessageCount);
}
BENCHMARK(BM_RecordHundredThousandMessages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
