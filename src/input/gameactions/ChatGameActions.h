#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <cstdint>

namespace dravo::chat {
class TMessageToChatChannelIdentifier;
}

namespace dravo::input {

// Opens (or shows) the private conversation with a player.
class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::OpenMessageToChatChannel;

    explicit TGameActionOpenMessageToChatChannel(
        std::shared_ptr<chat::TMessageToChatChannelIdentifier> pIdentifier);
};

// An action on the channel that a chat view shows now; the type says what,
// the flag whether the secondary view is meant.
class TGameActionVisibleChatChannel : public IGameAction {
public:
    explicit TGameActionVisibleChatChannel(EGameActionType actionType, bool secondaryView = false)
        : m_actionType(actionType)
        , m_secondaryView(secondaryView)
    {
    }

    EGameActionType getActionType() const override { return m_actionType; }
    bool isSecondaryView() const { return m_secondaryView; }

private:
    EGameActionType m_actionType;
    bool m_secondaryView;
};

// Invites a player into, or excludes one from, a private channel.
class TGameActionChatChannelModeration : public IGameAction {
public:
    std::uint16_t getChannelID() const { return m_channelID; }
    const QString &getPlayerName() const { return m_playerName; }

protected:
    TGameActionChatChannelModeration(std::uint16_t channelID, QString playerName);

private:
    std::uint16_t m_channelID;
    QString m_playerName;
};

class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::InvitePlayerToChatChannel;

    TGameActionInvitePlayerToChatChannel(std::uint16_t channelID, QString playerName);

    EGameActionType getActionType() const override { return ActionType; }
};

// The same invitation, offered in a player's menu for the own channel.
class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::InvitePlayerToPrivateChatChannel;

    using TGameActionInvitePlayerToChatChannel::TGameActionInvitePlayerToChatChannel;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::ExcludePlayerFromChatChannel;

    TGameActionExcludePlayerFromChatChannel(std::uint16_t channelID, QString playerName);

    EGameActionType getActionType() const override { return ActionType; }
};

// Puts a hotkey's chat text into the chat input, or sends it at once. The
// hotkey action maker marks a text that is a spell's words.
class TGameActionSetCurrentChatChannelInputText : public IGameAction {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SetCurrentChatChannelInputText;

    TGameActionSetCurrentChatChannelInputText(QString text, bool sendAutomatically);

    EGameActionType getActionType() const override { return ActionType; }
    const QString &getText() const { return m_text; }
    bool isSendAutomatically() const { return m_sendAutomatically; }
    bool isSpell() const { return m_isSpell; }
    void setSpell(bool isSpell) { m_isSpell = isSpell; }

private:
    QString m_text;
    bool m_sendAutomatically;
    bool m_isSpell = false;
};

// Sends a chat text. Making one plays the sound of a sent message, so the
// player hears it even before the chat has sent anything. Used itself for a
// game-master broadcast; the subclasses say where else the text goes.
class TGameActionSendChatMessage : public gameactions::TGameActionSimple {
public:
    static constexpr int SentMessageSound = 2784;

    TGameActionSendChatMessage(EGameActionType actionType, QString text);

    const QString &getText() const { return m_text; }

private:
    QString m_text;
};

class TGameActionSendChatMessageWithSpeechVolume : public TGameActionSendChatMessage {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SendChatMessageWithSpeechVolume;

    TGameActionSendChatMessageWithSpeechVolume(QString text, std::int32_t speechVolume);

    std::int32_t getSpeechVolume() const { return m_speechVolume; }

private:
    std::int32_t m_speechVolume;
};

// Talk into a server channel; the alternative mode is the chat controller's
// second send mode for the channel.
class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SendChatMessageWithChannelId;

    TGameActionSendChatMessageWithChannelID(QString text, std::uint16_t channelID, bool alternativeMode);

    std::uint16_t getChannelID() const { return m_channelID; }
    bool isAlternativeMode() const { return m_alternativeMode; }

private:
    std::uint16_t m_channelID;
    bool m_alternativeMode;
};

// Who sends a private message, as the chat records it before it goes out.
// A private kind of 1 says the message is one the local chat shows.
struct TPrivateMessageDetails {
    QString speakerName;
    std::uint16_t speakerLevel = 0;
    std::int32_t privateKind = 0;
};

// A private message.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SendChatMessageWithRecipient;

    TGameActionSendChatMessageWithRecipient(
        QString text, QString recipient, TPrivateMessageDetails details = {});

    const QString &getRecipient() const { return m_recipient; }
    const TPrivateMessageDetails &getDetails() const { return m_details; }

private:
    QString m_recipient;
    TPrivateMessageDetails m_details;
};

// A text to the non-player characters, with the player's name and level,
// which the chat records as the player's own line; the tutorial leaves them empty.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage {
public:
    static constexpr EGameActionType ActionType = input::EGameActionType::SendChatMessageToNpc;

    TGameActionSendChatMessageToNpc(QString text, QString speakerName, std::uint16_t speakerLevel = 0);

    const QString &getSpeakerName() const { return m_speakerName; }
    std::uint16_t getSpeakerLevel() const { return m_speakerLevel; }

private:
    QString m_speakerName;
    std::uint16_t m_speakerLevel;
};

using TGameActionGetChatChannelList = TGameActionOfType<input::EGameActionType::GetChatChannelList>;
// The chat controller turns it into a close (46) of the current channel.
using TGameActionCloseCurrentChatChannel = TGameActionOfType<input::EGameActionType::CloseCurrentChatChannel>;
using TGameActionToggleServerLogSubscriptionInCurrentChatChannel =
    TGameActionOfType<input::EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel>;
using TGameActionClearOldestMessageFromMapwindow =
    TGameActionOfType<input::EGameActionType::ClearOldestMessageFromMapwindow>;
using TGameActionDisplayNextChatChannelTab =
    TGameActionOfType<input::EGameActionType::DisplayNextChatChannelTab>;
using TGameActionDisplayPreviousChatChannelTab =
    TGameActionOfType<input::EGameActionType::DisplayPreviousChatChannelTab>;
using TGameActionSelectAllText = TGameActionOfType<input::EGameActionType::SelectAllText>;
using TGameActionRequestCopySelectedTextToClipboard =
    TGameActionOfType<input::EGameActionType::RequestCopySelectedTextToClipboard>;
using TGameActionGetGuildMessage = TGameActionOfType<input::EGameActionType::GetGuildMessage>;

} // namespace dravo::input
