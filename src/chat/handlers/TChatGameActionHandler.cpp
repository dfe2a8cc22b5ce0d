#include "chat/handlers/TChatGameActionHandler.h"

#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ChatGameActions.h"

#include <QDebug>

#include <array>
#include <exception>
#include <stdexcept>

namespace dravo::chat {
namespace {

namespace pp = dravo::protobuf::protocol;

// The talk mode of each speech volume: whisper, say, yell.
constexpr std::array<std::int32_t, 3> TalkModeOfSpeechVolume { 2, 1, 3 };

} // namespace

void TChatGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // A talk that cannot be sent is the player's input gone wrong, not the
    // connection's: it is logged and the session goes on.
    try {
        switch (pGameAction->getActionType()) {
        case input::TGameActionSendChatMessageWithSpeechVolume::ActionType:
            if (auto pTalk =
                    std::dynamic_pointer_cast<input::TGameActionSendChatMessageWithSpeechVolume>(pGameAction))
                handleSendTalkChatMessageWithSpeechVolumeGameAction(std::move(pTalk));
            break;
        case input::TGameActionSetStatusLine::ActionType:
            if (auto pStatusLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(pGameAction))
                handleSetStatusLineGameAction(std::move(pStatusLine));
            break;
        case input::TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType:
            if (auto pMessage = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pGameAction))
                handleAddBeneathMiddleWorldmapMessageGameAction(std::move(pMessage));
            break;
        case input::TGameActionClearOldestMessageFromMapwindow::ActionType:
            handleClearOldestMessageFromMapwindowGameAction();
            break;
        default:
            break;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "The chat did not send a text:" << error.what();
    }
}

void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    const std::int32_t volume = pGameAction->getSpeechVolume();
    if (static_cast<std::uint32_t>(volume) >= TalkModeOfSpeechVolume.size())
        throw std::runtime_error(
            QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                .arg(volume)
                .toStdString());
    pp::GameclientMessageTalk message;
    message.set_mode(TalkModeOfSpeechVolume[static_cast<std::size_t>(volume)]);
    message.set_text(pGameAction->getText().toStdString());
    emit sendTalkMessage(message);
}

bool TChatGameActionHandler::showsMessages() const
{
    return !m_pClientOptions ||
        m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowMessages);
}

void TChatGameActionHandler::handleSetStatusLineGameAction(
    std::shared_ptr<input::TGameActionSetStatusLine> pGameAction)
{
    if (showsMessages())
        m_pTextStorage->setStatusLine(pGameAction->getText(), pGameAction->getColor(), false);
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    if (showsMessages())
        m_pTextStorage->addMessageBeneathMiddleOfWorldMap(pGameAction->getText(), pGameAction->getColor());
}

void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    m_pTextStorage->clearOldestMessage();
}

} // namespace dravo::chat
