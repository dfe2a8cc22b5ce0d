/*
 * Turns the text of an incoming game action into an action that says it, and publishes that by
 * signal for others to carry out.
 */
#include "chat/talk/TChatTextSender.h"

#include "input/gameactions/ChatGameActions.h"
#include "shared/urltools/TDravoUrlTools.h"

namespace dravo::chat {
namespace {

constexpr std::int32_t SpeechVolumeSay = 1;

} // namespace

TChatTextSender::TChatTextSender(std::shared_ptr<shared::TDravoUrlTools> pUrlTools)
    : m_pUrlTools(std::move(pUrlTools))
{
}

void TChatTextSender::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction ||
        pGameAction->getActionType() != input::TGameActionSetCurrentChatChannelInputText::ActionType)
        return;
    const auto pInputText =
        std::dynamic_pointer_cast<input::TGameActionSetCurrentChatChannelInputText>(pGameAction);
    // The cast yields null if the object is not of the class its action type names, so the pointer
    // is tested before the flag.
    if (pInputText && pInputText->isSendAutomatically())
        sendChatText(pInputText->getText());
}

void TChatTextSender::sendChatText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // The URL tools are used without a check, so the constructor must be given an existing object.
    emit publishGameAction(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(
        m_pUrlTools->sanitizeUrlsInText(trimmed), SpeechVolumeSay));
}

} // namespace dravo::chat
