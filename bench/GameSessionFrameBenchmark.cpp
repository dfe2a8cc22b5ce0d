// The per-frame preparation of a game session with its storages filled as in
// play: a hundred creatures in view around a walking player. Each iteration
// prepares one frame 16 ms after the last; the counters give the median and
// the 99th percentile of a frame's time and the heap allocations per frame
// once the session has warmed up (the aim is none).

#include "AllocationCounter.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/TGameSessionBase.h"
#include "shared/clock/TClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sound/controller/TSoundController.h"
#include "sound/metadata/TSoundMetadataManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using namespace dravo::game;
using ::shared::TMilliseconds;

constexpr int CreaturesInView = 100;
constexpr TMilliseconds FrameInterval = 16;
constexpr int WarmUpFrames = 100;

// A replaying kind of session: every build step, no connection.
class TBenchmarkGameSession : public TGameSessionBase {
public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        createStorages();
        createProtocolMessageHandlers();
        connectProtocolMessageHandlers();
        createRenderProviders();
        createSoundProviders();
        createGameActionHandlers();
    }
    void start() override { }
    void stop() override { }
    void continueProcessing() override { }

    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
};

void prepareFrame(benchmark::State &state)
{
    QTemporaryDir base;
    const auto pClock = std::make_shared<::shared::TClockService>(0);
    TSpellInfoStorage spellInfoStorage;
    TPassiveAbilityInfoStorage passiveAbilityInfoStorage;
    const auto pSession = std::make_shared<TBenchmarkGameSession>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, std::make_shared<dravo::config::TClientOptions>(), nullptr, nullptr, pClock,
        std::make_shared<dravo::cyclopedia::TItemPriceStorage>(),
        std::make_shared<dravo::sound::TSoundController>(
            std::make_shared<dravo::sound::TSoundMetadataManager>(), 250),
        std::make_shared<dravo::input::TKeyboardShortcutHandler>(), &spellInfoStorage,
        &passiveAbilityInfoStorage);
    TGameSessionSettings settings;
    settings.pQueueConfiguration = std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
    settings.pMovementConfiguration = std::make_shared<TPlayerMovementIntentHandlerConfiguration>();
    pSession->initialize(std::make_shared<TSessiondumpGameSessionMetaInfo>(settings, TSessiondumpSource {}));

    const auto pCreatures = pSession->getCreatureStorage();
    for (int id = 1; id <= CreaturesInView; ++id)
        pCreatures->addCreature(pCreatures->createCreature(static_cast<dravo::creatures::TCreatureID>(id)));
    pCreatures->setPlayerCreatureID(1);
    const auto pPlayer = pCreatures->getCreature(1);
    pPlayer->setPosition({ 100, 100, 7 });
    pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);

    TMilliseconds now = 0;
    // A step every 400 ms keeps the player walking through the measurement.
    const auto frame = [&] {
        now += FrameInterval;
        if (now % 400 == FrameInterval)
            pPlayer->startMovement(now, now + 400, pPlayer->getPosition(), 1, 0, 0);
        pSession->onPrepareNextFrameToRender(now);
    };
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp)
        frame();

    std::vector<std::int64_t> durations;
    durations.reserve(1 << 20);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        allocations += dravo::bench::allocationCount() - allocationsBefore;
        if (durations.size() < durations.capacity())
            durations.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
    }
    std::sort(durations.begin(), durations.end());
    if (!durations.empty()) {
        state.counters["median_ns"] = static_cast<double>(durations[durations.size() / 2]);
        state.counters["p99_ns"] = static_cast<double>(durations[durations.size() * 99 / 100]);
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

BENCHMARK(prepareFrame);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
