#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "sound/controller/ISoundGameSession.h"

#include <memory>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::game {

class TPlayerData;

// What the sound controllers learn of a game session: its sounds, its
// object counts, where the player stands and whether it is in battle.
class TGameSessionSoundLink : public sound::ISoundGameSession {
    Q_OBJECT

public:
    TGameSessionSoundLink(std::shared_ptr<sound::TGameSessionSoundProvider> pSoundProvider,
        std::shared_ptr<sound::TObjectSoundController> pObjectSoundController,
        std::shared_ptr<TPlayerData> pPlayerData);
    ~TGameSessionSoundLink() override;

    std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override;
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override;
    std::optional<worldmap::TWorldMapCoordinate> getPlayerPosition() const override;
    // The player's states hold the battle state.
    bool hasBattleState() const override;
    // The chat has no muted channels.
    bool isChatChannelMuted(const sound::TChatChannelSoundKey &channel) const override;

public slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<sound::TGameSessionSoundProvider> m_pSoundProvider;
    std::shared_ptr<sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    ::shared::TQtConnectionManager m_PlayerConnections;
};

} // namespace dravo::game
