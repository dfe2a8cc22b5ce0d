/*
 * Builds a sound stack from generated metadata and tones and times how it handles a batch of
 * effect requests. TSoundBurst owns the stack and fills it in its constructor: metadata first,
 * then the file data, then a wait until each sound is held as raw samples, and last the session
 * and the batch. TBurstSession supplies the player's position and the provider over the storage
 * that play() writes to. play() then runs the controller's deferred step directly, and
 * giveBackPlayers() has to follow before the next play().
 */
#include "QtBenchmarkMain.h"
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "assets/catalog/TAsset.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/controller/ISoundGameSession.h"
#include "sound/controller/TSoundController.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayer.h"
#include "sound/player/TSoundPlayerManager.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <vector>

// A burst of the world's effect sounds, as an area spell among many creatures
// makes it: 200 effects in one event-loop pass, of 50 sounds, around the
// player. One pass resolves them, keeps the loudest request of each sound and
// starts those on pooled players; the players are given back between passes.
// The audio library runs on OpenAL Soft's silent driver.
namespace {

using namespace dravo::sound;
namespace pb = dravo::protobuf::sound;

constexpr int Effects = 200;
constexpr std::uint32_t Sounds = 50;
const dravo::worldmap::TWorldMapCoordinate PlayerPosition { 1000, 1000, 7 };

// A minimal session with a fixed player position. Its storage is public because the burst writes
// requests into it directly, while the provider is built over the same object.
class TBurstSession : public ISoundGameSession {
public:
    std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const override
    {
        return m_pProvider;
    }
    std::shared_ptr<TObjectSoundController> getObjectSoundController() const override { return nullptr; }
    std::optional<dravo::worldmap::TWorldMapCoordinate> getPlayerPosition() const override
    {
        return PlayerPosition;
    }
    bool hasBattleState() const override { return true; }
    bool isChatChannelMuted(const TChatChannelSoundKey &) const override { return false; }

    std::shared_ptr<TSoundStorage> m_pStorage = std::make_shared<TSoundStorage>(250);
    // Built from m_pStorage, so it has to stay declared after it: members are initialised in
    // declaration order.
    std::shared_ptr<TGameSessionSoundProvider> m_pProvider =
        std::make_shared<TGameSessionSoundProvider>(m_pStorage);
};

class TSoundBurst {
public:
    TSoundBurst()
    {
        pb::Sounds sounds;
        for (std::uint32_t id = 1; id <= Sounds; ++id) {
            pb::Sound &file = *sounds.add_sound();
            // File and effect share one id, and the file name has to equal the asset name under
            // which the tone is stored further down.
            file.set_id(id);
            file.set_filename("burst-" + std::to_string(id) + ".wav");
            pb::NumericSoundEffect &effect = *sounds.add_numeric_sound_effect();
            effect.set_id(id);
            effect.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_SPELL_ATTACK);
            effect.mutable_simple_sound_effect()->set_sound_id(id);
            effect.mutable_random_pitch()->set_min(0.9f);
            effect.mutable_random_pitch()->set_max(1.1f);
        }
        // Connected before the load, since Qt does not replay a signal to a receiver that connects
        // later.
        QObject::connect(m_pMetadata.get(), &TSoundMetadataManager::metadataChanged, m_pSoundManager.get(),
            &TSoundManager::onSoundMetadataChanged);
        m_pMetadata->loadSoundMetadata(dravo::assetgenerator::serialize(sounds), dravo::assets::TAsset());
        // The first tone argument runs from 220 for id 1 to 1200 for id 50, so the files differ
        // from each other.
        for (std::uint32_t id = 1; id <= Sounds; ++id) {
            m_pSoundManager->storeSoundFileData(
                dravo::assets::TAsset(dravo::assets::SOUND, QStringLiteral("burst-%1.wav").arg(id)),
                dravo::assetgenerator::makeToneWav(200.0 + 20.0 * id, 400));
        }
        // Decoding is finished here so that it does not fall into the timed passes. Events are
        // processed meanwhile so that queued work on this thread can run, and after 30 seconds the
        // constructor throws instead of waiting forever.
        QDeadlineTimer deadline(30'000);
        while (!allDecoded()) {
            if (deadline.hasExpired())
                throw std::runtime_error("the burst's sounds were not decoded");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        m_pController->connectToGameSession(m_pSession);
        for (int i = 0; i < Effects; ++i) {
            TSoundEffectToPlay sound;
            // Ids cycle through 1 to 50, so each sound is requested four times, at i, i + 50, i +
            // 100 and i + 150.
            sound.soundEffectID = static_cast<TSoundEffectID>(1 + i % Sounds);
            sound.source = SOUND_EFFECT_SOURCE_OTHER_PLAYER;
            // Offsets reach 8 fields in x and 6 in y to either side, and every third effect has a
            // z one lower. For i = 50, 350 % 17 = 10 and 250 % 13 = 3 give x 1002, y 997 and z 7.
            sound.position = { PlayerPosition.x - 8 + (i * 7) % 17, PlayerPosition.y - 6 + (i * 5) % 13,
                PlayerPosition.z - (i % 3 == 0 ? 1 : 0) };
            m_Burst.push_back(sound);
        }
    }

    // Returns how many single-shot tokens the controller holds after the pass. Tokens left from an
    // earlier pass would be counted too.
    std::size_t play()
    {
        m_pSession->m_pStorage->setSoundsToPlay(m_Burst, 0);
        m_pController->deferredPlayChangedEffectSounds();
        return m_pController->combatSound().singleShotTokens().size();
    }

    // update() runs only after the loop, so that it cannot change the token list while that is
    // being iterated.
    void giveBackPlayers()
    {
        for (TSoundPlayerToken &token : m_pController->combatSound().singleShotTokens())
            token.player().stop();
        m_pController->combatSound().update(0);
    }

private:
    // Looks entries up by effect id, which covers each file because both ids are the same here. A
    // single entry without raw samples keeps the constructor waiting.
    bool allDecoded() const
    {
        for (std::uint32_t id = 1; id <= Sounds; ++id) {
            if (!std::holds_alternative<TRawSoundSamples>(
                    m_pSoundManager->findEntry(static_cast<TSoundEffectID>(id))->storedData))
                return false;
        }
        return true;
    }

    // Declared first because the sound manager's initialiser reads its path; it is also destroyed
    // last, after the members that use the directory.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TSoundConfiguration> m_pConfiguration = std::make_shared<TSoundConfiguration>(m_pOptions);
    std::shared_ptr<TSoundMetadataManager> m_pMetadata = std::make_shared<TSoundMetadataManager>();
    std::shared_ptr<TSoundManager> m_pSoundManager = std::make_shared<TSoundManager>(m_pMetadata,
        std::make_shared<dravo::assets::TAssetFileSystemHelper>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>())));
    std::shared_ptr<TSoundPlayerManager> m_pPlayers = std::make_shared<TSoundPlayerManager>();
    std::shared_ptr<TSoundController> m_pController =
        std::make_shared<TSoundController>(m_pMetadata, m_pSoundManager, m_pPlayers, m_pConfiguration);
    std::shared_ptr<TBurstSession> m_pSession = std::make_shared<TBurstSession>();
    std::vector<TSoundEffectToPlay> m_Burst;
};

void burstOfTwoHundredEffects(benchmark::State &state)
{
    setSoundEngineInitialized(true);
    TSoundBurst burst;
    std::size_t played = 0;
    for (auto _ : state) {
        played = burst.play();
        // Stopping the players is left out of the measured time.
        state.PauseTiming();
        burst.giveBackPlayers();
        state.ResumeTiming();
    }
    // Holds the count of the last pass: 200 requests have to shrink to 50 players.
    if (played != Sounds)
        state.SkipWithError("the burst did not play each sound once");
    state.counters["sounds"] = static_cast<double>(played);
    // Items are requested effects, not started sounds: 10 passes count as 2,000.
    state.SetItemsProcessed(state.iterations() * Effects);
}
BENCHMARK(burstOfTwoHundredEffects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Before any audio object: the silent driver stands in for the sound card.
    qputenv("ALSOFT_DRIVERS", "null");
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
