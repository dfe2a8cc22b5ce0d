#include "chat/storage/TChatChannelStorage.h"

#include "chat/channel/TChatChannel.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"

namespace dravo::chat {
namespace {

// The ids the server gives the private channels that players own.
constexpr std::uint16_t FirstPrivateChannelID = 10;
constexpr std::uint16_t LastPrivateChannelID = 9999;

const TChannelIDChatChannelIdentifier *asServerChannel(const TChatChannel &channel)
{
    const auto &pIdentifier = channel.getIdentifier();
    if (!pIdentifier || pIdentifier->getKind() != static_cast<int>(EChatChannelIdentifierKind::CHANNEL_ID))
        return nullptr;
    return static_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get());
}

} // namespace

TChatChannelStorage::TChatChannelStorage(
    std::uint64_t maxChatBacklogLength, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory)
    : m_MaxChatBacklogLength(maxChatBacklogLength)
    , m_pClientChatEntryFactory(std::move(pClientChatEntryFactory))
{
}

TChatChannelStorage::~TChatChannelStorage() = default;

std::shared_ptr<TChatChannel> TChatChannelStorage::findServerChannel(std::uint16_t ChannelID) const
{
    for (const auto &pChannel : m_Channels) {
        const TChannelIDChatChannelIdentifier *pIdentifier = asServerChannel(*pChannel);
        if (pIdentifier && pIdentifier->getChannelId() == ChannelID)
            return pChannel;
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openServerChannel(
    std::uint16_t ChannelID, const QString &Name, bool OwnChannel)
{
    std::shared_ptr<TChatChannel> pChannel = findServerChannel(ChannelID);
    if (pChannel) {
        pChannel->setClosed(false);
        pChannel->setOwnChannel(OwnChannel);
        emit chatChannelReopend(pChannel->getIdentifier());
        return pChannel;
    }
    pChannel =
        std::make_shared<TChatChannel>(std::make_shared<TChannelIDChatChannelIdentifier>(Name, ChannelID));
    pChannel->setOwnChannel(OwnChannel);
    m_Channels.push_back(pChannel);
    emit newChatChannelOpened(pChannel->getIdentifier());
    return pChannel;
}

void TChatChannelStorage::closeServerChannel(std::uint16_t ChannelID)
{
    if (const std::shared_ptr<TChatChannel> pChannel = getOpenServerChannel(ChannelID))
        pChannel->setClosed(true);
}

std::shared_ptr<TChatChannel> TChatChannelStorage::getOpenServerChannel(std::uint16_t ChannelID) const
{
    for (const auto &pChannel : m_Channels) {
        const TChannelIDChatChannelIdentifier *pIdentifier = asServerChannel(*pChannel);
        if (pIdentifier && !pChannel->isClosed() && pIdentifier->getChannelId() == ChannelID)
            return pChannel;
    }
    return nullptr;
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::getOwnPrivateChannelIdentifier() const
{
    for (const auto &pChannel : m_Channels) {
        const TChannelIDChatChannelIdentifier *pIdentifier = asServerChannel(*pChannel);
        if (pIdentifier && pChannel->isOwnChannel() && pIdentifier->getChannelId() >= FirstPrivateChannelID &&
            pIdentifier->getChannelId() <= LastPrivateChannelID)
            return std::static_pointer_cast<TChannelIDChatChannelIdentifier>(pChannel->getIdentifier());
    }
    return nullptr;
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelStorage::getOwnPrivateChannel() const
{
    return getOwnPrivateChannelIdentifier();
}

} // namespace dravo::chat
