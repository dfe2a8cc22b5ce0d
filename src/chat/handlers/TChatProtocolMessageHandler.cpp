/*
 * Routes decoded server chat messages to three places: the chat channel storage for console
 * entries, the text storage for speech bubbles and texts over the map, and the effect storage for
 * numbers over fields. Talk messages are dispatched by a switch on their converted mode, while
 * plain messages pass two independent lookups, one for the place on the map and one for the server
 * log. What is shown depends on state the handlers share: a cached copy of the client options, the
 * player's lower-case name and an optional white and black list that can be set after
 * construction. The channel handlers open, close and list channels and do not consult that list.
 */
#include "chat/handlers/TChatProtocolMessageHandler.h"

#include "chat/channel/TChatChannel.h"
#include "chat/modes/THtmlFormattingHelper.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TOwnPrivateChannelToOpenIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "proto/ChatMessages.pb.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/clock/IClockService.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/BraceMarkup.h"
#include "shared/textformatting/ShortenedText.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "shared/valuetypes/ProtocolValues.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace dravo::chat {

namespace pp = dravo::protobuf::protocol;

namespace {

// The entry of the server's channel list that creates the player's own channel.
constexpr std::uint16_t OwnPrivateChannelToOpenId = 0xFFFF;
// Highest event kind handleChannelEventMessage accepts. Kinds 2 to 4 are valid but produce no
// text, so raising this value lets a new kind through silently instead of making it throw.
constexpr int LastChannelEvent = 4;
constexpr int PlayerEnteredChannel = 0;
constexpr int PlayerLeftChannel = 1;

const QColor JoinLeaveColor = QColor(shared::style::MessageColor);
const QColor ColoredLootColor = QColor(shared::style::MessageColor);

bool isOneOf(int mode, std::initializer_list<int> modes)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

QStringList fromUtf8(const google::protobuf::RepeatedPtrField<std::string> &texts)
{
    QStringList list;
    list.reserve(texts.size());
    for (const std::string &text : texts)
        list.append(fromUtf8(text));
    return list;
}

// The server's channel ids are 16 bits wide, carried in wider fields.
std::uint16_t channelIdOf(std::uint32_t channelId)
{
    // Keeps the low 16 bits, so 0x1FFFF and 0xFFFF name the same channel. Each id taken from a
    // message goes through here, which keeps opening, writing to and closing a channel in
    // agreement on its id.
    return static_cast<std::uint16_t>(channelId);
}

// The inviting player of an invitation, or the owner of the channel one was
// excluded from; empty when the text names neither.
QString invitingPlayerOf(const QString &text)
{
    static const QString Invites = QStringLiteral(" invites you to ");
    static const QString Excluded = QStringLiteral("You have been excluded from the channel ");
    static const QString ChannelSuffix = QStringLiteral("'s Channel.");
    const int invites = text.indexOf(Invites);
    // Strictly greater than 0: -1 means the phrase is absent, and 0 means no name stands before
    // it. For "Abc invites you to " the phrase starts at 3, so the first three characters are the
    // name.
    if (invites > 0)
        return text.left(invites);
    const int suffix = text.indexOf(ChannelSuffix);
    // The prefix is 40 characters long. In "You have been excluded from the channel Abc's
    // Channel." the suffix starts at 43, so mid(40, 3) gives "Abc". The size comparison also
    // rejects a missing suffix (-1) and keeps the length from going negative, which QString::mid
    // would take as "up to the end".
    if (text.contains(Excluded) && suffix >= Excluded.size())
        return text.mid(Excluded.size(), suffix - Excluded.size());
    return {};
}

// Where a plain message appears over the map. The last two values stand for numerical effects at
// the message's position instead of text.
enum class EMapPlace { None, StatusLine, Middle, BeneathMiddle, OneNumber, TwoNumbers };

// The numbers are values of EChatmessageMode. The lists share no number, so the order of the tests
// does not matter; keep it that way when adding a mode, as otherwise the first match wins. A mode
// in none of the lists gets no place on the map but can still be logged, as 48 is.
EMapPlace mapPlaceOf(int mode)
{
    if (isOneOf(mode, { 17, 21, 30, 54 }))
        return EMapPlace::StatusLine;
    if (isOneOf(mode, { 22, 32, 39, 44 }))
        return EMapPlace::Middle;
    if (isOneOf(mode, { 18, 19, 20, 34, 38, 49, 50, 51 }))
        return EMapPlace::BeneathMiddle;
    if (isOneOf(mode, { 23, 24, 27 }))
        return EMapPlace::TwoNumbers;
    if (isOneOf(mode, { 25, 26, 28, 29, 43 }))
        return EMapPlace::OneNumber;
    return EMapPlace::None;
}

} // namespace

// The effect storage, the item price storage and the client options may be null and are checked
// before use. The text storage, channel storage, clock and URL tools are dereferenced unchecked by
// the handlers and must be set. The player creature itself is not kept, just its name.
TChatProtocolMessageHandler::TChatProtocolMessageHandler(
    std::shared_ptr<effects::TEffectStorage> pEffectStorage, std::shared_ptr<TTextStorage> pTextStorage,
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<shared::TDravoUrlTools> pUrlTools,
    std::weak_ptr<creatures::TCreature> pPlayerCreature)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClockService(std::move(pClockService))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
    // Fills the flags once by hand, because the signal connected below reports later changes and
    // not the current values. Without options the defaults of TDisplayFlags stay in force.
    onChatProtocolMessageHandlerOptionsChanged();
    if (m_pClientOptions) {
        // With this object as receiver, Qt drops the connection when either side is destroyed, so
        // the slot cannot run on a dead handler.
        connect(m_pClientOptions.get(), &config::TClientOptions::chatProtocolMessageHandlerOptionsChanged,
            this, &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    }
    // An expired pointer is allowed here: the name then stays empty until the slot is called again
    // with a living creature.
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayerCreature));
}

TChatProtocolMessageHandler::~TChatProtocolMessageHandler() = default;

void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    // A null pointer is accepted and switches the filtering off again, since each use tests the
    // pointer first.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

QDateTime TChatProtocolMessageHandler::now() const
{
    return m_pClockService->getCurrentDateTime();
}

// Reads the whole set again whichever option changed, so the cached flags do not depend on knowing
// the cause. The handlers consult the copy only; an option changed without the signal goes
// unnoticed.
void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    using config::EClientOption;
    // Pairs each boolean field with its option. A new boolean flag needs both a field in
    // TDisplayFlags and a row here; without the row it would keep its default for good.
    static constexpr std::pair<bool TDisplayFlags::*, EClientOption> Flags[] = {
        { &TDisplayFlags::showTextualEffects, EClientOption::gameWindowShowTextualEffects },
        { &TDisplayFlags::showOwnSpells, EClientOption::gameWindowShowOwnSpells },
        { &TDisplayFlags::showOthersSpells, EClientOption::gameWindowShowOthersSpells },
        { &TDisplayFlags::showMessages, EClientOption::gameWindowShowMessages },
        { &TDisplayFlags::showPrivateMessages, EClientOption::gameWindowShowPrivateMessages },
        { &TDisplayFlags::showBoostedCreatureMessages, EClientOption::gameWindowShowBoostedCreatureMessages },
        { &TDisplayFlags::showOfflineTrainingMessages, EClientOption::gameWindowShowOfflineTrainingMessages },
        { &TDisplayFlags::showStoreMessages, EClientOption::gameWindowShowStoreMessages },
        { &TDisplayFlags::showPotionMessages, EClientOption::gameWindowShowPotionMessages },
        { &TDisplayFlags::showHotkeyUsageMessages, EClientOption::gameWindowShowHotkeyUsageMessages },
        { &TDisplayFlags::showLootMessages, EClientOption::gameWindowShowLootMessages },
        { &TDisplayFlags::consoleInfoMessages, EClientOption::consoleShowInfoMessages },
        { &TDisplayFlags::consoleEventMessages, EClientOption::consoleShowEventMessages },
        { &TDisplayFlags::consoleOwnStatusMessages, EClientOption::consoleShowStatusMessagesOwn },
        { &TDisplayFlags::consoleOthersStatusMessages, EClientOption::consoleShowStatusMessagesOfOthers },
        { &TDisplayFlags::openPrivateMessagesInNewTab, EClientOption::openNewPrivateMessagesInNewTab },
        { &TDisplayFlags::consoleJoinLeaveMessages, EClientOption::consoleShowJoinLeaveMessages },
    };
    for (const auto &[pFlag, option] : Flags)
        m_Flags.*pFlag = m_pClientOptions->getBoolOption(option);
    // Read apart from the table because it is an integer, with 0 meaning uncoloured and anything
    // else coloured.
    m_Flags.lootColorStyle = m_pClientOptions->getIntOption(EClientOption::colorizeLootStyle);
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Copies the name while the creature is locked, so no later message depends on its lifetime.
    // If it has already expired, the previously known name is kept.
    if (const std::shared_ptr<creatures::TCreature> pCreature = pPlayer.lock())
        m_PlayerName = pCreature->getName().toLower();
}

bool TChatProtocolMessageHandler::isPlayer(const QString &speaker) const
{
    // Compares without regard to case. The test for an empty name matters before the player is
    // known: otherwise a message without a speaker would count as the player's own.
    return !m_PlayerName.isEmpty() && speaker.toLower() == m_PlayerName;
}

bool TChatProtocolMessageHandler::isSpeakerIgnored(const QString &speaker, EChatmessageMode mode) const
{
    // Modes exempt from filtering are let through before the name is looked up, and without a list
    // nobody is ignored.
    return m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeNeverFiltered(mode) &&
        m_pWhiteBlacklist->isIgnoredByBlacklist(speaker);
}

bool TChatProtocolMessageHandler::showsSpellOf(const QString &speaker) const
{
    // With both options on, every spell shows; with one on, just that side's; with both off, none.
    // Until the player's name is known, own spells count as those of others.
    const bool own = isPlayer(speaker);
    if (m_Flags.showOwnSpells)
        return m_Flags.showOthersSpells || own;
    return !own && m_Flags.showOthersSpells;
}

void TChatProtocolMessageHandler::handleTalkMessage(const pp::GameserverMessageTalk &TalkMessage)
{
    // Converted before anything is stored, so an exception from the conversion leaves channels and
    // map untouched.
    const EChatmessageMode mode = convertTalkModeToChatmessageMode(TalkMessage.mode());
    const QString speaker = fromUtf8(TalkMessage.speaker_name());
    // Done once ahead of the switch, so the console entry and the text over the map are built from
    // the same string.
    const QString text = m_pUrlTools->sanitizeUrlsInText(fromUtf8(TalkMessage.text()));
    // Applies to all modes at once. Yells and private messages have a further check of their own
    // below, because the list can refuse those kinds separately.
    if (isSpeakerIgnored(speaker, mode))
        return;
    const worldmap::TWorldMapCoordinate position = protocol::worldMapCoordinateOf(TalkMessage.position());

    switch (mode) {
    case EChatmessageMode::Yell:
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isIgnoredYell(speaker))
            return;
        // A yell that passes its check is treated like ordinary speech; the volume derived from
        // the mode makes the difference later.
        [[fallthrough]];
    case EChatmessageMode::Say:
    case EChatmessageMode::Whisper:
        addTalkToLocalChat(mode, text, speaker, TalkMessage);
        addSpeechBubble(mode, speaker, text, position);
        break;
    case EChatmessageMode::Spell:
        // Spell words reach the local chat regardless of the spell options, which decide about the
        // bubble alone.
        addTalkToLocalChat(mode, text, speaker, TalkMessage);
        if (showsSpellOf(speaker))
            addSpeechBubble(mode, speaker, text, position);
        break;
    case EChatmessageMode::PrivateFrom:
        handlePrivateMessage(speaker, text, TalkMessage);
        break;
    case EChatmessageMode::Channel:
    case EChatmessageMode::ChannelHighlight:
    case EChatmessageMode::GamemasterChannel:
        // The three channel modes differ in nothing but the colour derived from the mode.
        m_pChatChannelStorage->addChannelMessage(now(), getChatChannelColor(mode),
            channelIdOf(TalkMessage.channel_id()), text, speaker,
            static_cast<std::uint16_t>(TalkMessage.speaker_value()), TalkMessage.statement_flag(),
            TalkMessage.statement_id());
        break;
    case EChatmessageMode::NpcFrom:
    case EChatmessageMode::NpcFromStartBlock:
        // The option covers the bubble only; the console entry below is written either way. Colour
        // and position are handed over when a bubble is started, while the text is added by
        // speaker name.
        if (m_Flags.showMessages) {
            if (mode == EChatmessageMode::NpcFrom)
                m_pTextStorage->startNpcSpeechBubble(speaker, getTextOverlayColor(mode), position);
            m_pTextStorage->addNpcSpeechBubbleText(speaker, text);
        }
        m_pChatChannelStorage->addNpcMessage(now(), getChatChannelColor(mode), text, speaker);
        break;
    case EChatmessageMode::GamemasterBroadcast:
    case EChatmessageMode::GamemasterPrivateFrom:
        // Logged even when messages over the map are switched off, so the option cannot make a
        // gamemaster's text disappear entirely.
        m_pChatChannelStorage->addServerLogStatement(now(), getChatChannelColor(mode), text, speaker,
            static_cast<std::uint16_t>(TalkMessage.speaker_value()), TalkMessage.statement_flag(),
            TalkMessage.statement_id());
        if (m_Flags.showMessages)
            m_pTextStorage->addSpeakerMessageBeneathMiddleOfWorldMap(
                speaker, text, getTextOverlayColor(mode));
        break;
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
        // Shown over the map only. With messages switched off these lines leave no trace, as no
        // channel receives them.
        addSpeechBubble(mode, speaker, text, position);
        break;
    case EChatmessageMode::Potion:
        // Two options apply: this one and showMessages, which addSpeechBubble tests itself.
        if (m_Flags.showPotionMessages)
            addSpeechBubble(mode, speaker, text, position);
        break;
    case EChatmessageMode::MonsterSayToLocalChat: {
        addSpeechBubble(mode, speaker, text, position);
        // Built by hand because the line goes into the local chat without a speaker: only time,
        // text and colour are filled in, and the other fields keep their defaults.
        TChatEntry entry;
        entry.time = now();
        entry.text = text;
        entry.color = getChatChannelColor(mode);
        m_pChatChannelStorage->getLocalChatChannel()->addEntry(entry);
        break;
    }
    case EChatmessageMode::MessageBeneathMiddle:
        if (m_Flags.showMessages)
            m_pTextStorage->addMessageBeneathMiddleOfWorldMap(text, getTextOverlayColor(mode));
        m_pChatChannelStorage->addSystemMessage(now(), getChatChannelColor(mode), text);
        break;
    default:
        // Every other mode carries nothing a talk message shows.
        break;
    }
}

void TChatProtocolMessageHandler::addTalkToLocalChat(EChatmessageMode mode, const QString &text,
    const QString &speaker, const pp::GameserverMessageTalk &TalkMessage)
{
    // Upper-cased here for the console, so a yelled "hello" is stored as "HELLO". The volume comes
    // from the same conversion that addSpeechBubble uses, which keeps console and bubble in
    // agreement on what counts as yelled.
    const bool yelled = convertChatmessageModeToSpeechVolume(mode) == ESpeechVolume::Yell;
    m_pChatChannelStorage->addLocalChatEntry(now(), getChatChannelColor(mode), yelled ? text.toUpper() : text,
        speaker, static_cast<std::uint16_t>(TalkMessage.speaker_value()), TalkMessage.statement_flag(),
        TalkMessage.statement_id());
}

void TChatProtocolMessageHandler::addSpeechBubble(EChatmessageMode mode, const QString &speaker,
    const QString &text, const worldmap::TWorldMapCoordinate &position)
{
    // The common switch for all bubbles added through this method, so callers need to test just
    // their more specific options.
    if (!m_Flags.showMessages)
        return;
    // The text goes in as received: the storage itself upper-cases yelled lines.
    m_pTextStorage->addSpeechBubbleText(
        speaker, convertChatmessageModeToSpeechVolume(mode), text, getTextOverlayColor(mode), position);
}

void TChatProtocolMessageHandler::handlePrivateMessage(
    const QString &speaker, const QString &text, const pp::GameserverMessageTalk &TalkMessage)
{
    if (m_pWhiteBlacklist && m_pWhiteBlacklist->isIgnoredPrivateMessage(speaker))
        return;
    const EChatmessageMode mode = EChatmessageMode::PrivateFrom;
    // A tab is opened only for a sender other than the player and only if no conversation with
    // that name exists yet; otherwise each further message would publish another request to open
    // it.
    if (m_Flags.openPrivateMessagesInNewTab && !isPlayer(speaker) &&
        !m_pChatChannelStorage->getChatChannel(std::make_shared<TMessageToChatChannelIdentifier>(speaker))) {
        // The conversation is created before the game action is published, so a receiver that
        // looks it up by the identifier finds it already in the storage.
        m_pChatChannelStorage->openPrivateConversation(speaker, false);
        emit publishGameAction(std::make_shared<input::TGameActionOpenMessageToChatChannel>(
            std::make_shared<TMessageToChatChannelIdentifier>(speaker)));
    }
    // Runs whether or not a tab was opened above; the new-tab option does not decide whether the
    // message is recorded.
    m_pChatChannelStorage->addPrivateMessageEntry(now(), getChatChannelColor(mode), speaker, text, speaker,
        static_cast<std::uint16_t>(TalkMessage.speaker_value()), TalkMessage.statement_flag(),
        TalkMessage.statement_id());
    if (m_Flags.showMessages && m_Flags.showPrivateMessages)
        m_pTextStorage->addPrivateMessage(speaker, text, getTextOverlayColor(mode));
}

// Used for texts only: numerical effects follow showTextualEffects, and loot checks its own
// option. Modes without a case here depend on showMessages alone, so a new option for a mode needs
// its own case.
bool TChatProtocolMessageHandler::showsOnMap(int mode) const
{
    if (!m_Flags.showMessages)
        return false;
    switch (mode) {
    case 39:
        return m_Flags.showHotkeyUsageMessages;
    case 49:
        return m_Flags.showBoostedCreatureMessages;
    case 50:
        return m_Flags.showOfflineTrainingMessages;
    case 51:
        return m_Flags.showStoreMessages;
    default:
        return true;
    }
}

// Independent of showsOnMap: a text hidden over the map can still be logged and the reverse. Mode
// 49, for example, is logged even with its map option off, while mode 17 is logged only with
// consoleEventMessages on. The first list has no option that could keep its modes out.
bool TChatProtocolMessageHandler::isLoggedToServerLog(int mode) const
{
    if (isOneOf(mode, { 18, 20, 38, 44, 48, 49, 50, 51 }))
        return true;
    if (isOneOf(mode, { 17, 19 }))
        return m_Flags.consoleEventMessages;
    if (isOneOf(mode, { 23, 24, 25, 26, 30, 43 }))
        return m_Flags.consoleOwnStatusMessages;
    if (isOneOf(mode, { 22, 32, 39 }))
        return m_Flags.consoleInfoMessages;
    if (isOneOf(mode, { 27, 28, 29 }))
        return m_Flags.consoleOthersStatusMessages;
    // The status-line-only modes and the channel texts stay out of the log.
    return false;
}

void TChatProtocolMessageHandler::handleMessageMessage(const pp::GameserverMessageMessage &MessageMessage)
{
    const EChatmessageMode mode = convertTalkModeToChatmessageMode(MessageMessage.mode());
    const QString text = m_pUrlTools->sanitizeUrlsInText(fromUtf8(MessageMessage.text()));
    // The case labels and mode lists below refer to this converted value, not to the raw mode
    // field of the message.
    const int number = static_cast<int>(mode);

    switch (number) {
    case 6:
        // An invitation ends here with its channel text, which may be dropped for an ignored
        // player.
        addInvitationText(mode, text, MessageMessage);
        return;
    case 31:
        // Loot needs its object links expanded before display, so it takes its own route to map
        // and console and must not reach the generic steps below, which would use the unexpanded
        // text.
        handleLootMessageForChannelAndStatusMessage(text);
        return;
    case 33:
    case 34:
    case 35:
        // Leaves the switch instead of returning, because mode 34 also has a place beneath the
        // middle of the map. Modes 33 and 35 have none, and none of the three is logged.
        m_pChatChannelStorage->addChannelText(
            now(), getChatChannelColor(mode), channelIdOf(MessageMessage.channel_id()), text);
        break;
    default:
        break;
    }

    const worldmap::TWorldMapCoordinate position = protocol::worldMapCoordinateOf(MessageMessage.position());
    switch (mapPlaceOf(number)) {
    case EMapPlace::StatusLine:
        if (showsOnMap(number))
            m_pTextStorage->setStatusLine(text, getTextOverlayColor(mode), false);
        break;
    case EMapPlace::Middle:
        if (showsOnMap(number))
            m_pTextStorage->setMessageInMiddleOfWorldMap(text, getTextOverlayColor(mode), false);
        break;
    case EMapPlace::BeneathMiddle:
        if (showsOnMap(number))
            m_pTextStorage->addMessageBeneathMiddleOfWorldMap(text, getTextOverlayColor(mode));
        break;
    case EMapPlace::TwoNumbers:
        // Both numbers share one position and are judged separately: with values 120 and 0 just
        // the first is drawn, since addNumericalEffect skips zeros.
        addNumericalEffect(position, MessageMessage.value(), MessageMessage.value_color());
        addNumericalEffect(position, MessageMessage.second_value(), MessageMessage.second_value_color());
        break;
    case EMapPlace::OneNumber:
        addNumericalEffect(position, MessageMessage.value(), MessageMessage.value_color());
        break;
    case EMapPlace::None:
        break;
    }
    // Decided apart from the map output, so one message can appear in both, in one or in neither.
    if (isLoggedToServerLog(number))
        m_pChatChannelStorage->addSystemMessage(now(), getChatChannelColor(mode), text);
}

void TChatProtocolMessageHandler::addInvitationText(
    EChatmessageMode mode, const QString &text, const pp::GameserverMessageMessage &message)
{
    // The name to check is read out of the text. A text of neither known wording yields an empty
    // name, and the list is then asked about that.
    if (isSpeakerIgnored(invitingPlayerOf(text), mode))
        return;
    m_pChatChannelStorage->addChannelText(
        now(), getChatChannelColor(mode), channelIdOf(message.channel_id()), text);
}

// Does nothing for a value of 0, with textual effects switched off or without an effect storage.
// The colour index is clamped rather than merely cast: 300 becomes 255, where a bare cast would
// wrap to 44 and pick an unrelated colour. The creation time in milliseconds and the display
// duration go into the effect, so it carries its own lifetime.
void TChatProtocolMessageHandler::addNumericalEffect(
    const worldmap::TWorldMapCoordinate &position, std::int64_t value, std::uint32_t colorIndex)
{
    if (!m_Flags.showTextualEffects || value == 0 || !m_pEffectStorage)
        return;
    // An index beyond a byte is no palette colour; it is drawn black like the
    // palette's own unused indexes.
    const auto paletteIndex = static_cast<std::uint8_t>(std::min<std::uint32_t>(colorIndex, 0xFF));
    m_pEffectStorage->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(position, value,
        ::dravo::shared::colorFromEightBitIndex(paletteIndex), m_pClockService->getCurrentTimeMilliseconds(),
        effects::numericalEffectDisplayDuration()));
}

// Replaces each brace group that has a number as its head by its body. A group with head 3031 and
// body "gold coin" becomes "gold coin", wrapped in colour markup if a loot colour style is set and
// item prices are available. Text outside such groups is not touched by the callback.
QString TChatProtocolMessageHandler::expandObjectLinks(const QString &text) const
{
    return shared::replaceBraceGroups(
        text, shared::EBraceGroupHead::Number, [this](const shared::TBraceGroup &group) -> QString {
            const QString name = group.body.toString();
            // The head is read as a decimal number and cut to the 16 bits of a type id; one too
            // large for 64 bits is read as 0.
            const auto typeId = static_cast<std::uint16_t>(group.head.toULongLong(nullptr, 10));
            return m_Flags.lootColorStyle != 0 && m_pItemPriceStorage
                ? m_pItemPriceStorage->getColoredText(typeId, name)
                : name;
        });
}

// Serves map and console independently from one expanded text. The map part needs both
// showLootMessages and showMessages; the console part needs an existing loot channel or
// consoleInfoMessages. With neither fulfilled the message is dropped.
void TChatProtocolMessageHandler::handleLootMessageForChannelAndStatusMessage(const QString &text) const
{
    const QString expanded = expandObjectLinks(text);
    // With a colour style set, the names bring their own colours and this one applies to the rest
    // of the line; otherwise it is the usual loot colour.
    const QColor color =
        m_Flags.lootColorStyle != 0 ? ColoredLootColor : getTextOverlayColor(EChatmessageMode::Loot);
    if (m_Flags.showLootMessages && m_Flags.showMessages) {
        // The names come from the server: only the colour markup becomes markup,
        // of a text shortened before it does.
        QString richText = shared::shortenedText(expanded).toHtmlEscaped();
        // Has to follow the escaping, which would otherwise turn the inserted tags into visible
        // text. Shortening comes earliest because a cut made later could split a tag or an escaped
        // character.
        THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(richText);
        // The true marks the difference to the other calls: here the string handed over contains
        // HTML.
        m_pTextStorage->setMessageInMiddleOfWorldMap(richText, color, true);
    }
    // The console keeps the markup and renders it itself.
    if (m_pChatChannelStorage->getLootChannel() || m_Flags.consoleInfoMessages)
        m_pChatChannelStorage->addLootMessage(now(), color, expanded);
}

// Keeps the server's order and appends the NPC and loot channels, which the server does not have
// to list. Even an empty server list therefore yields two entries.
void TChatProtocolMessageHandler::handleChannelsMessage(const pp::GameserverMessageChannels &ChannelsMessage)
{
    TChatChannelIdentifierList channels;
    // The 2 makes room for the NPC and loot entries appended after the loop.
    channels.reserve(static_cast<std::size_t>(ChannelsMessage.channels_size()) + 2);
    for (const pp::Channel &channel : ChannelsMessage.channels()) {
        const QString name = fromUtf8(channel.name());
        // Compared after narrowing, so the reserved id is recognised by its low 16 bits, the same
        // way other ids are read.
        if (channelIdOf(channel.channel_id()) == OwnPrivateChannelToOpenId)
            channels.push_back(std::make_shared<TOwnPrivateChannelToOpenIdentifier>(name));
        else
            channels.push_back(
                std::make_shared<TChannelIDChatChannelIdentifier>(name, channelIdOf(channel.channel_id())));
    }
    channels.push_back(std::make_shared<TNpcChatChannelIdentifier>());
    channels.push_back(std::make_shared<TLootChannelIdentifier>());
    emit currentlyAvailableChannels(channels);
}

// Accepts a message type that offers channel_id, name and participant_lists. The definition lives
// in this source file, so it can be instantiated only from here; a use in another source file
// would not link.
template<typename TOpenChannelMessage>
void TChatProtocolMessageHandler::openServerChannel(const TOpenChannelMessage &message, bool own)
{
    // If the field is not set, protobuf returns an empty default message, and the channel opens
    // with two empty lists.
    const pp::ChatChannelParticipants &lists = message.participant_lists();
    m_pChatChannelStorage->openServerChannel(channelIdOf(message.channel_id()), fromUtf8(message.name()), own,
        fromUtf8(lists.participants()), fromUtf8(lists.other_participants()), now());
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(
    const pp::GameserverMessageOpenChannel &OpenChannelMessage)
{
    openServerChannel(OpenChannelMessage, false);
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(
    const pp::GameserverMessageOpenOwnChannel &OpenChannelMessage)
{
    openServerChannel(OpenChannelMessage, true);
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const pp::GameserverMessageCloseChannel &CloseChannelMessage)
{
    // Narrowed as when the channel was opened; the unnarrowed value could miss the stored channel.
    m_pChatChannelStorage->closeServerChannel(channelIdOf(CloseChannelMessage.channel_id()));
}

void TChatProtocolMessageHandler::handlePrivateChannelMessage(
    const pp::GameserverMessagePrivateChannel &PrivateChannel)
{
    // Passes true, where an incoming private message passes false, and publishes no game action of
    // its own.
    m_pChatChannelStorage->openPrivateConversation(fromUtf8(PrivateChannel.name()), true);
}

// Validates before looking at the option, so an unknown kind throws even while join and leave
// texts are switched off. In the unsigned comparison -1 becomes 4294967295, which lies above 4 and
// is refused.
void TChatProtocolMessageHandler::handleChannelEventMessage(
    const pp::GameserverMessageChannelEvent &ChannelEvent)
{
    const std::int32_t event = ChannelEvent.event_kind();
    // Compared unsigned, so that a negative event is refused as well.
    if (static_cast<std::uint32_t>(event) > LastChannelEvent) {
        throw std::runtime_error(
            QStringLiteral("EChannelEvent %1 couldn't be converted").arg(event).toStdString());
    }
    // Valid kinds other than entering and leaving end here without a text.
    if ((event != PlayerEnteredChannel && event != PlayerLeftChannel) || !m_Flags.consoleJoinLeaveMessages)
        return;
    const QString name = fromUtf8(ChannelEvent.name());
    // The name is joined directly to the translated text, so the space between them has to come
    // from the translation. Without a loaded translation qtTrId returns the id itself.
    const QString text = name +
        (event == PlayerEnteredChannel ? qtTrId("chat_user_entered_channel")
                                       : qtTrId("chat_user_left_channel"));
    m_pChatChannelStorage->addChannelTextIfOpen(
        now(), JoinLeaveColor, channelIdOf(ChannelEvent.channel_id()), text);
}

} // namespace dravo::chat
