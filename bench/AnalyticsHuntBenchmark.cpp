// The analytics of a heavy hunt: 200 kinds of loot and supplies, ten hits a
// second dealt and ten taken from 20 attackers, for 75 minutes before the
// measurement, so that every history is full. The frame benchmark then moves
// the analytics on one frame every 16 ms while the hunt goes on, as the
// session's frame does; the counters give the median and the 99th percentile
// of all frames and, apart, of the frames that recompute the sums (every
// 401 ms) and of those that rebuild the graphs. The loot benchmark hands 1,000
// loot, supply and kill messages' worth of figures to the storages.
#include "QtBenchmarkMain.h"
#include "cyclopedia/analytics/TAnalyticsStorages.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using namespace dravo::cyclopedia;
using ::shared::TMilliseconds;

constexpr TMilliseconds HuntStart = 1700000000000;
constexpr TMilliseconds HuntBefore = 75 * 60 * 1000;
constexpr TMilliseconds FrameInterval = 16;
constexpr int MeasuredFrames = 10000;
constexpr std::uint16_t FirstLootType = 3000;
constexpr std::uint16_t LootTypes = 200;
constexpr int Attackers = 20;

// The analytics of one session over a price table for every loot type.
struct THunt {
    THunt()
    {
        TMarketPrices prices;
        for (std::uint16_t type = FirstLootType; type < FirstLootType + LootTypes; ++type)
            prices[type] = 10 + type % 97 * 1000;
        pPrices->setMarketPrices(std::move(prices));
        storages.pItemTracking = std::make_shared<TItemTrackingStorage>(nullptr, pPrices, nullptr);
        storages.pItemTracking->setPremiumStatusQuery([] { return true; });
        for (std::uint16_t type = FirstLootType; type < FirstLootType + 50; ++type)
            storages.pItemTracking->trackItem(type, false, false);
        storages.pGainWaste = std::make_shared<TGainWasteStorage>(pPrices, nullptr);
        storages.pImpact = std::make_shared<TImpactStorage>();
        storages.pDamageInput = std::make_shared<TDamageInputStorage>();
        storages.pProgress = std::make_shared<TProgressStorage>();
        storages.pHuntingSession = std::make_shared<THuntingSessionStorage>(storages.pProgress);
    }

    // What happens in the hunt between the last frame and `now`: ten hits a
    // second each way, a kill with its loot and supplies every two seconds.
    void hunt(TMilliseconds from, TMilliseconds to)
    {
        for (TMilliseconds tick = from / 100 + 1; tick <= to / 100; ++tick) {
            const TMilliseconds at = tick * 100;
            storages.pImpact->addDamageDealt(100 + tick % 50, static_cast<int>(tick % 11), at);
            storages.pDamageInput->addDamageTaken(static_cast<std::uint32_t>(20 + tick % 30),
                static_cast<std::int32_t>(tick % 12),
                attackerNames[static_cast<std::size_t>(tick % Attackers)], at);
            if (tick % 5 == 0)
                storages.pImpact->addHealingDone(60, at);
            if (tick % 20 == 0)
                kill(tick, at);
        }
    }

    void kill(TMilliseconds tick, TMilliseconds at)
    {
        const auto type = static_cast<std::uint16_t>(FirstLootType + tick / 20 % LootTypes);
        storages.pGainWaste->addLootedItem(
            nullptr, 1 + static_cast<std::uint32_t>(tick % 3), type, QString());
        storages.pGainWaste->addWastedItem(
            nullptr, 1, static_cast<std::uint16_t>(FirstLootType + tick % 7), {});
        storages.pProgress->onExperienceGained(900, 1200, at);
        storages.pHuntingSession->addKilledMonster(QStringLiteral("creature %1").arg(tick % 30));
        storages.pItemTracking->processLootDrops(
            { TDroppedLoot { QUuid(), type, 1, QStringLiteral("creature"), nullptr, at + 60000, 0 } });
    }

    std::shared_ptr<TItemPriceStorage> pPrices = std::make_shared<TItemPriceStorage>();
    TAnalyticsStorages storages;
    std::vector<QString> attackerNames = [] {
        std::vector<QString> names;
        for (int attacker = 0; attacker < Attackers; ++attacker)
            names.push_back(QStringLiteral("attacker %1").arg(attacker));
        return names;
    }();
};

double percentile(std::vector<std::int64_t> durations, std::size_t perHundred)
{
    if (durations.empty())
        return 0.0;
    std::sort(durations.begin(), durations.end());
    return static_cast<double>(
        durations[std::min(durations.size() - 1, durations.size() * perHundred / 100)]);
}

void heavyHuntFrames(benchmark::State &state)
{
    THunt hunt;
    // The 75 minutes before, a frame a second, so that every history is full.
    TMilliseconds now = HuntStart;
    for (; now < HuntStart + HuntBefore; now += 1000) {
        hunt.hunt(now - 1000, now);
        hunt.storages.updateForFrame(now);
    }
    bool sumsFrame = false;
    bool graphFrame = false;
    QObject::connect(hunt.storages.pDamageInput.get(), &TDamageInputStorage::damageTakenDataChanged,
        [&sumsFrame] { sumsFrame = true; });
    QObject::connect(hunt.storages.pImpact.get(), &TImpactStorage::graphValuesChanged,
        [&graphFrame] { graphFrame = true; });
    std::vector<std::int64_t> all;
    std::vector<std::int64_t> sums;
    std::vector<std::int64_t> graphs;
    for (auto _ : state) {
        all.clear();
        sums.clear();
        graphs.clear();
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            hunt.hunt(now, now + FrameInterval);
            now += FrameInterval;
            sumsFrame = false;
            graphFrame = false;
            const auto start = std::chrono::steady_clock::now();
            hunt.storages.updateForFrame(now);
            const auto duration =
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                    .count();
            all.push_back(duration);
            if (graphFrame)
                graphs.push_back(duration);
            else if (sumsFrame)
                sums.push_back(duration);
        }
    }
    state.counters["median_ns"] = percentile(all, 50);
    state.counters["p99_ns"] = percentile(all, 99);
    state.counters["sums_frames"] = static_cast<double>(sums.size());
    state.counters["sums_median_ns"] = percentile(sums, 50);
    state.counters["sums_p99_ns"] = percentile(sums, 99);
    state.counters["graph_frames"] = static_cast<double>(graphs.size());
    state.counters["graph_median_ns"] = percentile(graphs, 50);
    state.counters["graph_max_ns"] = percentile(graphs, 100);
}

BENCHMARK(heavyHuntFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000 messages of each kind into storages that already hold the 200 kinds.
void lootMessages(benchmark::State &state)
{
    THunt hunt;
    hunt.hunt(HuntStart, HuntStart + 400000);
    hunt.storages.updateForFrame(HuntStart + 400000);
    std::uint32_t message = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, ++message) {
            const auto type = static_cast<std::uint16_t>(FirstLootType + message % LootTypes);
            hunt.storages.pGainWaste->addLootedItem(nullptr, 1, type, QString());
            hunt.storages.pGainWaste->addWastedItem(nullptr, 1, type, {});
            hunt.storages.pHuntingSession->addKilledMonster(QStringLiteral("creature"));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(lootMessages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // No translations are loaded here; the loot notification's missing places
    // would fill the output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
