#include "inputhandling/keyboard/TChatModeManager.h"

namespace dravo::chat {

TChatModeManager::TChatModeManager() = default;

TChatModeManager::~TChatModeManager() = default;

EChatMode TChatModeManager::getChatMode() const
{
    return m_Mode;
}

void TChatModeManager::setChatMode(EChatMode mode)
{
    if (mode == m_Mode)
        return;
    m_Mode = mode;
    emit chatModeChanged();
}

bool TChatModeManager::isChatModeOn() const
{
    return m_Mode != CHAT_OFF;
}

} // namespace dravo::chat
