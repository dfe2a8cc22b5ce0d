/*
 * Drives the client from start to exit: input handlers first, then an interface built in two
 * stages, then the work of every frame and network tick. Once the appearances have loaded, a zero
 * timer leads to initializeUserInterface, which makes the window and the login;
 * completeUserInterface adds panels and dialogs after the first swapped frame, at the first press,
 * or at once if a session exists. The current session may be null, and its presence decides what
 * frames, ticks and the exit request do. Controllers talk to each other through the internal
 * action router, to which connectGameActions and the create methods connect them. A requested exit
 * or launcher start flushes the disk data before clientReadyToClose is emitted.
 */
#include "client/gameclient/TGameClient.h"

#include "assets/loading/TAssetManager.h"
#include "authentication/view/disconnect/TGameSessionDisconnectReactionController.h"
#include "authentication/view/login/TAuthenticationProcessController.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "client/application/RendererSelection.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TEventFilterModes.h"
#include "client/launcher/LauncherHelpers.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "container/view/ContainerSidebarWidgets.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/view/cooldowns/TCooldownBarController.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/targetselection/TTargetSelectionController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardInputToGameActionConverter.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"
#include "inputhandling/keyboard/TPlayerMovementInputInterpreter.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "minimap/markers/TMinimapMarkerGameActionHandler.h"
#include "minimap/quickitem/TMinimapQuickItem.h"
#include "minimap/tiles/MinimapFlush.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "news/storage/TNewsStorage.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "qmlcomponents/items/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/services/TAppearanceTypeHelperQmlService.h"
#include "reporting/view/TCrashReportDialogController.h"
#include "screenshot/TScreenshotManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/clock/TClockService.h"
#include "shared/clock/TRingBufferStopWatch.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/crashreportsender/TCrashReportSender.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/network/TDownloadPool.h"
#include "shared/style/StyleColours.h"
#include "systemsurvey/TFrameRateTracking.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "tutorial/view/TTutorialOverlayController.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtDebug>

#include <exception>
#include <stdexcept>

namespace dravo::client {
namespace {

// Size given to the ring buffer stop watch, whose average reaches the timestamp predictor with
// every prepared frame. A larger ring smooths the average more but follows a changed frame rate
// later.
constexpr int FrameDurationSamples = 10;

// Status line and message colour of warnings about the installation.
const QColor InstallationWarningColor(shared::style::ErrorMessageColor);

} // namespace

// The shared services are moved into the base class, so the body has to use the members: the
// parameters are empty by then. The body itself only prepares timers and session signals; input
// handlers and controllers come later, in createInputHandlers and the interface stages.
TGameClient::TGameClient(QQmlEngine *pQmlEngine,
    std::shared_ptr<shared::TDravoFileSystemHelper> pDravoFileSystemHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<config::TDravoConfig> pConfig,
    QQuickItem *pPlaceholderItem, std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
    std::shared_ptr<config::TSettingsBackup> pSettingsBackup,
    std::shared_ptr<::shared::TPlayerFileWriter> pPlayerFileWriter)
    : TGameClientBase(pQmlEngine, std::move(pDravoFileSystemHelper), std::move(pClientOptions),
          std::move(pConfig), std::move(pSettingsBackup), std::move(pPlayerFileWriter))
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pDownloadPool(std::move(pDownloadPool))
{
    // Restarted by each prepared frame, so it fires only when no frame has come for the whole
    // interval. Its timeout is connected in initialize().
    m_WatchdogTimer.setSingleShot(true);
    m_UserInterfaceTimer.setSingleShot(true);
    // An interval of 0 fires in the next pass of the event loop, so the interface is built after
    // the starting call has returned; single shot keeps it to one build attempt per start.
    m_UserInterfaceTimer.setInterval(0);
    connect(&m_UserInterfaceTimer, &QTimer::timeout, this, &TGameClient::initializeUserInterface);
    // A failing session may report both its error and its disconnection:
    // the client reacts once, after the session has finished its own handling.
    m_GameSessionDisconnectedWrapper.setAsynchronous(true);
    m_GameSessionDisconnectedWrapper.setOnlyFirstEmission(true);
    connect(&m_GameSessionConnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionConnected);
    connect(&m_GameSessionLoginSuccessfulWrapper, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionLoginSuccessful);
    connect(&m_GameSessionDisconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionDisconnected);
}

TGameClient::~TGameClient()
{
    saveNewsAtShutdown();
}

// The list is made at the first call and lives until the program ends, so the preloader can be
// given the reference without a question of lifetime.
const std::vector<QUrl> &TGameClient::startScreenQmlUrls()
{
    // In the order of their use; the context menu is made as it first shows.
    static const std::vector<QUrl> urls {
        gamewindow::TGameWindowController::documentUrl(),
        // The game window loads the bar by its own file name.
        QUrl(QStringLiteral("qrc:/qmlcomponents/CooldownBar.qml")),
        QUrl(QString::fromLatin1(worldmap::TSpeechBubbleOvelayQuickItem::TemplateUrl)),
    };
    return urls;
}

void TGameClient::initialize()
{
    // The loader thread compiles the start screen while this thread sets up
    // the managers and the assets load; building the interface would
    // otherwise wait for it file by file.
    m_pStartScreenQml = std::make_unique<TQmlPreloader>(m_pQmlEngine, startScreenQmlUrls());
    // Comes before initializeMinimap, which connects to the minimap's disk access and hands on the
    // marker storage.
    TGameClientBase::initialize();
    initializeMinimap();
    // The handler works with the stop watch, the counters and the predictor from
    // createInputHandlers, so it is connected at the end. It starts the timer itself, which means
    // that the connection alone triggers nothing.
    connect(&m_WatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
}

// The order follows the dependencies: the clock is made first because the stop watch, the frame
// counter, the tracking and the predictor are each given it, and so are the shortcut handler, the
// cursor and the login later. All of them therefore compare times from one source.
void TGameClient::createInputHandlers()
{
    TGameClientBase::createInputHandlers();
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("AppearanceTypeHelper"),
        new qmlcomponents::TAppearanceTypeHelperQmlService(getAppearancesManager(), m_pQmlEngine));
    m_pClockService = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
    m_pRingBufferStopWatch =
        std::make_shared<::shared::TRingBufferStopWatch>(m_pClockService, FrameDurationSamples);
    m_pSlidingFPSCounter = std::make_shared<systemsurvey::TSlidingFPSCounter>(m_pClockService);
    m_pFrameRateTracking = std::make_shared<systemsurvey::TFrameRateTracking>(
        m_pClockService, m_pConfig, m_pClientOptions, activeRendererIndex);
    // The history also goes up when a session ends and before the client closes.
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pFrameRateTracking.get(),
        &systemsurvey::TFrameRateTracking::uploadHistoryAndClearIt);
    connect(this, &TGameClient::clientReadyToClose, m_pFrameRateTracking.get(),
        &systemsurvey::TFrameRateTracking::uploadHistoryAndClearIt);
    m_pNextFrameTimestampPredictor =
        std::make_shared<worldmap::TNextFrameTimestampPredictor>(m_pClockService);
    // Needs the clock service made above, which the shortcut handler receives.
    createKeyboardAndMouseHandlers();
    createTextCopyHandlers();
}

// Each object here is constructed from shared pointers to earlier ones, so the order cannot be
// changed freely: the chat mode manager and key status store come first, then the handlers that
// read them, then the filter manager that is given those handlers, and last the converter from key
// status to movement.
void TGameClient::createKeyboardAndMouseHandlers()
{
    using input::TMouseInputToGameActionMapper;
    m_pMouseInputToGameActionMapper = std::make_shared<TMouseInputToGameActionMapper>();
    // All three control schemes get their mappings before onControlOrLootSchemeOptionsChanged
    // below picks one; the player's choice then only switches between tables that are already
    // filled.
    m_pMouseInputToGameActionMapper->setSchemeMappings(
        input::ControlSchemeClassic, TMouseInputToGameActionMapper::classicMappings());
    m_pMouseInputToGameActionMapper->setSchemeMappings(
        input::ControlSchemeLegacy, TMouseInputToGameActionMapper::legacyMappings());
    m_pMouseInputToGameActionMapper->setSchemeMappings(
        input::ControlSchemeLeftSmartClick, TMouseInputToGameActionMapper::leftSmartClickMappings());
    connect(m_pClientOptions.get(), &config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
        &TGameClient::onControlOrLootSchemeOptionsChanged);
    // Called once by hand: the signal reports later changes only, and the options are already
    // loaded with the player's choice.
    onControlOrLootSchemeOptionsChanged();

    m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
        &chat::TChatModeManager::onCurrentGamesessionDisconnected);
    m_pWhiteBlacklist = std::make_shared<chat::TWhiteBlacklist>(m_pClientOptions);
    m_pWhiteBlacklist->loadFromClientOptions();
    m_pKeyboardStatusStorage = std::make_shared<input::TKeyboardStatusStorage>();
    // A key released while another application is active sends no release event to this one, so
    // the key status store also follows the application's activation.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
        &input::TKeyboardStatusStorage::onApplicationStateChanged);
    m_pKeyEventHandler = std::make_shared<input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    // The lambda below holds this shared pointer by value, which keeps the spell storage alive for
    // as long as the shortcut handler can ask it about a text.
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage = getSpellInfoStorage();
    m_pKeyboardShortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(m_pClientOptions,
        m_pChatModeManager, m_pClockService,
        [pSpellInfoStorage](const QString &text) { return pSpellInfoStorage->parseSpellText(text).first; });
    m_pRecordKeyboardShortcutHandler = std::make_shared<input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(m_pKeyboardShortcutHandler,
        m_pKeyEventHandler, m_pKeyboardStatusStorage, m_pRecordKeyboardShortcutHandler);
    m_pPlayerMovementInputInterpreter = std::make_shared<input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, m_pClientOptions, m_pChatModeManager);
    // Both signals lead to the same recalculation. The braced list only compiles while the two
    // have the same signature; a signal with other parameters needs its own connect.
    for (auto signal :
        { &config::TClientOptions::hotkeyOptionsChanged, &config::TClientOptions::rotateKeyOptionsChanged })
        connect(m_pClientOptions.get(), signal, m_pPlayerMovementInputInterpreter.get(),
            &input::TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    // The interpreter is given the chat mode manager as well as the options, so a changed chat
    // mode goes to the same slot as changed hotkeys.
    connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged,
        m_pPlayerMovementInputInterpreter.get(),
        &input::TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    m_pKeyboardInputToGameActionConverter =
        std::make_shared<input::TKeyboardInputToGameActionConverter>(m_pPlayerMovementInputInterpreter);
    // Starts the path of a movement key: the status store changes, the converter is asked for a
    // new intent, and onKeyboardStatusStorageChanged publishes it as an action.
    connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::changed, this,
        &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    // The converter returns null when the changed key status gives no new movement intent, and
    // then nothing is published. The pointer is moved into the action, which becomes its holder.
    if (auto pIntent = m_pKeyboardInputToGameActionConverter->takeChangedMovementIntent())
        emit publishGameAction(std::make_shared<input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
}

// The dialog stack is connected here, at activation, and only if it exists by then. The unique
// connection makes repeated activation harmless: the sequence on, off, on leaves one connection,
// so a dialog is still reported once. Switching off does not cut it; the tracking object just gets
// its flag cleared.
void TGameClient::onFpsTrackingActiveChanged(bool FpsTrackingActive)
{
    m_pFrameRateTracking->setFpsTrackingActive(FpsTrackingActive);
    // Frames are not judged while a dialog is open.
    if (auto *pStack = gamewindow::TDialogStackController::instance(); pStack && FpsTrackingActive)
        connect(pStack, &gamewindow::TDialogStackController::dialogVisible, m_pFrameRateTracking.get(),
            &systemsurvey::TFrameRateTracking::onDialogVisibleChanged, Qt::UniqueConnection);
}

void TGameClient::onOptionsTrackingActiveChanged(bool OptionsTrackingActive)
{
    m_pFrameRateTracking->setOptionsTrackingActive(OptionsTrackingActive);
}

// Serves both as the slot for changed options and as the first application at startup. It reads
// both indexes each time, so a change of one scheme is applied together with the current value of
// the other.
void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    input::applyControlAndLootSchemeListIndexes(*m_pMouseInputToGameActionMapper,
        m_pClientOptions->getIntOption(config::EClientOption::controlSchemeIndex),
        m_pClientOptions->getIntOption(config::EClientOption::lootSchemeIndex));
}

// Can run more than once, from the loaded appearances and from startLauncherToPatch. A second call
// restarts the tick timer without a second connection or log line, and the interface timer's
// handler returns if the window controller already exists.
void TGameClient::startUserInterfaceTimers()
{
    if (!m_NetworkTickTimer.isActive())
        qInfo() << "Network ticks start: the game session's connection upkeep runs every 50 ms";
    // onNetworkTick subtracts the same 50 when it reports a late tick, so the two numbers have to
    // change together.
    m_NetworkTickTimer.setInterval(50);
    m_NetworkTickTimer.setTimerType(Qt::PreciseTimer);
    // Without the unique connection a second call would make every tick run the session's upkeep
    // twice.
    connect(&m_NetworkTickTimer, &QTimer::timeout, this, &TGameClient::onNetworkTick, Qt::UniqueConnection);
    m_NetworkTickTimer.start();
    // Only start mode 0 leads to an interface; a caller in another mode gets the exception here,
    // before the interface timer starts.
    if (m_StartMode != 0)
        throw std::logic_error("can't happen");
    m_UserInterfaceTimer.start();
}

// First stage of the interface: what the login form needs to be seen and used. The steps build on
// each other, from the input modes through the window's items to the dialog placeholder, on which
// the login controllers depend.
void TGameClient::initializeUserInterface()
{
    // The timer can be started again by a late launcher hand-over; the
    // interface is built once.
    if (m_pGameWindowController)
        return;
    // Makes m_pEventFilterModes, which the window controller is given a few steps below.
    createFrameControllers();
    m_pGameWindowController = std::make_shared<gamewindow::TGameWindowController>(
        m_pQmlEngine, m_pClientOptions, m_pPlaceholderItem);
    // Comes after the window controller, whose signals it connects to, and before initialize(), so
    // that a screen shown during initialize() is not missed.
    createStartScreenController();
    m_pGameWindowController->setEventFilterModes(m_pEventFilterModes);
    m_pGameWindowController->setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    m_pStatusBarController = std::make_shared<game::TStatusBarController>(m_pClientOptions);
    m_pGameWindowController->setStatusBarController(m_pStatusBarController.get());
    // Filter modes, appearance factory and status bar controller are handed over before this call,
    // so they are in place while the window is being made; the window item is read only after it.
    m_pGameWindowController->initialize();
    if (m_StartMode != 0)
        throw std::logic_error("can't happen");
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    // An item has a window only once it is part of a scene, so this may set null;
    // connectClientWindow and completeUserInterfaceAfterTheFirstFrame both check for that.
    setMainWindow(pGameWindowItem->window());
    // The parent item for the dialogs of both stages. It has to be found before the first dialog
    // controller is constructed with it.
    m_pDialogPlaceholderItem = pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("dialogPlaceholder"));
    connectClientWindow();
    createMapWindowController();
    createCharacterPanels();
    createTutorialOverlayController();
    createTutorialHintDialog();
    createLoginControllers();
    completeUserInterfaceAfterTheFirstFrame();
}

void TGameClient::completeUserInterfaceAfterTheFirstFrame()
{
    // The login form reaches the screen before the dialogs that cannot be
    // open on the login screen are made. A session taken up already, or a
    // window that draws no frame, needs them now.
    QQuickWindow *pWindow = m_pMainWindow;
    // In these three cases waiting would be wrong: a session needs its screen now, and a window
    // that is absent or hidden might never swap a frame to trigger the second stage.
    if (m_pCurrentGameSession || pWindow == nullptr || !pWindow->isVisible()) {
        completeUserInterface();
        return;
    }
    // A player quicker than the first frame still reaches what a button opens.
    pWindow->installEventFilter(this);
    // connect() returns the handle only after the lambda has been made, so both share it through
    // this pointer. disconnect() succeeds once; should another frame swap before the queued call
    // has run, the lambda does nothing.
    auto pFirstFrame = std::make_shared<QMetaObject::Connection>();
    *pFirstFrame = connect(
        pWindow, &QQuickWindow::frameSwapped, this,
        [this, pFirstFrame] {
            // Swapped frames can come from the render thread: the rest is built on the main thread, once.
            if (QObject::disconnect(*pFirstFrame))
                QMetaObject::invokeMethod(this, &TGameClient::completeUserInterface, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// Already true while completeUserInterface is still creating dialogs; the signal
// userInterfaceCompleted marks the end of that work.
bool TGameClient::isUserInterfaceComplete() const
{
    return m_UserInterfaceComplete;
}

// A press completes the interface inside the filter, before the event goes on to the item under
// it, so a button's handler finds its dialog in place. The event is not swallowed here: the base
// class decides whether it continues.
bool TGameClient::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        completeUserInterface();
        break;
    default:
        break;
    }
    return TGameClientBase::eventFilter(pWatched, pEvent);
}

// Second stage of the interface, with everything the login form can be shown without. It is called
// directly, through the queued call after the first frame, or from eventFilter, and whichever
// comes first does the work. The dialogs made early are used by the notices near the end, so the
// notices have to stay behind them.
void TGameClient::completeUserInterface()
{
    // Lets late callers through without effect: after a key press has completed the interface, the
    // queued call from the first frame still arrives and returns here.
    if (!m_pGameWindowController || m_UserInterfaceComplete)
        return;
    // Set before the work starts, so that a nested call made while dialogs are being created
    // returns at the check above and does not build them twice.
    m_UserInterfaceComplete = true;
    // The filter only had to catch a press before completion; from here on, input no longer passes
    // through it.
    if (m_pMainWindow != nullptr)
        m_pMainWindow->removeEventFilter(this);
    // The start screen's panels are made after the start screen first shows:
    // they join the login form now and ask for their hint, live numbers and
    // boosted creature. The first request starts the network stack.
    m_pGameWindowController->setStartScreenController(m_pStartScreenController.get());
    m_pStartScreenController->onStartScreenShown();
    // Its programs would compete with the login form's first frame; the
    // description is handed over only once a session exists.
    startOperatingSystemSurvey();
    // Given the login controller from the first stage, and joins a session that is already
    // running.
    createDisconnectReactions();
    createMessageDialogs();
    createReturnAndWarningDialogs();
    createCrashReportDialog();
    connectGameActions();
    createAccountCreationDialog();
    createIndicatorAndTextDialogs();
    createServerDialogs();
    createMarketDialog();
    createStoreDialogs();
    createOutfitDialogs();
    createCyclopediaDialog();
    createRewardAndQuestDialogs();
    createSocialDialog();
    createScreenshotManager();
    createReportDialogs();
    createOptionsMenuDialog();
    createHighscoresAndTeamFinderViews();
    createPreyDialog();
    createImbuingDialog();
    createExaltationForgeDialog();
    createSkillWheelDialog();
    createNewsDialogs();
    // Has to exist before buildGameScreen below, which connects it to the sidebars.
    createClientOptionsModeSwitcher();
    connectClientLevelGameActions();
    // Comes after the message dialogs and the crash report dialog, because it fills the first with
    // a configuration problem and starts the search that may open the second.
    showStartupNotices();
    publishStartSoundTrigger();
    requestAccountCreationStatusOnFirstStart();
    showOperatingSystemWarningOnLaterStarts();
    // A session taken up before the interface existed needs its screen now.
    if (m_pCurrentGameSession)
        buildGameScreen();
    // The preloader from initialize() is kept until both stages are built and is dropped here.
    m_pStartScreenQml.reset();
    emit userInterfaceCompleted();
}

// Builds the part of the interface that only a session needs. An existing sidebar manager means
// that it has been built, so a later call returns without a second set of bars and consoles. The
// items are made first and the controllers for sidebars, action bars and chat after them.
void TGameClient::buildGameScreen()
{
    if (!m_pGameWindowController || m_pSidebarManager)
        return;
    m_pGameWindowController->buildGameScreenItems();
    createSidebars();
    createActionBars();
    createChatConsole();
    connectClientOptionsModeSwitcherToSidebars();
}

// Ties the window to the frame work and the window controller's requests to the client. Without a
// window the frame connections and the pacer are left out, while the controller's signals are
// connected all the same.
void TGameClient::connectClientWindow()
{
    if (m_pMainWindow != nullptr) {
        // The frame work runs on the main thread before each frame is drawn;
        // the swap is reported from the render thread, when there is one.
        connect(m_pMainWindow, &QQuickWindow::afterAnimating, this,
            &TGameClient::onBeforeRenderFrameMainThread, Qt::DirectConnection);
        // Direct, so that the stop watch is stopped at the moment of the swap. A queued call would
        // wait for the main thread, and that delay would be measured as part of the frame.
        connect(m_pMainWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
            Qt::DirectConnection);
        // Created after the window is known, since it filters that window's update requests. With
        // a limit of 60, frames are spaced 1000000 / 60 = 16666 microseconds apart; a stored value
        // of 500 is clamped to 200 by the limiter, which gives 5000.
        m_pFramePacer = std::make_unique<TFramePacer>(m_pMainWindow, m_pClockService, [this] {
            // The option has to be wrapped as std::optional<int> explicitly: a plain int and
            // std::nullopt have no common type for the conditional expression.
            return m_pClientOptions->getBoolOption(config::EClientOption::frameRateLimitEnabled)
                ? std::optional<int>(m_pClientOptions->getIntOption(config::EClientOption::frameRateLimit))
                : std::nullopt;
        });
    }
    gamewindow::TGameWindowController *pController = m_pGameWindowController.get();
    connect(pController, &gamewindow::TGameWindowController::gameExitRequested, this,
        &TGameClient::onExitClientRequested);
    connect(pController, &gamewindow::TGameWindowController::openLauncherRequested, this,
        &TGameClient::onOpenLauncherRequested);
    connect(pController, &gamewindow::TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
        &TGameClient::newLeftAndRightStatusActionBarWidth);
    // The chat input gives the keyboard to a dialog while one is stacked.
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus, pController,
        &gamewindow::TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus, pController,
        &gamewindow::TGameWindowController::bindFocusToChatInput);
}

// Makes the controllers that exist before the window does. The one filter-modes object is shared
// by the dialog stack, the context menu, the window and the tutorial overlay, so they all act on
// the same filter manager.
void TGameClient::createFrameControllers()
{
    using namespace gamewindow;
    m_pEventFilterModes = std::make_shared<TEventFilterModes>(m_pEventFilterManager);
    m_pDialogStackController = std::make_unique<TDialogStackController>(m_pEventFilterModes);
    m_pMouseCursorController = std::make_shared<TMouseCursorController>(m_pClientOptions, m_pClockService);
    connect(m_pClientOptions.get(), &config::TClientOptions::mouseCursorControllerOptionsChanged,
        m_pMouseCursorController.get(), &TMouseCursorController::onOptionsChanged);
    m_pContextMenuController =
        std::make_unique<TContextMenuController>(m_pQmlEngine, m_pPlaceholderItem, m_pEventFilterModes);
    // The menu publishes itself; the cursor is published here.
    if (m_pQmlEngine)
        m_pQmlEngine->rootContext()->setContextProperty(
            QStringLiteral("dravoMouseCursorController"), m_pMouseCursorController.get());
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connectBothWays(pRouter, m_pContextMenuController.get());
}

// Connects the start screen to its services and to the window's changes of screen, but its panels
// are attached only in completeUserInterface, which therefore calls onStartScreenShown once by
// itself.
void TGameClient::createStartScreenController()
{
    using news::TStartScreenController;
    m_pStartScreenController = std::make_shared<news::TStartScreenController>();
    news::TStartScreenController &startScreen = *m_pStartScreenController;
    if (m_pConfig && m_pDravoFileSystemHelper)
        startScreen.setLiveInformationServices(
            m_pDravoFileSystemHelper, m_pClockService, m_pConfig->getClientWebServiceUrl());
    // The controller picks the hints document out of the application's downloads by its address.
    startScreen.setHintServices(
        m_pConfig->getUrl(QStringLiteral("hintsUrl"), QUrl()), m_pDownloadPool, m_pClockService);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::startScreenNowDisplayed,
        &startScreen, &news::TStartScreenController::onStartScreenShown);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::gameScreenNowDisplayed,
        &startScreen, &news::TStartScreenController::onGameScreenShown);
}

void TGameClient::createDisconnectReactions()
{
    using authentication::TGameSessionDisconnectReactionController;
    m_pGameSessionDisconnectReactionController =
        std::make_shared<authentication::TGameSessionDisconnectReactionController>(
            m_pAuthenticationProcessController, m_pGameWindowController, m_pQmlEngine,
            m_pDialogPlaceholderItem);
    authentication::TGameSessionDisconnectReactionController *pReactions =
        m_pGameSessionDisconnectReactionController.get();
    // Queued: the countdown that asks for the attempt must have finished first.
    connect(pReactions,
        &authentication::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
        &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(pReactions, &authentication::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
        &TGameClient::onTryToPatchClient);
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connectBothWays(pRouter, pReactions);
    // A session that began before this controller existed is joined here; otherwise its end would
    // reach no reaction.
    if (m_pCurrentGameSession)
        pReactions->connectToGameSession(m_pCurrentGameSession);
}

// Without a map pane the controller stays null, and the frame work checks for that before it
// prepares the map.
void TGameClient::createMapWindowController()
{
    QQuickItem *pMapPane = m_pGameWindowController->findMapWindowPaneItem();
    if (pMapPane == nullptr)
        return;
    m_pMapWindowController = std::make_shared<gamewindow::TMapWindowController>(
        m_pQmlEngine, pMapPane, m_pClientOptions, m_pMouseInputToGameActionMapper);
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connectBothWays(pRouter, m_pMapWindowController.get());
    // Called once by hand, so that the controller starts from the present width and not from the
    // next change.
    m_pMapWindowController->onUnusedWidthChanged();
}

// Optional like the map window: if the game window has no overlay layer, the pointer stays null
// and onBeforeRenderFrameMainThread skips the overlay's update.
void TGameClient::createTutorialOverlayController()
{
    QQuickItem *pGameWindow = m_pGameWindowController->getGameWindowItem();
    QQuickItem *pLayer = pGameWindow != nullptr
        ? gamewindow::findChildItemNamed(pGameWindow, QStringLiteral("tutorialOverlay"))
        : nullptr;
    if (pLayer == nullptr)
        return;
    m_pTutorialOverlayController = std::make_shared<tutorial::TTutorialOverlayController>(
        m_pQmlEngine, pLayer, pGameWindow, m_pEventFilterModes);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pTutorialOverlayController.get());
}

// The storages come first because the login controller is constructed with them. The signals then
// form the way into a game: the form's loginRequested passes the credentials to this client, which
// hands them to the login controller, and that controller's requestCharacterGameserverLogin starts
// the connection to the game server.
void TGameClient::createLoginControllers()
{
    using authentication::TAuthenticationProcessController;
    m_pPremiumTimeStorage = std::make_shared<game::TPremiumTimeStorage>(m_pClockService);
    m_pNewsStorage = std::make_shared<news::TNewsStorage>(m_pClockService);
    createNewsCache();
    m_pAuthenticationProcessController = std::make_shared<authentication::TAuthenticationProcessController>(
        m_pConfig->getUrl(QStringLiteral("loginWebService"), QUrl()), m_pClientOptions, m_pPremiumTimeStorage,
        m_pNewsStorage, m_pAssetManager, m_pClockService, m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::loginRequested, this,
        &TGameClient::onRequestLoginWithCredentials);
    connect(m_pAuthenticationProcessController.get(),
        &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, this,
        &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(m_pAuthenticationProcessController.get(),
        &authentication::TAuthenticationProcessController::fpsTrackingActiveChanged, this,
        &TGameClient::onFpsTrackingActiveChanged);
    connect(m_pAuthenticationProcessController.get(),
        &authentication::TAuthenticationProcessController::optionsTrackingActiveChanged, this,
        &TGameClient::onOptionsTrackingActiveChanged);
    // The start screen shows its login form only to a player who is not logged in.
    connect(m_pAuthenticationProcessController.get(),
        &authentication::TAuthenticationProcessController::authenticatedChanged,
        m_pGameWindowController.get(), &gamewindow::TGameWindowController::onAuthenticatedChanged);
}

// The dialogs are made empty and get their text when they are set up. The three set to close on a
// button click have no button handler connected here. The exit confirmation does have one, and
// onConfirmOrCancelExitGame closes it.
void TGameClient::createMessageDialogs()
{
    using gamewindow::TMessageDialogController;
    m_pConnectingDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pConnectingDialog.get(), &TMessageDialogController::discardClicked, this,
        &TGameClient::onAbortConnectClientToGameserver);
    m_pExitConfirmationDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pExitConfirmationDialog.get(), &TMessageDialogController::buttonClicked, this,
        &TGameClient::onConfirmOrCancelExitGame);
    m_pConfigurationInvalidDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pConfigurationInvalidDialog->setCloseOnButtonClick(true);
    m_pLoginAdviceDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pLoginAdviceDialog->setCloseOnButtonClick(true);
    m_pWebPageNotOpenedDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pWebPageNotOpenedDialog->setCloseOnButtonClick(true);
}

// Only creates the dialog and its send request; offerCrashReport shows it, and only if a crash
// dump has been found.
void TGameClient::createCrashReportDialog()
{
    m_pCrashReportDialogController =
        std::make_shared<reporting::TCrashReportDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pCrashReportDialogController.get(),
        &reporting::TCrashReportDialogController::requestSendCrashReport, this,
        &TGameClient::onSendCrashReportRequested);
}

// Decides who speaks to the router and who listens. The window and status bar controllers only
// publish here, target selection and the chat mode manager only receive, and this client and the
// shortcut handler do both. Running it twice would double these connections and handle each action
// twice; the completion flag in completeUserInterface prevents that.
void TGameClient::connectGameActions()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pStatusBarController.get(), &game::TStatusBarController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    // Gives handleGameAction its input and sends the actions this client publishes, such as
    // movement intents, to the router.
    connectBothWays(pRouter, this);
    // A use with that still lacks its target asks for a target selection.
    if (gamewindow::TTargetSelectionController *pTargetSelection =
            m_pGameWindowController->targetSelectionController()) {
        connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, pTargetSelection,
            &gamewindow::TTargetSelectionController::handleGameAction);
    }
    connectBothWays(pRouter, m_pKeyboardShortcutHandler.get());
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, m_pChatModeManager.get(),
        &chat::TChatModeManager::handleGameAction);
}

void TGameClient::showStartupNotices()
{
    // Holds a problem that arose before there was a window to show it in, for example a damaged
    // minimap marker file.
    if (!m_PendingStartupError.isEmpty()) {
        // The login process is aborted first, so that the error is not shown over a login still in
        // progress.
        emit m_pAuthenticationProcessController->abort();
        // exchange() hands over the text and empties the member in one step, so the message is
        // shown once.
        emit showErrorAsPopupAndCriticalLog(std::exchange(m_PendingStartupError, QString()));
    }
    showConfigurationNotice();
    prepareCrashReport();
}

// Shows at most one of two notices: unreadable options, or the question whether to keep a newly
// chosen renderer. The first returns early and leaves the renderer flag as it is.
void TGameClient::showConfigurationNotice()
{
    using gamewindow::TMessageDialogController;
    if (m_pClientOptions->hasLoadingFailed()) {
        // The pending renderer question waits for a start with readable options.
        QString message = m_pClientOptions->getLoadingErrorText();
        // The loading error and the general text are separated by a blank line; without a loading
        // error the message does not begin with empty lines.
        if (!message.isEmpty())
            message += QStringLiteral("\n\n");
        message += qtTrId("configuration_invalid");
        m_pConfigurationInvalidDialog->setupMessageDialog(
            qtTrId("configuration_invalid_caption"), message, gamewindow::makeOkButton());
        return;
    }
    if (!m_pClientOptions->isRendererChangeConfirmationRequired())
        return;
    // Automatic until the player confirms, so that a renderer that crashes
    // before the answer is not chosen again.
    const int rendererIndex = m_pClientOptions->getRendererIndex();
    // The chosen index has been copied above, because the option is now overwritten. If it was 2,
    // the file is saved with 0 and the flag cleared, and 2 lives on only in the confirmation
    // dialog's data.
    m_pClientOptions->setRendererChangeConfirmationRequired(false);
    m_pClientOptions->setRendererIndex(0);
    // Saved before the dialog appears, so the automatic choice holds even if the program ends
    // without an answer.
    m_pClientOptions->saveToJsonFile();
    auto *pDialog =
        new TMessageDialogController(m_pQmlEngine, m_pDialogPlaceholderItem, m_pGameWindowController.get());
    m_pGameWindowController->setRendererConfirmationDialog(pDialog, rendererIndex);
    pDialog->setupMessageDialog(qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(config::rendererDisplayName(rendererIndex)),
        gamewindow::makeYesNoButtons());
}

// Runs every 50 ms with or without a session. Recording the time in both cases keeps the gap
// before a login from being reported as one late tick.
void TGameClient::onNetworkTick()
{
    // A busy main thread holds the pings back; a tick this late says so.
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    // A last tick of 0 means that there was none, so the first is never reported. If the last one
    // was 180 ms ago and that is over the limit, the message says 180 - 50 = 130 ms late.
    if (m_LastNetworkTick != 0 && now - m_LastNetworkTick > LateNetworkTickMilliseconds)
        qWarning().noquote()
            << QStringLiteral("The network tick came %1 ms late").arg(now - m_LastNetworkTick - 50);
    m_LastNetworkTick = now;
    if (m_pCurrentGameSession)
        m_pCurrentGameSession->continueProcessing();
}

// Does the work before each frame, called by the window before drawing or by the watchdog when no
// frame comes. It closes the timing of the earlier frames, predicts one timestamp, and passes that
// same timestamp to everything animated, so that all parts show the same moment. Without a session
// it ends after the parts that also run on the login screen.
void TGameClient::onBeforeRenderFrameMainThread()
{
    // Each call restarts the timer, so a window that draws nothing still gets this work: about
    // every 500 ms with a session, or twice a second, and every 100 ms without one.
    m_WatchdogTimer.start(m_pCurrentGameSession ? 500 : 100);

    std::int64_t averageFrameDuration = 0;
    {
        // onRenderThreadFrameSwapped stops the same watch, possibly on the render thread. The lock
        // covers only the measuring, so the longer updates below do not hold that thread up.
        QMutexLocker locker(&m_StopWatchMutex);
        // Read before start() begins the new measurement, so the average contains finished frames
        // only.
        averageFrameDuration = m_pRingBufferStopWatch->averageMicroseconds();
        m_pRingBufferStopWatch->start();
        m_pSlidingFPSCounter->countFrame();
        // Comes after countFrame(), so the newest interval is the one that ends with this frame.
        m_pFrameRateTracking->onFrame(m_pSlidingFPSCounter->getNewestFrameInterval());
    }
    showFrameRateInOptionsMenuDialog();
    m_pNextFrameTimestampPredictor->setAverageFrameDuration(averageFrameDuration);
    // The predictor first gets the measured average above; the result is the time this frame is
    // expected to represent and not simply the current time.
    const ::shared::TMilliseconds timestamp = m_pNextFrameTimestampPredictor->predict();
    onUpdateWithTimestamp(timestamp);
    if (m_pCooldownBarController)
        m_pCooldownBarController->updateWithTimestamp(timestamp);
    advanceServerDialogFrames();
    if (!m_pCurrentGameSession)
        return;
    m_pCurrentGameSession->onPrepareNextFrameToRender(timestamp);
    // Held movement keys are looked at before and after the interface's
    // per-frame updates, which can take a while.
    m_pCurrentGameSession->updateBeforeRendering();
    if (m_pMapWindowController)
        m_pMapWindowController->prepareFrame();
    updateActionBars(timestamp);
    if (m_pTutorialOverlayController)
        m_pTutorialOverlayController->updateOverlayItems();
    m_pCurrentGameSession->updateBeforeRendering();
}

// Ends the measurement begun in onBeforeRenderFrameMainThread, then passes the rest to the main
// thread. If the swap is already reported there, the automatic connection calls directly; from a
// render thread it queues the call.
void TGameClient::onRenderThreadFrameSwapped()
{
    {
        QMutexLocker locker(&m_StopWatchMutex);
        m_pRingBufferStopWatch->stop();
    }
    // With a threaded render loop this runs on the render thread; the session
    // lives on the main thread.
    QMetaObject::invokeMethod(this, &TGameClient::wakeUpPlayerMovementIntentHandler, Qt::AutoConnection);
}

// Gives held movement keys another look after the frame, in addition to the two before drawing.
// The call may have been queued, and the session can have ended in between, hence the check. A
// waiting screenshot is taken after the swap and does not need a session.
void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (m_pCurrentGameSession)
        m_pCurrentGameSession->updateBeforeRendering();
    takeWaitingScreenshot();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
{
    // The creature is held only weakly by the signal; if it is already gone, neither the hotkey
    // set nor the screen changes.
    const std::shared_ptr<dravo::creatures::TCreature> pCreature = pPlayer.lock();
    if (!pCreature)
        return;
    // Asks for the hotkey set by the character's name as soon as the creature is known, before the
    // game screen is shown.
    emit publishGameAction(
        std::make_shared<input::TGameActionTryToSwitchHotkeySet>(pCreature->getName(), false));
    // The game screen follows once the addition has run its course; a session
    // that ended meanwhile keeps the start screen.
    QTimer::singleShot(0, this, [this] {
        if (m_pCurrentGameSession && m_pGameWindowController)
            m_pGameWindowController->showGameScreen();
    });
}

// Without a session, or before the confirmation dialog has been made, there is nothing to ask and
// the client quits at once. Otherwise the dialog's answer continues in onConfirmOrCancelExitGame.
void TGameClient::onExitClientRequested()
{
    using Button = gamewindow::TMessageDialogButton;
    using Identifier = Button::EMessageDialogButtonIdentifier;
    if (!m_pCurrentGameSession || !m_pExitConfirmationDialog) {
        quitWithoutSession();
        return;
    }
    // The exit button carries the OK identifier and the E key, while Return belongs to the logout
    // button. Pressing Return therefore logs out and keeps the client open, and Escape cancels.
    m_pExitConfirmationDialog->setupMessageDialog(qtTrId("warning"), qtTrId("quit_game_logout_warning"),
        { Button(Identifier::OK, qtTrId("quit_game_exit_button"),
              std::vector<QKeySequence> { QKeySequence(Qt::Key_E) }),
            Button(Identifier::USER_DEFINED, qtTrId("quit_game_logout_button"), Button::ReturnKeys),
            Button(Identifier::CANCEL, qtTrId("cancel"), Button::EscapeKey) });
}

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    m_pAuthenticationProcessController->requestLoginWithCredentials(EMailAddress, Password);
}

void TGameClient::onConfirmOrCancelExitGame(
    dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    using Identifier = gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;
    // This dialog does not close on a click by itself, so it is closed for every answer;
    // cancelling does nothing beyond that.
    m_pExitConfirmationDialog->closeDialog();
    if (ButtonIdentifier == Identifier::OK)
        quitWithoutSession();
    else if (ButtonIdentifier == Identifier::USER_DEFINED)
        // Log out and stay at the login; no reconnection follows.
        emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

// Also the way out with a session open, after the player has confirmed: the session is dropped
// first. The signal comes last, because its receivers may close the client.
void TGameClient::quitWithoutSession()
{
    // The session's end saves its character's files: they are flushed with the rest.
    setCurrentGameSession(nullptr);
    flushDiskData();
    emit clientReadyToClose();
}

// Reacts to the restart action alone and ignores every other one, including a null pointer.
void TGameClient::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::RestartClient)
        onOpenLauncherRequested();
}

// With a window the message is shown at once. Before that, the first one is kept for
// showStartupNotices and later ones do not replace it: a damaged marker file followed by a failed
// save shows the damaged file.
void TGameClient::showMinimapFileProblem(const QString &message)
{
    if (m_pMainWindow != nullptr)
        emit showErrorAsPopupAndCriticalLog(message);
    else if (m_PendingStartupError.isEmpty())
        m_PendingStartupError = message;
}

void TGameClient::initializeMinimap()
{
    m_pMinimapMarkerGameActionHandler =
        std::make_shared<minimap::TMinimapMarkerGameActionHandler>(m_pMinimapMarkerStorage);
    // Both problem signals are connected before the markers are loaded below, since the damage can
    // be reported during that load.
    connect(m_pMinimapTileDiskIO.get(), &minimap::TMinimapDiskIO::minimapMarkerFileDamaged, this,
        [this](const QString &keptAsideFilePath) {
            showMinimapFileProblem(qtTrId("minimap_markers_file_damaged").arg(keptAsideFilePath));
        });
    connect(m_pMinimapTileDiskIO.get(), &minimap::TMinimapDiskIO::savingMinimapFileFailed, this,
        &TGameClient::showMinimapFileProblem);
    m_pMinimapTileDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    // The handlers look up the cursor controller at each call, because it is created only later,
    // in createFrameControllers, and until then instance() may give null. Entering and leaving
    // name the same region, which keeps the two calls paired.
    minimap::TMinimapQuickItem::setHoverHandlers(
        [] {
            if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
                pCursor->onEnterRegion(gamewindow::TMouseCursorController::REGION_MINIMAP);
        },
        [] {
            if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
                pCursor->onExitRegion(gamewindow::TMouseCursorController::REGION_MINIMAP);
        });
}

// Blocks the caller until the writer has nothing left to do, so it belongs at the end of a session
// or of the program and not into the frame work. The wait comes last and so covers whatever was
// handed to the writer before it.
void TGameClient::flushDiskData()
{
    // Before initialize() there is nothing of the minimap to keep.
    if (m_pMinimapTileStorage && m_pMinimapMarkerStorage && m_pMinimapTileDiskIO)
        minimap::flushMinimapToDisk(*m_pMinimapTileStorage, *m_pMinimapMarkerStorage, *m_pMinimapTileDiskIO);
    // Every player file asked to be saved is on disk before the client hands
    // over or closes.
    m_pPlayerFileWriter->waitUntilIdle();
}

// Closes the client only when the launcher has really started. If it has not, the client goes on
// running, with its session, and shows the error.
void TGameClient::onOpenLauncherRequested()
{
    flushDiskData();
    if (startLauncher({ QStringLiteral("--show-ui") }))
        emit clientReadyToClose();
    else
        emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

// Returns true only if the launcher was started with the patch request, and the caller closes the
// client on that alone. If the installation is already current it returns false without starting
// anything.
bool TGameClient::startLauncherToPatch()
{
    if (m_PackageIsUpToDate) {
        // The launcher reported the installation as current, so patching again
        // cannot repair it; the next start goes to the launcher instead.
        createForcePatchMarker();
        const QString message = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        if (m_pMainWindow != nullptr) {
            emit showErrorAsPopupAndCriticalLog(message);
        } else {
            // An asset failure can come before the interface exists, in which case the loaded
            // appearances will not start it. The message is therefore stored, replacing any
            // earlier one, and the timers are started so that there is a window to show it in.
            m_PendingStartupError = message;
            startUserInterfaceTimers();
        }
        return false;
    }
    // The launcher gets the path in the platform's own form: on Windows, an application directory
    // of C:/Games/App becomes C:\Games\App\client.
    const QString clientPath =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/client"));
    const bool started = startLauncher({ QStringLiteral("--patch"), clientPath });
    if (!started)
        emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
    return started;
}

void TGameClient::prepareCrashReport()
{
    // The crash-dump folder is looked through on the writer; the dialog is
    // shown once a dump was found.
    m_pPlayerFileWriter->run(
        [this, pFiles = m_pDravoFileSystemHelper]() -> std::function<void()> {
            // This part uses only the captured file helper, not the client's members; the client
            // pointer is merely carried along for the function returned below.
            const QString dumpPath = pFiles->getOldestCrashDumpFilePath();
            // An empty function tells the writer that nothing is to follow, so no dialog appears.
            if (dumpPath.isEmpty())
                return {};
            const QByteArray annotations = pFiles->readCrashDumpAnnotations(dumpPath);
            const QString sessionPath =
                pFiles->getCrashDumpDirectory().filePath(pFiles->getCrashDumpSessionFileName(dumpPath));
            // The paths and annotations are copied into the returned function, because the locals
            // are gone by the time it runs.
            return [this, dumpPath, annotations, sessionPath] {
                offerCrashReport(dumpPath, annotations, sessionPath);
            };
        },
        this);
}

// The data and the sender are made before the dialog is shown, so that the player's answer finds
// them. Both belong to the same dump, and a later offer would replace both together.
void TGameClient::offerCrashReport(
    const QString &dumpPath, const QByteArray &annotations, const QString &sessionPath)
{
    m_pCrashReportData = ::shared::TCrashReportData::fromAnnotationFile(annotations);
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(
        m_pDravoFileSystemHelper, dumpPath, sessionPath, m_pCrashReportData, m_pPlayerFileWriter);
    if (m_pCrashReportDialogController)
        m_pCrashReportDialogController->showDialog(m_pCrashReportData);
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    // A sender exists only after offerCrashReport, so a request without an offered dump does
    // nothing. The player's choice of a full report is passed on unchanged.
    if (m_pCrashReportSender)
        m_pCrashReportSender->sendCrashReport(
            SendFullReport, m_pConfig->getUrl(QStringLiteral("crashReportUrl"), QUrl()));
}

void TGameClient::onAssetsError()
{
    // Several files can fail in one go; the first failure decides, so the
    // launcher is started once.
    if (m_AssetErrorHandled)
        return;
    // Stays set even if the launcher cannot be started, so further failures after the message do
    // not ask for it again.
    m_AssetErrorHandled = true;
    if (m_pAssetManager)
        m_pAssetManager->stopLoading();
    patchThroughLauncher();
}

// A failed start leaves the client open, so that the message from startLauncherToPatch can be
// read. This method does not flush; a caller with player files still to be written does so first,
// as onTryToPatchClient does.
void TGameClient::patchThroughLauncher()
{
    if (startLauncherToPatch())
        emit clientReadyToClose();
}

void TGameClient::onAssetFinishedLoading(
    dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob>)
{
    // Of all the assets only the appearances matter here: they are what the interface waits for.
    if (Asset.m_Type != assets::APPEARANCES)
        return;
    // Further assets no longer need this check, and appearances reported a second time would not
    // start the timers again.
    disconnect(m_pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, this,
        &TGameClient::onAssetFinishedLoading);
    // Deferred, so that the other receivers of the same signal have finished with the appearances
    // before the interface is started.
    QTimer::singleShot(0, this, &TGameClient::startUserInterfaceTimers);
}

// Reports the damage both in the status line and as a chat message. The router is called directly
// and not through publishGameAction, so the warning does not depend on connectGameActions having
// run.
void TGameClient::onSpritesheetUncompressFailed(dravo::sprites::TSpritesheetID)
{
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    pRouter->handleGameActionInternal(
        std::make_shared<input::TGameActionSetStatusLine>(text, InstallationWarningColor));
    pRouter->handleGameActionInternal(std::make_shared<input::TGameActionAddTextMessage>(
        input::TGameActionAddTextMessage::SystemChatMessageType, text, InstallationWarningColor));
    // The client keeps running on what it has; the next start repairs the files.
    createForcePatchMarker();
}

void TGameClient::onPatchClient()
{
    patchThroughLauncher();
}

// Reached when a disconnect reaction asks to quit and patch. A game may have been played by then,
// so the minimap and the player files are written out before the launcher is started.
void TGameClient::onTryToPatchClient()
{
    flushDiskData();
    onPatchClient();
}

} // namespace dravo::client
