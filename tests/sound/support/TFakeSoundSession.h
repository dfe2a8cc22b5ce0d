/*
 * Replaces the running game with values a test sets directly. Sounds given to play go into the
 * storage, which the provider handed to the controller is built on, and moveTo announces a new
 * player position. The battle flag and the muted channel are plain fields, read when asked for,
 * and changing them sends no signal.
 */
#pragma once

#include "sound/controller/ISoundGameSession.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace soundtest {

// A game session as the sound sees it: its sounds, the player's place and
// whether the player is in battle.
class TFakeSoundSession : public dravo::sound::ISoundGameSession {
public:
    std::shared_ptr<dravo::sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override
    {
        return m_pProvider;
    }
    std::shared_ptr<dravo::sound::TObjectSoundController> getObjectSoundController() const override
    {
        return nullptr;
    }
    std::optional<dravo::worldmap::TWorldMapCoordinate> getPlayerPosition() const override
    {
        return m_Position;
    }
    bool hasBattleState() const override { return m_Battle; }
    bool isChatChannelMuted(const dravo::sound::TChatChannelSoundKey &channel) const override
    {
        return channel.channelNumber == m_MutedChannel;
    }

    void moveTo(const dravo::worldmap::TWorldMapCoordinate &position)
    {
        // Stored before the signal, so a listener that asks for the position while handling it
        // gets the new one.
        m_Position = position;
        emit playerPositionChanged(position);
    }
    void play(std::vector<dravo::sound::TSoundEffectToPlay> sounds)
    {
        m_pStorage->setSoundsToPlay(std::move(sounds), 0);
    }

    std::shared_ptr<dravo::sound::TSoundStorage> m_pStorage =
        std::make_shared<dravo::sound::TSoundStorage>(250);
    // Has to be declared after the storage, since it is built from it.
    std::shared_ptr<dravo::sound::TGameSessionSoundProvider> m_pProvider =
        std::make_shared<dravo::sound::TGameSessionSoundProvider>(m_pStorage);
    // Empty until the first moveTo, as for a player whose place is not known yet.
    std::optional<dravo::worldmap::TWorldMapCoordinate> m_Position;
    bool m_Battle = false;
    std::uint32_t m_MutedChannel = 0xFFFFFFFF;
};

} // namespace soundtest
