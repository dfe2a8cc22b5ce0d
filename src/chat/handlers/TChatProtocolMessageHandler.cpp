#include "chat/handlers/TChatProtocolMessageHandler.h"

#include "chat/modes/ChatmessageMode.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/clock/IClockService.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace dravo::chat {

void TChatProtocolMessageHandler::handleTalkMessage(
    const protobuf::protocol::GameserverMessageTalk &TalkMessage)
{
    const EChatmessageMode mode = convertTalkModeToChatmessageMode(TalkMessage.mode());
    const QString speaker = QString::fromStdString(TalkMessage.speaker_name());
    const QString rawText = QString::fromStdString(TalkMessage.text());
    const QString text = m_pUrlTools ? m_pUrlTools->sanitizeUrlsInText(rawText) : rawText;
    if (isSpeakerIgnored(speaker, mode))
        return;

    switch (mode) {
    case EChatmessageMode::Yell:
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isIgnoredYell(speaker))
            break;
        addSpeechBubble(speaker, mode, text, TalkMessage);
        break;
    case EChatmessageMode::Say:
    case EChatmessageMode::Whisper:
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
    case EChatmessageMode::PrivateFrom:
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isIgnoredPrivateMessage(speaker))
            break;
        if (m_ShowMessages && m_ShowPrivateMessages)
            m_pTextStorage->addPrivateMessage(speaker, text, getTextOverlayColor(mode));
        break;
    case EChatmessageMode::NpcFrom:
        if (m_ShowMessages) {
            m_pTextStorage->startNpcSpeechBubble(
                speaker, getTextOverlayColor(mode), protocol::worldMapCoordinateOf(TalkMessage.position()));
            m_pTextStorage->addNpcSpeechBubbleText(speaker, text);
        }
        break;
    case EChatmessageMode::NpcFromStartBlock:
        if (m_ShowMessages)
            m_pTextStorage->addNpcSpeechBubbleText(speaker, text);
        break;
    case EChatmessageMode::GamemasterBroadcast:
    case EChatmessageMode::GamemasterPrivateFrom:
        if (m_ShowMessages)
            m_pTextStorage->addSpeakerMessageBeneathMiddleOfWorldMap(
                speaker, text, getTextOverlayColor(mode));
        break;
    default:
        // Channels are not shown over the map.
        break;
    }
}

bool TChatProtocolMessageHandler::isSpeakerIgnored(const QString &speaker, EChatmessageMode mode) const
{
    return m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeNeverFiltered(mode) &&
        m_pWhiteBlacklist->isIgnoredByBlacklist(speaker);
}

namespace {

enum class EMapPlace { StatusLine, Middle, BeneathMiddle };

struct TMapMessageRow {
    std::initializer_list<int> modes;
    EMapPlace place;
};

// Where the server's messages show over the map, by mode.
std::optional<EMapPlace> mapPlaceOf(int mode)
{
    static const TMapMessageRow rows[] = {
        { { 17, 21, 30, 54 }, EMapPlace::StatusLine },
        { { 22, 32, 39, 44 }, EMapPlace::Middle },
        { { 18, 19, 20, 34, 38, 49, 50, 51 }, EMapPlace::BeneathMiddle },
    };
    for (const TMapMessageRow &row : rows) {
        if (std::find(row.modes.begin(), row.modes.end(), mode) != row.modes.end())
            return row.place;
    }
    return std::nullopt;
}

bool isNumberMode(int mode)
{
    return (mode >= 23 && mode <= 29) || mode == 43;
}

bool hasSecondNumber(int mode)
{
    return mode == 23 || mode == 24 || mode == 27;
}

} // namespace

void TChatProtocolMessageHandler::handleMessageMessage(
    const protobuf::protocol::GameserverMessageMessage &MessageMessage)
{
    const EChatmessageMode mode = convertTalkModeToChatmessageMode(MessageMessage.mode());
    const int number = static_cast<int>(mode);
    if (isNumberMode(number)) {
        const worldmap::TWorldMapCoordinate position =
            protocol::worldMapCoordinateOf(MessageMessage.position());
        addNumericalEffect(position, MessageMessage.value(), MessageMessage.value_color());
        if (hasSecondNumber(number))
            addNumericalEffect(position, MessageMessage.second_value(), MessageMessage.second_value_color());
        return;
    }
    const std::optional<EMapPlace> place = mapPlaceOf(number);
    if (!place || !showsMapMessage(number))
        return;
    const QString rawText = QString::fromStdString(MessageMessage.text());
    const QString text = m_pUrlTools ? m_pUrlTools->sanitizeUrlsInText(rawText) : rawText;
    const QColor color = getTextOverlayColor(mode);
    switch (*place) {
    case EMapPlace::StatusLine:
        m_pTextStorage->setStatusLine(text, color, false);
        break;
    case EMapPlace::Middle:
        m_pTextStorage->setMessageInMiddleOfWorldMap(text, color, false);
        break;
    case EMapPlace::BeneathMiddle:
        m_pTextStorage->addMessageBeneathMiddleOfWorldMap(text, color);
        break;
    }
}

bool TChatProtocolMessageHandler::showsMapMessage(int mode) const
{
    if (!m_ShowMessages)
        return false;
    switch (mode) {
    case 39:
        return m_ShowHotkeyUsageMessages;
    case 49:
        return m_ShowBoostedCreatureMessages;
    case 50:
        return m_ShowOfflineTrainingMessages;
    case 51:
        return m_ShowStoreMessages;
    default:
        return true;
    }
}

void TChatProtocolMessageHandler::addNumericalEffect(
    const worldmap::TWorldMapCoordinate &position, std::int64_t value, std::uint32_t colorIndex)
{
    if (!m_ShowTextualEffects || value == 0 || !m_pEffectStorage)
        return;
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    m_pEffectStorage->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(position, value,
        ::dravo::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(colorIndex)), now,
        effects::numericalEffectDisplayDuration()));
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
    m_ShowTextualEffects = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowTextualEffects);
    m_ShowPrivateMessages = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowPrivateMessages);
    m_ShowBoostedCreatureMessages =
        m_pClientOptions->getBoolOption(EClientOption::gameWindowShowBoostedCreatureMessages);
    m_ShowOfflineTrainingMessages =
        m_pClientOptions->getBoolOption(EClientOption::gameWindowShowOfflineTrainingMessages);
    m_ShowStoreMessages = m_pClientOptions->getBoolOption(EClientOption::gameWindowShowStoreMessages);
    m_ShowHotkeyUsageMessages =
        m_pClientOptions->getBoolOption(EClientOption::gameWindowShowHotkeyUsageMessages);
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const protobuf::protocol::GameserverMessageCloseChannel &CloseChannelMessage)
{
    m_pChatChannelStorage->closeServerChannel(static_cast<std::uint16_t>(CloseChannelMessage.channel_id()));
}

} // namespace dravo::chat
