#pragma once

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageCloseNPCChannel;
class GameclientMessageExcludeFromChannel;
class GameclientMessageGetChannels;
class GameclientMessageGuildMessage;
class GameclientMessageInviteToChannel;
class GameclientMessageJoinChannel;
class GameclientMessageLeaveChannel;
class GameclientMessageOpenChannel;
class GameclientMessagePrivateChannel;
class GameclientMessageTalk;
} // namespace dravo::protobuf::protocol

namespace dravo::config {
class TClientOptions;
}

namespace shared {
class IClockService;
}

namespace dravo::input {
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionExcludePlayerFromChatChannel;
class TGameActionInvitePlayerToChatChannel;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
} // namespace dravo::input

namespace dravo::chat {

class TChatChannel;
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// The chat's consumer of game actions: the player's intents about channels
// and chat text become client messages, changes of the channels, of the texts
// over the map, of the white and black list or of an option. Private and NPC
// talk is recorded in its channel before it goes out; the server's echo fills
// the channels for every other talk.
class TChatGameActionHandler : public QObject {
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TChatGameActionHandler() override;

    // Until the session hands the list over, ignoring a name does nothing.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    const std::shared_ptr<TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }

signals:
    void sendGetChanneList(const dravo::protobuf::protocol::GameclientMessageGetChannels &Message);
    void sendJoinChannel(const dravo::protobuf::protocol::GameclientMessageJoinChannel &Message);
    void sendOpenChannel(const dravo::protobuf::protocol::GameclientMessageOpenChannel &Message);
    void sendPrivateChannel(const dravo::protobuf::protocol::GameclientMessagePrivateChannel &Message);
    void sendCloseNPCChannel(const dravo::protobuf::protocol::GameclientMessageCloseNPCChannel &Message);
    void sendLeaveChannel(const dravo::protobuf::protocol::GameclientMessageLeaveChannel &Message);
    void sendInviteToChannel(const dravo::protobuf::protocol::GameclientMessageInviteToChannel &Message);
    void sendExcludeFromChannel(
        const dravo::protobuf::protocol::GameclientMessageExcludeFromChannel &Message);
    void sendGuildMessage(const dravo::protobuf::protocol::GameclientMessageGuildMessage &Message);
    void sendTalkMessage(const dravo::protobuf::protocol::GameclientMessageTalk &Message);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass. A talk
    // whose volume or mode is none throws std::runtime_error and sends nothing.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleGetChanneListGameAction();
    // Server channels and conversations are asked of the server, which opens
    // them; the client's own channels open at once.
    void handleOpenChatChannelGameAction(std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleCloseChatChannelGameAction(std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleClearChatChannelGameAction(std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleSubscripeToServerLogGameAction(
        std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleUnsubscripeServerLogGameAction(
        std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleMuteChannelGameAction(std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleUnmuteChannelGameAction(std::shared_ptr<dravo::input::TGameActionChatChannel> pGameAction);
    void handleInvitePlayerToChannelGameAction(
        std::shared_ptr<dravo::input::TGameActionInvitePlayerToChatChannel> pGameAction);
    void handleExcludePlayerFromChannelGameAction(
        std::shared_ptr<dravo::input::TGameActionExcludePlayerFromChatChannel> pGameAction);
    // The texts over the map that the client itself shows; the player's
    // option for messages on the map keeps them off.
    void handleSetStatusLineGameAction(std::shared_ptr<dravo::input::TGameActionSetStatusLine> pGameAction);
    void handleAddSystemChatMessageGameAction(
        std::shared_ptr<dravo::input::TGameActionAddTextMessage> pGameAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<dravo::input::TGameActionAddTextMessage> pGameAction);
    void handleClearOldestMessageFromMapwindowGameAction();
    void handleIgnoreNameGameAction(std::shared_ptr<dravo::input::TGameActionIgnoreName> pGameAction);
    void handleUnignoreNameGameAction(std::shared_ptr<dravo::input::TGameActionUnignoreName> pGameAction);
    void handleGetGuildMessage();
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessage> pGameAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessageWithChannelID> pGameAction);
    void handleSendTalkChatMessageWidthRecipientGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessageWithRecipient> pGameAction);
    void handleSendTalkChatMessageToNpcGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessageToNpc> pGameAction);
    void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<dravo::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();
    void handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages);

private:
    bool showsMessages() const;
    // The channel the action names; empty when the storage does not know it.
    std::shared_ptr<TChatChannel> channelOf(const input::TGameActionChatChannel &action) const;
    // Tells in the server log whose messages are ignored now, or no longer.
    void addIgnoreLogLine(const QString &text);

    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::chat
