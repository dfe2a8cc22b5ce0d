#include "chat/channel/TChatChannel.h"

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

TChatChannel::TChatChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
}

void TChatChannel::setClosed(bool Closed)
{
    if (m_Closed == Closed)
        return;
    m_Closed = Closed;
    emit isClosedChanged();
}

} // namespace dravo::chat
