/*
 * Decides what the player sees when a game session fails, ends or falls silent: an error dialog, a
 * countdown to another attempt, the start screen or the character list. The session's signals
 * rarely act alone; most set flags that say whether the coming disconnect is expected and whether
 * it should lead to the character list, and the handlers for connection errors and disconnects
 * read them later. connectToGameSession binds the controller to one session at a time and resets
 * the flags that belong to it. Retries apply just until the game server has answered, after which
 * errors are reported.
 */
#include "authentication/view/disconnect/TGameSessionDisconnectReactionController.h"

#include "authentication/view/disconnect/ILoginFlow.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "input/gameactions/TGameActionValue.h"

namespace dravo::authentication {

namespace {

using EButton = gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

// One minute in milliseconds, counted from the moment the warning appears.
constexpr ::shared::TMilliseconds PingTimeoutGiveUpMs = 60000;

// The server refuses this client's version; the player is offered the patch.
bool isClientTooOldMessage(const QString &errorMessage)
{
    // The search is case-sensitive and needs both parts: "client version is outdated" matches,
    // while "outdated" alone is treated as an ordinary login error.
    return errorMessage.contains(QLatin1String("client version")) &&
        (errorMessage.contains(QLatin1String("too old")) ||
            errorMessage.contains(QLatin1String("outdated")) ||
            errorMessage.contains(QLatin1String("invalid")));
}

} // namespace

// Creates one dialog per situation, so that each can have its own buttons, countdown and answer.
// The dialogs are wired once here and outlive the single sessions, whose connections are made in
// connectToGameSession.
TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<ILoginFlow> pLoginFlow,
    std::shared_ptr<gamewindow::TGameWindowController> pGameWindowController, QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem)
    : m_pLoginErrorDialog(std::make_shared<gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pConnectionErrorDialog(
          std::make_shared<gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pClientTooOldDialog(
          std::make_shared<gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pLoginWaitDialog(std::make_shared<gamewindow::TWaitDialogController>(pEngine, pDialogParentItem))
    , m_pPingTimeoutDialog(std::make_shared<gamewindow::TWaitDialogController>(pEngine, pDialogParentItem))
    , m_pReconnectWaitDialog(std::make_shared<gamewindow::TWaitDialogController>(pEngine, pDialogParentItem))
    , m_pLoginFlow(std::move(pLoginFlow))
    , m_pGameWindowController(std::move(pGameWindowController))
{
    m_pLoginErrorDialog->setCloseOnButtonClick(true);
    m_pConnectionErrorDialog->setCloseOnButtonClick(true);
    // This dialog stays open on a click because onClientTooOldResponse closes it itself, after
    // acting on the answer.
    m_pClientTooOldDialog->setCloseOnButtonClick(false);
    // The server may answer again while the warning stands; until then the
    // player keeps walking and clicking.
    m_pPingTimeoutDialog->setModal(false);
    using Self = TGameSessionDisconnectReactionController;
    connect(m_pLoginErrorDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
        &Self::onDialogResponseShowCharacterSelection);
    connect(m_pConnectionErrorDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
        &Self::onDialogResponseShowCharacterSelection);
    connect(m_pClientTooOldDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
        &Self::onClientTooOldResponse);
    // This countdown and the reconnect countdown end in the same login request when they run out.
    // They differ when aborted: the reconnect one also resets the attempt count and returns to the
    // start screen.
    connect(m_pLoginWaitDialog.get(), &gamewindow::TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &gamewindow::TWaitDialogController::waitAborted, this,
        &Self::onWaitAbortedShowCharacterSelection);
    connect(m_pPingTimeoutDialog.get(), &gamewindow::TWaitDialogController::waitTimeElapsed, this,
        &Self::onPingTimeoutWaitTimeElapsed);
    connect(m_pPingTimeoutDialog.get(), &gamewindow::TWaitDialogController::waitAborted, this,
        &Self::onPingTimeoutWaitTimeAborted);
    connect(m_pReconnectWaitDialog.get(), &gamewindow::TWaitDialogController::waitTimeElapsed, this,
        &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_pReconnectWaitDialog.get(), &gamewindow::TWaitDialogController::waitAborted, this,
        &Self::onFailedConnectionWaitAborted);
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController() = default;

::shared::TMilliseconds TGameSessionDisconnectReactionController::reconnectDelay(std::int32_t attempt)
{
    // Attempts count from 1. The waits in milliseconds are 1000, 1000, 1000, 2000, 4000 and then
    // 5000 for each further attempt.
    if (attempt <= 3)
        return 1000;
    if (attempt == 4)
        return 2000;
    if (attempt == 5)
        return 4000;
    return 5000;
}

void TGameSessionDisconnectReactionController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // The warning belongs to the previous session. Left open, its countdown would run out later
    // and stop the new session through giveUpOnSilentServer.
    m_pPingTimeoutDialog->closeDialog();
    // Old connections go before the new session is stored, so late signals from the previous one
    // cannot change the flags of its successor.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Passing null just detaches from the old session; the flags stay as they were.
    if (!m_pGameSession)
        return;
    // These three flags describe a single session. The attempt count is not reset with them: it
    // has to go on across the sessions of successive attempts, or the limit would not be reached.
    m_DisconnectExpected = false;
    m_GameServerReached = false;
    m_LoginSuccessful = false;
    using Self = TGameSessionDisconnectReactionController;
    using game::IGameSession;
    game::IGameSession *pSession = m_pGameSession.get();
    m_Connections.add(connect(pSession, &IGameSession::connectionError, this, &Self::onConnectionError));
    m_Connections.add(
        connect(pSession, &IGameSession::gameLoginErrorMessage, this, &Self::onGameLoginErrorMessage));
    m_Connections.add(
        connect(pSession, &IGameSession::gameLoginWaitMessage, this, &Self::onGameLoginWaitMessage));
    m_Connections.add(connect(
        pSession, &IGameSession::gameLoginChallengeMessage, this, &Self::onGameLoginChallengeMessage));
    m_Connections.add(
        connect(pSession, &IGameSession::gameLoginSuccessful, this, &Self::onGameSessionLoginSuccessful));
    m_Connections.add(connect(pSession, &IGameSession::worldEntered, this, &Self::onWorldEntered));
    m_Connections.add(connect(pSession, &IGameSession::deadMessage, this, &Self::onDeadMessage));
    m_Connections.add(
        connect(pSession, &IGameSession::sessionEndInformation, this, &Self::onSessionEndInformation));
    m_Connections.add(connect(pSession, &IGameSession::disconnected, this, &Self::onGameSessionDisconnected));
    m_Connections.add(connect(pSession, &IGameSession::pingTimeout, this, &Self::onGameSessionPingTimeout));
    m_Connections.add(connect(
        pSession, &IGameSession::pingTimeoutRecovered, this, &Self::onGameSessionPingTimeoutRecovered));
}

void TGameSessionDisconnectReactionController::handleGameAction(
    std::shared_ptr<input::IGameAction> pGameAction)
{
    // Other actions, and a null pointer, make the cast yield null and are ignored.
    const auto pQuit = std::dynamic_pointer_cast<input::TGameActionQuitGame>(pGameAction);
    if (!pQuit)
        return;
    // The flag is the opposite of the action's value: false requests the quit that keeps the
    // character list away after a logout, true withdraws it. Withdrawing leaves
    // m_DisconnectExpected as it was.
    m_QuitRequested = !pQuit->getValue();
    if (m_QuitRequested)
        m_DisconnectExpected = true;
}

void TGameSessionDisconnectReactionController::showCharacterSelection()
{
    if (m_pLoginFlow && m_pLoginFlow->isAuthenticated())
        m_pLoginFlow->goToCharacterSelection();
    // Set even if the account is not logged in and no list was opened, so the next disconnect
    // tries again.
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::showStartScreen()
{
    if (m_pGameWindowController)
        m_pGameWindowController->showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    onGameLoginChallengeMessage();
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    // From here on onConnectionError reports errors instead of retrying, because the server is
    // known to be reachable.
    m_GameServerReached = true;
    m_DisconnectExpected = false;
    m_ShowCharacterSelectionOnDisconnect = true;
    // The attempt succeeded, so a later failure to connect starts again with the full number of
    // attempts and the shortest wait.
    m_ReconnectAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    // Chooses between the texts in onConnectionError: a connection lost after this point was
    // "lost", before it the connection "failed".
    m_LoginSuccessful = true;
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    // An earlier refusal or lost connection the player did not answer is
    // over once the character stands in the world; it must not stay over it.
    m_pLoginErrorDialog->closeDialog();
    m_pConnectionErrorDialog->closeDialog();
    // A quit request left over from before would otherwise keep the character list away at the
    // next ordinary logout.
    m_QuitRequested = false;
    m_DisconnectExpected = false;
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::onDeadMessage()
{
    // The server may close the connection after a death; marked as expected, that does not bring
    // up the connection error dialog.
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(game::ESessionEndInformation Reason)
{
    // The server's session-end reasons arrive unchanged from the protocol.
    switch (static_cast<std::int32_t>(Reason)) {
    case 0:
        // A logout: back to the character list unless the player quit for good.
        m_DisconnectExpected = true;
        m_ShowCharacterSelectionOnDisconnect = !m_QuitRequested;
        break;
    // Unlike a logout, these reasons lead to the character list even if the player asked to quit.
    case 1:
    case 3:
    case 4:
        m_DisconnectExpected = true;
        m_ShowCharacterSelectionOnDisconnect = true;
        break;
    case 2:
    case 99:
        // The disconnect that follows is reported as an error.
        m_DisconnectExpected = false;
        m_ShowCharacterSelectionOnDisconnect = true;
        break;
    // Withdraws the quit request and leaves the other flags alone, so this message by itself does
    // not announce a disconnect.
    case 100:
        m_QuitRequested = false;
        break;
    default:
        break;
    }
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    // A failed attempt ends in a disconnect too; the countdown to the next
    // attempt stays in front instead of the character list covering it.
    if (m_ShowCharacterSelectionOnDisconnect && !m_pReconnectWaitDialog->isWaiting())
        showCharacterSelection();
    // The session is over, so the warning about a silent server must not run on and try to stop
    // it.
    m_pPingTimeoutDialog->closeDialog();
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onConnectionError(const QString &ErrorDescription)
{
    // Before the server has answered, a failure counts as a failed attempt and is retried after a
    // wait. The first failure raises the count to 1 and waits 1000 ms, the fourth waits 2000 ms.
    // Once the count reaches MaximumReconnectAttempts, the error is shown instead.
    if (!m_GameServerReached && m_ReconnectAttempts < MaximumReconnectAttempts) {
        ++m_ReconnectAttempts;
        m_pReconnectWaitDialog->startWait(qtTrId("login_wait_please_wait"),
            qtTrId("gameserver_reconnection_attempt").arg(m_ReconnectAttempts), qtTrId("login_wait_delay"),
            reconnectDelay(m_ReconnectAttempts));
        return;
    }
    if (!m_DisconnectExpected) {
        // Keeps the disconnect that may follow from opening the character list over the dialog;
        // the player's click opens it through onDialogResponseShowCharacterSelection.
        m_ShowCharacterSelectionOnDisconnect = false;
        // The next login the player starts gets its full number of attempts again.
        m_ReconnectAttempts = 0;
        const char *captionID = m_LoginSuccessful ? "connection_lost_caption" : "connection_failed_caption";
        const char *messageID =
            m_LoginSuccessful ? "connection_lost_with_reason" : "connection_failed_with_reason";
        m_pConnectionErrorDialog->setupMessageDialog(
            qtTrId(captionID), qtTrId(messageID).arg(ErrorDescription), gamewindow::makeOkButton());
    }
    // Reached for expected errors too, which return to the start screen without a dialog.
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(const QString &ErrorMessage)
{
    // The refusal already explains the end of the connection, so an error that follows must not
    // open a second dialog.
    m_DisconnectExpected = true;
    // The server closes the connection after a refusal: the character list
    // comes with the player's answer, not over the question unanswered.
    m_ShowCharacterSelectionOnDisconnect = false;
    if (isClientTooOldMessage(ErrorMessage)) {
        m_pClientTooOldDialog->setupMessageDialog(qtTrId("info"), qtTrId("client_too_old"),
            { gamewindow::TMessageDialogButton(
                  EButton::YES, qtTrId("restart"), gamewindow::TMessageDialogButton::ReturnKeys),
                gamewindow::TMessageDialogButton(
                    EButton::CANCEL, qtTrId("cancel"), gamewindow::TMessageDialogButton::EscapeKey) });
        // Leaves before the start screen is shown; onClientTooOldResponse does that if the player
        // declines the restart.
        return;
    }
    m_pLoginErrorDialog->setupMessageDialog(
        qtTrId("loginerror_caption"), ErrorMessage, gamewindow::makeOkButton());
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(
    const QString &WaitMessage, ::shared::TSeconds WaitSeconds)
{
    m_DisconnectExpected = true;
    // The server gives the wait in seconds and the dialog counts milliseconds: 15 becomes 15000.
    m_pLoginWaitDialog->startWait(
        qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"), WaitSeconds * 1000);
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(
    EButton ButtonIdentifier)
{
    Q_UNUSED(ButtonIdentifier)
    showCharacterSelection();
}

void TGameSessionDisconnectReactionController::onClientTooOldResponse(EButton ButtonIdentifier)
{
    if (ButtonIdentifier == EButton::YES) {
        // The patch path leaves the screen as it is; any other answer goes back to the start
        // screen and from there to the character list.
        emit quitAndPatchClient();
    } else {
        showStartScreen();
        showCharacterSelection();
    }
    m_pClientTooOldDialog->closeDialog();
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    showCharacterSelection();
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    // The session is kept while the countdown runs, so an answer from the server simply closes the
    // dialog. Running out and aborting both end in giveUpOnSilentServer.
    m_pPingTimeoutDialog->startWait(qtTrId("warning"), qtTrId("game_server_not_responding"),
        qtTrId("game_server_not_responding_delay"), PingTimeoutGiveUpMs);
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    m_pPingTimeoutDialog->closeDialog();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    giveUpOnSilentServer();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    giveUpOnSilentServer();
}

void TGameSessionDisconnectReactionController::giveUpOnSilentServer()
{
    // The session may have been detached by connectToGameSession, in which case there is nothing
    // to stop.
    if (!m_pGameSession)
        return;
    // Both flags are set before stop(), so an error or disconnect signalled during that call
    // already finds them and leads to the character list without an error dialog.
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionOnDisconnect = true;
    m_pGameSession->stop();
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    // The account is still logged in: the player picks a character again,
    // without typing the password anew.
    m_ReconnectAttempts = 0;
    showStartScreen();
    showCharacterSelection();
}

} // namespace dravo::authentication
