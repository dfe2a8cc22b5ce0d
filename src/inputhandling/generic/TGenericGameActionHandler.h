#pragma once

#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/PlayerGameActions.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::protobuf::protocol {
class GameclientMessageBrowseField;
class GameclientMessageConfigureShowOffSocket;
class GameclientMessageLook;
class GameclientMessageQuitGame;
class GameclientMessageRequestResourceBalance;
class GameclientMessageTeleport;
class GameclientMessageToggleWrapState;
class GameclientMessageTurnObject;
class GameclientMessageUseObject;
} // namespace dravo::protobuf::protocol

namespace dravo::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace dravo::config

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::input {

class IFreeContainerIDSource;

// Carries out the object and general actions of a session: look, use, open,
// wrap, rotate and the show-off socket of an object, browse a field, move up,
// teleport, quit, change character, resource balance, the full-screen, HUD,
// sound and frame-rate toggles, the hunting-session reset, saving files and
// the smart click. Client messages leave through the send signals, which the
// session connects to the message queue's slots of the same name.
class TGenericGameActionHandler : public QObject {
    Q_OBJECT

public:
    // Saved files must lie inside the user directory; by default the home
    // directory. They are written, and their paths checked, on the writer.
    TGenericGameActionHandler(std::shared_ptr<IFreeContainerIDSource> pContainerStorage,
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        const QDir &userDirectory = QDir::home(),
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    ~TGenericGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendToggleWrapState(
        const dravo::protobuf::protocol::GameclientMessageToggleWrapState &ToggleWrapStateMessage);
    void sendTurnObject(const dravo::protobuf::protocol::GameclientMessageTurnObject &TurnObjectMessage);
    void sendUseObject(const dravo::protobuf::protocol::GameclientMessageUseObject &UseObjectMessage);
    void sendLook(const dravo::protobuf::protocol::GameclientMessageLook &LookMessage);
    void sendBrowseField(const dravo::protobuf::protocol::GameclientMessageBrowseField &BrowseFieldMessage);
    void sendQuitGame(const dravo::protobuf::protocol::GameclientMessageQuitGame &QuitGameMessage);
    void sendRequestResourceBalance(const dravo::protobuf::protocol::GameclientMessageRequestResourceBalance
            &RequestResourceBalanceMessage);
    void sendTeleport(const dravo::protobuf::protocol::GameclientMessageTeleport &TeleportMessage);
    void sendConfigureShowOffSocket(const dravo::protobuf::protocol::GameclientMessageConfigureShowOffSocket
            &ConfigureShowOffSocketMessage);
    void showCharacterSelectionDialog();

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<dravo::input::TGameActionLook> pGameActionLook);
    virtual void handleUseAction(std::shared_ptr<dravo::input::TGameActionUse> pGameActionUse);
    virtual void handleBrowseFieldAction(
        std::shared_ptr<dravo::input::TGameActionBrowseField> pBrowseFieldAction);
    virtual void handleMoveUpAction(std::shared_ptr<dravo::input::TGameActionMoveUp> pMoveUpAction);
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<dravo::input::TGameActionUse> pAction);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<dravo::input::TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction);
    virtual void handleRotateAction(std::shared_ptr<dravo::input::TGameActionRotate> pRotateAction);
    virtual void handleQuitGameAction(std::shared_ptr<dravo::input::TGameActionQuitGame> pQuitGameAction);
    virtual void handleChangeCharacterAction(
        std::shared_ptr<dravo::input::TGameActionChangeCharacter> pChangeCharacterAction);
    virtual void handleToggleFullscreenAction();
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<dravo::input::TGameActionRequestResourceBalance> pRequestResourceBalanceAction);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<dravo::input::TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction);
    virtual void handleResetHuntingSessionAction();
    virtual void handleToggleCreatureHudsVisibleGameAction();
    virtual void handleSaveTextToFile(std::shared_ptr<dravo::input::TGameActionSaveTextToFile> pAction);
    virtual void handleSaveJsonDocumentToFile(
        std::shared_ptr<dravo::input::TGameActionSaveJsonDocumentToFile> pAction);
    virtual void handleToggleSoundGameAction();
    virtual void handleToggleFpsLagIndecatorGameAction();

private:
    template<typename Message>
    void fillObjectMessage(const TGameActionOnObject &action, Message &message) const;
    // Resolves the name inside the user directory and has `write` write
    // the path on the writer's thread; a name that leads elsewhere, or a
    // failed write, is told on the status line.
    void saveFile(const QString &fileName, std::function<void(const QString &path)> write);

    std::shared_ptr<IFreeContainerIDSource> m_pContainerStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    QDir m_userDirectory;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
};

} // namespace dravo::input
