#include "AllocationCounter.h"
#include "QtBenchmarkMain.h"
#include "qmlcomponents/nodes/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/TFakeTextureCreator.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTextureProvider.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

using namespace dravo::qmlcomponents;
using namespace dravo::renderer;
using Clock = std::chrono::steady_clock;

constexpr int SpriteCount = 16000;
constexpr int RowLength = 18;

struct TFrameChange {
    // The colour of the first row's sprites in the other frame.
    int firstRowColour = 0;
    // How far every sprite stands off in the other frame, as while the map scrolls.
    int offset = 0;
};

std::unique_ptr<IScenegraphDrawCommand> makeTree(const TFrameChange &change)
{
    auto pRoot = makeDrawCommandWithChilds();
    pRoot->reserveChildren(SpriteCount);
    for (int i = 0; i < SpriteCount; ++i) {
        const int colour = i < RowLength ? change.firstRowColour : i % 200;
        pRoot->addChild(std::make_unique<TSpriteScenegraphDrawCommand>(
            dravo::testsupport::TSolidColorSpriteInfo(QColor(colour, 0, 0)),
            QRect(32 * (i % 100) + change.offset, 32 * (i / 100), 32, 32)));
    }
    return pRoot;
}

// What a frame must at least do: look at every command once and compare it with the last frame's.
std::size_t compareCommands(const IScenegraphDrawCommand &current, const IScenegraphDrawCommand &previous)
{
    const auto &a = static_cast<const TScenegraphDrawCommandWithChilds &>(current).children();
    const auto &b = static_cast<const TScenegraphDrawCommandWithChilds &>(previous).children();
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto &left = static_cast<const TSpriteScenegraphDrawCommand &>(*a[i]);
        const auto &right = static_cast<const TSpriteScenegraphDrawCommand &>(*b[i]);
        if (left.targetRect() == right.targetRect() &&
            left.spriteIdentifier().equals(right.spriteIdentifier()))
            ++same;
    }
    return same;
}

// Synchronises the node tree with frames that alternate between two trees
// (identical ones for a steady map) and reports the time against the
// compare-only loop and the allocations per frame after the first.
void runSynchronisation(benchmark::State &state, const TFrameChange &otherFrame)
{
    auto pProvider =
        std::make_shared<TSpriteTextureProvider>(std::make_shared<dravo::testsupport::TFakeTextureCreator>(),
            std::make_shared<dravo::testsupport::TSolidColorSpriteResolver>());
    TQSGScenegraphDrawCommandsNode root(pProvider.get());
    const std::unique_ptr<IScenegraphDrawCommand> trees[2] = { makeTree({}), makeTree(otherFrame) };
    root.synchronizeNodesWithDrawCommands(trees[0]);
    root.synchronizeNodesWithDrawCommands(trees[1]);

    Clock::duration synchronising {};
    Clock::duration comparing {};
    std::uint64_t allocations = 0;
    std::size_t frame = 0;
    for (auto _ : state) {
        const auto &tree = trees[frame++ % 2];
        const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(root.synchronizeNodesWithDrawCommands(tree));
        const auto synced = Clock::now();
        allocations += dravo::bench::allocationCount() - allocationsBefore;
        benchmark::DoNotOptimize(compareCommands(*tree, *trees[frame % 2]));
        synchronising += synced - start;
        comparing += Clock::now() - synced;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["sync_us"] = std::chrono::duration<double, std::micro>(synchronising).count() / frames;
    state.counters["compare_us"] = std::chrono::duration<double, std::micro>(comparing).count() / frames;
    state.counters["ratio"] = std::chrono::duration<double>(synchronising).count() /
        std::max(1e-12, std::chrono::duration<double>(comparing).count());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_SynchroniseUnchangedSprites(benchmark::State &state)
{
    runSynchronisation(state, {});
}
BENCHMARK(BM_SynchroniseUnchangedSprites)->Unit(benchmark::kMillisecond);

// The first row shows other pictures every other frame; the rest stands still.
void BM_SynchroniseWithChangingFirstRow(benchmark::State &state)
{
    runSynchronisation(state, { 250, 0 });
}
BENCHMARK(BM_SynchroniseWithChangingFirstRow)->Unit(benchmark::kMillisecond);

// Every sprite moves each frame: the cost of updating every node, beside the
// same compare-only loop.
void BM_SynchroniseMovingSprites(benchmark::State &state)
{
    runSynchronisation(state, { 0, 1 });
}
BENCHMARK(BM_SynchroniseMovingSprites)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
