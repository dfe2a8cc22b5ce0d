#pragma once

#include "chat/channel/TChatEntry.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <memory>

namespace dravo::chat {

// One channel of the chat console: its lines as a queue with consecutive ids,
// bounded in lines and in the characters they hold, the flags its tab and
// menus read, and at most one tutorial marker on a keyword. A channel the server closed keeps its lines
// and is only marked closed until it is opened again or removed.
class TChatChannel : public QObject {
    Q_OBJECT

public:
    TChatChannel(
        std::uint32_t maximumNumberOfEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const { return m_pIdentifier; }
    // Plays the interface sound with the channel as its source, then adds.
    virtual void addEntryWithSound(const TChatEntry &entry, int soundId);
    // A channel keeps no more characters of text and speakers' names than
    // this, some two MiB: a thousand lines of a thousand characters, far more
    // than any chat, and some fifteen of the longest lines a server may send.
    static constexpr qint64 MaximumStoredCharacters = 1'000'000;

    // At the limit the oldest entry makes room, so the channel keeps exactly
    // the newest entries; beyond the characters it may keep the oldest
    // entries make room too, though never the newest.
    virtual void addEntry(const TChatEntry &entry);
    // Nothing happens, and nothing is announced, in an empty channel.
    virtual void removeOldestEntry();
    // Empties the channel; the ids go on from where they were.
    virtual void clearEntries();
    // Only for ids inside the range that idRangeChanged announced last.
    virtual TChatEntry getEntry(TChatEntryID id) const;
    virtual std::uint32_t getNumberOfEntries() const { return static_cast<std::uint32_t>(m_Entries.size()); }
    virtual TChatEntryID getFirstEntryId() const { return m_FirstEntryId; }
    virtual TChatEntryID getAfterLastEntryId() const;

    virtual bool isClosed() const { return m_Closed; }
    virtual void setClosed(bool closed);
    // Whether the tab bar makes the channel current when it is (re)opened.
    virtual bool isActivatedOnOpen() const { return m_ActivatedOnOpen; }
    virtual void setActivatedOnOpen(bool activated) { m_ActivatedOnOpen = activated; }
    // The server log always shows them; other channels when subscribed.
    virtual bool showsServerMessages() const;
    virtual void setServerLogSubscribed(bool subscribed);
    // The player's own private channel, to which the player may invite.
    virtual bool isOwnChannel() const { return m_OwnChannel; }
    virtual void setOwnChannel(bool own) { m_OwnChannel = own; }
    virtual bool isShownAsSecondary() const { return m_ShownAsSecondary; }
    virtual void setShownAsSecondary(bool shown) { m_ShownAsSecondary = shown; }
    // A muted channel plays no chat sound.
    virtual bool isMuted() const { return m_Muted; }
    virtual void setMuted(bool muted) { m_Muted = muted; }

    // Marks the newest entry that holds the keyword in braces; false when the
    // channel has no marker afterwards.
    virtual bool setKeywordTutorialMarker(std::int32_t markerId, const QString &keyword);
    virtual void removeTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> getTutorialMarker() const
    {
        return m_pTutorialMarker;
    }

signals:
    void idRangeChanged(dravo::chat::TChatEntryID FirstId, dravo::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    static qint64 storedCharacters(const TChatEntry &entry);
    void dropOldestEntry();
    void dropMarkerBeforeFirstEntry();

    std::uint32_t m_MaximumNumberOfEntries;
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    std::deque<TChatEntry> m_Entries;
    TChatEntryID m_FirstEntryId = 0;
    qint64 m_StoredCharacters = 0;
    bool m_Closed = false;
    bool m_ActivatedOnOpen = true;
    bool m_ServerLogSubscribed = false;
    bool m_OwnChannel = false;
    bool m_ShownAsSecondary = false;
    bool m_Muted = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_pTutorialMarker;
};

} // namespace dravo::chat
