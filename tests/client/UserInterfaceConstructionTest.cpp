// The game client builds its user interface into a real client window: the
// game window with the login form, the dialogs, and the frame pacing that
// follows the window's frames.
#include "ForcePatchMarkerGuard.h"
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "authentication/view/accountcreation/TCreateAccountDialogController.h"
#include "authentication/view/disconnect/TGameSessionDisconnectReactionController.h"
#include "authentication/view/login/TAuthenticationProcessController.h"
#include "client/ClientResources.h"
#include "client/application/StartScreenImages.h"
#include "client/gameclient/TGameClient.h"
#include "client/launcher/LauncherHelpers.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "game/modeswitcher/TClientOptionsModeSwitcher.h"
#include "game/view/edittext/TEditTextController.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/textcopy/TLinkCopyWarningDialogController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionSwitchClientOptions.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "reporting/view/TCrashReportDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"
#include "sound/controller/TSoundController.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayer.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"
#include "systemsurvey/view/indicator/TFPSLatencyIndicatorController.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::gamewindow::TGameWindowController;

// Replaces two parts of the client that would make the tests depend on timing or on the machine.
// The frame work becomes a counter and does not call the base class, and the operating system's
// warning becomes a text that a test can choose.
class TFrameCountingClient : public dravo::client::TGameClient {
public:
    using TGameClient::TGameClient;

    void onUpdateWithTimestamp(const shared::TMilliseconds &) override { ++m_frames; }
    // The warning of an operating system the client warns about.
    void setOperatingSystemWarning(QString warning) { m_operatingSystemWarning = std::move(warning); }
    // Empty unless a test sets a text, so the other tests see no warning whatever system they run
    // on.
    QString operatingSystemWarning() const override { return m_operatingSystemWarning; }

    int m_frames = 0;
    QString m_operatingSystemWarning;
};

using Identifier = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

// Reduces the buttons to their identifiers in the dialog's own order, so that one comparison
// checks both which buttons there are and how they are arranged. For the exit question this gives
// OK, USER_DEFINED, CANCEL.
std::vector<Identifier> buttonsOf(const dravo::gamewindow::TMessageDialogController &dialog)
{
    std::vector<Identifier> identifiers;
    for (const auto &pButton : dialog.buttons())
        identifiers.push_back(pButton->identifier());
    return identifiers;
}

void registerAllQmlTypes()
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
}

// The client window of the program with a game client on a temporary installation.
class UserInterfaceConstructionTest : public ::testing::Test {
protected:
    // Runs before any SetUp, so a derived fixture finds the temporary directory ready for its
    // settings. The client itself is not made here: a test first changes options, files or flags
    // and then calls buildUserInterface.
    UserInterfaceConstructionTest()
        : m_pFileSystemHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
        , m_pOptions(std::make_shared<dravo::config::TClientOptions>())
    {
        dravo::client::initializeClientResources();
        registerAllQmlTypes();
        // The backend has to be chosen before the first QQuickWindow exists. The software one
        // draws without a graphics device.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
        dravo::client::registerStartScreenImages(m_engine);
    }

    // Builds the client in the order a start takes: window, client, initialization, the test's
    // hook, the loaded appearances, and then the wait for the interface. Options, config.ini, the
    // first-start flag and the warning are taken up on the way, so a test has to set them before
    // this call.
    void buildUserInterface()
    {
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        // The cast gives null both when the QML fails to load and when its root is not a window.
        // The component's error text in the message tells the two apart.
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        auto *pPlaceholder = m_pWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
        ASSERT_NE(pPlaceholder, nullptr);
        // The client gets the fixture's own options object and writer, so a test can change an
        // option or wait for the writer and see the effect on this client. The configuration reads
        // config.ini from the temporary directory.
        m_pClient = std::make_unique<TFrameCountingClient>(&m_engine, m_pFileSystemHelper, m_pOptions,
            std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
                m_base.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
            pPlaceholder,
            std::make_shared<::shared::TDownloadPool>(1,
                std::make_shared<::shared::QNetworkAccessManagerWrapper>(
                    std::make_shared<QNetworkAccessManager>())),
            nullptr, m_pWriter);
        m_pClient->setFirstStart(m_firstStart);
        m_pClient->setOperatingSystemWarning(m_operatingSystemWarning);
        // After this call the client's router can be listened to while there is still no game
        // window. That gap is where m_beforeInterface runs, and tests use it to hear the build
        // itself or to take up a session early.
        m_pClient->initialize();
        if (m_beforeInterface)
            m_beforeInterface();
        // The interface is built once the appearances are in.
        m_pClient->onAssetFinishedLoading(
            dravo::assets::TAsset(dravo::assets::APPEARANCES, QStringLiteral("a")), nullptr);
        // The build goes through the event loop in two stages, hence two waits: first the game
        // window with the login form appears, then the dialogs complete the interface. Tests that
        // look between the stages do so from the window's frameSwapped signal.
        EXPECT_EVENTUALLY(m_pClient->getGameWindowController() != nullptr);
        // The dialogs follow the login form's first frame.
        EXPECT_EVENTUALLY(m_pClient->isUserInterfaceComplete());
    }

    QQuickItem *gameWindowItem() const { return m_pClient->getGameWindowController()->getGameWindowItem(); }

    template<typename T = QQuickItem>
    T *findItem(const char *objectName) const
    {
        // Searches the whole tree below the game window and gives null when there is no such
        // object, which some tests expect. T is QObject where a test needs nothing but properties
        // and signals.
        return gameWindowItem()->findChild<T *>(QString::fromLatin1(objectName));
    }

    // The order of the members matters. They are destroyed in reverse, so the client goes before
    // the window, the window before the engine that made it, and the temporary directory after all
    // of these. m_base also has to stand before m_pFileSystemHelper, whose initializer reads its
    // path.
    ForcePatchMarkerGuard m_markerGuard;
    QTemporaryDir m_base;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    std::unique_ptr<QQuickWindow> m_pWindow;
    // The client's player files' writer, for a test that waits for what it was asked.
    const std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter =
        std::make_shared<::shared::TPlayerFileWriter>();
    std::unique_ptr<TFrameCountingClient> m_pClient;
    // Read by buildUserInterface, like the warning below, so a later change no longer reaches the
    // client.
    bool m_firstStart = false;
    QString m_operatingSystemWarning;
    // Runs once the managers exist, before the interface is built.
    std::function<void()> m_beforeInterface;
};

TEST_F(UserInterfaceConstructionTest, GameWindowFillsThePlaceholderAndOwnsTheWindow)
{
    buildUserInterface();
    ASSERT_NE(gameWindowItem(), nullptr);
    EXPECT_EQ(gameWindowItem()->window(), m_pWindow.get());
    EXPECT_EQ(m_pClient->getMainWindow(), m_pWindow.get());
    EXPECT_NE(findItem("dialogPlaceholder"), nullptr);
    EXPECT_EQ(m_pClient->getGameWindowController()->findMapWindowPaneItem(), findItem("mapWindowPane"));
    EXPECT_TRUE(findItem("loginForm")->isVisible());
    EXPECT_EQ(m_pClient->getGameWindowController()->gameWindowState(), QString());

    // A second start of the timer, as a late launcher hand-over makes, builds nothing new.
    const auto pController = m_pClient->getGameWindowController();
    m_pClient->startLauncherToPatch();
    // Lets the event loop run once, so that a second build queued by the call above would have
    // happened before the controllers are compared.
    QTest::qWait(0);
    EXPECT_EQ(m_pClient->getGameWindowController(), pController);
}

TEST_F(UserInterfaceConstructionTest, WindowFramesDriveTheFrameWork)
{
    // The limit is switched off before the build, so that one signal from the window can be
    // expected to give exactly one run of the frame work.
    m_pOptions->setBoolOption(dravo::config::EClientOption::frameRateLimitEnabled, false);
    buildUserInterface();
    // Each frame the window is about to draw runs the frame work at once.
    const int before = m_pClient->m_frames;
    // The signal is sent by hand, so no real frame is needed. The count is taken after the build,
    // whose own frames may have raised it already: a count of 7 has to become 8 before the emit
    // returns.
    emit m_pWindow->afterAnimating();
    EXPECT_EQ(m_pClient->m_frames, before + 1);
}

TEST_F(UserInterfaceConstructionTest, StartScreenButtonsReachTheClient)
{
    buildUserInterface();
    QSignalSpy readyToClose(m_pClient.get(), &dravo::client::TGameClient::clientReadyToClose);
    QSignalSpy widths(m_pClient.get(), &dravo::client::TGameClient::newLeftAndRightStatusActionBarWidth);

    // The width enters at the game window's controller and has to come out of the client's own
    // signal unchanged; 212 is just a recognizable value.
    m_pClient->getGameWindowController()->leftAndRightStatusActionBarWidthChanged(212);
    QMetaObject::invokeMethod(findItem<QObject>("exitButton"), "clicked");

    ASSERT_EQ(widths.count(), 1);
    EXPECT_EQ(widths.at(0).at(0).toInt(), 212);
    EXPECT_EQ(readyToClose.count(), 1) << "no session runs: the exit needs no confirmation";
}

TEST_F(UserInterfaceConstructionTest, TheActionBarsStandAtTheirEdgesAndHearTheClientsActions)
{
    buildUserInterface();
    // The action bars belong to the game screen, which is made with the first session; before that
    // the managers are null.
    m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession());
    const auto &managers = m_pClient->getActionBarManagers();
    const char *containers[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
    // The index ties manager and container together: 0 is the bottom edge, 1 the left and 2 the
    // right. The names above have to keep the order of the client's managers, and the checks below
    // rely on it too.
    for (std::size_t position = 0; position < managers.size(); ++position) {
        ASSERT_NE(managers[position], nullptr);
        EXPECT_EQ(findItem(containers[position])->property("controller").value<QObject *>(),
            managers[position].get());
    }
    // Only the first bottom bar is shown by default, in its edge's grid.
    ASSERT_EQ(managers[0]->getActionBarCount(), 1u);
    EXPECT_EQ(managers[0]->getActionBars().front()->getBarItem()->parentItem()->objectName(),
        QStringLiteral("actionBarContainer"));
    EXPECT_EQ(managers[1]->getActionBarCount(), 0u);

    // A toggle published anywhere in the client reaches the left edge.
    emit m_pClient->publishGameAction(std::make_shared<dravo::input::TGameActionToggleActionBar>(4));
    // The option changes during the emit, while the bar is waited for. The value 4 stands for the
    // first left bar: managers[1] goes from 0 to 1 bars and the bottom edge stays at 1.
    EXPECT_TRUE(m_pOptions->getBoolOption(dravo::config::EClientOption::actionBarShowLeft1));
    EXPECT_EVENTUALLY_EQ(managers[1]->getActionBarCount(), 1u);
    EXPECT_EQ(managers[0]->getActionBarCount(), 1u);
}

TEST_F(UserInterfaceConstructionTest, TheGameScreenIsBuiltOnceWithTheFirstSessionAndKeptForTheNext)
{
    buildUserInterface();
    // Counts anew on each call, so the same lambda shows 0 before the first session, 1 with it,
    // and would show 2 if a later session built a second console.
    const auto chatConsoles = [this] {
        return findItem("consolePane")->findChildren<QQuickItem *>("chat").size();
    };
    EXPECT_EQ(m_pClient->getChatController(), nullptr) << "the login form does not wait for the game screen";
    EXPECT_EQ(m_pClient->getActionBarManagers()[0], nullptr);
    EXPECT_EQ(chatConsoles(), 0);

    m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession());
    const auto pChat = m_pClient->getChatController();
    const auto pBottomBars = m_pClient->getActionBarManagers()[0];
    ASSERT_NE(pChat, nullptr);
    ASSERT_NE(pBottomBars, nullptr);
    EXPECT_EQ(chatConsoles(), 1);
    EXPECT_EQ(pBottomBars->getActionBarCount(), 1u);

    // Leaving the game and entering it again, and going straight to another
    // session, keep the one game screen.
    m_pClient->setCurrentGameSession(nullptr);
    // The first call enters the game again after it was left; the second replaces a running
    // session with no null in between. Both have to find the existing game screen.
    m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession());
    m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession());
    // Equal pointers show that the controllers were kept. The counts are checked as well, because
    // the same controllers could still have added a second chat console or bar.
    EXPECT_EQ(m_pClient->getChatController(), pChat);
    EXPECT_EQ(m_pClient->getActionBarManagers()[0], pBottomBars);
    EXPECT_EQ(chatConsoles(), 1);
    EXPECT_EQ(pBottomBars->getActionBarCount(), 1u);
    EXPECT_EQ(findItem("bottomActionBars")->property("controller").value<QObject *>(), pBottomBars.get());
}

TEST_F(UserInterfaceConstructionTest, TheLoginFormIsDrawnBeforeTheDialogsAndTheStartScreensPanelsAreMade)
{
    // Holds what existed at the moment of the first frame. By the time buildUserInterface returns,
    // the dialogs and panels are made, so their absence can be seen from inside the frame's signal
    // alone.
    struct {
        bool drawn = false;
        bool loginFormShown = false;
        bool dialogsMade = false;
        bool panelsMade = false;
    } firstFrame;
    QMetaObject::Connection frames;
    // The window exists when the hook runs but the game window does not, so the connection is in
    // place before the first frame that can show the login form.
    m_beforeInterface = [&] {
        // The software scene graph swaps on this thread.
        frames = QObject::connect(m_pWindow.get(), &QQuickWindow::frameSwapped, [&] {
            // Frames drawn before there is a game window do not count, and neither do any after
            // the first that has one. The null check also has to come before findItem, which goes
            // through that controller.
            if (firstFrame.drawn || m_pClient->getGameWindowController() == nullptr)
                return;
            firstFrame.drawn = true;
            const QQuickItem *pEmail = findItem("loginEmailField");
            firstFrame.loginFormShown = pEmail != nullptr && pEmail->isVisible();
            firstFrame.dialogsMade =
                m_pClient->isUserInterfaceComplete() || m_pClient->getEditTextController() != nullptr;
            firstFrame.panelsMade =
                findItem("startScreenHintArea") != nullptr || findItem("startScreenInformation") != nullptr;
        });
    };
    buildUserInterface();
    // The lambda refers to locals of this test, but the window belongs to the fixture and lives
    // longer, so the connection has to end here.
    QObject::disconnect(frames);
    // Fatal, because without a recorded frame the two false expectations below would pass on the
    // struct's initial values.
    ASSERT_TRUE(firstFrame.drawn);
    EXPECT_TRUE(firstFrame.loginFormShown);
    EXPECT_FALSE(firstFrame.dialogsMade) << "the first frame waited for the dialogs";
    EXPECT_FALSE(firstFrame.panelsMade) << "the first frame waited for the hint and the information";
    EXPECT_NE(m_pClient->getEditTextController(), nullptr);
    EXPECT_NE(m_pClient->getCrashReportDialogController(), nullptr);
    EXPECT_NE(findItem("startScreenHintArea"), nullptr);
    ASSERT_NE(findItem("startScreenInformation"), nullptr);
    EXPECT_TRUE(findItem("startScreenInformation")->isVisible());
}

TEST_F(UserInterfaceConstructionTest, ASessionTakenUpBeforeTheInterfaceGetsItsGameScreenWithIt)
{
    // Takes up the session while there is no game window to put a game screen into, so the client
    // has to remember it and make the screen during the build.
    m_beforeInterface = [this] { m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession()); };
    buildUserInterface();
    EXPECT_NE(m_pClient->getChatController(), nullptr);
    EXPECT_NE(m_pClient->getActionBarManagers()[0], nullptr);
    EXPECT_EQ(findItem("consolePane")->findChildren<QQuickItem *>("chat").size(), 1);
}

// An answer to the exit question and what it has to cause: quits counts the clientReadyToClose
// signals, logouts the published quit actions. Exit gives 1 and 0, Logout 0 and 1, Cancel neither.
struct ExitAnswer {
    const char *name;
    Identifier button;
    int quits;
    int logouts;
};

class ExitConfirmationTest : public UserInterfaceConstructionTest,
                             public ::testing::WithParamInterface<ExitAnswer> { };

TEST_P(ExitConfirmationTest, WhilePlayingTheExitIsAskedForFirst)
{
    buildUserInterface();
    m_pClient->setCurrentGameSession(dravo::test::makeQuietGameSession());
    QSignalSpy readyToClose(m_pClient.get(), &dravo::client::TGameClient::clientReadyToClose);
    // Keeps the value of each quit action rather than a number, so one comparison can check how
    // many there were and what they asked for.
    std::vector<bool> logouts;
    QObject::connect(m_pClient.get(), &dravo::client::TGameClient::publishGameAction, m_pClient.get(),
        [&logouts](std::shared_ptr<dravo::input::IGameAction> pAction) {
            if (auto pQuit = std::dynamic_pointer_cast<dravo::input::TGameActionQuitGame>(pAction))
                logouts.push_back(pQuit->getValue());
        });

    m_pClient->onExitClientRequested();
    dravo::gamewindow::TMessageDialogController &dialog = *m_pClient->getExitConfirmationDialog();
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(buttonsOf(dialog),
        (std::vector<Identifier> { Identifier::OK, Identifier::USER_DEFINED, Identifier::CANCEL }));
    EXPECT_EQ(readyToClose.count(), 0);

    // Sends the button's signal directly, as a press would. The expectations follow at once, so
    // the client has to act on it without the event loop.
    emit dialog.buttonClicked(GetParam().button, false);
    EXPECT_EQ(readyToClose.count(), GetParam().quits);
    // The expected vector has as many true entries as there are logouts: { true } for Logout and
    // an empty one for Exit and Cancel.
    EXPECT_EQ(logouts, std::vector<bool>(GetParam().logouts, true)) << "a logout never reconnects";
    EXPECT_EQ(dialog.dialogItem(), nullptr);
    // The session is let go with the exit alone. After Logout the quit action has been published
    // but the session is still there, since nothing in this test ends it.
    EXPECT_EQ(m_pClient->getCurrentGameSession() == nullptr, GetParam().quits == 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitConfirmationTest,
    ::testing::Values(ExitAnswer { "Exit", Identifier::OK, 1, 0 },
        ExitAnswer { "Logout", Identifier::USER_DEFINED, 0, 1 },
        ExitAnswer { "Cancel", Identifier::CANCEL, 0, 0 }),
    [](const ::testing::TestParamInfo<ExitAnswer> &info) { return std::string(info.param.name); });

TEST_F(UserInterfaceConstructionTest, UnreadableOptionsAreReportedAndThePendingRendererQuestionWaits)
{
    QFile options(m_base.filePath(QStringLiteral("conf/clientoptions.json")));
    ASSERT_TRUE(QDir().mkpath(m_base.filePath(QStringLiteral("conf"))));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("{ not json");
    options.close();
    // Replaces the fixture's default options by ones that read from the temporary installation,
    // where the broken file was just written. This has to happen before the build, which hands the
    // object to the client.
    m_pOptions = std::make_shared<dravo::config::TClientOptions>(m_pFileSystemHelper);
    m_pOptions->loadFromFile();
    ASSERT_TRUE(m_pOptions->hasLoadingFailed());
    // Set after the failed load, so that the unreadable file and the open renderer question meet
    // in one start.
    m_pOptions->setRendererChangeConfirmationRequired(true);

    buildUserInterface();
    const dravo::gamewindow::TMessageDialogController &notice = *m_pClient->getConfigurationInvalidDialog();
    ASSERT_NE(notice.dialogItem(), nullptr);
    EXPECT_EQ(notice.caption(), qtTrId("configuration_invalid_caption"));
    EXPECT_TRUE(notice.message().endsWith(qtTrId("configuration_invalid")));
    EXPECT_EQ(buttonsOf(notice), std::vector<Identifier> { Identifier::OK });
    // The two dialogs do not compete: the notice is shown, and the question is neither asked nor
    // marked as done. RendererQuestionTest covers the opposite case, where the options are usable
    // and the question clears its flag.
    EXPECT_EQ(m_pClient->getGameWindowController()->getRendererConfirmationDialog(), nullptr);
    EXPECT_TRUE(m_pOptions->isRendererChangeConfirmationRequired()) << "asked at a later start";
}

// An answer to the renderer question and the index the options have to hold afterwards.
struct RendererAnswer {
    const char *name;
    Identifier button;
    int storedRenderer;
};

class RendererQuestionTest : public UserInterfaceConstructionTest,
                             public ::testing::WithParamInterface<RendererAnswer> { };

TEST_P(RendererQuestionTest, NewRendererIsKeptOnlyWhenConfirmed)
{
    m_pOptions = std::make_shared<dravo::config::TClientOptions>(m_pFileSystemHelper);
    // The index goes from 3 to 0 when the question is shown. Yes writes the 3 back, and No leaves
    // the 0 in place, so an unanswered question has the same result as a No.
    m_pOptions->setRendererIndex(3);
    m_pOptions->setRendererChangeConfirmationRequired(true);

    buildUserInterface();
    // Until the answer, a crash restarts with the automatic choice.
    EXPECT_EQ(m_pOptions->getRendererIndex(), 0);
    EXPECT_FALSE(m_pOptions->isRendererChangeConfirmationRequired());
    dravo::gamewindow::TMessageDialogController *pQuestion =
        m_pClient->getGameWindowController()->getRendererConfirmationDialog();
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->message(),
        qtTrId("keep_renderer_after_restart").arg(dravo::config::rendererDisplayName(3)));
    EXPECT_EQ(buttonsOf(*pQuestion), (std::vector<Identifier> { Identifier::YES, Identifier::NO }));
    EXPECT_EQ(m_pClient->getConfigurationInvalidDialog()->dialogItem(), nullptr);

    // The controller forgets the dialog as soon as it is answered, but the object itself may be
    // deleted later from the event loop. The QPointer lets the test wait for that without touching
    // a deleted dialog.
    QPointer<QObject> pWatched = pQuestion;
    emit pQuestion->buttonClicked(GetParam().button, false);
    EXPECT_EQ(m_pOptions->getRendererIndex(), GetParam().storedRenderer);
    EXPECT_EQ(m_pClient->getGameWindowController()->getRendererConfirmationDialog(), nullptr);
    EXPECT_EVENTUALLY(pWatched.isNull());
}

INSTANTIATE_TEST_SUITE_P(Answers, RendererQuestionTest,
    ::testing::Values(
        RendererAnswer { "Yes", Identifier::YES, 3 }, RendererAnswer { "No", Identifier::NO, 0 }),
    [](const ::testing::TestParamInfo<RendererAnswer> &info) { return std::string(info.param.name); });

TEST_F(UserInterfaceConstructionTest, LoginFormSubmitsWhatWasTyped)
{
    buildUserInterface();
    QSignalSpy logins(m_pClient->getGameWindowController().get(), &TGameWindowController::loginRequested);
    findItem<QObject>("loginEmailField")->setProperty("text", QStringLiteral("player@example.org"));
    findItem<QObject>("loginPasswordField")->setProperty("text", QStringLiteral("pass word"));

    // Emitting the button's signal by name runs its handlers without a mouse or a position in the
    // window.
    QMetaObject::invokeMethod(findItem<QObject>("loginButton"), "clicked");

    ASSERT_EQ(logins.count(), 1);
    EXPECT_EQ(logins.at(0).at(0).toString(), QStringLiteral("player@example.org"));
    // The blank inside the password has to survive; the form hands on exactly what was typed.
    EXPECT_EQ(logins.at(0).at(1).toString(), QStringLiteral("pass word"));
    EXPECT_EQ(findItem<QObject>("loginPasswordField")->property("text").toString(), QString())
        << "the password is not kept in the form";

    // Return in the empty password field does what the disabled button would.
    QMetaObject::invokeMethod(findItem<QObject>("loginPasswordField"), "accepted");
    EXPECT_EQ(logins.count(), 1);
}

TEST_F(UserInterfaceConstructionTest, LoginFormIsHiddenWhileThePlayerIsLoggedIn)
{
    buildUserInterface();
    const auto pAuthentication = m_pClient->getAuthenticationProcessController();
    ASSERT_NE(pAuthentication, nullptr);
    // The signal is sent by hand, so no login takes place. It shows that the game window's state
    // and the form's visibility follow the authentication controller in both directions.
    emit pAuthentication->authenticatedChanged(true);
    EXPECT_TRUE(m_pClient->getGameWindowController()->isAuthenticated());
    EXPECT_FALSE(findItem("loginForm")->isVisible());
    emit pAuthentication->authenticatedChanged(false);
    EXPECT_TRUE(findItem("loginForm")->isVisible());
}

TEST_F(UserInterfaceConstructionTest, ChosenCharacterShowsTheConnectingDialogUntilItIsCancelled)
{
    buildUserInterface();
    // Stands for the player's choice of a character. The dialog has to be open when the emit
    // returns, since the next lines read it without waiting.
    emit m_pClient->getAuthenticationProcessController()->requestCharacterGameserverLogin();
    dravo::gamewindow::TMessageDialogController &dialog = *m_pClient->getConnectingDialog();
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.caption(), qtTrId("connecting_caption"));
    EXPECT_EQ(buttonsOf(dialog), std::vector<Identifier> { Identifier::CANCEL });

    emit dialog.discardClicked(false);
    EXPECT_EQ(dialog.dialogItem(), nullptr);
}

TEST_F(UserInterfaceConstructionTest, StoredEMailAddressFillsTheFormAndForgettingItClearsIt)
{
    // The form takes its first text from the options while it is built, so both have to be set
    // before.
    m_pOptions->setBoolOption(dravo::config::EClientOption::rememberLoginEmail, true);
    m_pOptions->setStringOption(
        dravo::config::EClientOption::loginEmailAddress, QStringLiteral("kept@example.org"));
    buildUserInterface();
    EXPECT_EQ(findItem<QObject>("loginEmailField")->property("text").toString(),
        QStringLiteral("kept@example.org"));

    const auto pController = m_pClient->getGameWindowController();
    QSignalSpy changes(pController.get(), &TGameWindowController::rememberEmailChanged);
    // The option is already true, so this is the case without a change. Setting false afterwards
    // signals once and also removes the stored address, not just the flag.
    pController->setRememberEmail(true);
    EXPECT_EQ(changes.count(), 0) << "the same value changes nothing";
    pController->setRememberEmail(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m_pOptions->getStringOption(dravo::config::EClientOption::loginEmailAddress), QString());
}

TEST_F(UserInterfaceConstructionTest, DumpOfAnEarlierRunIsOfferedAndTheAnswerGoesToTheSender)
{
    const QDir dumps = m_pFileSystemHelper->getCrashDumpDirectory();
    // Empty files are enough for the dump and its session file, since nothing here reads their
    // content. Each file is closed by its destructor at the end of its round, and the annotations
    // are closed by hand, so they are all on disk before the client looks for them.
    for (const char *name : { "crash.dmp", "crash.dmp.session" }) {
        QFile file(dumps.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile annotations(dumps.filePath(QStringLiteral("crash.dmp.json")));
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    // The version carries markup on purpose: the dialog's information has to give it back as plain
    // characters, as "Version: <b>13.40</b>".
    annotations.write(R"({"Version":"<b>13.40</b>"})");
    annotations.close();

    buildUserInterface();
    const auto pDialog = m_pClient->getCrashReportDialogController();
    // Offered once the writer has looked through the dumps.
    EXPECT_EVENTUALLY(pDialog->dialogItem() != nullptr);
    // The wait above does not stop the test when it fails, so this fatal check guards the
    // dereferences that follow.
    ASSERT_NE(pDialog->dialogItem(), nullptr);
    EXPECT_EQ(pDialog->dialogItem()->parentItem(), pDialog->getPlaceholderItem());
    EXPECT_EQ(pDialog->mouseShieldItem()->parentItem(), findItem("dialogPlaceholder"));
    EXPECT_EQ(pDialog->submittedInformation(), QStringLiteral("Version: <b>13.40</b>"));

    QSignalSpy requests(
        pDialog.get(), &dravo::reporting::TCrashReportDialogController::requestSendCrashReport);
    // The false comes out twice: as the argument of the signal and as the report type "Minimal".
    // The comment is stored with the annotations, and the dialog closes without waiting for an
    // upload.
    pDialog->sendReport(QStringLiteral("it froze"), false);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.at(0).at(0).toBool());
    const auto &sent = m_pClient->getPendingCrashReportData()->annotations;
    EXPECT_EQ(sent.at(QStringLiteral("Comment")), QStringLiteral("it froze"));
    EXPECT_EQ(sent.at(QStringLiteral("ReportType")), QStringLiteral("Minimal"));
    EXPECT_EQ(pDialog->dialogItem(), nullptr);
}

TEST_F(UserInterfaceConstructionTest, WithoutADumpNoCrashDialogIsShown)
{
    buildUserInterface();
    // The absence of a dialog means something once the writer has finished its work; asked sooner,
    // the dialog could be missing merely because the dumps had not been looked through.
    m_pWriter->waitUntilIdle();
    EXPECT_EQ(m_pClient->getCrashReportDialogController()->dialogItem(), nullptr);
}

TEST_F(UserInterfaceConstructionTest, DamagedSpritesheetIsReportedAndTheNextStartPatches)
{
    buildUserInterface();
    dravo::input::TGameActionTypes types {};
    // Listens at the client's internal router, so the order in which the actions are passed on is
    // recorded, not just their number.
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
        &dravo::game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
        [&types](std::shared_ptr<dravo::input::IGameAction> pAction) {
            types.push_back(pAction->getActionType());
        });
    QSignalSpy readyToClose(m_pClient.get(), &dravo::client::TGameClient::clientReadyToClose);

    // The same sheet fails twice, and each failure is reported in full: a status line and a chat
    // message per round, four entries in all. The marker is set, but the client is not told to
    // close.
    for (int damaged = 0; damaged < 2; ++damaged)
        m_pClient->onSpritesheetUncompressFailed(QStringLiteral("sprites-1.bmp.lzma"));

    const dravo::input::TGameActionTypes expected = { dravo::input::TGameActionSetStatusLine::ActionType,
        dravo::input::TGameActionAddTextMessage::SystemChatMessageType,
        dravo::input::TGameActionSetStatusLine::ActionType,
        dravo::input::TGameActionAddTextMessage::SystemChatMessageType };
    EXPECT_EQ(types, expected);
    EXPECT_TRUE(dravo::client::forcePatchMarkerExists());
    EXPECT_EQ(readyToClose.count(), 0) << "the client keeps running";
}

TEST_F(UserInterfaceConstructionTest, FrameControllersArePublishedAndAStackedDialogTakesTheKeyboard)
{
    buildUserInterface();
    using namespace dravo::gamewindow;
    ASSERT_NE(TDialogStackController::instance(), nullptr);
    // The controllers can be reached in two ways, through the static instance from C++ and through
    // the context property from QML. Both have to lead to the client's own objects, or a menu or
    // cursor would be changed where nobody shows it.
    EXPECT_EQ(TContextMenuController::instance(), m_pClient->getContextMenuController());
    EXPECT_EQ(TMouseCursorController::instance(), m_pClient->getMouseCursorController());
    QQmlContext *pContext = m_engine.rootContext();
    EXPECT_EQ(pContext->contextProperty(QStringLiteral("dravoContextMenuController")).value<QObject *>(),
        m_pClient->getContextMenuController());
    EXPECT_EQ(pContext->contextProperty(QStringLiteral("dravoMouseCursorController")).value<QObject *>(),
        m_pClient->getMouseCursorController());

    const auto pController = m_pClient->getGameWindowController();
    QSignalSpy released(pController.get(), &TGameWindowController::releaseFocusFromChatInput);
    QSignalSpy bound(pController.get(), &TGameWindowController::bindFocusToChatInput);
    // Opening the connecting dialog gives the dialogs the focus and makes the chat input let go of
    // the keyboard once; closing it reverses both. The two spies are made after the build, so what
    // its dialogs did is not counted.
    emit m_pClient->getAuthenticationProcessController()->requestCharacterGameserverLogin();
    EXPECT_TRUE(m_pClient->getEventFilterManager()->isDialogHasFocus());
    EXPECT_EQ(released.count(), 1);
    m_pClient->getConnectingDialog()->closeDialog();
    EXPECT_FALSE(m_pClient->getEventFilterManager()->isDialogHasFocus());
    EXPECT_EQ(bound.count(), 1) << "the chat input takes the keyboard back";
}

TEST_F(UserInterfaceConstructionTest, StartScreenShowsAHintFromTheConfiguredDocument)
{
    QFile hints(m_base.filePath(QStringLiteral("hints.json")));
    ASSERT_TRUE(hints.open(QIODevice::WriteOnly));
    hints.write(R"([{"title": "Runes", "richText": "Use <b>runes</b>"}])");
    hints.close();
    // The temporary QSettings writes its value out when it is destroyed at the end of this
    // statement, so the file is complete before the client opens it.
    QSettings(m_base.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("URLS/hintsUrl"), QUrl::fromLocalFile(hints.fileName()).toString());

    buildUserInterface();
    const dravo::news::TStartScreenController &startScreen = *m_pClient->getStartScreenController();
    EXPECT_EQ(m_pClient->getGameWindowController()->startScreenController(), &startScreen)
        << "the game window's QML reads it";
    EXPECT_EVENTUALLY_EQ(startScreen.hintAreaTitle(), QStringLiteral("Runes"));
    // The check is on the end of the text alone, which leaves room for something in front of it,
    // and the markup has to arrive as written.
    EXPECT_TRUE(startScreen.hintAreaRichText().endsWith(QStringLiteral("Use <b>runes</b>")));
}

// What the client's router passes on, from the moment a test starts to listen.
class RoutedActions {
public:
    // The member receiver is the connection's context, so the connection ends with this object and
    // the captured this is not used afterwards. Actions passed on before the construction are
    // missing, which is why some tests create the listener during the build and others after it.
    explicit RoutedActions(const dravo::client::TGameClient &client)
    {
        QObject::connect(client.getGameActionRouter()->getInternalRouter().get(),
            &dravo::game::TInternalGameActionRouter::publishGameActionInternal, &m_receiver,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_actions.push_back(pAction); });
    }

    // Compares the type value and not the C++ class, since one class may report different types.
    int count(dravo::input::EGameActionType actionType) const
    {
        return static_cast<int>(std::count_if(m_actions.begin(), m_actions.end(),
            [actionType](const auto &pAction) { return pAction->getActionType() == actionType; }));
    }

    // Gives the flags of the sound triggers that carry a bool, in the order in which they were
    // passed on.
    std::vector<bool> soundTriggerFlags() const
    {
        std::vector<bool> flags;
        for (const auto &pAction : m_actions) {
            if (auto pSound = std::dynamic_pointer_cast<dravo::input::TGameActionSoundTrigger>(pAction)) {
                // The pointer form of any_cast gives null for a value of another type, so triggers
                // with a different content are passed over instead of throwing.
                if (const bool *pFlag = std::any_cast<bool>(&pSound->getValue()))
                    flags.push_back(*pFlag);
            }
        }
        return flags;
    }

private:
    QObject m_receiver;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_actions;
};

TEST_F(UserInterfaceConstructionTest, TheBuildEndsWithTheStartScreensSoundAndNoWarningOnThisSystem)
{
    std::unique_ptr<RoutedActions> pRouted;
    // The listener needs the client's router, which exists when the hook runs, and has to be there
    // before the build sends its sound. Hence the pointer that is filled in the hook.
    m_beforeInterface = [this, &pRouted] { pRouted = std::make_unique<RoutedActions>(*m_pClient); };
    buildUserInterface();
    ASSERT_NE(pRouted, nullptr);
    // Exactly one trigger with true: a missing sound would leave the vector empty, a repeated one
    // would make it longer.
    EXPECT_EQ(pRouted->soundTriggerFlags(), std::vector<bool> { true });
    EXPECT_EQ(m_pClient->getOperatingSystemWarningDialog()->dialogItem(), nullptr);
    EXPECT_EQ(m_pClient->getReturnToCharacterSelectionDialog()->dialogItem(), nullptr) << "only offered";
}

// An interface sound goes from the sound helper through the client's router
// to the sound controller, which plays it on a pooled player.
TEST_F(UserInterfaceConstructionTest, AButtonPressPlaysItsInterfaceSound)
{
    buildUserInterface();
    const std::shared_ptr<dravo::sound::TSoundController> pSound = m_pClient->getSoundController();
    ASSERT_NE(pSound, nullptr);
    // The catalogue comes from generated data and goes directly into the metadata manager, so the
    // test needs no downloaded assets. It has to be there first, since the file stored below is
    // found by the catalogue's sound id.
    pSound->getSoundMetadataManager()->loadSoundMetadata(
        dravo::assetgenerator::serialize(dravo::assetgenerator::makeSounds()), dravo::assets::TAsset());
    namespace generatedsounds = dravo::assetgenerator::generatedsounds;
    const auto &files = generatedsounds::files();
    const auto button = std::find_if(files.begin(), files.end(), [](const auto &file) {
        return QLatin1String(file.fileName) == QLatin1String(generatedsounds::Button);
    });
    ASSERT_NE(button, files.end());
    // What the asset loading hands over once the catalogue asked for the file.
    m_pClient->getSoundManager()->storeSoundFileData(
        dravo::assets::TAsset(dravo::assets::SOUND, QLatin1String(button->fileName)),
        dravo::assetgenerator::makeSoundFile(*button));
    // The stored file becomes raw samples some time after it was handed over. The press waits for
    // that, so that the sound can be played when it is asked for.
    EXPECT_EVENTUALLY(std::holds_alternative<dravo::sound::TRawSoundSamples>(
        m_pClient->getSoundManager()->findEntry(static_cast<std::uint16_t>(button->soundID))->storedData));

    dravo::qmlcomponents::TSoundHelperService::instance()->playSound(
        dravo::qmlcomponents::TSoundHelperService::BUTTON_PRESS);
    // The one token shows that a single player was started, and its sound's file name shows that
    // it plays the button's sound and not another entry of the catalogue.
    EXPECT_EVENTUALLY(pSound->singleShotTokens().size() == 1);
    EXPECT_EQ(pSound->singleShotTokens().front().player().getSound()->metadata.fileName,
        QLatin1String(generatedsounds::Button));
}

struct OperatingSystemWarningCase {
    const char *name;
    bool firstStart;
    bool shown;
};

class OperatingSystemWarningTest : public UserInterfaceConstructionTest,
                                   public ::testing::WithParamInterface<OperatingSystemWarningCase> { };

TEST_P(OperatingSystemWarningTest, IsShownAsRichTextOnlyWhenNoNewAccountIsOffered)
{
    // Both values go through the fixture into the client before it is initialized. With the same
    // warning text, the first-start flag alone decides whether the dialog appears.
    m_firstStart = GetParam().firstStart;
    m_operatingSystemWarning = QStringLiteral("This system is <b>too old</b>");
    buildUserInterface();
    dravo::gamewindow::TMessageDialogController &warning = *m_pClient->getOperatingSystemWarningDialog();
    ASSERT_EQ(warning.dialogItem() != nullptr, GetParam().shown);
    // For a first start the missing dialog is the whole expectation, and there is no item left to
    // look at.
    if (!GetParam().shown)
        return;
    EXPECT_EQ(warning.caption(), qtTrId("warning"));
    EXPECT_EQ(warning.message(), m_operatingSystemWarning);
    EXPECT_EQ(warning.messageDialogTextFormat(), dravo::gamewindow::TMessageDialogController::RICH_TEXT);
    EXPECT_EQ(buttonsOf(warning), std::vector<Identifier> { Identifier::OK });
    // Calls the handler with the identifier as an integer in a QVariant instead of sending a
    // signal, so the dialog has to turn the number back into a button itself.
    warning.onDialogButtonClicked(QVariant(static_cast<int>(Identifier::OK)), false);
    EXPECT_EQ(warning.dialogItem(), nullptr) << "any button closes it";
}

INSTANTIATE_TEST_SUITE_P(Starts, OperatingSystemWarningTest,
    ::testing::Values(OperatingSystemWarningCase { "LaterStart", false, true },
        OperatingSystemWarningCase { "FirstStart", true, false }),
    [](const ::testing::TestParamInfo<OperatingSystemWarningCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(UserInterfaceConstructionTest, InterfaceSoundsAndCopiedTextsTakeTheClientsRouter)
{
    buildUserInterface();
    // Made after the build, so that the start screen's own sound trigger is not in the count and
    // the button press gives exactly 1.
    RoutedActions routed(*m_pClient);
    dravo::qmlcomponents::TSoundHelperService::instance()->playSound(
        dravo::qmlcomponents::TSoundHelperService::BUTTON_PRESS);
    EXPECT_EQ(routed.count(dravo::input::TGameActionSoundTrigger::ActionType), 1);

    // A text field's copy goes through the published controller to the
    // clipboard; a text with a link waits for the player's word.
    QQmlComponent component(&m_engine);
    // A plain text field made on the spot, outside the client's interface, so the copy depends on
    // nothing but the published controller.
    component.setData("import QtQuick 2.15\nTextInput { text: \"hello there\" }\n", QUrl());
    std::unique_ptr<QObject> pField(component.create());
    ASSERT_NE(pField, nullptr) << component.errorString().toStdString();
    QObject *pCopier =
        m_engine.rootContext()->contextProperty(QStringLiteral("dravoTextCopyController")).value<QObject *>();
    ASSERT_NE(pCopier, nullptr);
    // The text is selected first because the copy takes the field's selection. The call goes by
    // name, since both objects are known here as QObject pointers.
    const auto copy = [&] {
        QMetaObject::invokeMethod(pField.get(), "selectAll");
        QMetaObject::invokeMethod(
            pCopier, "copyFromTextInputQmlItemIfPossible", Q_ARG(QObject *, pField.get()));
    };
    copy();
    EXPECT_EQ(routed.count(dravo::input::EGameActionType::CopyTextToClipboard), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello there"));

    pField->setProperty("text", QStringLiteral("visit www.example.org"));
    copy();
    dravo::gamewindow::TMessageDialogController &warning =
        m_pClient->getLinkCopyWarningDialogController()->messageDialog();
    ASSERT_NE(warning.dialogItem(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello there")) << "not yet";
    // Until this answer the clipboard still holds the first text, which shows that the link was
    // held back and not copied with a notice. Yes then completes the copy that was waiting.
    warning.onDialogButtonClicked(QVariant(static_cast<int>(Identifier::YES)), false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("visit www.example.org"));
}

TEST_F(UserInterfaceConstructionTest, TheGameWindowShowsTheClientsStatusBarWhoseActionsTakeTheRouter)
{
    buildUserInterface();
    // Reads the property by name, as the window's QML does, and casts the result: a missing
    // property and an object of another type both give null.
    auto *pStatusBar = qobject_cast<dravo::game::TStatusBarController *>(
        m_pClient->getGameWindowController()->property("statusBarController").value<QObject *>());
    ASSERT_NE(pStatusBar, nullptr);
    RoutedActions routed(*m_pClient);
    emit pStatusBar->publishGameAction(
        std::make_shared<dravo::input::TGameActionSoundTrigger>(std::any(true)));
    EXPECT_EQ(routed.count(dravo::input::TGameActionSoundTrigger::ActionType), 1);
}

TEST_F(UserInterfaceConstructionTest, TheCooldownBarStandsInTheGameWindowWithTheNineSpellGroups)
{
    buildUserInterface();
    QQuickItem *pGameWindow = m_pClient->getGameWindowController()->getGameWindowItem();
    auto *pCooldownBar = pGameWindow->findChild<QQuickItem *>(QStringLiteral("cooldownBar"));
    ASSERT_NE(pCooldownBar, nullptr) << "the controller would have nothing to fill";
    EXPECT_EQ(pCooldownBar->property("spellGroupCooldowns").toList().size(), 9);
}

// The client window stretches the start screen's background unsmoothed, as the
// default antialiasing option has it, until the game window is shown, and from
// then on as the option says.
TEST_F(UserInterfaceConstructionTest, TheStartScreenBackgroundIsSmoothedOnlyWithAntialiasing)
{
    using Enums = dravo::qmlcomponents::TDravoEnumsQmlType;
    // A second window without any client, so its background shows the state before options are
    // read. The fixture's own window would already have been given to a client.
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
    const std::unique_ptr<QQuickWindow> pShell(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pShell, nullptr) << component.errorString().toStdString();
    const auto *pShellBackground = pShell->findChild<QQuickItem *>(QStringLiteral("startScreenBackground"));
    ASSERT_NE(pShellBackground, nullptr);
    EXPECT_FALSE(pShellBackground->smooth()) << "the first frame is drawn before any option is read";

    // The expectations below start from this default, so a changed default fails here with its
    // reason instead of later as a wrong smoothing.
    ASSERT_EQ(m_pOptions->getAntialiasingMode(), Enums::AntialiasingModeRetro) << "the options' default";
    buildUserInterface();
    const auto *pBackground = m_pWindow->findChild<QQuickItem *>(QStringLiteral("startScreenBackground"));
    ASSERT_NE(pBackground, nullptr);
    EXPECT_FALSE(pBackground->smooth());
    // Starting from an unsmoothed background, each mode expects the opposite of the one before:
    // true, false, true, false. A change that is not followed therefore shows at once, and both
    // modes without smoothing are reached from the smoothed state.
    for (const auto &[mode, smooth] : { std::pair { Enums::AntialiasingModeAntialiasing, true },
             std::pair { Enums::AntialiasingModeNone, false },
             std::pair { Enums::AntialiasingModeAntialiasing, true },
             std::pair { Enums::AntialiasingModeRetro, false } }) {
        SCOPED_TRACE(testing::Message() << "antialiasing mode " << mode);
        m_pOptions->setAntialiasingMode(mode);
        const bool expected = smooth;
        EXPECT_EVENTUALLY_EQ(pBackground->smooth(), expected);
    }
}

// The start screen has no room for the bar: its icons are made in the game.
TEST_F(UserInterfaceConstructionTest, TheCooldownBarMakesNoIconsOnTheStartScreen)
{
    buildUserInterface();
    auto *pCooldownBar = findItem("cooldownBar");
    ASSERT_NE(pCooldownBar, nullptr);
    // The nine entries are there, so the missing icons are not a matter of missing data: the bar
    // holds back its icons although it knows the spell groups.
    ASSERT_EQ(pCooldownBar->property("spellGroupCooldowns").toList().size(), 9);
    const auto *pIcons = pCooldownBar->findChild<QQuickItem *>(QStringLiteral("spellGroupIcons"));
    ASSERT_NE(pIcons, nullptr);
    EXPECT_EQ(pIcons->property("count").toInt(), 0);
    EXPECT_FALSE(pCooldownBar->property("shown").toBool());
}

TEST_F(UserInterfaceConstructionTest, TheTutorialsOptionsComeAndGoWithItsActions)
{
    buildUserInterface();
    ASSERT_EQ(m_pOptions->getClientOptionsMode(), 0);
    // The action goes out through the client's signal and the mode is read right after, once in
    // each direction, so the tutorial's options do not stay behind when it ends.
    emit m_pClient->publishGameAction(std::make_shared<dravo::input::TGameActionSwitchClientOptions>(1));
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 1);
    emit m_pClient->publishGameAction(std::make_shared<dravo::input::TGameActionSwitchClientOptions>(0));
    EXPECT_EQ(m_pOptions->getClientOptionsMode(), 0);
}

// The disconnect reactions decide where a lost session leads; the client
// only lets the session go.
class SessionLossTest : public UserInterfaceConstructionTest {
protected:
    // Builds the interface and puts a mocked session into the client. The returned mock is the
    // test's means of playing the server: it emits the session's signals itself, and the order of
    // these signals decides which reaction follows.
    std::shared_ptr<dravo::test::TMockGameSession> startSession()
    {
        buildUserInterface();
        auto pSession = dravo::test::makeQuietGameSession();
        m_pClient->setCurrentGameSession(pSession);
        return pSession;
    }

    dravo::authentication::TGameSessionDisconnectReactionController &reactions() const
    {
        return *m_pClient->getGameSessionDisconnectReactionController();
    }
};

TEST_F(SessionLossTest, AWorldThatCannotBeReachedIsTriedAgainAfterACountdown)
{
    const auto pSession = startSession();
    // The session never entered a world, so this error counts as a failed attempt and starts the
    // countdown instead of a message.
    emit pSession->connectionError(QStringLiteral("Connection refused"));

    const dravo::gamewindow::TWaitDialogController &countdown = reactions().reconnectWaitDialog();
    EXPECT_TRUE(countdown.isWaiting());
    EXPECT_EQ(countdown.dialogText(), qtTrId("gameserver_reconnection_attempt").arg(1));
    EXPECT_EQ(countdown.remainingDuration(), 1000);
    EXPECT_EQ(reactions().connectionErrorDialog().dialogItem(), nullptr) << "no error yet";
    // The error and the end of the connection are two signals. The client lets the session go from
    // the event loop after the second, and the countdown must not depend on the session that is
    // gone.
    emit pSession->disconnected();
    EXPECT_EVENTUALLY(m_pClient->getCurrentGameSession() == nullptr);
    EXPECT_TRUE(countdown.isWaiting()) << "the session goes, the countdown stays";
}

TEST_F(SessionLossTest, AConnectionLostInTheWorldIsReportedAndTheSessionLetGo)
{
    const auto pSession = startSession();
    // These three signals bring the session into the world, and that makes the difference to the
    // test before: an error now is a lost connection, which is reported with a single OK and not
    // tried again.
    emit pSession->gameLoginChallengeMessage();
    emit pSession->gameLoginSuccessful();
    emit pSession->worldEntered();
    emit pSession->connectionError(QStringLiteral("The remote host closed the connection"));
    emit pSession->disconnected();

    const dravo::gamewindow::TMessageDialogController &lost = reactions().connectionErrorDialog();
    ASSERT_NE(lost.dialogItem(), nullptr);
    EXPECT_EQ(lost.caption(), qtTrId("connection_lost_caption"));
    EXPECT_EQ(buttonsOf(lost), std::vector<Identifier> { Identifier::OK });
    EXPECT_FALSE(reactions().reconnectWaitDialog().isWaiting()) << "a reached world is not tried again";
    EXPECT_EVENTUALLY(m_pClient->getCurrentGameSession() == nullptr);
    EXPECT_EQ(m_pClient->getConnectingDialog()->dialogItem(), nullptr) << "nothing connects again by itself";
}

TEST_F(SessionLossTest, PlayingAnotherCharacterLogsOutOnceAndConnectsAfterTheSessionEnded)
{
    const auto pSession = startSession();
    emit pSession->worldEntered();
    int quits = 0;
    QObject::connect(m_pClient.get(), &dravo::client::TGameClient::publishGameAction, m_pClient.get(),
        [&quits](std::shared_ptr<dravo::input::IGameAction> pAction) {
            // The sum keeps the two kinds of logout apart: a final one adds 100, one that
            // reconnects adds 1. An expected 1 therefore rules out a second request, which would
            // give 2, and a final logout, which would give 100 or more.
            if (auto pQuit = std::dynamic_pointer_cast<dravo::input::TGameActionQuitGame>(pAction))
                quits += pQuit->getValue() ? 100 : 1;
        });

    // The choice is made twice while the first logout is still under way; the second has to join
    // the first and not publish another action.
    emit m_pClient->getAuthenticationProcessController()->requestCharacterGameserverLogin();
    emit m_pClient->getAuthenticationProcessController()->requestCharacterGameserverLogin();
    EXPECT_EQ(quits, 1) << "one logout that reconnects, however often the player asks";
    EXPECT_TRUE(reactions().isQuitRequested());

    emit pSession->sessionEndInformation(static_cast<dravo::game::ESessionEndInformation>(0));
    emit pSession->disconnected();
    // The request is remembered until the old session has ended, then the client takes it and
    // opens the connecting dialog for the new character. Since the end was asked for, no error is
    // shown.
    EXPECT_EVENTUALLY(m_pClient->getCurrentGameSession() == nullptr);
    EXPECT_FALSE(reactions().isQuitRequested()) << "taken by the client";
    EXPECT_NE(m_pClient->getConnectingDialog()->dialogItem(), nullptr) << "the chosen character connects";
    EXPECT_EQ(reactions().connectionErrorDialog().dialogItem(), nullptr);
}

} // namespace

namespace {

TEST(GameWindowItemTest, WithoutAContainerTheItemGoesWithItsController)
{
    dravo::client::initializeClientResources();
    registerAllQmlTypes();
    QQmlEngine engine;
    // Stands outside the inner block so that it can be asked after the controller is gone; it
    // becomes null when the item is deleted. With a null container no parent item can do that, so
    // the controller has to.
    QPointer<QQuickItem> pItem;
    {
        TGameWindowController controller(&engine, std::make_shared<dravo::config::TClientOptions>(), nullptr);
        controller.initialize();
        pItem = controller.getGameWindowItem();
        ASSERT_FALSE(pItem.isNull());
    }
    EXPECT_TRUE(pItem.isNull());
}

TEST(QmlTypeRegistrationTest, QmlNamesTheProgramsEnumerationsInItsModule)
{
    registerAllQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import com.veltrak.qmlcomponents 1.0\n"
                      "QtObject {\n"
                      "    property int notAvailable: DravoEnums.DailyRewardStateNotAvailable\n"
                      "    property int userDefined: MessageDialogButton.USER_DEFINED\n"
                      "}\n",
        QUrl());
    std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
    // The numbers are fixed here, so inserting an enumerator in front of one of these two changes
    // what QML sees and fails this test.
    EXPECT_EQ(pObject->property("notAvailable").toInt(), 2);
    EXPECT_EQ(pObject->property("userDefined").toInt(), 4);
}

// The account-creation service of the configuration, for the tests below.
class AccountCreationConstructionTest : public UserInterfaceConstructionTest {
protected:
    // Runs after the fixture's constructor, so the directory exists, and before the test body, so
    // buildUserInterface finds the service's addresses in config.ini. The service is started
    // before its addresses are asked for, and the local settings are written out when they go out
    // of scope.
    void SetUp() override
    {
        ASSERT_TRUE(m_service.start());
        logintest::TLoginServiceTestServer::TAccountCreation creation;
        creation.worlds = { logintest::TLoginServiceTestServer::creationWorld(
            QStringLiteral("Aurelia"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) };
        creation.recommendedWorld = QStringLiteral("Aurelia");
        m_service.setAccountCreation(creation);
        QSettings config(m_base.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/accountCreationClientServices"), m_service.accountCreationUrl());
        config.setValue(QStringLiteral("URLS/loginWebService"), m_service.url());
    }

    // Counts the questions whether accounts can be made and leaves out the service's other
    // requests, so the tests can tell who asked and how often.
    int statusRequests() const
    {
        int count = 0;
        for (const QJsonObject &request : m_service.accountCreationRequests())
            count += request.value("type").toString() == QLatin1String("getaccountcreationstatus") ? 1 : 0;
        return count;
    }

    logintest::TLoginServiceTestServer m_service;
};

TEST_F(AccountCreationConstructionTest, TheStartScreenOpensTheAccountDialogAndANewAccountLogsInAtOnce)
{
    buildUserInterface();
    const auto pDialog = m_pClient->getCreateAccountDialogController();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(statusRequests(), 0) << "only a first start asks by itself";

    // The click is what raises the status requests from 0 to 1; the dialog is waited for because
    // it opens after the service has answered.
    QMetaObject::invokeMethod(findItem<QObject>("createAccountButton"), "clicked");
    EXPECT_EVENTUALLY(pDialog->dialogItem() != nullptr);
    EXPECT_EQ(pDialog->dialogItem()->window(), m_pWindow.get());
    EXPECT_EQ(statusRequests(), 1);

    // Reports a new account without making one on the service. The client has to take the address
    // and password from the signal and log in with them.
    emit pDialog->accountCreated(QStringLiteral("new@example.org"), QStringLiteral("Secret4Dravo"));
    EXPECT_EVENTUALLY(
        m_service.http().requestedPaths().contains(QLatin1String(logintest::TLoginServiceTestServer::Path)));
    // Looks through all requests, because the account service and the login share one server and
    // the login need not be the last to arrive.
    bool loginSent = false;
    for (const auto &request : m_service.http().requests())
        loginSent |= request.body.contains("\"email\":\"new@example.org\"");
    EXPECT_TRUE(loginSent);
}

// The dialogs are made after the login form's first frame; a player who
// clicks sooner still gets the dialog the button opens.
TEST_F(AccountCreationConstructionTest, AClickBeforeTheDialogsAreMadeOpensTheAccountDialogAllTheSame)
{
    bool clicked = false;
    // Starts with true, so the test also fails when the queued click never runs.
    bool dialogsMadeBeforeTheClick = true;
    QMetaObject::Connection frames;
    m_beforeInterface = [&] {
        frames = QObject::connect(m_pWindow.get(), &QQuickWindow::frameSwapped, [&] {
            if (clicked || m_pClient->getGameWindowController() == nullptr)
                return;
            clicked = true;
            // Queued before the client's own completion of the interface.
            QMetaObject::invokeMethod(
                m_pWindow.get(),
                [&] {
                    dialogsMadeBeforeTheClick = m_pClient->isUserInterfaceComplete();
                    const QQuickItem *pButton = findItem("createAccountButton");
                    // The centre is computed in the button's own coordinates and then mapped to
                    // the scene: a button of 100 by 40 gives (50, 20) plus its position. The real
                    // mouse click reaches whatever lies on top there, so the button must not be
                    // covered.
                    const QPointF centre =
                        pButton->mapToScene(QPointF(pButton->width(), pButton->height()) / 2);
                    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
                },
                Qt::QueuedConnection);
        });
    };
    buildUserInterface();
    // The lambda holds references to this test's locals, which end before the fixture's window
    // does.
    QObject::disconnect(frames);
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(dialogsMadeBeforeTheClick) << "the click came after the dialogs; it shows nothing";
    ASSERT_NE(m_pClient->getCreateAccountDialogController(), nullptr);
    EXPECT_EVENTUALLY(m_pClient->getCreateAccountDialogController()->dialogItem() != nullptr);
}

TEST_F(AccountCreationConstructionTest, AFirstStartAsksWhetherAccountsCanBeMadeAndOffersOne)
{
    m_firstStart = true;
    buildUserInterface();

    // Nobody clicks here. The client asks the service by itself, and the welcome panel follows
    // from the answer, so the option is waited for and the single request is counted afterwards.
    EXPECT_EVENTUALLY(m_pClient->getGameWindowController()->showCreateAccountOption());
    EXPECT_EQ(statusRequests(), 1);
    EXPECT_TRUE(findItem("welcomePanel")->isVisible());
    EXPECT_EQ(m_pClient->getCreateAccountDialogController()->dialogItem(), nullptr)
        << "nothing opens by itself";
}

TEST_F(AccountCreationConstructionTest, AFirstStartWithoutTheServiceOffersNoNewAccount)
{
    logintest::TLoginServiceTestServer::TAccountCreation creation;
    // Replaces the offer made in SetUp before the build, so the client's first question already
    // gets the refusal.
    creation.enabled = false;
    m_service.setAccountCreation(creation);
    m_firstStart = true;
    buildUserInterface();

    // Waits both for the request to arrive and for the controller to finish with it. With the
    // first alone, the expectations below would hold simply because the answer had not come in.
    EXPECT_EVENTUALLY(
        statusRequests() == 1 && !m_pClient->getCreateAccountDialogController()->asyncOperationInProgress());
    EXPECT_FALSE(m_pClient->getGameWindowController()->showCreateAccountOption());
    EXPECT_FALSE(findItem("welcomePanel")->isVisible());
}

TEST_F(AccountCreationConstructionTest, TheOfferToReturnToTheCharacterSelectionLeadsThereOnceLoggedIn)
{
    buildUserInterface();
    const auto pLogin = m_pClient->getAuthenticationProcessController();
    QSignalSpy returns(pLogin.get(),
        &dravo::authentication::TAuthenticationProcessController::
            advanceStateMachineDirectlyToCharacterSelection);
    dravo::gamewindow::TMessageDialogController &offer = *m_pClient->getReturnToCharacterSelectionDialog();
    // Opens the offer and accepts it, once logged out and once logged in, so that nothing but the
    // login differs between the two runs. The fatal check leaves just this lambda when the dialog
    // does not open.
    const auto accept = [&offer] {
        offer.setupMessageDialog(
            QStringLiteral("caption"), QStringLiteral("text"), dravo::gamewindow::makeOkButton());
        ASSERT_NE(offer.dialogItem(), nullptr);
        offer.onDialogButtonClicked(QVariant(static_cast<int>(Identifier::OK)), false);
        EXPECT_EQ(offer.dialogItem(), nullptr) << "any button closes it";
    };
    accept();
    EXPECT_EQ(returns.count(), 0) << "nobody is logged in";

    // A complete login against the test service, not a signal sent by hand, because the client
    // looks at the authentication controller's real state when the offer is accepted.
    m_pClient->onRequestLoginWithCredentials(m_service.account().eMailAddress, m_service.account().password);
    EXPECT_EVENTUALLY(pLogin->isAuthenticated());
    accept();
    EXPECT_EQ(returns.count(), 1);
}

TEST_F(UserInterfaceConstructionTest, TheIndicatorAndTheTextDialogsAreMadeWithTheInterface)
{
    buildUserInterface();
    const auto pIndicator = m_pClient->getFPSLatencyIndicatorController();
    ASSERT_NE(pIndicator, nullptr);
    ASSERT_NE(m_pClient->getEditTextController(), nullptr);
    ASSERT_NE(m_pClient->getLinkCopyWarningDialogController(), nullptr);
    // The game window has no indicator item yet: the controller works without one.
    EXPECT_EQ(pIndicator->widgetQuickItem(), nullptr);
    QSignalSpy visibility(pIndicator.get(), &systemsurvey::TFPSLatencyIndicatorController::visibilityChanged);
    // The options' signal is sent without changing an option, and the indicator has to pass it on
    // once even though there is no item to show or hide.
    emit m_pOptions->fpsLagIndicatorOptionsChanged();
    EXPECT_EQ(visibility.count(), 1);
}

} // namespace
