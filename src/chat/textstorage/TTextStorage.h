#pragma once

#include "chat/textstorage/TNpcSpeechBubble.h"
#include "chat/textstorage/TPersonalizedSpeechBubble.h"
#include "renderer/frame/IFrameUpdatedStorage.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace shared {
class IClockService;
}

namespace dravo::chat {

// The texts shown over the world map: the speech bubbles of speakers, which
// run out line by line, and those of non-player characters, which follow the
// player's distance to the speaker. The overlay reads it every frame; it
// changes only through its operations and the per-frame update.
class TTextStorage : public QObject, public renderer::IFrameUpdatedStorage {
    Q_OBJECT

public:
    static constexpr std::size_t MaximumNumberOfSpeechBubbles = 10;

    explicit TTextStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~TTextStorage() override;

    // Ends the lines whose time is up and drops what has nothing left to show.
    void update(::shared::TMilliseconds now) override;

    // A line goes into the bubble of the same speaker, volume, colour and
    // place; otherwise a new bubble takes it, and with ten bubbles already
    // the one whose lines end first makes room.
    virtual void addSpeechBubbleText(const QString &speaker, ESpeechVolume volume, const QString &text,
        const QColor &color, const worldmap::TWorldMapCoordinate &position);
    virtual bool hasSpeechBubbles() const { return !m_SpeechBubbles.empty(); }
    virtual std::size_t getNumberOfSpeechBubbles() const { return m_SpeechBubbles.size(); }
    // Throws std::out_of_range beyond the count.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> getSpeechBubble(std::size_t index) const;

    // Empty until the session has a player creature, and after it is gone.
    virtual std::shared_ptr<creatures::TCreature> getPlayerCreature() const;
    // The newest bubble comes first; the oldest beyond ten is dropped.
    virtual void addNpcSpeechBubble(const TNpcSpeechBubble &bubble);
    virtual const std::vector<TNpcSpeechBubble> &getNpcSpeechBubbles() const;
    // Drops the bubbles of characters the player has walked away from.
    virtual void removeOutOfRangeNpcSpeechBubbles();

public slots:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<dravo::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    std::vector<TNpcSpeechBubble> m_NpcSpeechBubbles;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
};

// True for a bubble bound to a place more than three fields from the player
// in x or y; floors do not count.
bool isNpcSpeechBubbleOutOfRange(const TTextStorage &textStorage, const TNpcSpeechBubble &bubble);

} // namespace dravo::chat
