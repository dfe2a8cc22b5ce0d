// Translation speed of recorded server traffic: bytes and messages per second
// through the translator alone, through the processor and queue, and for
// the map-field reader that full-map messages spend most of their time in,
// and a whole full-map message.
#include "QtBenchmarkMain.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/processor/TProtocolServerPacketProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace dravo::protocol;

// A session's worth of the messages the client reads today, in a mix that
// repeats: pings, login and session messages with strings and fixed-point
// values, time updates and opcodes without a typed message.
QByteArray recordedStream(int repetitions, int *pMessageCount)
{
    const QByteArray block = QByteArray::fromHex(
        "1d"
        "1e" // ping, ping back
        "ef173b" // time
        "b6e803" // wait
        "17785634123412029500008000ffffff7f0000000000010011004120" // login success, 17-byte text
        "6c6f6e676572207465787420686572ffff04"
        "1504004772fcdf" // advice, Latin-1
        "1f0102030405" // challenge
        "28006301" // death
        "c1" // unknown opcode
        "0f"); // world entered
    constexpr int kMessagesPerBlock = 10;
    QByteArray stream;
    stream.reserve(block.size() * repetitions);
    for (int i = 0; i < repetitions; ++i) {
        stream += block;
    }
    *pMessageCount = kMessagesPerBlock * repetitions;
    return stream;
}

struct TranslatorOver {
    explicit TranslatorOver(const QByteArray &bytes)
    {
        pBuffer->setData(bytes);
        pBuffer->open(QIODevice::ReadWrite);
    }

    std::shared_ptr<QBuffer> pBuffer = std::make_shared<QBuffer>();
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator =
        std::make_shared<TProtobufServerMessageTranslator>(
            std::make_shared<TProtocolReader>(std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
            TSpecialAppearancesForProtocolParsing {});
};

void BM_TranslateRecordedStream(benchmark::State &state)
{
    int messageCount = 0;
    const QByteArray stream = recordedStream(static_cast<int>(state.range(0)), &messageCount);
    for (auto _ : state) {
        TranslatorOver reader(stream);
        while (!reader.pBuffer->atEnd()) {
            benchmark::DoNotOptimize(reader.pTranslator->readGameserverMessage());
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.SetItemsProcessed(state.iterations() * messageCount);
}
BENCHMARK(BM_TranslateRecordedStream)->Arg(100)->Arg(10000);

// The live path: packet processor, metadata, queue and one typed handler.
void BM_ProcessRecordedPackets(benchmark::State &state)
{
    int messageCount = 0;
    const QByteArray packet = recordedStream(20, &messageCount);
    TranslatorOver reader({});
    auto pQueue = std::make_shared<TProtocolMessageQueue>(nullptr);
    std::size_t handled = 0;
    QObject::connect(
        pQueue.get(), &TProtocolMessageQueue::receivedPingMessage, [&](const auto &) { ++handled; });
    auto pProcessor = std::make_shared<TProtocolServerMessageProcessor>(reader.pTranslator, pQueue, false);
    TProtocolServerPacketProcessor packetProcessor(reader.pBuffer, pProcessor);
    for (auto _ : state) {
        if (!packetProcessor.processPacket(
                packet, 0, 1, dravo::network::EConnectionType::ProtectedConnection)) {
            state.SkipWithError("a recorded packet failed to process");
            break;
        }
    }
    benchmark::DoNotOptimize(handled);
    state.SetBytesProcessed(state.iterations() * packet.size());
    state.SetItemsProcessed(state.iterations() * messageCount);
}
BENCHMARK(BM_ProcessRecordedPackets);

// A full view volume (18 x 14 fields, 8 floors), every field with a ground
// object and a stackable item, the way a full-map message carries it.
void BM_ReadMapFields(benchmark::State &state)
{
    constexpr int kWidth = 18;
    constexpr int kHeight = 14;
    constexpr int kFloors = 8;
    QByteArray field = QByteArray::fromHex("6602"
                                           "6400"
                                           "05"
                                           "00ff");
    QByteArray volume;
    for (int i = 0; i < kWidth * kHeight * kFloors; ++i) {
        volume += field;
    }
    TSpecialAppearancesForProtocolParsing sets;
    sets.cumulative = { 100 };
    for (auto _ : state) {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(volume);
        pBuffer->open(QIODevice::ReadOnly);
        TProtobufServerMessageTranslator translator(
            std::make_shared<TProtocolReader>(std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
            sets);
        dravo::protobuf::protocol::MapArea area;
        translator.readMapFields(area, { 100, 100, 7 }, kWidth, kHeight, kFloors);
        benchmark::DoNotOptimize(area);
    }
    state.SetBytesProcessed(state.iterations() * volume.size());
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight * kFloors);
}
BENCHMARK(BM_ReadMapFields);

// A whole full-map message on the surface as the server sends it on login:
// the position, then 2,016 fields laid out around it, each with a ground and
// a stackable item, every sixteenth with a known creature standing on it too.
void BM_TranslateFullMap(benchmark::State &state)
{
    constexpr int kFieldCount = 18 * 14 * 8;
    const QByteArray plainField = QByteArray::fromHex("6602"
                                                      "6400"
                                                      "05"
                                                      "00ff");
    const QByteArray creatureField = QByteArray::fromHex("6602"
                                                         "6400"
                                                         "05"
                                                         "6200"
                                                         "01000010"
                                                         "64"
                                                         "02"
                                                         "8000"
                                                         "01020304"
                                                         "00"
                                                         "0000"
                                                         "00"
                                                         "00"
                                                         "dc00"
                                                         "00"
                                                         "00"
                                                         "00"
                                                         "01"
                                                         "00"
                                                         "00"
                                                         "00"
                                                         "00"
                                                         "00ff");
    QByteArray message = QByteArray::fromHex("64"
                                             "6400"
                                             "6400"
                                             "07");
    for (int i = 0; i < kFieldCount; ++i) {
        message += i % 16 == 0 ? creatureField : plainField;
    }
    TSpecialAppearancesForProtocolParsing sets;
    sets.cumulative = { 100 };
    for (auto _ : state) {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(message);
        pBuffer->open(QIODevice::ReadOnly);
        TProtobufServerMessageTranslator translator(
            std::make_shared<TProtocolReader>(std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
            sets);
        benchmark::DoNotOptimize(translator.readGameserverMessage());
        if (!pBuffer->atEnd()) {
            state.SkipWithError("the full map was not read to its end");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * message.size());
    state.SetItemsProcessed(state.iterations() * kFieldCount);
}
BENCHMARK(BM_TranslateFullMap);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
