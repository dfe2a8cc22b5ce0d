#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "sound/trigger/TSoundTriggerData.h"

#include <QObject>

#include <memory>
#include <optional>

namespace dravo::sound {

class TGameSessionSoundProvider;
class TObjectSoundController;

// What the sound controllers need of a game session. The sessions stand above
// the sound module; each implements this for its own parts and reports the
// player's moves and data through the two signals.
class ISoundGameSession : public QObject {
    Q_OBJECT

public:
    ~ISoundGameSession() override = default;

    virtual std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const = 0;
    // May be empty.
    virtual std::shared_ptr<TObjectSoundController> getObjectSoundController() const = 0;
    // Empty until the player's creature is known.
    virtual std::optional<worldmap::TWorldMapCoordinate> getPlayerPosition() const = 0;
    virtual bool hasBattleState() const = 0;
    virtual bool isChatChannelMuted(const TChatChannelSoundKey &channel) const = 0;

signals:
    void playerPositionChanged(dravo::worldmap::TWorldMapCoordinate Position);
    void playerDataChanged();
};

} // namespace dravo::sound
