/*
 * Builds the chat actions: the constructors move their strings into the object, and handlers read
 * them later through the getters. The sending actions all run through the constructor of
 * TGameActionSendChatMessage, which plays the sound, so making one of them is audible at once.
 * Invitation and exclusion share a base that holds the channel and the player name.
 */
#include "input/gameactions/ChatGameActions.h"

#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactions/UserInterfaceSound.h"

namespace dravo::input {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(
    std::shared_ptr<chat::TMessageToChatChannelIdentifier> pIdentifier)
    : TGameActionChatChannel(ActionType, std::move(pIdentifier))
{
}

// Protected, so a moderation action is made only through a subclass, which also supplies the
// action type.
TGameActionChatChannelModeration::TGameActionChatChannelModeration(
    std::uint16_t channelID, QString playerName)
    : m_channelID(channelID)
    , m_playerName(std::move(playerName))
{
}

// Also serves the private-channel invitation, which inherits this constructor and overrides only
// the type.
TGameActionInvitePlayerToChatChannel::TGameActionInvitePlayerToChatChannel(
    std::uint16_t channelID, QString playerName)
    : TGameActionChatChannelModeration(channelID, std::move(playerName))
{
}

TGameActionExcludePlayerFromChatChannel::TGameActionExcludePlayerFromChatChannel(
    std::uint16_t channelID, QString playerName)
    : TGameActionChatChannelModeration(channelID, std::move(playerName))
{
}

// The spell mark starts as false whatever the text is; the maker sets it afterwards through
// setSpell.
TGameActionSetCurrentChatChannelInputText::TGameActionSetCurrentChatChannelInputText(
    QString text, bool sendAutomatically)
    : m_text(std::move(text))
    , m_sendAutomatically(sendAutomatically)
{
}

TGameActionSendChatMessage::TGameActionSendChatMessage(EGameActionType actionType, QString text)
    : TGameActionSimple(actionType)
    , m_text(std::move(text))
{
    // Runs once in this constructor, before the subclass members are set and whether or not the
    // action is ever published.
    playUserInterfaceSound(SentMessageSound);
}

TGameActionSendChatMessageWithSpeechVolume::TGameActionSendChatMessageWithSpeechVolume(
    QString text, std::int32_t speechVolume)
    : TGameActionSendChatMessage(ActionType, std::move(text))
    , m_speechVolume(speechVolume)
{
}

TGameActionSendChatMessageWithChannelID::TGameActionSendChatMessageWithChannelID(
    QString text, std::uint16_t channelID, bool alternativeMode)
    : TGameActionSendChatMessage(ActionType, std::move(text))
    , m_channelID(channelID)
    , m_alternativeMode(alternativeMode)
{
}

// With the default details the speaker name is empty and the level and private kind are 0, so the
// message does not count as one the local chat shows (kind 1).
TGameActionSendChatMessageWithRecipient::TGameActionSendChatMessageWithRecipient(
    QString text, QString recipient, TPrivateMessageDetails details)
    : TGameActionSendChatMessage(ActionType, std::move(text))
    , m_recipient(std::move(recipient))
    , m_details(std::move(details))
{
}

TGameActionSendChatMessageToNpc::TGameActionSendChatMessageToNpc(
    QString text, QString speakerName, std::uint16_t speakerLevel)
    : TGameActionSendChatMessage(ActionType, std::move(text))
    , m_speakerName(std::move(speakerName))
    , m_speakerLevel(speakerLevel)
{
}

} // namespace dravo::input
