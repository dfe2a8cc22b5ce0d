#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "sound/controller/TSoundControllerBase.h"

#include <QHash>
#include <QTimer>

#include <cstddef>
#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::sound {

class ISoundGameSession;
class TSoundControllerAmbienceObjectSound;
class TSoundControllerAmbienceStream;
class TSoundControllerMusic;

// Owns the players of the world's effect sounds and knows where the player
// stands: those sounds fall silent with the distance from it.
class TSoundControllerCombatSound : public TSoundControllerBase {
    Q_OBJECT

public:
    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerCombatSound() override;

    const worldmap::TWorldMapCoordinate &playerPosition() const { return m_PlayerPosition; }
    void setPlayerPosition(const worldmap::TWorldMapCoordinate &position) { m_PlayerPosition = position; }
    void stopAllSingleShots() { stopSingleShots(); }

private:
    worldmap::TWorldMapCoordinate m_PlayerPosition { 0, 0, 0 };
};

// The sound system's one point of contact with the rest of the client: owns
// the music, ambience and combat-sound controllers, follows the current game
// session, turns sound-trigger game actions and the server's sound triggers
// into music, ambience and effects, and plays the sounds of the world's
// effects by their distance from the player.
class TSoundController : public TSoundControllerBase {
    Q_OBJECT

public:
    TSoundController(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
        std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
        std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundController() override;

    // With an empty pointer when a session ends. The connections to the last
    // session are dropped either way.
    void connectToGameSession(std::shared_ptr<ISoundGameSession> pGameSession);
    void update(const ::shared::TMilliseconds &now) override;

    // The server's sound trigger: kind 0 an ambience stream, 1 a music
    // template, 2 a numeric sound effect; an id of 0 or none means "none".
    void handleSoundTrigger(int kind, std::optional<TSoundEffectID> soundID);
    // The distance modifier of a sound at position for the player at player.
    std::uint8_t distanceModifier(
        const worldmap::TWorldMapCoordinate &player, const worldmap::TWorldMapCoordinate &position) const;

    TSoundControllerMusic &music() const { return *m_pMusic; }
    TSoundControllerAmbienceStream &ambienceStream() const { return *m_pAmbienceStream; }
    TSoundControllerAmbienceObjectSound &ambienceObjectSound() const { return *m_pAmbienceObjectSound; }
    TSoundControllerCombatSound &combatSound() const { return *m_pCombatSound; }

public slots:
    void onEffectSoundsChanged();
    void deferredPlayChangedEffectSounds();
    void onPlayerPositionChanged(dravo::worldmap::TWorldMapCoordinate Position);
    void onPlayerDataChanged();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onAmbienceObjectStreamCountChanged(dravo::sound::TSoundEffectID SoundEffectID, std::size_t Count,
        dravo::worldmap::TWorldMapExtentX NearestDistance);
    void onQueuedSoundsTimerTriggered();

private:
    void onGameWindowState(TGameWindowState state);
    void queueNumericSound(const TNumericSound &sound);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<ISoundGameSession> m_pGameSession;
    std::shared_ptr<TSoundControllerMusic> m_pMusic;
    std::shared_ptr<TSoundControllerAmbienceStream> m_pAmbienceStream;
    std::shared_ptr<TSoundControllerAmbienceObjectSound> m_pAmbienceObjectSound;
    std::shared_ptr<TSoundControllerCombatSound> m_pCombatSound;
    QTimer m_DeferredPlayTimer;
    QHash<TSoundEffectID, TResolvedSoundEffect> m_QueuedSounds;
    QTimer m_QueuedSoundsTimer;
};

} // namespace dravo::sound
