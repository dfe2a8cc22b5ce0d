// Applying world-map messages to a world map beside translating the same
// bytes: a full map with ten things on each of its 2,016 fields, and a scroll
// by one column (112 fields of ten things), and that scroll over fields of a
// ground and one thing (plain, or animated), and a floor change down below
// ground and back. The things are of the generated appearances, so that the
// factory finds every type as it does in play. A full map of fields
// described empty shows what the map pays for those alone. The goals: a full
// map applied within 1.3 times its translation, re-sent or with other
// things on every field, a scroll or a floor change within 1.5 times; those
// rows are also measured against their translation in the same iterations. The scroll benchmarks also count
// the allocations (every allocation function) per scroll once the map has settled.
#include "AllocationCounter.h"
#include "AllocatorState.h"
#include "AppearancesWriter.h"
#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "TMapMessageWriter.h"
#include "WorldMapMessageApplication.h"
#include "WorldMapMessageCorpus.h"
#include "proto/GameserverMessageExtensions.pb.h"
#include "proto/MapMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/clock/TClockService.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "support/GeneratedAppearances.h"

#include <QBuffer>
#include <QDateTime>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <thread>
#include <vector>

namespace {

namespace mg = dravo::mapmessagegenerator;
namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;

const mg::TPosition Home { 100, 100, 7 };

// The allocations of the timed steps of a case, reported per message.
class TAllocationTally {
public:
    template<typename TStep>
    void count(TStep &&step)
    {
        const std::uint64_t before = dravo::bench::allocationCount();
        step();
        m_Allocations += dravo::bench::allocationCount() - before;
    }

    // Also counts the messages as the items processed.
    void report(benchmark::State &state, const char *counter, int messagesPerIteration) const
    {
        const auto messages = state.iterations() * messagesPerIteration;
        state.SetItemsProcessed(messages);
        state.counters[counter] =
            benchmark::Counter(static_cast<double>(m_Allocations) / static_cast<double>(messages));
    }

private:
    std::uint64_t m_Allocations = 0;
};

// A ground, a wall and eight things lying on them.
std::vector<mg::TThing> tenThings(const mg::TPosition &)
{
    std::vector<mg::TThing> things { mg::TObject { ids::Ground }, mg::TObject { ids::Wall } };
    for (const std::uint32_t id :
        { ids::Bag, ids::Vial, ids::Torch, ids::Rope, ids::Sword, ids::Bag, ids::Vial, ids::Rope })
        things.push_back(mg::TObject { static_cast<std::uint16_t>(id) });
    return things;
}

// The same number of things, of which the eight on top differ.
std::vector<mg::TThing> tenOtherThings(const mg::TPosition &)
{
    std::vector<mg::TThing> things { mg::TObject { ids::Ground }, mg::TObject { ids::Wall } };
    for (const std::uint32_t id :
        { ids::Rope, ids::Sword, ids::Torch, ids::Vial, ids::Bag, ids::Sword, ids::Rope, ids::Vial })
        things.push_back(mg::TObject { static_cast<std::uint16_t>(id) });
    return things;
}

// A ground and one thing lying on it: the usual field, where what the field
// itself costs counts most.
std::vector<mg::TThing> groundAndBag(const mg::TPosition &)
{
    return { mg::TObject { ids::Ground }, mg::TObject { ids::Bag } };
}

// A ground and a fountain, whose animation each field's thing starts anew.
std::vector<mg::TThing> groundAndFountain(const mg::TPosition &)
{
    return { mg::TObject { ids::Ground }, mg::TObject { ids::Fountain } };
}

// On the clock the client's session runs on: the map pays for every reading
// of it as the client does.
std::unique_ptr<TWorldMapMessageApplication> worldMap()
{
    return std::make_unique<TWorldMapMessageApplication>(
        std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch()),
        makeGeneratedAppearanceFactory());
}

QByteArray fullMapBytes(const mg::TContentsOfField &contents = tenThings)
{
    return mg::TMapMessageWriter().fullMap(Home, contents).bytes();
}

// East and back west, so that the map ends where it started.
QByteArray scrollBytes(const mg::TContentsOfField &contents = tenThings)
{
    return mg::TMapMessageWriter().rightColumn(Home, contents).leftColumn({ 101, 100, 7 }, contents).bytes();
}

void BM_TranslateFullMap(benchmark::State &state)
{
    const QByteArray bytes = fullMapBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(TWorldMapMessageApplication::translate(bytes));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateFullMap)->Unit(benchmark::kMillisecond);

// The full map as a game session reads it: from the buffer the packets are
// appended to, through a reader over that device, with the block allocations
// of its message counted.
void BM_TranslateFullMapFromABuffer(benchmark::State &state)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(fullMapBytes());
    pBuffer->open(QIODevice::ReadOnly);
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
        dravo::protocol::TSpecialAppearancesForProtocolParsing {});
    TAllocationTally allocations;
    for (auto _ : state) {
        pBuffer->seek(0);
        allocations.count([&translator] { benchmark::DoNotOptimize(translator.readGameserverMessage()); });
    }
    allocations.report(state, "allocationsPerMap", 1);
}
BENCHMARK(BM_TranslateFullMapFromABuffer)->Unit(benchmark::kMillisecond);

void BM_ApplyFullMap(benchmark::State &state)
{
    const auto messages = TWorldMapMessageApplication::translate(fullMapBytes());
    const auto pMap = worldMap();
    for (auto _ : state)
        pMap->dispatch(*messages.front());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyFullMap)->Unit(benchmark::kMillisecond);

// A full map whose every field is described without things, as damaged
// streams and most fuzz inputs describe them: what a field described empty
// costs where none stands.
void BM_ApplyFullMapOfEmptyFields(benchmark::State &state)
{
    pp::GameserverMessage message;
    pp::GameserverMessageFullMap &fullMap = *message.MutableExtension(pp::gameserver_full_map);
    fullMap.mutable_position()->set_x(Home.x);
    fullMap.mutable_position()->set_y(Home.y);
    fullMap.mutable_position()->set_z(Home.z);
    pp::MapFields &fields = *fullMap.mutable_area()->mutable_field_data()->mutable_fields();
    for (int field = 0; field < 18 * 14 * 8; ++field)
        fields.add_fields();
    const auto pMap = worldMap();
    pMap->dispatch(message);
    TAllocationTally allocations;
    for (auto _ : state)
        allocations.count([&pMap, &message] { pMap->dispatch(message); });
    allocations.report(state, "allocationsPerFullMap", 1);
}
BENCHMARK(BM_ApplyFullMapOfEmptyFields)->Unit(benchmark::kMicrosecond);

// The part of applying a full map that making its things takes: every thing
// of the description made by the appearance-instance factory, and dropped;
// with `shown`, while the map shows the full map.
void makeThingsOfFullMap(benchmark::State &state, bool shown)
{
    const auto messages = TWorldMapMessageApplication::translate(fullMapBytes());
    const auto &fields =
        messages.front()->GetExtension(pp::gameserver_full_map).area().field_data().fields().fields();
    const auto pMap = worldMap();
    if (shown)
        pMap->dispatch(*messages.front());
    const dravo::worldmap::TWorldMapCoordinate field(100, 100, 7);
    for (auto _ : state) {
        for (const pp::MapField &mapField : fields) {
            for (const pp::AppearanceInstance &thing : mapField.things())
                benchmark::DoNotOptimize(pMap->pFactory->createObjectInstanceFromProtocol(thing, field, {}));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MakeThingsOfFullMap(benchmark::State &state)
{
    makeThingsOfFullMap(state, false);
}
BENCHMARK(BM_MakeThingsOfFullMap)->Unit(benchmark::kMillisecond);

// Every type already has live instances, as in a scroll, so no thing made is
// the first or last of its type.
void BM_MakeThingsBesideTheFullMap(benchmark::State &state)
{
    makeThingsOfFullMap(state, true);
}
BENCHMARK(BM_MakeThingsBesideTheFullMap)->Unit(benchmark::kMillisecond);

// Down to the first floor below ground and back up: the map leaves most of
// its fields behind and is given new ones, twice.
QByteArray floorChangeBytes(const mg::TContentsOfField &contents = tenThings)
{
    return mg::TMapMessageWriter().bottomFloor(Home, contents).topFloor({ 99, 99, 8 }, contents).bytes();
}

using TMessagePairBytes = QByteArray (*)(const mg::TContentsOfField &);

void translateScrolls(
    benchmark::State &state, const mg::TContentsOfField &contents, TMessagePairBytes pairBytes = scrollBytes)
{
    const QByteArray bytes = pairBytes(contents);
    TAllocationTally allocations;
    for (auto _ : state)
        allocations.count(
            [&bytes] { benchmark::DoNotOptimize(TWorldMapMessageApplication::translate(bytes)); });
    // Two scrolls an iteration.
    allocations.report(state, "allocationsPerScroll", 2);
}

void BM_TranslateScroll(benchmark::State &state)
{
    translateScrolls(state, tenThings);
}
BENCHMARK(BM_TranslateScroll)->Unit(benchmark::kMicrosecond);

void BM_TranslateScrollOfGroundAndOneThing(benchmark::State &state)
{
    translateScrolls(state, groundAndBag);
}
BENCHMARK(BM_TranslateScrollOfGroundAndOneThing)->Unit(benchmark::kMicrosecond);

void BM_TranslateScrollOfGroundAndAFountain(benchmark::State &state)
{
    translateScrolls(state, groundAndFountain);
}
BENCHMARK(BM_TranslateScrollOfGroundAndAFountain)->Unit(benchmark::kMicrosecond);

void applyScrolls(
    benchmark::State &state, const mg::TContentsOfField &contents, TMessagePairBytes pairBytes = scrollBytes)
{
    const auto messages =
        TWorldMapMessageApplication::translate(fullMapBytes(contents) + pairBytes(contents));
    const auto pMap = worldMap();
    pMap->dispatch(*messages[0]);
    // Warm-up: a few rounds so that every reusable buffer has its size.
    for (int i = 0; i < 4; ++i) {
        pMap->dispatch(*messages[1]);
        pMap->dispatch(*messages[2]);
    }
    TAllocationTally allocations;
    for (auto _ : state) {
        allocations.count([&pMap, &messages] {
            pMap->dispatch(*messages[1]);
            pMap->dispatch(*messages[2]);
        });
    }
    allocations.report(state, "allocationsPerScroll", 2);
}

void BM_ApplyScroll(benchmark::State &state)
{
    applyScrolls(state, tenThings);
}
BENCHMARK(BM_ApplyScroll)->Unit(benchmark::kMicrosecond);

// The same scroll over fields of a ground and one thing.
void BM_ApplyScrollOfGroundAndOneThing(benchmark::State &state)
{
    applyScrolls(state, groundAndBag);
}
BENCHMARK(BM_ApplyScrollOfGroundAndOneThing)->Unit(benchmark::kMicrosecond);

// The same scroll with an animated thing on each field.
void BM_ApplyScrollOfGroundAndAFountain(benchmark::State &state)
{
    applyScrolls(state, groundAndFountain);
}
BENCHMARK(BM_ApplyScrollOfGroundAndAFountain)->Unit(benchmark::kMicrosecond);

// Translating and applying a floor change down and back; the counts are per
// floor change, under the scrolls' names.
void BM_TranslateFloorChange(benchmark::State &state)
{
    translateScrolls(state, tenThings, floorChangeBytes);
}
BENCHMARK(BM_TranslateFloorChange)->Unit(benchmark::kMicrosecond);

void BM_ApplyFloorChange(benchmark::State &state)
{
    applyScrolls(state, tenThings, floorChangeBytes);
}
BENCHMARK(BM_ApplyFloorChange)->Unit(benchmark::kMicrosecond);

// Applying against translating the same bytes in the same iterations: each
// iteration times a batch of translations and then a batch of applications
// of what they give, so that the ratio compares figures of the same moment
// of a shared machine. The map is given the start first (a full map before a
// scroll) and a few warm-up rounds; the ratio's median over the iterations is
// reported with its range and its goal.
void applyingAgainstTranslating(
    benchmark::State &state, const QByteArray &start, const QByteArray &bytes, int batch, double goalAtMost)
{
    const auto messages = TWorldMapMessageApplication::translate(start + bytes);
    const std::size_t startMessages = TWorldMapMessageApplication::translate(start).size();
    const auto pMap = worldMap();
    for (std::size_t index = 0; index < startMessages; ++index)
        pMap->dispatch(*messages[index]);
    const auto apply = [&] {
        for (std::size_t index = startMessages; index < messages.size(); ++index)
            pMap->dispatch(*messages[index]);
    };
    for (int round = 0; round < 4; ++round)
        apply();
    const auto timed = [batch](auto &&step) { return dravo::bench::secondsForBatch(batch, step); };
    std::vector<double> ratios;
    for (auto _ : state) {
        const double translating =
            timed([&bytes] { benchmark::DoNotOptimize(TWorldMapMessageApplication::translate(bytes)); });
        const double applying = timed(apply);
        ratios.push_back(applying / std::max(translating, 1e-9));
    }
    dravo::bench::reportAgainstGoal(state, "times_translating", ratios, goalAtMost);
}

void BM_ApplyFullMapAgainstTranslatingIt(benchmark::State &state)
{
    applyingAgainstTranslating(state, {}, fullMapBytes(), 2, 1.3);
}
BENCHMARK(BM_ApplyFullMapAgainstTranslatingIt)->Unit(benchmark::kMillisecond)->Iterations(15);

// A full map whose every field holds other things than before, as after a
// teleport: the map described anew and back again, so that no field keeps
// its things. The row above re-sends the map the client shows, whose fields
// keep theirs.
void BM_ApplyChangedFullMapAgainstTranslatingIt(benchmark::State &state)
{
    applyingAgainstTranslating(state, fullMapBytes(), fullMapBytes(tenOtherThings) + fullMapBytes(), 1, 1.3);
}
BENCHMARK(BM_ApplyChangedFullMapAgainstTranslatingIt)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ApplyScrollAgainstTranslatingIt(benchmark::State &state)
{
    applyingAgainstTranslating(state, fullMapBytes(), scrollBytes(), 40, 1.5);
}
BENCHMARK(BM_ApplyScrollAgainstTranslatingIt)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ApplyFloorChangeAgainstTranslatingIt(benchmark::State &state)
{
    applyingAgainstTranslating(state, fullMapBytes(), floorChangeBytes(), 4, 1.5);
}
BENCHMARK(BM_ApplyFloorChangeAgainstTranslatingIt)->Unit(benchmark::kMillisecond)->Iterations(15);

// What the fuzz target does with each input, without the sanitizers: a new
// world map, the input's world-map messages translated and applied, the
// stored volume checked after every message and the fields once at the end.
// Each seed of the corpus is one input.
void BM_FuzzInputsOfTheSeedCorpus(benchmark::State &state)
{
    const std::vector<TWorldMapSeed> seeds = worldMapSeeds();
    for (auto _ : state) {
        for (const TWorldMapSeed &seed : seeds)
            benchmark::DoNotOptimize(applyWorldMapMessages(seed.bytes));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(seeds.size()));
}
BENCHMARK(BM_FuzzInputsOfTheSeedCorpus)->Unit(benchmark::kMillisecond);

// The client applies maps while its other threads run (the asset loader, the
// sound probe), so the C++ library counts shared pointers with atomic
// operations there. A process that has never started a thread counts them
// plainly; one thread, started and ended before the cases run, makes this
// process count them as the client does from then on.
[[maybe_unused]] const bool MultiThreaded = [] {
    std::thread([] {}).join();
    return true;
}();

} // namespace

int main(int argc, char **argv)
{
    // The translation baselines drop a whole message each iteration, the
    // application keeps its map: both run on a heap that keeps what is freed.
    // The map's storages start timers, which need the application's event
    // dispatcher.
    dravo::bench::keepFreedMemoryInTheHeap();
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
