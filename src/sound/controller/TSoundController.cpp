/*
 * Gathers sound requests from the game session, game actions and server triggers and hands them to
 * the music, ambience and combat-sound controllers, which share one configuration and one player
 * manager. World effects and numeric sounds from game actions take a deferred path: a request
 * starts a zero-interval timer, duplicates shrink to the loudest, and the timer's slot plays what
 * is left. Server triggers act at once. World effects need connectToGameSession first, since the
 * deferred slot reads them from the session's storage and measures their distance from the
 * position last given to the combat-sound controller.
 */
#include "sound/controller/TSoundController.h"

#include "input/gameactions/FeatureGameActions.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/controller/ISoundGameSession.h"
#include "sound/controller/TSoundControllerAmbience.h"
#include "sound/controller/TSoundControllerMusic.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace dravo::sound {

namespace {

// The summary of sounds left out for want of a player names this many.
constexpr int MaximumListedSkippedSounds = 20;

// Keeps the louder of two requests for one sound; equal ones keep the first.
void collectLoudest(QHash<TSoundEffectID, TResolvedSoundEffect> &sounds, const TResolvedSoundEffect &sound)
{
    // The key is the resolved sound, so two different effects that resolve to the same sound count
    // as duplicates too.
    const auto present = sounds.find(sound.soundID);
    if (present == sounds.end())
        sounds.insert(sound.soundID, sound);
    else if (effectiveVolume(present->volumeModifiers) < effectiveVolume(sound.volumeModifiers))
        *present = sound;
}

} // namespace

TSoundControllerCombatSound::~TSoundControllerCombatSound() = default;

TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration)
    : TSoundControllerBase(pSoundMetadataManager, pSoundManager, pPlayerManager, pConfiguration)
    , m_pMusic(std::make_shared<TSoundControllerMusic>(
          pSoundMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceStream(std::make_shared<TSoundControllerAmbienceStream>(
          pSoundMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceObjectSound(std::make_shared<TSoundControllerAmbienceObjectSound>(
          pSoundMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pCombatSound(std::make_shared<TSoundControllerCombatSound>(
          pSoundMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
{
    // With interval 0 the timer fires once control is back in the event loop, so whatever is
    // requested during the current event ends up in one pass.
    m_DeferredPlayTimer.setSingleShot(true);
    m_DeferredPlayTimer.setInterval(0);
    connect(&m_DeferredPlayTimer, &QTimer::timeout, this, &TSoundController::deferredPlayChangedEffectSounds);
    m_QueuedSoundsTimer.setSingleShot(true);
    m_QueuedSoundsTimer.setInterval(0);
    connect(&m_QueuedSoundsTimer, &QTimer::timeout, this, &TSoundController::onQueuedSoundsTimerTriggered);
}

TSoundController::~TSoundController() = default;

// The order matters: old connections go first, then the pointer is replaced, then the new
// session's state is read and followed. An empty pointer is still passed on to the configuration
// before the method returns.
void TSoundController::connectToGameSession(std::shared_ptr<ISoundGameSession> pGameSession)
{
    // Signals of the last session must not reach the next one's sounds.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pConfiguration->setGameSession(m_pGameSession);
    if (!m_pGameSession)
        return;
    if (const std::shared_ptr<TGameSessionSoundProvider> pProvider =
            m_pGameSession->getGameSessionSoundProvider()) {
        m_Connections.add(connect(pProvider.get(), &TGameSessionSoundProvider::soundsToPlayChanged, this,
            &TSoundController::onEffectSoundsChanged));
    }
    // The signal reports moves, so the present position is fetched once here; otherwise distances
    // would be measured from an old position until the next step.
    if (const std::optional<worldmap::TWorldMapCoordinate> position = m_pGameSession->getPlayerPosition())
        onPlayerPositionChanged(*position);
    m_Connections.add(connect(m_pGameSession.get(), &ISoundGameSession::playerPositionChanged, this,
        &TSoundController::onPlayerPositionChanged));
    m_Connections.add(connect(m_pGameSession.get(), &ISoundGameSession::playerDataChanged, this,
        &TSoundController::onPlayerDataChanged));
    if (const std::shared_ptr<TObjectSoundController> pObjects = m_pGameSession->getObjectSoundController()) {
        m_Connections.add(connect(pObjects.get(), &TObjectSoundController::ambienceObjectStreamCountChanged,
            this, &TSoundController::onAmbienceObjectStreamCountChanged));
    }
    // Picks up a battle state that already holds at connection time and that no signal need
    // report.
    onPlayerDataChanged();
}

void TSoundController::onEffectSoundsChanged()
{
    // A running timer already covers this change, because its slot reads the storage only when it
    // fires.
    if (!m_DeferredPlayTimer.isActive())
        m_DeferredPlayTimer.start();
}

void TSoundController::onPlayerPositionChanged(worldmap::TWorldMapCoordinate Position)
{
    m_pCombatSound->setPlayerPosition(Position);
}

// The battle flag is set before updateMusic, so that the update works with the new state. No
// session counts as no battle.
void TSoundController::onPlayerDataChanged()
{
    if (!m_pGameSession) {
        m_pMusic->setBattle(false);
        m_pMusic->updateMusic();
        return;
    }
    const bool battle = m_pGameSession->hasBattleState();
    m_pMusic->setBattle(battle);
    const std::optional<TMusicTemplateMetadata> &current = m_pMusic->currentTemplate();
    // Needs both a template of type MUSIC_TYPE_MUSIC and the setting at 0; with its built-in value
    // of 100 this stop does not happen.
    if (battle && current && current->musicType == MUSIC_TYPE_MUSIC &&
        m_pConfiguration->settings().musicVolumeWithBattlesign == 0)
        m_pMusic->stopMusic(false);
    m_pMusic->updateMusic();
}

void TSoundController::update(const ::shared::TMilliseconds &now)
{
    TSoundControllerBase::update(now);
    m_pMusic->update(now);
    m_pAmbienceStream->update(now);
    m_pAmbienceObjectSound->update(now);
    m_pCombatSound->update(now);
}

void TSoundController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // dynamic_cast gives null for an empty pointer as well as for other kinds of action, so both
    // end here.
    const auto *pTrigger = dynamic_cast<const input::TGameActionSoundTrigger *>(pGameAction.get());
    if (pTrigger == nullptr)
        return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a value
    // of some third type passes both branches without effect.
    const std::any &value = pTrigger->getValue();
    // The game window and the client report the start screen as a flag.
    if (const auto *pShown = std::any_cast<bool>(&value)) {
        onGameWindowState(*pShown ? 1 : 0);
    } else if (const auto *pData = std::any_cast<TSoundTriggerData>(&value)) {
        // The std::get below relies on TNumericSound being the one other alternative; a further
        // one would throw std::bad_variant_access until it gets its own branch.
        if (const auto *pState = std::get_if<TGameWindowState>(pData))
            onGameWindowState(*pState);
        else
            queueNumericSound(std::get<TNumericSound>(*pData));
    }
}

void TSoundController::onGameWindowState(TGameWindowState state)
{
    // Leaving the start screen starts no ambience stream by itself: the request was dropped on
    // entering, so a new trigger has to name one.
    const bool startScreen = state == 1;
    m_pMusic->setStartScreenShown(startScreen);
    m_pAmbienceStream->setStartScreenShown(startScreen);
    m_pAmbienceObjectSound->setStartScreenShown(startScreen);
    if (!startScreen)
        return;
    // Cuts the stream instead of letting it fade. The music is only told of the start screen and
    // is not stopped here.
    m_pAmbienceStream->stopAmbienceStream(true);
    m_pAmbienceObjectSound->stopAllAmbienceObjectSounds();
    m_pCombatSound->stopAllSingleShots();
}

void TSoundController::queueNumericSound(const TNumericSound &sound)
{
    // The sound is resolved now and played later, so the queue holds finished volume and pitch
    // values.
    collectLoudest(m_QueuedSounds, resolveNumericSound(sound));
    if (!m_QueuedSoundsTimer.isActive())
        m_QueuedSoundsTimer.start();
}

void TSoundController::onQueuedSoundsTimerTriggered()
{
    for (const TResolvedSoundEffect &sound : qAsConst(m_QueuedSounds)) {
        if (sound.soundID == 0)
            continue;
        if (std::optional<TSoundPlayerToken> token =
                playSingleShot(sound.soundID, sound.volumeModifiers, sound.pitch))
            singleShotTokens().push_back(std::move(*token));
    }
    m_QueuedSounds.clear();
}

// Counts the larger of the two horizontal offsets plus a weighted height difference. With the
// built-in settings, 3 fields east, 1 south and one floor up give 3 + 1 * 3 = 6 steps and 100 - 6
// * 10 = 40; from 10 steps on the result is 0.
std::uint8_t TSoundController::distanceModifier(
    const worldmap::TWorldMapCoordinate &player, const worldmap::TWorldMapCoordinate &position) const
{
    const TSoundSettings &settings = m_pConfiguration->settings();
    const long long dx = std::llabs(static_cast<long long>(player.x) - position.x);
    const long long dy = std::llabs(static_cast<long long>(player.y) - position.y);
    const long long dz = std::llabs(static_cast<long long>(player.z) - position.z);
    const long long steps = std::max(dx, dy) + dz * settings.distanceModifierForZ;
    const long long modifier = settings.distanceFadeBase - steps * settings.distanceFadePerStep;
    // Clamping has to come before the cast: 12 steps give -20, which would wrap to 236 as an
    // unsigned byte.
    return static_cast<std::uint8_t>(std::clamp(modifier, 0LL, 100LL));
}

void TSoundController::deferredPlayChangedEffectSounds()
{
    // The session may have ended between the start of the timer and this call.
    if (!m_pGameSession)
        return;
    const std::shared_ptr<TGameSessionSoundProvider> pProvider =
        m_pGameSession->getGameSessionSoundProvider();
    if (!pProvider || !pProvider->getSoundStorage())
        return;
    TSoundStorage &storage = *pProvider->getSoundStorage();
    // Takes a copy and empties the storage before anything is played, so each reported sound is
    // handled in one pass only.
    const std::vector<TSoundEffectToPlay> sounds = storage.soundsToPlay();
    storage.clearSoundsToPlay();

    const worldmap::TWorldMapCoordinate player = m_pCombatSound->playerPosition();
    QHash<TSoundEffectID, TResolvedSoundEffect> collected;
    for (const TSoundEffectToPlay &sound : sounds) {
        TResolvedSoundEffect resolved =
            m_pCombatSound->resolveNumericSound({ sound.soundEffectID, {}, sound.source });
        // The distance goes in before collectLoudest, so that the compared modifiers are complete
        // when one sound comes from several places.
        resolved.volumeModifiers.distance = distanceModifier(player, sound.position);
        collectLoudest(collected, resolved);
    }

    const std::shared_ptr<TSoundPlayerManager> pPlayerManager = m_pPlayerManager.lock();
    QStringList skipped;
    for (const TResolvedSoundEffect &sound : qAsConst(collected)) {
        // Asked anew for each sound, since the ones just started may have used up the free
        // players. An expired player manager counts as having none.
        const bool playerFree = pPlayerManager && pPlayerManager->freeEntryCount() > 0;
        if (!playerFree && skipped.size() < MaximumListedSkippedSounds) {
            skipped << QStringLiteral("\"%1\"").arg(sound.soundID);
            continue;
        }
        if (sound.soundID == 0)
            continue;
        if (std::optional<TSoundPlayerToken> token =
                m_pCombatSound->playSingleShot(sound.soundID, sound.volumeModifiers, sound.pitch))
            m_pCombatSound->singleShotTokens().push_back(std::move(*token));
    }
    if (!skipped.isEmpty()) {
        qDebug().noquote() << "Could not play" << skipped.size()
                           << "numeric sound effects because no player was available"
                           << "(" + skipped.join(QStringLiteral(", ")) + ")";
    }
}

void TSoundController::onAmbienceObjectStreamCountChanged(
    TSoundEffectID SoundEffectID, std::size_t Count, worldmap::TWorldMapExtentX NearestDistance)
{
    m_pAmbienceObjectSound->ambienceObjectStreamCountChanged(SoundEffectID, Count, NearestDistance);
}

void TSoundController::handleSoundTrigger(int kind, std::optional<TSoundEffectID> soundID)
{
    switch (kind) {
    case 0: {
        TSoundControllerAmbienceStream &stream = *m_pAmbienceStream;
        if (soundID) {
            // A repeated trigger for the stream already looping must not restart it.
            if (*soundID == stream.currentStreamID() && stream.isLoopPlaying())
                return;
            // The request is stored first because startAmbienceStream reads it. If ambience is
            // switched off at the moment, the start does nothing, but the stored id lets a later
            // change of options start the stream.
            stream.setRequestedStreamID(*soundID);
            if (*soundID != 0)
                stream.startAmbienceStream(true);
            else
                stream.stopAmbienceStream(false);
        } else {
            if (stream.currentStreamID() == 0 && stream.isLoopPlaying())
                return;
            stream.setRequestedStreamID(0);
            stream.stopAmbienceStream(false);
        }
        break;
    }
    case 1:
        m_pMusic->setCurrentMusicTemplate(soundID.value_or(0));
        break;
    case 2: {
        // Played directly, without the queue, so two equal triggers in a row are not merged into
        // one.
        const TResolvedSoundEffect sound = resolveNumericSound({ soundID.value_or(0), {}, 0 });
        if (sound.soundID == 0)
            break;
        if (std::optional<TSoundPlayerToken> token =
                playSingleShot(sound.soundID, sound.volumeModifiers, sound.pitch))
            singleShotTokens().push_back(std::move(*token));
        break;
    }
    default:
        break;
    }
}

} // namespace dravo::sound
