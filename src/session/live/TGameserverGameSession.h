#pragma once

#include "game/metainfo/TGameSessionMetaInfo.h"
#include "protocol/writer/TLoginEncryptionSettings.h"
#include "session/TGameSessionBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>

#include <memory>

class QBuffer;

namespace dravo::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace dravo::authentication

namespace dravo::input {
class TActionButtonGameActionHandler;
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
} // namespace dravo::input

namespace dravo::network {
class TGameserverNetworkStack;
class TNetworkQualityProtocolMessageHandler;
struct TGameserverNetworkPacket;
} // namespace dravo::network

namespace dravo::sessiondump {
class TClientSessiondumpRecorder;
}

namespace dravo::protobuf::protocol {
class GameclientMessage;
}

namespace dravo::protocol {
class TProtocolClientMessageProcessor;
class TProtocolServerPacketProcessor;
} // namespace dravo::protocol

namespace dravo::game {

// What the program gives every live session besides the login values: the
// servers' public key and the revision the login names.
struct TGameserverConnectionSettings {
    protocol::TLoginEncryptionSettings loginEncryption;
    QString buildRevision;
};

// The session of live play on a game server: the common build steps with the
// network stack of the two connections in between, the game-server login,
// the ping schedule that notices a silent server, walking by the player's
// keys, and the recording of the traffic that a crash report carries. Nothing
// connects before connectToGameserver.
class TGameserverGameSession : public TGameSessionBase {
    Q_OBJECT

public:
    TGameserverGameSession(const TGameSessionDependencies &dependencies,
        std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> pAuthenticationAndEncryptionInfo,
        TGameserverConnectionSettings connectionSettings = {});
    ~TGameserverGameSession() override;

    // Builds the session and its network stack; opens no connection.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo) override;
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage> &pMinimapTileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage> &pMinimapMarkerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> &pCyclopediaMapStaticDataStorage)
        override;
    // The game client connects before it starts a live session.
    void start() override { }
    void stop() override;
    void continueProcessing() override;
    void updateBeforeRendering() override;
    std::optional<std::int64_t> getNetworkQualityValue() const override;
    // 0 no connection, 1 only the unprotected address, 2 only the protected
    // one, 3 both.
    std::uint32_t getConnectionStatus() const override;

    virtual std::shared_ptr<authentication::TGameserverLoginProcessController>
    getGameserverLoginProcessController() const;
    virtual std::shared_ptr<authentication::TLoginProtocolMessageHandler>
    getLoginProtocolMessageHandler() const;
    // Asks for the connection to the world: the protected address first,
    // the unprotected one when that fails.
    virtual void connectToGameserver();
    virtual void connectPlayerMovementIntentHandler();

    std::shared_ptr<sessiondump::TClientSessiondumpRecorder> getSessiondumpRecorder() const
    {
        return m_pClientSessiondumpRecorder;
    }

public slots:
    void onGameReadyForSecondaryConnection();

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageHandlers() override;
    void connectGameActionRouting() override;

private:
    void buildNetworkStack();
    void createLoginAndMovementObjects();
    void installCrashCallback();
    void connectClientMessageSenders();
    void onPacketDecoded(const network::TGameserverNetworkPacket &packet);
    void onClientMessageReadyToProcess(
        const std::shared_ptr<protobuf::protocol::GameclientMessage> &pMessage);
    void onMovementTimedCallbackRequested(::shared::TMilliseconds When);
    void reportWhatPingsWaitFor(bool loginSuccessful);

    std::shared_ptr<authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<QBuffer> m_pIncomingMessageStream;
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> m_pProtocolServerPacketProcessor;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pProtocolClientMessageProcessor;
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    TGameserverConnectionSettings m_ConnectionSettings;
    std::shared_ptr<authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    std::shared_ptr<input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    std::shared_ptr<input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    TGameserverLoginData m_LoginData;
    // The two connections, their packet layers, the ordering of their packets
    // and the ciphering and compression of both directions.
    std::shared_ptr<network::TGameserverNetworkStack> m_pNetworkStack;
    std::shared_ptr<input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;
    std::shared_ptr<sessiondump::TClientSessiondumpRecorder> m_pClientSessiondumpRecorder;
    QTimer m_MovementTimer;
    ::shared::TQtConnectionManager m_ConnectionManager;
    // What keeps the pings back, as last reported; empty while they may go.
    QString m_PingsWaitFor = QStringLiteral("the connection upkeep to start");
};

} // namespace dravo::game
