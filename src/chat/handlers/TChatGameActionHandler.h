#pragma once

#include "input/gameactions/IGameAction.h"
#include "proto/GameclientMessageExtensions.pb.h"

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace shared {
class IClockService;
}

namespace dravo::input {
class TGameActionAddTextMessage;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
} // namespace dravo::input

namespace dravo::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// Turns the player's chat intents into client messages.
class TChatGameActionHandler : public QObject {
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<TTextStorage> pTextStorage, std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pChatChannelStorage(std::move(pChatChannelStorage))
        , m_pTextStorage(std::move(pTextStorage))
        , m_pClientOptions(std::move(pClientOptions))
        , m_pClockService(std::move(pClockService))
    {
    }

    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
    {
        m_pWhiteBlacklist = std::move(pWhiteBlacklist);
    }
    const std::shared_ptr<TWhiteBlacklist> &getWhiteBlacklist() const { return m_pWhiteBlacklist; }

signals:
    void sendTalkMessage(const dravo::protobuf::protocol::GameclientMessageTalk &Message);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Says the text in the local chat as loud as asked; the server's echo
    // fills the channel. A volume that is no volume sends nothing and throws
    // std::runtime_error.
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<dravo::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    // The texts over the map that the client itself shows; the player's
    // option for messages on the map keeps them off.
    void handleSetStatusLineGameAction(std::shared_ptr<dravo::input::TGameActionSetStatusLine> pGameAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<dravo::input::TGameActionAddTextMessage> pGameAction);
    void handleClearOldestMessageFromMapwindowGameAction();

private:
    bool showsMessages() const;

    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace dravo::chat
