// The containers under the server's updates: a 500-kind player-inventory
// message read, applied and announced, and a 36-slot backpack whose objects
// change as at 20 updates a second, each update read and applied and then
// turned into what its window shows. The counters give the announcements per
// inventory message and the allocations per window update, early in the run
// and late, so that a growing cost shows.

#include "AllocationCounter.h"
#include "QtBenchmarkMain.h"
#include "container/ContainerSessionRig.h"
#include "container/providers/TContainerRenderProvider.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;

void playerInventoryOf500Kinds(benchmark::State &state)
{
    TContainerSessionRig session;
    std::int64_t announcements = 0;
    QObject::connect(session.pInfo.get(),
        &dravo::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
        [&announcements] { ++announcements; });
    std::vector<std::string> messages;
    for (int variant = 0; variant < 2; ++variant) {
        std::string inventory = "f5" + uintHex(500, 2);
        for (int kind = 0; kind < 500; ++kind)
            inventory += uintHex(3000 + kind, 2) + "00" + uintHex(kind + 1 + variant, 2);
        messages.push_back(inventory);
    }
    std::size_t message = 0;
    for (auto _ : state) {
        // Every message changes all counts, so every one is announced.
        session.rig.deliver(messages[message++ % messages.size()]);
        QCoreApplication::processEvents();
    }
    state.counters["announcements_per_message"] =
        static_cast<double>(announcements) / static_cast<double>(state.iterations());
}
BENCHMARK(playerInventoryOf500Kinds)->Unit(benchmark::kMicrosecond);

void backpackOf36SlotsUpdated(benchmark::State &state)
{
    TContainerSessionRig session;
    dravo::container::TContainerRenderProvider renderProvider(session.pStorage, session.pOptions);
    TContainerMessageBytes backpack;
    backpack.containerID = 0;
    backpack.containerType = ids::Bag;
    backpack.name = "backpack";
    backpack.capacity = 36;
    backpack.objects = std::vector<std::uint16_t>(36, ids::Rope);
    session.rig.deliver(backpack.hex());
    // A pile in one slot after the other changes its count, as loot pours in.
    std::vector<std::string> changes;
    for (int slot = 0; slot < 36; ++slot) {
        for (int count = 1; count <= 2; ++count)
            changes.push_back("71"
                              "00" +
                uintHex(slot, 2) + uintHex(ids::GoldCoin, 2) + uintHex(count, 1));
    }

    std::uint64_t earlyAllocations = 0;
    std::uint64_t lateAllocations = 0;
    std::int64_t update = 0;
    const std::int64_t half = static_cast<std::int64_t>(state.max_iterations / 2);
    for (auto _ : state) {
        const std::uint64_t before = dravo::bench::allocationCount();
        session.rig.deliver(changes[static_cast<std::size_t>(update) % changes.size()]);
        const auto info = renderProvider.getContainerRenderInfo(0, false);
        benchmark::DoNotOptimize(info);
        (update < half ? earlyAllocations : lateAllocations) += dravo::bench::allocationCount() - before;
        ++update;
    }
    const double lateUpdates = static_cast<double>(std::max<std::int64_t>(update - half, 1));
    state.counters["allocations_per_update_early"] =
        static_cast<double>(earlyAllocations) / static_cast<double>(std::max<std::int64_t>(half, 1));
    state.counters["allocations_per_update_late"] = static_cast<double>(lateAllocations) / lateUpdates;
}
BENCHMARK(backpackOf36SlotsUpdated)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
