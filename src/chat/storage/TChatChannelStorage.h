#pragma once

#include "inputhandling/providers/IOwnPrivateChatChannel.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::chat {

class TChannelIDChatChannelIdentifier;
class TChatChannel;
class TChatChannelIdentifierBase;
class TClientChatEntryFactory;

// The chat channels of the session, in the order they were opened.
class TChatChannelStorage : public QObject, public input::IOwnPrivateChatChannel {
    Q_OBJECT

public:
    TChatChannelStorage(
        std::uint64_t maxChatBacklogLength, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory);
    ~TChatChannelStorage() override;

    std::uint64_t getMaxChatBacklogLength() const { return m_MaxChatBacklogLength; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

    // Opens the server's channel, or reopens it when it is already listed.
    virtual std::shared_ptr<TChatChannel> openServerChannel(
        std::uint16_t ChannelID, const QString &Name, bool OwnChannel);
    // The server closed the channel: it stays listed, marked closed. An id
    // without an open channel changes nothing.
    virtual void closeServerChannel(std::uint16_t ChannelID);
    virtual std::shared_ptr<TChatChannel> getOpenServerChannel(std::uint16_t ChannelID) const;
    virtual std::uint64_t getNumberOfChannels() const { return m_Channels.size(); }
    // The first listed channel that the player owns, among the ids that
    // private channels get (10 to 9999); empty when there is none.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> getOwnPrivateChannelIdentifier() const;

    std::shared_ptr<TChatChannelIdentifierBase> getOwnPrivateChannel() const override;

signals:
    void newChatChannelOpened(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> pIdentifier);

public slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
    {
        m_pPlayerCreature = std::move(pPlayer);
    }

private:
    std::shared_ptr<TChatChannel> findServerChannel(std::uint16_t ChannelID) const;

    std::uint64_t m_MaxChatBacklogLength;
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
};

} // namespace dravo::chat
