/*
 * Holds the chat mode and funnels button, hotkey and session requests into one setter that signals
 * real changes. Game actions arrive at handleGameAction, which passes on just the chat-mode
 * switches. The other methods choose a target mode from the current one, so the result of a
 * request can depend on the mode it meets.
 */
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
    // Stored before the signal, so a directly connected slot that calls getChatMode reads the new
    // mode.
    m_Mode = mode;
    emit chatModeChanged();
}

void TChatModeManager::toggleChatMode()
{
    setChatMode(m_Mode == CHAT_OFF ? CHAT_ON : CHAT_OFF);
}

void TChatModeManager::endTemporaryChatMode()
{
    if (m_Mode == CHAT_TEMPORARY_ON)
        setChatMode(CHAT_OFF);
}

void TChatModeManager::enableChatMode()
{
    if (m_Mode == CHAT_OFF)
        setChatMode(CHAT_ON);
}

void TChatModeManager::handleSwitchChatModeGameAction(
    std::shared_ptr<input::TGameActionSwitchChatMode> pGameAction)
{
    switch (pGameAction->getValue()) {
    case CHAT_ON:
        setChatMode(CHAT_ON);
        break;
    case CHAT_TEMPORARY_ON:
        // Replacing CHAT_ON here would let endTemporaryChatMode later switch off a chat that was
        // turned on to stay.
        if (m_Mode == CHAT_OFF)
            setChatMode(CHAT_TEMPORARY_ON);
        break;
    case CHAT_OFF:
        setChatMode(CHAT_OFF);
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionSwitchChatMode::ActionType)
        return;
    if (auto pSwitch = std::dynamic_pointer_cast<input::TGameActionSwitchChatMode>(pGameAction))
        handleSwitchChatModeGameAction(std::move(pSwitch));
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    endTemporaryChatMode();
}

bool TChatModeManager::isChatModeOn() const
{
    return m_Mode != CHAT_OFF;
}

} // namespace dravo::chat
