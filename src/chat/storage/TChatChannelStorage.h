#pragma once

#include "chat/channel/TChatEntry.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::chat {

class TChannelIDChatChannelIdentifier;
class TChatChannel;
class TClientChatEntryFactory;

// The chat channels of one session in the order they were opened, and where
// each kind of line goes. The local chat and the server log come first and
// stay for the whole session; the server log and every channel subscribed to
// it receive the system messages. Lookups walk the list and take the first
// match; a line without a channel to take it falls back as each add
// operation says, or is dropped.
class TChatChannelStorage : public QObject, public input::IOwnPrivateChatChannel {
    Q_OBJECT

public:
    // Far more than a server's channel list and a player's conversations
    // reach together: the local chat and the server log count among them.
    static constexpr std::size_t MaximumNumberOfChannels = 300;

    TChatChannelStorage(std::uint32_t maximumNumberOfEntries,
        std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory);
    ~TChatChannelStorage() override;

    // Into every channel that shows server messages.
    virtual void addSystemMessage(const QDateTime &time, const QColor &color, const QString &text);
    // Into the loot channel; without one, like a system message.
    virtual void addLootMessage(const QDateTime &time, const QColor &color, const QString &text);
    // A statement in the local chat; a speaker of level 0 gets a line without
    // level or statement.
    virtual void addLocalChatEntry(const QDateTime &time, const QColor &color, const QString &text,
        const QString &speakerName, std::uint16_t level, bool traded, std::uint32_t statementId);
    // Words of a non-player character; each brings the NPC channel forward.
    virtual void addNpcMessage(
        const QDateTime &time, const QColor &color, const QString &text, const QString &speakerName);
    // The player's own words to non-player characters.
    virtual void addNpcChatEntry(const QDateTime &time, const QColor &color, const QString &text,
        const QString &speakerName, std::uint16_t level);
    // A statement in an open server channel; dropped when the channel is not open.
    virtual void addChannelMessage(const QDateTime &time, const QColor &color, std::uint16_t channelId,
        const QString &text, const QString &speakerName, std::uint16_t level, bool traded,
        std::uint32_t statementId);
    // Into the open server channel; without one, like a system message.
    virtual void addChannelText(
        const QDateTime &time, const QColor &color, std::uint16_t channelId, const QString &text);
    // Into the open server channel; dropped without one.
    virtual void addChannelTextIfOpen(
        const QDateTime &time, const QColor &color, std::uint16_t channelId, const QString &text);
    // Into the conversation with exactly that name; without one, the local chat.
    virtual void addPrivateMessageEntry(const QDateTime &time, const QColor &color,
        const QString &partnerName, const QString &text, const QString &speakerName, std::uint16_t level,
        bool traded, std::uint32_t statementId);
    // A statement for every channel that shows server messages.
    virtual void addServerLogStatement(const QDateTime &time, const QColor &color, const QString &text,
        const QString &speakerName, std::uint16_t level, bool traded, std::uint32_t statementId);

    // Opens the channel, or reopens it with its lines when it is listed. A
    // new channel beyond the maximum is refused, and logged: empty then.
    virtual std::shared_ptr<TChatChannel> openChatChannel(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier, bool activate);
    // A channel the server opened; the participants are named in a first line.
    virtual void openServerChannel(std::uint16_t channelId, const QString &name, bool own,
        const QStringList &participants, const QStringList &invited, const QDateTime &time);
    virtual void openPrivateConversation(const QString &partnerName, bool activate);
    // The server closed the channel: it gets a closing line and stays listed,
    // marked closed. An id without an open channel changes nothing.
    virtual void closeServerChannel(std::uint16_t channelId);
    // Empties every channel.
    virtual void clearAllChannels();
    // The player removes a channel; the local chat and the server log stay.
    virtual void closeChatChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier);

    virtual std::uint64_t getNumberOfChannels() const { return m_Channels.size(); }
    virtual std::shared_ptr<TChatChannel> getChatChannel(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const;
    // The server channel of the id that is not closed; empty when none.
    virtual std::shared_ptr<TChatChannel> getOpenServerChannel(std::uint16_t channelId) const;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const { return m_pLocalChatChannel; }
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const { return m_pServerLogChannel; }
    virtual std::shared_ptr<TChatChannel> getLootChannel() const { return m_pLootChannel; }
    // The first listed channel that the player owns, among the ids that
    // private channels get (10 to 9999); empty when there is none.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> getOwnPrivateChannelIdentifier() const;
    virtual std::vector<std::shared_ptr<TChatChannelIdentifierBase>> getChatChannelIdentifiers() const;
    // Marks the keyword in the NPC conversation, when there is one.
    virtual void setNpcKeywordTutorialMarker(std::int32_t markerId, const QString &keyword);
    virtual void removeAllTutorialMarkers();

    std::shared_ptr<TChatChannelIdentifierBase> getOwnPrivateChannel() const override;
    // The player's name in lower case; empty until the player is known.
    const QString &getPlayerName() const { return m_PlayerName; }

signals:
    void newChatChannelOpened(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);

public slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);

private:
    void addToServerMessageChannels(const TChatEntry &entry);
    // The player's own lines come without a sound.
    void addStatement(TChatChannel &channel, const TChatEntry &entry, int soundId);
    void logRefusedChannel(const TChatChannelIdentifierBase &identifier);
    std::shared_ptr<TChatChannel> openNpcChannel();

    std::uint32_t m_MaximumNumberOfEntries;
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    std::shared_ptr<TChatChannel> m_pLootChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
    QString m_PlayerName;
    std::uint64_t m_RefusedChannels = 0;
};

} // namespace dravo::chat
