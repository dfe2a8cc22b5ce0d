#pragma once

#include "chat/textstorage/TFleetingTextQueue.h"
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

// One text at a fixed place of the map window, shown until its end time.
struct TTimedText {
    QString text;
    ::shared::TMilliseconds endTime = 0;
    ::shared::TMilliseconds startTime = 0;
    bool visible = false;
    QColor color = Qt::white;
    bool richText = false;
};

// The texts shown over the world map: the status line, the message in the
// middle and the queues beneath it and of private messages, the speech
// bubbles of speakers, which run out line by line, and those of non-player
// characters, which follow the player's distance to the speaker. The overlay
// reads it every frame; it changes only through its operations and the
// per-frame update. Texts and names longer than a view shows are kept
// shortened, and are read for as long as their shortened form takes; a rich
// text comes shortened from its caller.
class TTextStorage : public QObject, public renderer::IFrameUpdatedStorage {
    Q_OBJECT

public:
    static constexpr std::size_t MaximumNumberOfSpeechBubbles = 10;

    explicit TTextStorage(std::shared_ptr<::shared::IClockService> pClockService);
    ~TTextStorage() override;

    // Ends the texts whose time is up, brings on the waiting ones and drops
    // what has nothing left to show.
    void update(::shared::TMilliseconds now) override;
    // Clears the shown text that started first; the status line is spared.
    virtual void clearOldestMessage();

    virtual void setStatusLine(const QString &text, const QColor &color, bool richText);
    const TTimedText &getStatusLine() const { return m_StatusLine; }
    virtual void setMessageInMiddleOfWorldMap(const QString &text, const QColor &color, bool richText);
    const TTimedText &getMessageInMiddleOfWorldMap() const { return m_MiddleMessage; }
    virtual void addMessageBeneathMiddleOfWorldMap(const QString &text, const QColor &color);
    // The speaker's name stands on a line of its own; only the text counts for the time.
    virtual void addSpeakerMessageBeneathMiddleOfWorldMap(
        const QString &speaker, const QString &text, const QColor &color);
    const TTextMessageQueue &getMessagesBeneathMiddleOfWorldMap() const { return m_BeneathMiddleQueue; }
    virtual void addPrivateMessage(const QString &speaker, const QString &text, const QColor &color);
    const TTextMessageQueue &getPrivateMessages() const { return m_PrivateMessageQueue; }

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
    // The character's bubble, new or restarted, moves to the front; the
    // oldest beyond ten is dropped.
    virtual void startNpcSpeechBubble(
        const QString &name, const QColor &color, const worldmap::TWorldMapCoordinate &position);
    // A line for a character who has no bubble is dropped. The line is
    // escaped and its keywords in braces drawn in blue: the bubble shows rich text.
    virtual void addNpcSpeechBubbleText(const QString &name, const QString &text);
    virtual bool hasVisibleNpcSpeechBubble() const;
    virtual std::size_t getNumberOfNpcSpeechBubbles() const { return m_NpcSpeechBubbles.size(); }
    // Throws std::out_of_range beyond the count.
    virtual const TNpcSpeechBubble &getNpcSpeechBubble(std::size_t index) const;

public slots:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<dravo::creatures::TCreature> pPlayer);

private:
    ::shared::TMilliseconds now() const;
    void removeOutOfRangeNpcSpeechBubbles();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    TTimedText m_StatusLine;
    TTimedText m_MiddleMessage;
    TTextMessageQueue m_BeneathMiddleQueue;
    TTextMessageQueue m_PrivateMessageQueue;
    std::vector<TNpcSpeechBubble> m_NpcSpeechBubbles;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
};

// True for a visible bubble more than three fields from the player in x or
// y; floors do not count, and without a player nothing is out of range.
bool isNpcSpeechBubbleOutOfRange(const TTextStorage &textStorage, const TNpcSpeechBubble &bubble);

} // namespace dravo::chat
