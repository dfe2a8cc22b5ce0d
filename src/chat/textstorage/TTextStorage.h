#pragma once

#include "chat/textstorage/TNpcSpeechBubble.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::chat {

// The texts shown over the world map. So far: the speech bubbles of
// non-player characters, which follow the player's distance to the speaker.
class TTextStorage : public QObject {
    Q_OBJECT

public:
    TTextStorage();
    ~TTextStorage() override;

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
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    std::vector<TNpcSpeechBubble> m_NpcSpeechBubbles;
};

// True for a bubble bound to a place more than three fields from the player
// in x or y; floors do not count.
bool isNpcSpeechBubbleOutOfRange(const TTextStorage &textStorage, const TNpcSpeechBubble &bubble);

} // namespace dravo::chat
