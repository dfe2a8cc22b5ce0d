/*
 * Plays the game session and the player against the disconnect reactions: a test emits session
 * signals, answers the dialogs and reads what the controller did. The effects show in the fake
 * login flow's counters, the game window's state, the dialog stack and the controller's own
 * signals. The order of the session signals matters, because the same connectionError starts a
 * countdown before the server has answered and opens an error dialog once the character is in the
 * world. Countdowns are ended by emitting waitTimeElapsed or calling abortWait, so no test waits
 * in real time.
 */
#include "authentication/view/disconnect/ILoginFlow.h"
#include "authentication/view/disconnect/TGameSessionDisconnectReactionController.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/TMockGameSession.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <optional>

namespace {

using dravo::authentication::TGameSessionDisconnectReactionController;
using dravo::gamewindow::TMessageDialogButton;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

// Counts the calls and does nothing else, so a test sees both that the controller asked for the
// character selection and how often. It starts out authenticated; a test may change that midway.
class TFakeLoginFlow : public dravo::authentication::ILoginFlow {
public:
    bool isAuthenticated() const override { return authenticated; }
    void goToCharacterSelection() override { ++characterSelections; }
    void resetAuthenticationData() override { ++resets; }

    bool authenticated = true;
    int characterSelections = 0;
    int resets = 0;
};

// The reactions with headless dialogs: what a dialog would show is its
// caption and message, and a shown dialog stands on the dialog stack.
class DisconnectReactionControllerTest : public ::testing::Test {
protected:
    // Starts in the game screen with a connected session. That makes a later false from inGame()
    // proof that a reaction left the game screen.
    DisconnectReactionControllerTest()
    {
        m_pGameWindow->showGameScreen();
        m_controller.connectToGameSession(m_pSession);
    }

    bool inGame() const
    {
        return m_pGameWindow->gameWindowState() == dravo::gamewindow::TGameWindowController::InGameState;
    }
    // Hands the answer straight to the dialog's click handler, with the button as a plain int
    // inside a QVariant, so no QML is needed.
    void press(dravo::gamewindow::TMessageDialogController &dialog, EButton button)
    {
        dialog.onDialogButtonClicked(QVariant(static_cast<int>(button)), false);
    }
    // Takes the raw number, so a test can send a reason without naming an enumerator for it.
    void endSession(std::int32_t reason)
    {
        emit m_pSession->sessionEndInformation(static_cast<dravo::game::ESessionEndInformation>(reason));
    }

    // Declared first, so the stack exists before the controller and its dialogs and is destroyed
    // after them. It gets no focus receiver here.
    dravo::gamewindow::TDialogStackController m_stack { nullptr };
    QQuickItem m_container;
    std::shared_ptr<dravo::gamewindow::TGameWindowController> m_pGameWindow =
        std::make_shared<dravo::gamewindow::TGameWindowController>(
            nullptr, std::make_shared<dravo::config::TClientOptions>(), &m_container);
    std::shared_ptr<TFakeLoginFlow> m_pLoginFlow = std::make_shared<TFakeLoginFlow>();
    // Its initialiser copies the login flow and the game window, so both have to be declared above
    // it.
    TGameSessionDisconnectReactionController m_controller { m_pLoginFlow, m_pGameWindow, nullptr, nullptr };
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        dravo::test::makeQuietGameSession();
};

TEST_F(DisconnectReactionControllerTest, AnUnreachableServerIsTriedNineTimesWithGrowingPauses)
{
    QSignalSpy loginAgain(
        &m_controller, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    // Entry i is the pause in milliseconds after failure i + 1: one second for the first three,
    // then 2000, 4000 and 5000 from the sixth on.
    const std::vector<::shared::TMilliseconds> pauses = { 1000, 1000, 1000, 2000, 4000, 5000, 5000, 5000,
        5000 };
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // The fixture has already connected this same session, yet one error raises the count by
        // one, so connecting again must not leave a second handler behind. Nor may it reset the
        // count, which has to grow across the rounds.
        m_controller.connectToGameSession(m_pSession);
        emit m_pSession->connectionError(QStringLiteral("refused"));
        EXPECT_EQ(m_controller.reconnectAttempts(), static_cast<int>(i + 1));
        EXPECT_TRUE(m_controller.reconnectWaitDialog().isWaiting()) << "attempt " << i + 1;
        EXPECT_EQ(m_controller.reconnectWaitDialog().remainingDuration(), pauses[i]) << "attempt " << i + 1;
        EXPECT_TRUE(inGame()) << "a countdown shows no start screen";
        // Stands for the end of the countdown; waiting for real would take 29 seconds over the
        // nine rounds.
        emit m_controller.reconnectWaitDialog().waitTimeElapsed();
        EXPECT_EQ(loginAgain.count(), static_cast<int>(i + 1));
    }

    m_controller.connectToGameSession(m_pSession);
    // The tenth failure in a row has no pause left. It opens the error dialog, leaves the game
    // screen and sets the count back to 0, so a later login begins a new series.
    emit m_pSession->connectionError(QStringLiteral("refused"));
    EXPECT_EQ(m_controller.connectionErrorDialog().caption(), QStringLiteral("connection_failed_caption"));
    EXPECT_TRUE(m_controller.connectionErrorDialog().isOnDialogStack());
    EXPECT_EQ(m_controller.reconnectAttempts(), 0);
    EXPECT_FALSE(inGame());
}

TEST_F(DisconnectReactionControllerTest, AReachedServerStartsTheCountAgain)
{
    emit m_pSession->connectionError(QStringLiteral("refused"));
    emit m_pSession->connectionError(QStringLiteral("refused"));
    m_controller.connectToGameSession(m_pSession);
    // The challenge is the first sign that the server answers, and it clears the two failures
    // counted above.
    emit m_pSession->gameLoginChallengeMessage();
    EXPECT_EQ(m_controller.reconnectAttempts(), 0);

    m_controller.connectToGameSession(m_pSession);
    emit m_pSession->connectionError(QStringLiteral("refused"));
    // This count is what proves the reset. The pause below would be 1000 for a third failure as
    // well, since the first three pauses are equal.
    EXPECT_EQ(m_controller.reconnectAttempts(), 1);
    EXPECT_EQ(m_controller.reconnectWaitDialog().remainingDuration(), 1000);
}

TEST_F(DisconnectReactionControllerTest, TheDisconnectOfAFailedAttemptLeavesTheCountdownInFront)
{
    emit m_pSession->connectionError(QStringLiteral("refused"));
    // The failed attempt ends in a disconnect too. If it led to the character selection, it would
    // interrupt the countdown that is about to try again.
    emit m_pSession->disconnected();
    EXPECT_EQ(m_pLoginFlow->characterSelections, 0);
    EXPECT_TRUE(m_controller.reconnectWaitDialog().isWaiting());

    m_controller.reconnectWaitDialog().closeDialog();
    m_controller.connectToGameSession(m_pSession);
    // With the challenge received, the next disconnect ends a session that had reached the server,
    // so it is no longer taken as part of a failed attempt.
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->disconnected();
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1) << "a plain disconnect still returns to the characters";
}

TEST_F(DisconnectReactionControllerTest, AbortingTheReconnectCountdownLeadsBackToTheCharacters)
{
    emit m_pSession->connectionError(QStringLiteral("refused"));
    m_controller.reconnectWaitDialog().abortWait();
    EXPECT_EQ(m_controller.reconnectAttempts(), 0);
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
    // Returning to the characters must keep the authentication data, so resetAuthenticationData is
    // not called.
    EXPECT_EQ(m_pLoginFlow->resets, 0) << "the player would log in again";
    EXPECT_FALSE(inGame());
    EXPECT_FALSE(m_controller.reconnectWaitDialog().isOnDialogStack());
}

TEST_F(DisconnectReactionControllerTest, AConnectionLostAfterTheLoginReturnsToTheCharactersAfterOk)
{
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->gameLoginSuccessful();
    emit m_pSession->worldEntered();
    emit m_pSession->connectionError(QStringLiteral("reset by peer"));

    // The dialog is the one used for a failed connection; only the caption tells that this
    // connection had been established.
    EXPECT_EQ(m_controller.connectionErrorDialog().caption(), QStringLiteral("connection_lost_caption"));
    // Switched off while the dialog is open. Otherwise the disconnected signal that follows would
    // bring up the characters behind the unanswered dialog.
    EXPECT_FALSE(m_controller.showsCharacterSelectionOnDisconnect());
    emit m_pSession->disconnected();
    EXPECT_EQ(m_pLoginFlow->characterSelections, 0) << "the dialog's answer decides";
    EXPECT_FALSE(inGame());

    press(m_controller.connectionErrorDialog(), EButton::OK);
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
    EXPECT_FALSE(m_controller.connectionErrorDialog().isOnDialogStack()) << "it closes itself";
}

// The server closes the connection after refusing the login; the refusal
// stays in front until the player answers it, then the characters come.
TEST_F(DisconnectReactionControllerTest, ARefusedLoginStaysInFrontOfTheCharactersUntilOk)
{
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->gameLoginErrorMessage(QStringLiteral("Too many players online."));
    // The disconnect arrives while the refusal is still unanswered, so it must not count as a
    // request for the characters. The button press further down makes that one call.
    emit m_pSession->disconnected();
    EXPECT_EQ(m_pLoginFlow->characterSelections, 0) << "the dialog's answer decides";
    EXPECT_TRUE(m_controller.loginErrorDialog().isOnDialogStack());

    press(m_controller.loginErrorDialog(), EButton::OK);
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
    EXPECT_FALSE(m_controller.loginErrorDialog().isOnDialogStack());
}

// A refusal or a lost connection left unanswered goes once the character
// stands in the world again.
TEST_F(DisconnectReactionControllerTest, EnteringTheWorldClosesAnUnansweredRefusal)
{
    emit m_pSession->gameLoginErrorMessage(QStringLiteral("Too many players online."));
    emit m_pSession->connectionError(QStringLiteral("reset by peer"));
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->gameLoginSuccessful();
    // No button was pressed, so it is the new login that has to take the refusal off the stack.
    emit m_pSession->worldEntered();
    EXPECT_FALSE(m_controller.loginErrorDialog().isOnDialogStack());
    EXPECT_FALSE(m_controller.connectionErrorDialog().isOnDialogStack());
}

TEST_F(DisconnectReactionControllerTest, AWaitingListCountsDownAndThenConnectsAgain)
{
    QSignalSpy loginAgain(
        &m_controller, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    emit m_pSession->gameLoginWaitMessage(QStringLiteral("<b>Too many players</b>"), 20);
    // The session gives the wait in seconds and the dialog counts in milliseconds: 20 becomes
    // 20000.
    EXPECT_EQ(m_controller.loginWaitDialog().remainingDuration(), 20000);
    EXPECT_EQ(m_controller.loginWaitDialog().dialogText(), QStringLiteral("<b>Too many players</b>"));
    // Marked as expected, so that the connection closing during the wait is not reported as an
    // error.
    EXPECT_TRUE(m_controller.isDisconnectExpected());
    EXPECT_FALSE(inGame());
    emit m_controller.loginWaitDialog().waitTimeElapsed();
    EXPECT_EQ(loginAgain.count(), 1);

    emit m_pSession->gameLoginWaitMessage(QStringLiteral("again"), 20);
    m_controller.loginWaitDialog().abortWait();
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
    // Still 1 from the first wait: aborting leads to the characters and must not trigger another
    // login.
    EXPECT_EQ(loginAgain.count(), 1);
}

TEST_F(DisconnectReactionControllerTest, ARefusedClientVersionOffersThePatch)
{
    struct Case {
        const char *message;
        bool clientTooOld;
    };
    // The matching texts contain "client version" in lower case together with "too old",
    // "outdated" or "invalid". The fourth row differs from the first in letter case alone and does
    // not match, so the comparison is case-sensitive. The fifth has "client version" but none of
    // the other words.
    const std::vector<Case> cases = {
        { "Your client version is too old.", true },
        { "This client version is outdated, please update.", true },
        { "client version invalid", true },
        { "Your Client Version is Too Old.", false },
        { "The client version cannot be checked.", false },
        { "Account name or password is not correct.", false },
    };
    for (const Case &c : cases) {
        // One controller serves all rows, so the screen and both dialogs are put back first.
        // Without this, the start screen or a dialog left by one row would decide the checks of
        // the next.
        m_pGameWindow->showGameScreen();
        m_controller.clientTooOldDialog().closeDialog();
        m_controller.loginErrorDialog().closeDialog();
        emit m_pSession->gameLoginErrorMessage(QString::fromLatin1(c.message));
        // Exactly one of the two dialogs may open for a message, hence the negated value in the
        // next check.
        EXPECT_EQ(m_controller.clientTooOldDialog().isOnDialogStack(), c.clientTooOld) << c.message;
        EXPECT_EQ(m_controller.loginErrorDialog().isOnDialogStack(), !c.clientTooOld) << c.message;
        EXPECT_EQ(inGame(), c.clientTooOld) << "the start screen comes only with the ordinary error";
        if (!c.clientTooOld) {
            EXPECT_EQ(m_controller.loginErrorDialog().message(), QString::fromLatin1(c.message));
        }
    }
}

TEST_F(DisconnectReactionControllerTest, TheRestartAnswerPatchesAndCancelReturnsToTheCharacters)
{
    QSignalSpy patch(&m_controller, &TGameSessionDisconnectReactionController::quitAndPatchClient);
    emit m_pSession->gameLoginErrorMessage(QStringLiteral("client version too old"));
    press(m_controller.clientTooOldDialog(), EButton::YES);
    EXPECT_EQ(patch.count(), 1);
    EXPECT_FALSE(m_controller.clientTooOldDialog().isOnDialogStack());
    EXPECT_EQ(m_pLoginFlow->characterSelections, 0);

    emit m_pSession->gameLoginErrorMessage(QStringLiteral("client version too old"));
    // Escape counts as declining the patch: no second patch signal, and the player goes to the
    // characters.
    m_controller.clientTooOldDialog().onDialogEscapeKeyPressed();
    EXPECT_EQ(patch.count(), 1);
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
    EXPECT_FALSE(inGame());
    EXPECT_FALSE(m_controller.clientTooOldDialog().isOnDialogStack());
}

TEST_F(DisconnectReactionControllerTest, APingTimeoutEitherRecoversOrStopsTheSession)
{
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->pingTimeout();
    EXPECT_TRUE(m_controller.pingTimeoutDialog().isWaiting());
    EXPECT_EQ(m_controller.pingTimeoutDialog().remainingDuration(), 60000);
    // The warning counts down without standing on the stack, so isWaiting() and isOnDialogStack()
    // have to be checked separately here.
    EXPECT_FALSE(m_controller.pingTimeoutDialog().isOnDialogStack()) << "the warning takes the game's keys";
    emit m_pSession->pingTimeoutRecovered();
    EXPECT_FALSE(m_controller.pingTimeoutDialog().isWaiting());
    EXPECT_FALSE(m_controller.pingTimeoutDialog().isOnDialogStack());

    emit m_pSession->pingTimeout();
    // The expectation has to be set before the signal that leads to stop(); gmock does not count
    // calls made earlier.
    EXPECT_CALL(*m_pSession, stop()).Times(1);
    emit m_controller.pingTimeoutDialog().waitTimeElapsed();
    EXPECT_TRUE(m_controller.isDisconnectExpected());
    // These two signals follow from the stop the controller asked for itself. Because the
    // disconnect is now expected, the error opens no dialog and the disconnect goes directly to
    // the characters.
    emit m_pSession->connectionError(QStringLiteral("closed"));
    emit m_pSession->disconnected();
    EXPECT_FALSE(m_controller.connectionErrorDialog().isOnDialogStack()) << "no error dialog";
    EXPECT_EQ(m_pLoginFlow->characterSelections, 1);
}

TEST_F(DisconnectReactionControllerTest, APingTimeoutWithoutSessionGivesUpSilently)
{
    emit m_pSession->pingTimeout();
    // Null is a valid argument and leaves the controller without a session.
    m_controller.connectToGameSession(nullptr);
    EXPECT_FALSE(m_controller.pingTimeoutDialog().isWaiting()) << "a new session closes the old warning";
    EXPECT_CALL(*m_pSession, stop()).Times(0);
    // A late end of the closed countdown finds no session, so nothing is stopped and no disconnect
    // becomes expected.
    emit m_controller.pingTimeoutDialog().waitTimeElapsed();
    EXPECT_FALSE(m_controller.isDisconnectExpected());
}

TEST_F(DisconnectReactionControllerTest, SessionEndReasonsDecideWhetherTheDisconnectIsAnError)
{
    // quitFlag has three states: empty sends no quit action, while true or false is passed on as
    // the action's value.
    struct Case {
        std::int32_t reason;
        std::optional<bool> quitFlag; // a quit action before the end
        bool expected;
        bool characterSelection;
    };
    // A quit with false suppresses the character selection for reason 0 but not for reason 3.
    // Reasons 2 and 99 leave the disconnect unexpected, so it would be treated as an error.
    const std::vector<Case> cases = {
        { 0, std::nullopt, true, true },
        { 0, true, true, true }, // the death dialog's logout
        { 0, false, true, false }, // ending without return
        { 1, std::nullopt, true, true },
        { 3, false, true, true },
        { 4, std::nullopt, true, true },
        { 2, std::nullopt, false, true },
        { 99, std::nullopt, false, true },
    };
    for (const Case &c : cases) {
        m_controller.connectToGameSession(m_pSession);
        emit m_pSession->gameLoginChallengeMessage();
        emit m_pSession->worldEntered();
        // Must come after worldEntered, which clears a pending quit. The same clearing keeps the
        // quit of one row from reaching the next.
        if (c.quitFlag)
            m_controller.handleGameAction(std::make_shared<dravo::input::TGameActionQuitGame>(*c.quitFlag));
        endSession(c.reason);
        EXPECT_EQ(m_controller.isDisconnectExpected(), c.expected) << "reason " << c.reason;
        EXPECT_EQ(m_controller.showsCharacterSelectionOnDisconnect(), c.characterSelection)
            << "reason " << c.reason;
    }
}

TEST_F(DisconnectReactionControllerTest, EnteringTheWorldOrReason100ClearsAPendingQuit)
{
    // The value false still makes a quit pending; it says something about the return to the
    // characters, not whether a quit was requested.
    m_controller.handleGameAction(std::make_shared<dravo::input::TGameActionQuitGame>(false));
    EXPECT_TRUE(m_controller.isQuitRequested());
    emit m_pSession->worldEntered();
    EXPECT_FALSE(m_controller.isQuitRequested());

    m_controller.handleGameAction(std::make_shared<dravo::input::TGameActionQuitGame>(false));
    endSession(100);
    EXPECT_FALSE(m_controller.isQuitRequested());
}

TEST_F(DisconnectReactionControllerTest, TheServerClosingTheConnectionShowsTheDialogAndThenTheCharacters)
{
    emit m_pSession->gameLoginChallengeMessage();
    emit m_pSession->gameLoginSuccessful();
    emit m_pSession->worldEntered();
    // Reason 99 does not make the disconnect expected, so the connection error that follows opens
    // the dialog.
    endSession(99);
    emit m_pSession->connectionError(QStringLiteral("closed by the server"));
    emit m_pSession->disconnected();
    EXPECT_TRUE(m_controller.connectionErrorDialog().isOnDialogStack());
    EXPECT_FALSE(inGame());
    // Changed while the dialog is already open, so the controller has to ask for the login state
    // when the answer comes and not when the connection is lost.
    m_pLoginFlow->authenticated = false;
    press(m_controller.connectionErrorDialog(), EButton::OK);
    EXPECT_EQ(m_pLoginFlow->characterSelections, 0) << "without a logged-in account the login stays";
    // The answer restores the setting even though no selection was opened, so the next plain
    // disconnect behaves normally again.
    EXPECT_TRUE(m_controller.showsCharacterSelectionOnDisconnect());
}

TEST_F(DisconnectReactionControllerTest, AnOldSessionNoLongerReaches)
{
    // The old session stays alive through this pointer and can still emit, so the silence checked
    // below comes from the controller having disconnected from it, not from its destruction.
    auto pOld = m_pSession;
    m_controller.connectToGameSession(dravo::test::makeQuietGameSession());
    emit pOld->pingTimeout();
    emit pOld->connectionError(QStringLiteral("late"));
    EXPECT_FALSE(m_controller.pingTimeoutDialog().isWaiting());
    EXPECT_EQ(m_controller.reconnectAttempts(), 0);
}

} // namespace
