// The per-frame preparation of a game session with its storages filled as in
// play: the whole map volume (18 x 14 fields on 8 floors) received through the
// session's queue, with a hundred creatures in view around a walking player
// among them. As in the client, the appearance instance tracker hands the
// sheets each frame draws to a sprite-sheet manager, which has them decoded
// in its cache once the first frames asked for them. Each iteration
// prepares one frame 16 ms after the last; the counters give the median and
// the 99th percentile of a frame's time and the heap allocations per frame
// once the session has warmed up (the aim is none).

#include "AllocationCounter.h"
#include "AppearancesWriter.h"
#include "QtBenchmarkMain.h"
#include "TMapMessageWriter.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "session/TGameSessionBase.h"
#include "shared/clock/TClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "support/GameSessionDependencies.h"
#include "support/GeneratedAppearances.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using namespace dravo::game;
using ::shared::TMilliseconds;
namespace mg = dravo::mapmessagegenerator;
namespace pp = dravo::protobuf::protocol;

constexpr int CreaturesInView = 100;
constexpr std::uint32_t PlayerId = 0x10000000;
const mg::TPosition PlayerPosition { 100, 100, 7 };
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
};

// Ground on every field of the volume, the player in the middle and the other
// creatures on the rows north of it.
std::vector<mg::TThing> fieldOfTheVolume(const mg::TPosition &field)
{
    std::vector<mg::TThing> things { mg::TObject { dravo::assetgenerator::generatedappearances::Ground } };
    if (field.z != PlayerPosition.z)
        return things;
    if (field.x == PlayerPosition.x && field.y == PlayerPosition.y) {
        things.emplace_back(mg::TNewCreature { PlayerId, QStringLiteral("Player"), 0 });
        return things;
    }
    const int index = (field.y - (PlayerPosition.y - 6)) * mg::TMapMessageWriter::Width +
        (field.x - (PlayerPosition.x - 8));
    if (field.y < PlayerPosition.y && index >= 0 && index < CreaturesInView - 1) {
        things.emplace_back(mg::TNewCreature {
            PlayerId + 1 + static_cast<std::uint32_t>(index), QStringLiteral("Creature"), 1 });
    }
    return things;
}

// Hands the bytes to the queue through the real translator, as a recording would.
void receive(dravo::protocol::TProtocolMessageQueue &queue, const QByteArray &bytes)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(bytes);
    pBuffer->open(QIODevice::ReadOnly);
    dravo::protocol::TProtobufServerMessageTranslator translator(
        std::make_shared<dravo::protocol::TProtocolReader>(
            std::make_shared<dravo::shared::TIODeviceReader>(pBuffer)),
        {});
    while (!pBuffer->atEnd())
        queue.enqueueGameserverMessage(translator.readGameserverMessage());
}

// The client's sprite-sheet manager over the tracker's requests. A missing
// sheet arrives decoded at once, as the asset loader and the decoder deliver
// it in play.
std::shared_ptr<dravo::sprites::TSpritesheetManager> makeSpritesheetManager(
    const dravo::appearances::TAppearanceInstanceTracker &tracker)
{
    auto pManager = std::make_shared<dravo::sprites::TSpritesheetManager>(
        std::make_shared<dravo::sprites::TSpritesheetDecompressorSynchronous>(QSize(384, 384)),
        std::make_shared<dravo::sprites::TSpritesheetCache>(256));
    auto pSheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
    pSheet->fill(Qt::darkGreen);
    QObject::connect(pManager.get(), &dravo::sprites::TSpritesheetManager::spritesheetMissing, pManager.get(),
        [pManager = pManager.get(), pSheet](const dravo::sprites::TSpritesheetID &spritesheetID) {
            pManager->storeDecompressedSpritesheet(spritesheetID, pSheet);
        });
    dravo::appearances::connectSpritesheetRequests(tracker, *pManager);
    return pManager;
}

void prepareFrame(benchmark::State &state)
{
    QTemporaryDir base;
    const auto pClock = std::make_shared<::shared::TClockService>(0);
    const std::shared_ptr<TSpellInfoStorage> pSpellInfoStorage = std::make_shared<TSpellInfoStorage>();
    const std::shared_ptr<TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage =
        std::make_shared<TPassiveAbilityInfoStorage>();
    const TGeneratedAppearances appearances = makeGeneratedAppearances();
    const auto pSpritesheetManager = makeSpritesheetManager(*appearances.pTracker);
    const auto pSession = std::make_shared<TBenchmarkGameSession>(dravo::test::makeGameSessionDependencies(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()),
        appearances.pManager, appearances.pFactory, pClock, pSpellInfoStorage, pPassiveAbilityInfoStorage));
    TGameSessionSettings settings;
    settings.pQueueConfiguration = std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
    settings.pMovementConfiguration = std::make_shared<TPlayerMovementIntentHandlerConfiguration>();
    pSession->initialize(std::make_shared<TSessiondumpGameSessionMetaInfo>(settings, TSessiondumpSource {}));

    pp::GameserverMessageLoginSuccess login;
    login.set_first_value(PlayerId);
    login.set_speed_parameter(50);
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    *pLogin->MutableExtension(pp::gameserver_login_success) = login;
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pLogin);
    receive(*pSession->getProtocolMessageQueue(),
        mg::TMapMessageWriter().fullMap(PlayerPosition, fieldOfTheVolume).bytes());
    const auto pPlayer = pSession->getPlayerCreature().lock();
    if (!pPlayer || !pSession->getCreatureStorage()->getCreature(PlayerId + CreaturesInView - 1)) {
        state.SkipWithError("the map did not fill");
        return;
    }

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
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
