/*
 * Shares ownership of the channel identifier, so it stays alive at least as long as the action
 * does.
 */
#include "input/gameactions/TGameActionChatChannel.h"

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::input {

TGameActionChatChannel::TGameActionChatChannel(
    EGameActionType actionType, std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
    : m_actionType(actionType)
    , m_pIdentifier(std::move(pIdentifier))
{
}

} // namespace dravo::input
