#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::game {
class IGameSession;
enum ESessionEndInformation : std::int32_t;
} // namespace dravo::game

namespace dravo::gamewindow {
class TGameWindowController;
class TMessageDialogController;
class TWaitDialogController;
} // namespace dravo::gamewindow

namespace dravo::authentication {

class ILoginFlow;

// Decides what the player sees when a game server cannot be reached, refuses
// the login, asks to wait, stops answering or ends the session, and where the
// client goes then: the character list, the login, another attempt after a
// countdown, or the launcher to patch an outdated client.
class TGameSessionDisconnectReactionController : public QObject {
    Q_OBJECT

public:
    // Failed attempts before the server was reached that still get another try.
    static constexpr std::int32_t MaximumReconnectAttempts = 9;

    TGameSessionDisconnectReactionController(std::shared_ptr<ILoginFlow> pLoginFlow,
        std::shared_ptr<gamewindow::TGameWindowController> pGameWindowController, QQmlEngine *pEngine,
        QQuickItem *pDialogParentItem);
    ~TGameSessionDisconnectReactionController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // The pause before reconnection attempt n (1 to 9).
    static ::shared::TMilliseconds reconnectDelay(std::int32_t attempt);

    gamewindow::TMessageDialogController &loginErrorDialog() const { return *m_pLoginErrorDialog; }
    gamewindow::TMessageDialogController &connectionErrorDialog() const { return *m_pConnectionErrorDialog; }
    gamewindow::TMessageDialogController &clientTooOldDialog() const { return *m_pClientTooOldDialog; }
    gamewindow::TWaitDialogController &loginWaitDialog() const { return *m_pLoginWaitDialog; }
    gamewindow::TWaitDialogController &pingTimeoutDialog() const { return *m_pPingTimeoutDialog; }
    gamewindow::TWaitDialogController &reconnectWaitDialog() const { return *m_pReconnectWaitDialog; }
    std::int32_t reconnectAttempts() const { return m_ReconnectAttempts; }
    bool isDisconnectExpected() const { return m_DisconnectExpected; }
    bool showsCharacterSelectionOnDisconnect() const { return m_ShowCharacterSelectionOnDisconnect; }
    // A quit that reconnects afterwards (a logout to play another character):
    // the game client reads it once the session is gone and clears it.
    bool isQuitRequested() const { return m_QuitRequested; }
    void clearQuitRequest() { m_QuitRequested = false; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(dravo::game::ESessionEndInformation Reason);
    void onGameSessionDisconnected();
    void onConnectionError(const QString &ErrorDescription);
    void onGameLoginErrorMessage(const QString &ErrorMessage);
    void onGameLoginWaitMessage(const QString &WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onClientTooOldResponse(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();

private:
    void showCharacterSelection();
    void showStartScreen();
    void giveUpOnSilentServer();

    std::shared_ptr<gamewindow::TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pConnectionErrorDialog;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<gamewindow::TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<gamewindow::TWaitDialogController> m_pPingTimeoutDialog;
    std::shared_ptr<gamewindow::TWaitDialogController> m_pReconnectWaitDialog;
    std::int32_t m_ReconnectAttempts = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<ILoginFlow> m_pLoginFlow;
    std::shared_ptr<gamewindow::TGameWindowController> m_pGameWindowController;
    bool m_GameServerReached = false;
    bool m_LoginSuccessful = false;
    bool m_DisconnectExpected = false;
    bool m_ShowCharacterSelectionOnDisconnect = true;
    bool m_QuitRequested = false;
};

} // namespace dravo::authentication
