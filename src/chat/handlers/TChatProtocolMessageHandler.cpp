#include "chat/handlers/TChatProtocolMessageHandler.h"

#include "chat/modes/ChatmessageMode.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/urltools/TDravoUrlTools.h"

namespace dravo::chat {

void TChatProtocolMessageHandler::handleTalkMessage(
    const protobuf::protocol::GameserverMessageTalk &TalkMessage)
{
    const EChatmessageMode mode = convertTalkModeToChatmessageMode(TalkMessage.mode());
    const QString speaker = QString::fromStdString(TalkMessage.speaker_name());
    const QString rawText = QString::fromStdString(TalkMessage.text());
    const QString text = m_pUrlTools ? m_pUrlTools->sanitizeUrlsInText(rawText) : rawText;

    switch (mode) {
    case EChatmessageMode::Say:
    case EChatmessageMode::Whisper:
    case EChatmessageMode::Yell:
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
    case EChatmessageMode::MonsterSayToLocalChat:
        addSpeechBubble(speaker, mode, text, TalkMessage);
        break;
    case EChatmessageMode::Spell:
        if (showsSpellOf(speaker))
            addSpeechBubble(speaker, mode, text, TalkMessage);
        break;
    case EChatmessageMode::Potion:
        if (m_ShowPotionMessages)
            addSpeechBubble(speaker, mode, text, TalkMessage);
        break;
    default:
        // Channels, private messages and the words of non-player characters
        // are not shown over the map yet.
        break;
    }
}

void TChatProtocolMessageHandler::addSpeechBubble(const QString &speaker, EChatmessageMode mode,
    const QString &text, const protobuf::protocol::GameserverMessageTalk &TalkMessage)
{
    if (!m_ShowMessages)
        return;
    // The text goes in as received: the storage itself upper-cases yelled lines.
    m_pTextStorage->addSpeechBubbleText(speaker, convertChatmessageModeToSpeechVolume(mode), text,
        getTextOverlayColor(mode), protocol::worldMapCoordinateOf(TalkMessage.position()));
}

bool TChatProtocolMessageHandler::isOwnName(const QString &speaker) const
{
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pPlayerCreature.lock();
    return pPlayer && speaker.toLower() == pPlayer->getName().toLower();
}

bool TChatProtocolMessageHandler::showsSpellOf(const QString &speaker) const
{
    const bool own = isOwnName(speaker);
    if (m_ShowOwnSpells)
        return m_ShowOthersSpells || own;
    return !own && m_ShowOthersSpells;
}

void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    using config::EClientOption;
    m_ShowMessages = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowMessages);
    m_ShowOwnSpells = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowOwnSpells);
    m_ShowOthersSpells = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowOthersSpells);
    m_ShowPotionMessages = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowPotionMessages);
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const protobuf::protocol::GameserverMessageCloseChannel &CloseChannelMessage)
{
    m_pChatChannelStorage->closeServerChannel(static_cast<std::uint16_t>(CloseChannelMessage.channel_id()));
}

} // namespace dravo::chat
