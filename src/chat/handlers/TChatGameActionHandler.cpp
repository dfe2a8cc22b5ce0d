/*
 * Turns game actions about chat into client messages, emitted as signals, or into calls on the
 * channel storage, the text storage, the black list and the client options. handleGameAction picks
 * a handler by the action's type number, and dispatchAs then casts the action to the class that
 * handler needs. The handlers keep no state between actions; what they share are the collaborators
 * given to the constructor and the black list, which is set separately. Sending is left to whoever
 * is connected to the signals, so a handler returns without knowing the server's answer.
 */
#include "chat/handlers/TChatGameActionHandler.h"

#include "chat/channel/ServerChannelIds.h"
#include "chat/channel/TChatChannel.h"
#include "chat/modes/ChatmessageMode.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationNPCChatKeywordGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TutorialGameActions.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/style/StyleColours.h"

#include <QCoreApplication>

namespace dravo::chat {
namespace {

namespace pp = dravo::protobuf::protocol;

// A private message that the local chat shows, with its own talk mode.
constexpr std::int32_t PrivateKindLocalChat = 1;

const QColor IgnoreLogColor = QColor(shared::style::MessageColor);

// Protobuf string fields carry UTF-8, which is what toStdString yields whatever the system's
// locale, so names and texts with accents arrive whole.
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Checks the class after the switch has checked the type number. An action whose number fits but
// whose class does not is dropped silently, so a handler reached this way can dereference its
// pointer without a test.
template<typename TAction, typename THandler>
void dispatchAs(const std::shared_ptr<input::IGameAction> &pGameAction, THandler &&handle)
{
    if (auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction))
        handle(std::move(pAction));
}

} // namespace

// All four collaborators are used later without a null test, so each must be set. The black list
// is not among them and starts out empty.
TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

// May be called again to change lists. An empty pointer puts the two handlers for ignoring names
// back to doing nothing.
void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

// Runs the chosen handler within the call, so the signals it emits are raised before this returns.
void TChatGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace input;
    using Channel = TGameActionChatChannel;
    // The channel cases need the same cast and differ only in the slot, so the slot comes in as a
    // member pointer. Capturing the action by reference is enough, because the lambda is used only
    // during this call.
    const auto onChannel = [this, &pGameAction](
                               void (TChatGameActionHandler::*pSlot)(std::shared_ptr<Channel>)) {
        dispatchAs<Channel>(pGameAction,
            [this, pSlot](std::shared_ptr<Channel> pAction) { (this->*pSlot)(std::move(pAction)); });
    };
    switch (pGameAction->getActionType()) {
    case TGameActionGetChatChannelList::ActionType:
        handleGetChanneListGameAction();
        break;
    case EGameActionType::OpenChatChannel:
    // Shares the handler with OpenChatChannel: what is sent or opened depends on the kind of the
    // action's identifier, not on which of the two types it has.
    case TGameActionOpenMessageToChatChannel::ActionType:
        onChannel(&TChatGameActionHandler::handleOpenChatChannelGameAction);
        break;
    case EGameActionType::CloseChatChannel:
        onChannel(&TChatGameActionHandler::handleCloseChatChannelGameAction);
        break;
    case EGameActionType::ClearChatChannel:
        onChannel(&TChatGameActionHandler::handleClearChatChannelGameAction);
        break;
    case EGameActionType::ShowServerMessagesInChatChannel:
        onChannel(&TChatGameActionHandler::handleSubscripeToServerLogGameAction);
        break;
    case EGameActionType::HideServerMessagesInChatChannel:
        onChannel(&TChatGameActionHandler::handleUnsubscripeServerLogGameAction);
        break;
    case EGameActionType::MuteChatChannel:
        onChannel(&TChatGameActionHandler::handleMuteChannelGameAction);
        break;
    case EGameActionType::UnmuteChatChannel:
        onChannel(&TChatGameActionHandler::handleUnmuteChannelGameAction);
        break;
    case TGameActionInvitePlayerToChatChannel::ActionType:
    // Both types are cast to the same class, so an action of this type reaches the handler only if
    // it is a TGameActionInvitePlayerToChatChannel as well.
    case TGameActionInvitePlayerToPrivateChatChannel::ActionType:
        dispatchAs<TGameActionInvitePlayerToChatChannel>(
            pGameAction, [this](auto pAction) { handleInvitePlayerToChannelGameAction(std::move(pAction)); });
        break;
    case TGameActionExcludePlayerFromChatChannel::ActionType:
        dispatchAs<TGameActionExcludePlayerFromChatChannel>(pGameAction,
            [this](auto pAction) { handleExcludePlayerFromChannelGameAction(std::move(pAction)); });
        break;
    case TGameActionSetStatusLine::ActionType:
        dispatchAs<TGameActionSetStatusLine>(
            pGameAction, [this](auto pAction) { handleSetStatusLineGameAction(std::move(pAction)); });
        break;
    case TGameActionClearOldestMessageFromMapwindow::ActionType:
        handleClearOldestMessageFromMapwindowGameAction();
        break;
    // This type and the next one belong to one class. Only the type number tells whether the text
    // goes to the channels or over the map, so it has to be tested before the cast.
    case TGameActionAddTextMessage::SystemChatMessageType:
        dispatchAs<TGameActionAddTextMessage>(
            pGameAction, [this](auto pAction) { handleAddSystemChatMessageGameAction(std::move(pAction)); });
        break;
    case TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType:
        dispatchAs<TGameActionAddTextMessage>(pGameAction,
            [this](auto pAction) { handleAddBeneathMiddleWorldmapMessageGameAction(std::move(pAction)); });
        break;
    case TGameActionIgnoreName::ActionType:
        dispatchAs<TGameActionIgnoreName>(
            pGameAction, [this](auto pAction) { handleIgnoreNameGameAction(std::move(pAction)); });
        break;
    case TGameActionUnignoreName::ActionType:
        dispatchAs<TGameActionUnignoreName>(
            pGameAction, [this](auto pAction) { handleUnignoreNameGameAction(std::move(pAction)); });
        break;
    case TGameActionGetGuildMessage::ActionType:
        handleGetGuildMessage();
        break;
    case EGameActionType::ShowJoinLeaveMessages:
    case EGameActionType::HideJoinLeaveMessages:
        // No cast is needed here, as the type number alone carries the value:
        // ShowJoinLeaveMessages gives true, HideJoinLeaveMessages false.
        handleToggleChannelJoinLeaveMessagesGameAction(
            pGameAction->getActionType() == EGameActionType::ShowJoinLeaveMessages);
        break;
    case TGameActionSendChatMessageWithSpeechVolume::ActionType:
        dispatchAs<TGameActionSendChatMessageWithSpeechVolume>(pGameAction, [this](auto pAction) {
            handleSendTalkChatMessageWithSpeechVolumeGameAction(std::move(pAction));
        });
        break;
    case input::EGameActionType::SendGamemasterBroadcast:
        dispatchAs<TGameActionSendChatMessage>(pGameAction, [this](auto pAction) {
            handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(std::move(pAction));
        });
        break;
    case TGameActionSendChatMessageWithChannelID::ActionType:
        dispatchAs<TGameActionSendChatMessageWithChannelID>(pGameAction,
            [this](auto pAction) { handleSendTalkChatMessageWithChannelIDGameAction(std::move(pAction)); });
        break;
    case TGameActionSendChatMessageWithRecipient::ActionType:
        dispatchAs<TGameActionSendChatMessageWithRecipient>(pGameAction,
            [this](auto pAction) { handleSendTalkChatMessageWidthRecipientGameAction(std::move(pAction)); });
        break;
    case TGameActionSendChatMessageToNpc::ActionType:
        dispatchAs<TGameActionSendChatMessageToNpc>(pGameAction,
            [this](auto pAction) { handleSendTalkChatMessageToNpcGameAction(std::move(pAction)); });
        break;
    case TGameActionAddGUITutorialMarker::ActionType:
        dispatchAs<TGameActionAddGUITutorialMarker>(
            pGameAction, [this](auto pAction) { handleAddGUITutorialMarkerGameAction(std::move(pAction)); });
        break;
    case TGameActionRemoveAllTutorialMarkers::ActionType:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    // The types left over need no report; an action for another consumer passes through here
    // without effect.
    default:
        break;
    }
}

void TChatGameActionHandler::handleGetChanneListGameAction()
{
    emit sendGetChanneList(pp::GameclientMessageGetChannels());
}

// The kind of the identifier decides who opens the channel. A kind without a case below does
// nothing, and neither does an action without an identifier.
void TChatGameActionHandler::handleOpenChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier = pGameAction->getIdentifier();
    if (!pIdentifier)
        return;
    switch (static_cast<EChatChannelIdentifierKind>(pIdentifier->getKind())) {
    case EChatChannelIdentifierKind::CHANNEL_ID:
        if (const auto *pServerChannel =
                dynamic_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get())) {
            // Only the request goes out and the storage is left untouched, so a refused join
            // leaves no empty channel behind on this side.
            pp::GameclientMessageJoinChannel message;
            message.set_channel_id(pServerChannel->getChannelId());
            emit sendJoinChannel(message);
        }
        break;
    case EChatChannelIdentifierKind::MESSAGE_TO: {
        pp::GameclientMessagePrivateChannel message;
        // The display text of the identifier is what the server receives as the player's name, so
        // anything added to that text for show would be sent along with it.
        message.set_name(utf8(pIdentifier->getDisplayText()));
        emit sendPrivateChannel(message);
        break;
    }
    case EChatChannelIdentifierKind::OWN_PRIVATE_CHANNEL_TO_OPEN:
        // The message has no fields set: the player's own channel has no id to name yet at this
        // point.
        emit sendOpenChannel(pp::GameclientMessageOpenChannel());
        break;
    case EChatChannelIdentifierKind::LOCAL_CHAT:
    case EChatChannelIdentifierKind::SERVER_LOG:
    case EChatChannelIdentifierKind::NPC_CHAT:
    case EChatChannelIdentifierKind::LOOT:
        // These kinds have no counterpart to ask on the server, so no signal is emitted for them.
        m_pChatChannelStorage->openChatChannel(pIdentifier, true);
        break;
    }
}

// Tells the server first where that is needed, then closes the channel in the storage. Kinds that
// are neither NPC chat nor a server channel, such as local chat or loot, are closed here without
// any message.
void TChatGameActionHandler::handleCloseChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier = pGameAction->getIdentifier();
    if (!pIdentifier)
        return;
    if (isOfKind(*pIdentifier, EChatChannelIdentifierKind::NPC_CHAT)) {
        emit sendCloseNPCChannel(pp::GameclientMessageCloseNPCChannel());
    } else if (const auto *pServerChannel =
                   dynamic_cast<const TChannelIDChatChannelIdentifier *>(pIdentifier.get())) {
        const std::uint16_t channelId = pServerChannel->getChannelId();
        // Looked up before closeChatChannel runs at the end, because the test below needs the
        // state from before the closing.
        const std::shared_ptr<TChatChannel> pChannel = m_pChatChannelStorage->getChatChannel(pIdentifier);
        // A player's private channel is left only while it is open here.
        if (!isPrivateChannelId(channelId) || (pChannel && !pChannel->isClosed())) {
            // Channel 7 is left even when the storage does not know it, and so is guild channel
            // 10000. Channel 10 lies in the private range of 10 to 9999, so if it is unknown or
            // already marked closed, no leave message goes out.
            pp::GameclientMessageLeaveChannel message;
            message.set_channel_id(channelId);
            emit sendLeaveChannel(message);
        }
    }
    // Runs whether or not a message was sent, so a private channel that the server closed earlier
    // can still be closed by the player.
    m_pChatChannelStorage->closeChatChannel(pIdentifier);
}

std::shared_ptr<TChatChannel> TChatGameActionHandler::channelOf(
    const input::TGameActionChatChannel &action) const
{
    return m_pChatChannelStorage->getChatChannel(action.getIdentifier());
}

// A channel the storage does not know is skipped without a report, as in the four handlers that
// follow. Clearing affects only this client's copy of the lines; nothing is sent.
void TChatGameActionHandler::handleClearChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = channelOf(*pGameAction))
        pChannel->clearEntries();
}

// Subscribing twice is harmless: the channel emits serverLogSubscriptionChanged only when the flag
// really changes.
void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = channelOf(*pGameAction))
        pChannel->setServerLogSubscribed(true);
}

// Clears only the flag. For the server log itself TChatChannel::showsServerMessages goes on
// answering true, because it tests the identifier's kind too.
void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = channelOf(*pGameAction))
        pChannel->setServerLogSubscribed(false);
}

// Muting is kept on the channel object and not sent to the server. TChatChannel emits no signal
// for it, so whoever needs the flag has to read it when it matters.
void TChatGameActionHandler::handleMuteChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = channelOf(*pGameAction))
        pChannel->setMuted(true);
}

void TChatGameActionHandler::handleUnmuteChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const std::shared_ptr<TChatChannel> pChannel = channelOf(*pGameAction))
        pChannel->setMuted(false);
}

// The channel id comes from the action and is sent as it is, without a look at the storage or at
// who owns the channel. Nothing changes locally.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    std::shared_ptr<input::TGameActionInvitePlayerToChatChannel> pGameAction)
{
    pp::GameclientMessageInviteToChannel message;
    message.set_name(utf8(pGameAction->getPlayerName()));
    message.set_channel_id(pGameAction->getChannelID());
    emit sendInviteToChannel(message);
}

// Mirrors the invitation: name and channel id go out unchecked, and the local channel stays as it
// was.
void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    std::shared_ptr<input::TGameActionExcludePlayerFromChatChannel> pGameAction)
{
    pp::GameclientMessageExcludeFromChannel message;
    message.set_name(utf8(pGameAction->getPlayerName()));
    message.set_channel_id(pGameAction->getChannelID());
    emit sendExcludeFromChannel(message);
}

// Reads the option on every call instead of keeping a copy, so a change by the player holds from
// the next text on.
bool TChatGameActionHandler::showsMessages() const
{
    return m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowMessages);
}

// With the option off the text is dropped, not held back, and does not appear when the option is
// turned on later.
void TChatGameActionHandler::handleSetStatusLineGameAction(
    std::shared_ptr<input::TGameActionSetStatusLine> pGameAction)
{
    if (showsMessages())
        m_pTextStorage->setStatusLine(pGameAction->getText(), pGameAction->getColor(), false);
}

// Not subject to showsMessages: that option governs the texts over the map, while this line goes
// to the channels. The time comes from the clock service, as for the other lines this class
// writes.
void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    m_pChatChannelStorage->addSystemMessage(
        m_pClockService->getCurrentDateTime(), pGameAction->getColor(), pGameAction->getText());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    if (showsMessages())
        m_pTextStorage->addMessageBeneathMiddleOfWorldMap(pGameAction->getText(), pGameAction->getColor());
}

// Also not subject to the option, so texts that were put up before it was turned off can still be
// cleared.
void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    m_pTextStorage->clearOldestMessage();
}

void TChatGameActionHandler::addIgnoreLogLine(const QString &text)
{
    m_pChatChannelStorage->addSystemMessage(m_pClockService->getCurrentDateTime(), IgnoreLogColor, text);
}

// The list is changed before the line is written, so the log never announces a name that is yet to
// be added. The line appears on each such action, as no result of the list is consulted.
void TChatGameActionHandler::handleIgnoreNameGameAction(
    std::shared_ptr<input::TGameActionIgnoreName> pGameAction)
{
    if (!m_pWhiteBlacklist)
        return;
    const QString &name = pGameAction->getValue();
    m_pWhiteBlacklist->addToBlacklist(name, false);
    // The translated text has to contain %1. QString::arg leaves a text without a place marker
    // unchanged, and the line would then not say whom it is about.
    addIgnoreLogLine(qtTrId("ignoring_player_log_message").arg(name));
}

void TChatGameActionHandler::handleUnignoreNameGameAction(
    std::shared_ptr<input::TGameActionUnignoreName> pGameAction)
{
    if (!m_pWhiteBlacklist)
        return;
    const QString &name = pGameAction->getValue();
    m_pWhiteBlacklist->removeFromBlacklist(name);
    addIgnoreLogLine(qtTrId("unignoring_player_log_message").arg(name));
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    emit sendGuildMessage(pp::GameclientMessageGuildMessage());
}

// Turns the volume into a chat mode and that into the talk mode of the protocol. Both steps come
// before the signal, so an exception from either leaves nothing sent. No channel entry is made
// here; the line shows up with the server's echo.
void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    pp::GameclientMessageTalk message;
    message.set_mode(convertChatmessageModeToTalkMode(
        convertSpeechVolumeToChatmessageMode(pGameAction->getSpeechVolume())));
    message.set_text(utf8(pGameAction->getText()));
    emit sendTalkMessage(message);
}

// The mode is fixed, and neither a channel id nor a receiver is set, since a broadcast is
// addressed to no one in particular.
void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    std::shared_ptr<input::TGameActionSendChatMessage> pGameAction)
{
    pp::GameclientMessageTalk message;
    message.set_mode(convertChatmessageModeToTalkMode(EChatmessageMode::GamemasterBroadcast));
    message.set_text(utf8(pGameAction->getText()));
    emit sendTalkMessage(message);
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithChannelID> pGameAction)
{
    pp::GameclientMessageTalk message;
    // The alternative flag changes only the mode, from Channel to GamemasterChannel; channel id
    // and text are sent the same way for both.
    message.set_mode(convertChatmessageModeToTalkMode(
        pGameAction->isAlternativeMode() ? EChatmessageMode::GamemasterChannel : EChatmessageMode::Channel));
    message.set_channel_id(pGameAction->getChannelID());
    message.set_text(utf8(pGameAction->getText()));
    emit sendTalkMessage(message);
}

// Records the line locally and then sends it. The private kind decides two things together, the
// channel that shows the line and the talk mode: a kind of 1 gives the local chat and
// GamemasterPrivateTo, any other value the conversation with the recipient and PrivateTo.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithRecipient> pGameAction)
{
    const input::TPrivateMessageDetails &details = pGameAction->getDetails();
    const QDateTime now = m_pClockService->getCurrentDateTime();
    // Chosen before the branch, so both kinds of private message get the colour of PrivateTo, even
    // when the mode sent is GamemasterPrivateTo.
    const QColor color = getChatChannelColor(EChatmessageMode::PrivateTo);
    EChatmessageMode mode = EChatmessageMode::PrivateTo;
    if (details.privateKind == PrivateKindLocalChat) {
        mode = EChatmessageMode::GamemasterPrivateTo;
        m_pChatChannelStorage->addLocalChatEntry(
            now, color, pGameAction->getText(), details.speakerName, details.speakerLevel, false, 0);
    } else {
        m_pChatChannelStorage->addPrivateMessageEntry(now, color, pGameAction->getRecipient(),
            pGameAction->getText(), details.speakerName, details.speakerLevel, false, 0);
    }
    pp::GameclientMessageTalk message;
    message.set_mode(convertChatmessageModeToTalkMode(mode));
    // The receiver is set for both kinds. For a line shown in the local chat the local entry is
    // not given the recipient, so this message is where the name is used.
    message.set_receiver(utf8(pGameAction->getRecipient()));
    message.set_text(utf8(pGameAction->getText()));
    emit sendTalkMessage(message);
}

// The message carries only mode and text, with no receiver. Speaker name and level from the action
// serve the local entry and are not sent.
void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageToNpc> pGameAction)
{
    pp::GameclientMessageTalk message;
    message.set_mode(convertChatmessageModeToTalkMode(EChatmessageMode::NpcTo));
    message.set_text(utf8(pGameAction->getText()));
    // Comes after the mode conversion, so an exception there leaves no entry for words that were
    // never sent, and before the signal, so the player's line precedes an answer.
    m_pChatChannelStorage->addNpcChatEntry(m_pClockService->getCurrentDateTime(),
        getChatChannelColor(EChatmessageMode::NpcTo), pGameAction->getText(), pGameAction->getSpeakerName(),
        pGameAction->getSpeakerLevel());
    emit sendTalkMessage(message);
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pGameAction)
{
    // Markers on other targets are other handlers' business.
    const auto pKeyword = std::dynamic_pointer_cast<input::TLocationNPCChatKeywordGameActionContext>(
        pGameAction->getLocation());
    // Takes the marker only if its location is an NPC keyword and it names no object. A missing
    // location casts to an empty pointer and ends here too.
    if (pKeyword && !pGameAction->getObject())
        m_pChatChannelStorage->setNpcKeywordTutorialMarker(
            pGameAction->getMarkerID(), pKeyword->getKeyword());
}

void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pChatChannelStorage->removeAllTutorialMarkers();
}

// Sets one option for the whole console: no channel is passed in, so the choice cannot differ
// between channels.
void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages)
{
    m_pClientOptions->setBoolOption(
        config::EClientOption::consoleShowJoinLeaveMessages, ShowJoinLeaveMessages);
}

} // namespace dravo::chat
