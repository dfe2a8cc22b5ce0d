/*
 * Exercises the game window controller through its public calls and compares the signals, stored
 * options and game actions that come out. The controller switches between a start screen and a
 * game screen; that state decides the input modes, the sound trigger and whether key releases are
 * watched. Layout, volume, status bar and e-mail settings live in the shared client options, so
 * the tests change them from either side. Some signals are sent on every call and others only on a
 * real change, and the exact counts keep the two apart.
 */
#include "TIgnoredEventFilterModes.h"
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TGameWindowController;

// The controller without its QML item: the container stands for the client
// window's placeholder.
class GameWindowControllerTest : public ::testing::Test {
protected:
    // Passes null for the first argument and the container for the last. The container must
    // already exist at this point, which the member order below ensures.
    GameWindowControllerTest()
        : m_pOptions(std::make_shared<dravo::config::TClientOptions>())
        , m_controller(nullptr, m_pOptions, &m_container)
    {
    }

    // Comes before the controller, so it is built first and destroyed last. The controller writes
    // properties to it and reacts to its key events.
    QQuickItem m_container;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    TGameWindowController m_controller;
};

// Each screen is shown twice: the state signal must count one per switch, the screen signal one
// per call.
TEST_F(GameWindowControllerTest, ScreensSwitchTheStateOnlyOnARealChange)
{
    QSignalSpy states(&m_controller, &TGameWindowController::gameWindowStateChanged);
    QSignalSpy gameScreens(&m_controller, &TGameWindowController::gameScreenNowDisplayed);
    QSignalSpy startScreens(&m_controller, &TGameWindowController::startScreenNowDisplayed);

    m_controller.showGameScreen();
    m_controller.showGameScreen();
    EXPECT_EQ(m_controller.gameWindowState(), QStringLiteral("INGAME"));
    // The background is switched through a property on the container, so the container's own QML
    // can react without knowing the controller.
    EXPECT_FALSE(m_container.property("backgroundImageVisible").toBool());
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(gameScreens.count(), 2) << "announced on every call";

    m_controller.showStartScreen();
    m_controller.showStartScreen();
    EXPECT_EQ(m_controller.gameWindowState(), QString());
    EXPECT_TRUE(m_container.property("backgroundImageVisible").toBool());
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(startScreens.count(), 2);
}

// Unlike the window state, a repeated true is announced again: two calls, two signals.
TEST_F(GameWindowControllerTest, AuthenticationIsAnnouncedOnEveryCall)
{
    QSignalSpy changes(&m_controller, &TGameWindowController::authenticatedStateChanged);
    m_controller.onAuthenticatedChanged(true);
    m_controller.onAuthenticatedChanged(true);
    EXPECT_TRUE(m_controller.isAuthenticated());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(GameWindowControllerTest, CreateAccountChoiceLeavesTheWelcomePanelWithoutRedrawingIt)
{
    m_controller.setShowCreateAccountOption(true);
    QSignalSpy optionChanges(&m_controller, &TGameWindowController::showCreateAccountOptionChanged);
    QSignalSpy requests(&m_controller, &TGameWindowController::createAccountRequested);

    // The option is turned off without its change signal, so the count stays at 0. Someone who
    // relies on that signal to follow the value will not hear of this step.
    m_controller.goToCreateNewAccount();
    EXPECT_FALSE(m_controller.showCreateAccountOption());
    EXPECT_EQ(optionChanges.count(), 0);
    EXPECT_EQ(requests.count(), 1);

    m_controller.setShowCreateAccountOption(true);
    // Going to the login clears the option as well but must not ask for a new account, so the
    // request count stays at 1.
    m_controller.goToLogin();
    EXPECT_FALSE(m_controller.showCreateAccountOption());
    EXPECT_EQ(requests.count(), 1);
}

// Records the type of each published action in the order of the calls. The expected list below has
// the same order, so a new call has to be added at the same place in both.
TEST_F(GameWindowControllerTest, StartScreenLinksBecomeGameActions)
{
    dravo::input::TGameActionTypes types {};
    QObject::connect(&m_controller, &TGameWindowController::publishGameAction, &m_controller,
        [&types](std::shared_ptr<dravo::input::IGameAction> pAction) {
            types.push_back(pAction->getActionType());
        });
    m_controller.optionsPressed();
    m_controller.forgotEMailAddressOrPasswordPressed();
    m_controller.createNewAccountPressed();
    m_controller.linkClicked(QStringLiteral("https://example.invalid/news"));
    m_controller.manageAccountPressed();
    m_controller.veltrakLogoPressed();
    m_controller.dravoLogoPressed();
    m_controller.twitchLogoPressed();
    m_controller.youTubeLogoPressed();
    m_controller.requestOpenCalendar();
    EXPECT_EQ(types,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenOptionsMenuDialog,
            dravo::input::EGameActionType::OpenLostAccountPage,
            dravo::input::EGameActionType::OpenAccountCreationPage, dravo::input::EGameActionType::OpenUrl,
            dravo::input::EGameActionType::OpenAccountManagementPage,
            dravo::input::EGameActionType::OpenMakerPage, dravo::input::EGameActionType::OpenGamePage,
            dravo::input::EGameActionType::OpenTwitchPage, dravo::input::EGameActionType::OpenYoutubePage,
            dravo::input::EGameActionType::OpenEventCalendar }));
}

// The trigger carries true for the start screen and false for the game screen. It is sent on every
// call, in contrast to the state signal, so the repeated game screen gives false twice.
TEST_F(GameWindowControllerTest, EveryScreenSwitchTellsTheSoundWhichScreenShows)
{
    std::vector<bool> startScreen;
    QObject::connect(&m_controller, &TGameWindowController::publishGameAction, &m_controller,
        [&startScreen](std::shared_ptr<dravo::input::IGameAction> pAction) {
            // Other actions published on the way are skipped by the cast. A trigger whose value is
            // not a bool would make any_cast throw.
            if (auto pTrigger = std::dynamic_pointer_cast<dravo::input::TGameActionSoundTrigger>(pAction))
                startScreen.push_back(std::any_cast<bool>(pTrigger->getValue()));
        });
    m_controller.showGameScreen();
    m_controller.showGameScreen();
    m_controller.showStartScreen();
    EXPECT_EQ(startScreen, (std::vector<bool> { false, false, true })) << "also when the screen stays";
}

TEST_F(GameWindowControllerTest, LayoutOptionsAreWrittenOnlyWhenTheyChange)
{
    QSignalSpy layouts(&m_controller, &TGameWindowController::layoutChanged);
    // Writes back the value just read, which must not count as a layout change.
    m_controller.setUpperPaneHeight(m_controller.upperPaneHeight());
    EXPECT_EQ(layouts.count(), 0);
    m_controller.setUpperPaneHeight(400);
    m_controller.setLowerPaneHeight(180);
    m_controller.setResizingMode(2);
    // Reads one height from the options and the other values from the controller, which covers
    // both the writing and the reading side.
    EXPECT_EQ(m_pOptions->getIntOption(dravo::config::EClientOption::gameWindowUpperPaneHeight), 400);
    EXPECT_EQ(m_controller.lowerPaneHeight(), 180u);
    EXPECT_EQ(m_controller.resizingMode(), 2);
    // At least one signal for each of the three changes; the exact number is left open.
    EXPECT_GE(layouts.count(), 3);
}

TEST_F(GameWindowControllerTest, MusicIsMutedWhenEitherVolumeIsZero)
{
    using dravo::config::EClientOption;
    QSignalSpy anthem(&m_controller, &TGameWindowController::anthemEnabledChanged);
    // Sets a music volume above zero first, so that the mute below can only come from the master
    // volume.
    m_pOptions->setIntOption(EClientOption::soundMusicVolume, 50);
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 0);
    EXPECT_TRUE(m_controller.musicMuted()) << "the master volume silences the music too";
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 80);
    EXPECT_FALSE(m_controller.musicMuted());

    // Compares with the value before the press, so the check does not depend on the default
    // setting.
    const bool muted = m_controller.anthemMuted();
    m_controller.muteAnthemPressed();
    EXPECT_EQ(m_controller.anthemMuted(), !muted);
    EXPECT_GE(anthem.count(), 3);
}

// Changes the option behind the controller's back; the controller has to notice and announce it by
// itself.
TEST_F(GameWindowControllerTest, StatusBarVisibilityFollowsItsOption)
{
    QSignalSpy visibility(&m_controller, &TGameWindowController::statusBarVisibilityChanged);
    m_pOptions->setBoolOption(dravo::config::EClientOption::statusBarEnabled, false);
    EXPECT_FALSE(m_controller.statusBarVisible());
    m_pOptions->setBoolOption(dravo::config::EClientOption::statusBarEnabled, true);
    EXPECT_TRUE(m_controller.statusBarVisible());
    EXPECT_GE(visibility.count(), 2);
}

// The controller starts in the start screen state, so the key release is watched here without any
// earlier call to showStartScreen.
TEST_F(GameWindowControllerTest, AKeyReleaseOnTheStartScreenClearsTheCapsLockWarning)
{
    QSignalSpy changes(&m_controller, &TGameWindowController::isCapsLockActiveChanged);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    m_controller.setCapsLockActive(true);
    // sendEvent delivers at once, so the result can be checked on the next line without running
    // the event loop.
    QCoreApplication::sendEvent(&m_container, &release);
    EXPECT_FALSE(m_controller.isCapsLockActive());

    m_controller.showGameScreen();
    m_controller.setCapsLockActive(true);
    QCoreApplication::sendEvent(&m_container, &release);
    EXPECT_TRUE(m_controller.isCapsLockActive()) << "the game screen does not watch the keys";
    m_controller.showStartScreen();
    EXPECT_FALSE(m_controller.isCapsLockActive()) << "cleared when the start screen comes back";
    // Two warnings set and two cleared: one by the key release, one by the return to the start
    // screen. The release on the game screen adds nothing.
    EXPECT_EQ(changes.count(), 4);
}

// Records the input modes the screens ask for.
class TScreenInputModes : public TIgnoredEventFilterModes {
public:
    // Keeps every call in a list rather than the last value, so that a repeated call would show up
    // as an extra entry.
    void setGameScreenInputActive(bool active) override { gameKeys.push_back(active); }
    void setDiscardUnhandledMouseButtons(bool discard) override { discardButtons = discard; }

    std::vector<bool> gameKeys;
    bool discardButtons = false;
};

TEST_F(GameWindowControllerTest, GameKeysActOnlyOnTheGameScreen)
{
    auto pModes = std::make_shared<TScreenInputModes>();
    // Installing the modes adds no entry by itself: the list later holds just the switch to the
    // game screen and the one back.
    m_controller.setEventFilterModes(pModes);
    m_controller.showGameScreen();
    m_controller.showGameScreen();
    m_controller.showStartScreen();
    EXPECT_EQ(pModes->gameKeys, (std::vector<bool> { true, false })) << "only on a real change";
}

// Sets the stored value first and the opposite one second, so just the second call may give a
// signal, whatever the default is.
TEST_F(GameWindowControllerTest, ShowingTheEMailAddressAsPlainTextIsStoredOnce)
{
    QSignalSpy changes(&m_controller, &TGameWindowController::showEmailChanged);
    const bool stored = m_controller.showEmailAsPlainText();
    m_controller.setShowEmailAsPlainText(stored);
    m_controller.setShowEmailAsPlainText(!stored);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m_pOptions->getBoolOption(dravo::config::EClientOption::showEMailAsPlainText), !stored);
}

TEST_F(GameWindowControllerTest, ReplacedRendererQuestionNeitherAnswersNorForgetsItsSuccessor)
{
    using dravo::gamewindow::TMessageDialogButton;
    using dravo::gamewindow::TMessageDialogController;
    // A known starting index that neither question offers, so it is clear which answer changed it.
    m_pOptions->setRendererIndex(0);
    // The QPointer turns null if the dialog is deleted, which lets the test check that replacing
    // it does not destroy it at once.
    QPointer<TMessageDialogController> pFirst = new TMessageDialogController(nullptr, nullptr, &m_controller);
    m_controller.setRendererConfirmationDialog(pFirst, 3);
    auto *pSecond = new TMessageDialogController(nullptr, nullptr, &m_controller);
    // Replaces the open question. From here on the index 3 of the first one must no longer be
    // applied, and the pending index is 2.
    m_controller.setRendererConfirmationDialog(pSecond, 2);

    // The first one is only released later; a click it still gets changes nothing.
    ASSERT_FALSE(pFirst.isNull());
    // A late yes on the replaced dialog. It must neither store 3 nor clear the reference to the
    // second dialog, which is still waiting for its answer.
    emit pFirst->buttonClicked(TMessageDialogButton::EMessageDialogButtonIdentifier::YES, false);
    EXPECT_EQ(m_controller.getRendererConfirmationDialog(), pSecond);
    EXPECT_EQ(m_pOptions->getRendererIndex(), 0);

    // The same answer on the current dialog stores its index 2 and leaves no open question behind.
    emit pSecond->buttonClicked(TMessageDialogButton::EMessageDialogButtonIdentifier::YES, false);
    EXPECT_EQ(m_controller.getRendererConfirmationDialog(), nullptr);
    EXPECT_EQ(m_pOptions->getRendererIndex(), 2);
}

} // namespace
