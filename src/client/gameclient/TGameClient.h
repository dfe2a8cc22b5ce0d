#pragma once

#include "assets/catalog/TAsset.h"
#include "client/framepacing/TFramePacer.h"
#include "client/gameclient/TGameClientBase.h"
#include "client/gameclient/TQmlPreloader.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
// Complete, so that the game actions of its signals are known to the meta-object system.
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/qtconnection/TQtConnectionWrapper.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QFutureWatcher>
#include <QMutex>
#include <QString>
#include <QTimer>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

class QQuickItem;

namespace shared {
class IClockService;
class TCrashReportSender;
struct TCrashReportData;
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TRingBufferStopWatch;
} // namespace shared

namespace systemsurvey {
class TFPSLatencyIndicatorController;
class TFrameRateTracking;
class TSlidingFPSCounter;
} // namespace systemsurvey

namespace dravo::authentication {
class TAuthenticationProcessController;
}

namespace dravo::game {
class IGameSession;
class TGameSessionMetaInfo;
struct TGameSessionDependencies;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::friends {
class TSocialDialogController;
}

namespace skillwheel {
class TSkillWheelDialogController;
}

namespace dravo::cyclopedia {
class TCyclopediaDialogController;
class TItemPriceStorage;
} // namespace dravo::cyclopedia

namespace dravo::imbuing {
class TImbuingDialogController;
}

namespace dravo::exaltation {
class TExaltationForgeDialogController;
}

namespace dravo::minimap {
class TEditMinimapMarkerDialogController;
class TMinimapMarkerGameActionHandler;
} // namespace dravo::minimap

namespace dravo::news {
class TCalendarDialogController;
class TEventsStorage;
class TEventsUploader;
class TNewsDialogController;
class TNewsDiskIO;
class TNewsStorage;
} // namespace dravo::news

namespace dravo::prey {
class TPreyDialogController;
}

namespace dravo::screenshot {
class TScreenshotManager;
}

namespace dravo::qmlcomponents {
class TLenshelpManager;
}

namespace dravo::container {
class TContainerStorageController;
class TPlayerInventoryAndStatusController;
class TConfirmMoveObjectToStashDialogController;
class TManageLootContainerDialogController;
class TSelectObjectAmountDialogController;
class TStashDialogController;
} // namespace dravo::container

namespace dravo::authentication {
class TCreateAccountDialogController;
class TGameSessionDisconnectReactionController;
} // namespace dravo::authentication

namespace dravo::news {
class TStartScreenController;
}

namespace dravo::questlog {
class TQuestLogController;
}

namespace dravo::dailyreward {
class TRewardWallDialogController;
}

namespace dravo::locateoptions {
class TLocateOptionsDialogController;
}

namespace dravo::options {
class TOptionsMenuDialogController;
}

namespace dravo::game {
class TCooldownBarController;
class TStatusBarController;
class TBlessingsDialogController;
class TDeathDialogController;
class TEditTextController;
class TInspectObjectDialogController;
class TInspectPlayerDialogController;
class TServerModalDialogController;
class TSelectOutfitDialogController;
class TConfigureCreaturePodiumDialogController;
class THirelingNameChangeController;
class TOutfitMemorialDialogController;
} // namespace dravo::game

namespace dravo::store {
class TDynamicallyLoadedImageManager;
class TStoreAndResourceBalanceHelperController;
class TStoreDialogController;
} // namespace dravo::store

namespace dravo::reporting {
class TBugReportDialogController;
class TCrashReportDialogController;
class TReportViolationController;
} // namespace dravo::reporting

namespace dravo::tutorial {
class TTutorialHintDialogController;
class TTutorialOverlayController;
} // namespace dravo::tutorial

namespace dravo::gamewindow {
class TButtonBarController;
class TLinkCopyWarningDialogController;
class IEventFilterModes;
class TContextMenuController;
class TDialogStackController;
class TGameWindowController;
class TMapWindowController;
class TMessageDialogController;
class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
class TMouseCursorController;
} // namespace dravo::gamewindow

namespace dravo::worldmap {
class TNextFrameTimestampPredictor;
}

namespace dravo::creatures {
class TCreature;
}

namespace dravo::chat {
class TChatController;
class TChatModeManager;
class TWhiteBlacklist;
class TWhiteBlacklistDialogController;
} // namespace dravo::chat

namespace dravo::input {
class TActionBarManager;
class TEventFilterManager;
class TKeyboardShortcutHandler;
class TKeyboardStatusStorage;
class TKeyEventHandler;
class TKeyboardInputToGameActionConverter;
class TMouseInputToGameActionMapper;
class TPlayerMovementInputInterpreter;
class TRecordKeyboardShortcutHandler;
} // namespace dravo::input

namespace dravo::config {
class TClientOptionsModeSwitcher;
}

namespace dravo::gamewindow {
class TTextCopyController;
}

namespace dravo::input {
class TClipboardGameActionHandler;
class TOpenWebsiteGameActionHandler;
} // namespace dravo::input

namespace dravo::highscores {
class THighscoresDialogController;
}

namespace dravo::teamfinder {
class TTeamAssemblePageController;
class TTeamFinderPageBase;
class TTeamJoinPageController;
} // namespace dravo::teamfinder

namespace dravo::market {
class TMarketController;
}

namespace dravo::trade {
class TCharacterTradeDialogController;
}

namespace dravo::client {

class TAboutDialogController;

// The one game client: the managers of its base, the current game session,
// frame pacing, and the requests that end the client or hand it to the launcher.
class TGameClient : public TGameClientBase {
    Q_OBJECT

public:
    TGameClient(QQmlEngine *pQmlEngine,
        std::shared_ptr<shared::TDravoFileSystemHelper> pDravoFileSystemHelper,
        std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<config::TDravoConfig> pConfig,
        QQuickItem *pPlaceholderItem, std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
        std::shared_ptr<config::TSettingsBackup> pSettingsBackup = nullptr,
        std::shared_ptr<::shared::TPlayerFileWriter> pPlayerFileWriter = nullptr);
    ~TGameClient() override;

    void initialize() override;

    // The QML files the start screen is made of, in the order it makes them;
    // they are compiled while the client starts and loads its assets.
    static const std::vector<QUrl> &startScreenQmlUrls();

    void setPackageIsUpToDate(bool packageIsUpToDate) { m_PackageIsUpToDate = packageIsUpToDate; }
    void setStartMode(int startMode) { m_StartMode = startMode; }
    // The first start of an installation asks whether accounts can be made here.
    void setFirstStart(bool firstStart) { m_FirstStart = firstStart; }
    const QString &getPendingStartupError() const { return m_PendingStartupError; }
    std::shared_ptr<game::IGameSession> getCurrentGameSession() const { return m_pCurrentGameSession; }
    void setCurrentGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Starts the launcher to patch the installation; true when it started.
    bool startLauncherToPatch();

    // Offers the oldest crash dump left by an earlier run, when there is one,
    // once the writer has looked; its annotations are what the crash-report
    // dialog shows.
    void prepareCrashReport();
    std::shared_ptr<::shared::TCrashReportData> getPendingCrashReportData() const
    {
        return m_pCrashReportData;
    }

    // Empty until the user interface is built.
    std::shared_ptr<gamewindow::TGameWindowController> getGameWindowController() const
    {
        return m_pGameWindowController;
    }
    // Whether the dialogs have been made too: after the login form's first
    // frame, or earlier when a session needed them.
    bool isUserInterfaceComplete() const;
    std::shared_ptr<news::TStartScreenController> getStartScreenController() const
    {
        return m_pStartScreenController;
    }
    std::shared_ptr<gamewindow::TMapWindowController> getMapWindowController() const
    {
        return m_pMapWindowController;
    }
    std::shared_ptr<reporting::TCrashReportDialogController> getCrashReportDialogController() const
    {
        return m_pCrashReportDialogController;
    }
    std::shared_ptr<reporting::TReportViolationController> getReportViolationController() const
    {
        return m_pReportViolationController;
    }
    std::shared_ptr<reporting::TBugReportDialogController> getBugReportDialogController() const
    {
        return m_pBugReportDialogController;
    }
    std::shared_ptr<screenshot::TScreenshotManager> getScreenshotManager() const
    {
        return m_pScreenshotManager;
    }
    std::shared_ptr<authentication::TAuthenticationProcessController>
    getAuthenticationProcessController() const
    {
        return m_pAuthenticationProcessController;
    }
    gamewindow::TMessageDialogController *getConnectingDialog() const { return m_pConnectingDialog.get(); }
    // The frame's process-wide parts; empty until the user interface is built.
    std::shared_ptr<authentication::TGameSessionDisconnectReactionController>
    getGameSessionDisconnectReactionController() const
    {
        return m_pGameSessionDisconnectReactionController;
    }
    gamewindow::TContextMenuController *getContextMenuController() const
    {
        return m_pContextMenuController.get();
    }
    gamewindow::TMouseCursorController *getMouseCursorController() const
    {
        return m_pMouseCursorController.get();
    }
    gamewindow::TMessageDialogController *getExitConfirmationDialog() const
    {
        return m_pExitConfirmationDialog.get();
    }
    gamewindow::TMessageDialogController *getConfigurationInvalidDialog() const
    {
        return m_pConfigurationInvalidDialog.get();
    }
    std::shared_ptr<cyclopedia::TCyclopediaDialogController> getCyclopediaDialogController() const
    {
        return m_pCyclopediaDialogController;
    }
    std::shared_ptr<friends::TSocialDialogController> getSocialDialogController() const
    {
        return m_pSocialDialogController;
    }
    std::shared_ptr<exaltation::TExaltationForgeDialogController> getExaltationForgeDialogController() const
    {
        return m_pExaltationForgeDialogController;
    }
    std::shared_ptr<imbuing::TImbuingDialogController> getImbuingDialogController() const
    {
        return m_pImbuingDialogController;
    }
    std::shared_ptr<store::TStoreDialogController> getStoreDialogController() const
    {
        return m_pStoreDialogController;
    }
    std::shared_ptr<authentication::TCreateAccountDialogController> getCreateAccountDialogController() const
    {
        return m_pCreateAccountDialogController;
    }
    std::shared_ptr<systemsurvey::TFPSLatencyIndicatorController> getFPSLatencyIndicatorController() const
    {
        return m_pFPSLatencyIndicatorController;
    }
    std::shared_ptr<game::TEditTextController> getEditTextController() const { return m_pEditTextController; }
    std::shared_ptr<game::TSelectOutfitDialogController> getSelectOutfitDialogController() const
    {
        return m_pSelectOutfitDialog;
    }
    std::shared_ptr<gamewindow::TLinkCopyWarningDialogController> getLinkCopyWarningDialogController() const
    {
        return m_pLinkCopyWarningDialogController;
    }

    gamewindow::TMessageDialogController *getReturnToCharacterSelectionDialog() const
    {
        return m_pReturnToCharacterSelectionDialog.get();
    }
    gamewindow::TMessageDialogController *getOperatingSystemWarningDialog() const
    {
        return m_pOperatingSystemWarningDialog.get();
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(std::size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void currentGamesessionDisconnected(std::shared_ptr<dravo::game::IGameSession> pCurrentGameSession);
    // Every dialog and controller is made, after the login form's first frame.
    void userInterfaceCompleted();

public slots:
    void onAssetsError() override;
    void onSpritesheetUncompressFailed(dravo::sprites::TSpritesheetID SpritesheetID) override;
    // The start goes on once the appearances are there.
    void onAssetFinishedLoading(
        dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void onBeforeRenderFrameMainThread();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onExitClientRequested();
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    void connectClientToGameserverWithExistingCredentials();
    void onAbortConnectClientToGameserver();
    // Turns the chosen character into the session queue and starts it.
    void onConnectClientToGameserver();
    void autoconnectNextGameSessionInQueue();
    void onGameSessionLoginAdvice(QString LoginAdvice);
    void onGameSessionLoginError(QString LoginError);
    void onShowCharacterSelectionDialogRequested();
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    // The first disconnected or connection error of the current session, on
    // the event-loop turn after it.
    void onGameSessionDisconnected();
    void onConfirmOrCancelExitGame(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onSendCrashReportRequested(bool SendFullReport);
    void onRenderThreadFrameSwapped();
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void wakeUpPlayerMovementIntentHandler();
    // The player's own creature entered the creature storage: switch to the
    // hotkey set named after the character, without announcing it.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    // Rebuilds the mouse bindings from the control and loot scheme options.
    void onControlOrLootSchemeOptionsChanged();
    // Held movement keys became another intent: walk, turn or stop.
    void onKeyboardStatusStorageChanged();
    // The login service asks for frame-rate statistics or the options report.
    void onFpsTrackingActiveChanged(bool FpsTrackingActive);
    void onOptionsTrackingActiveChanged(bool OptionsTrackingActive);

    std::shared_ptr<input::TMouseInputToGameActionMapper> getMouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }
    std::shared_ptr<input::TEventFilterManager> getEventFilterManager() const
    {
        return m_pEventFilterManager;
    }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const
    {
        return m_pKeyboardShortcutHandler;
    }
    std::shared_ptr<chat::TChatModeManager> getChatModeManager() const { return m_pChatModeManager; }
    // Empty until the user interface is built.
    std::shared_ptr<chat::TChatController> getChatController() const { return m_pChatController; }
    std::shared_ptr<chat::TWhiteBlacklistDialogController> getWhiteBlacklistDialogController() const
    {
        return m_pWhiteBlacklistDialogController;
    }
    const std::array<std::shared_ptr<input::TActionBarManager>, 3> &getActionBarManagers() const
    {
        return m_actionBarManagers;
    }

protected:
    void createInputHandlers() override;
    // Empty unless the operating system is one the client warns about.
    virtual QString operatingSystemWarning() const;
    // Until the dialogs are made, a press of a key or a mouse button on the
    // window makes them first: the login form's buttons open some of them.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void offerCrashReport(const QString &dumpPath, const QByteArray &annotations, const QString &sessionPath);
    void createKeyboardAndMouseHandlers();
    // Builds the game window and the login form once, on the event-loop turn
    // after the managers exist; the dialogs follow the login form's first
    // frame.
    void initializeUserInterface();
    void completeUserInterfaceAfterTheFirstFrame();
    // The start screen's panels, the dialogs and the steps that end the
    // interface's construction; once, and at once when a session or a
    // connection needs them earlier.
    void completeUserInterface();
    // The sidebars, action bars and chat console, which the start screen does
    // not show: built once, when the first session is taken up, and kept for
    // every later one.
    void buildGameScreen();
    void connectClientWindow();
    void createMapWindowController();
    void createTutorialOverlayController();
    // In TGameClientTutorial.cpp.
    void createTutorialHintDialog();
    void createCrashReportDialog();
    // The dialog stack, the cursor and the context menu, before any dialog.
    void createFrameControllers();
    void createDisconnectReactions();
    // The hints of the start screen, fetched from the configured address.
    void createStartScreenController();
    void createLoginControllers();
    void createMessageDialogs();
    void showConfigurationNotice();
    void quitWithoutSession();
    void connectGameActions();
    void showStartupNotices();
    void startUserInterfaceTimers();
    void patchThroughLauncher();
    // The marker handler, the first read of the markers and the minimap's cursor region.
    void initializeMinimap();
    // Shown once the window is there.
    void showMinimapFileProblem(const QString &message);
    void flushDiskData();
    // False when the frame is deferred to the pacing timer.
    void onNetworkTick();
    void updateSessionCrashAnnotations();
    void detachCurrentGameSession(const std::shared_ptr<game::IGameSession> &pNextGameSession);
    // Creates, takes up and starts the replay of a recording or the tutorial.
    void startReplaySession(const std::shared_ptr<game::TGameSessionMetaInfo> &pMetaInfo);
    // What every new session gets of the client's managers and storages.
    game::TGameSessionDependencies gameSessionDependencies();
    // The sidebars left and right of the map with their widgets and panels;
    // with a session (or none) they take the new one.
    void createSidebars();
    void createSidebarPanels();
    // The dialogs that complete an action asking for an amount or a
    // confirmation, and the server's own dialogs.
    void createGameActionDialogs();
    void handSidebarsGameSession();
    // The action bars of the three edges of the game window, made once; they
    // take every session and count their cooldowns down each frame.
    void createActionBars();
    // The status bar's player states and the cooldown bar below the game
    // view; both follow every session.
    void createCharacterPanels();
    void handCharacterPanelsGameSession();
    void handActionBarsGameSession();
    // The chat console below the map and the white and black list dialog, in
    // TGameClientChat.cpp.
    void createChatConsole();
    void updateActionBars(::shared::TMilliseconds timestamp);
    void attachGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);
    // The account-creation dialog, opened from the start screen; a new
    // account logs in at once.
    void createAccountCreationDialog();
    void requestAccountCreationStatusOnFirstStart();
    // The frame-rate indicator and the dialogs for texts: editing one, and
    // the warning before a copied link.
    void createIndicatorAndTextDialogs();
    // The store's dialogs that configure a bought service.
    void createStoreDialogs();
    // The server's dialogs about the character (death, blessings, inspection),
    // in TGameClientServerDialogs.cpp; they and the edit-text dialog take
    // every session, and the death dialog counts its frames down.
    void createServerDialogs();
    void handServerDialogsGameSession();
    void advanceServerDialogFrames();
    // The market and character trade dialogs, in TGameClientMarket.cpp; they
    // follow every session.
    void createMarketDialog();
    void handMarketGameSession();
    // The outfit dialogs, in TGameClientOutfitDialogs.cpp; they follow every session.
    void createOutfitDialogs();
    void handOutfitDialogsGameSession();
    // The quest log, the reward wall and the locate-spell options, in
    // TGameClientRewardsAndQuests.cpp; they follow every session.
    void createRewardAndQuestDialogs();
    void handRewardAndQuestDialogsGameSession();
    // The news cache, the news dialog and the event calendar, in
    // TGameClientNews.cpp; the news dialog follows every session.
    void createNewsCache();
    void createNewsDialogs();
    void handNewsDialogsGameSession();
    void saveNewsAtShutdown();
    // The screenshot manager and the report dialogs, in TGameClientReports.cpp.
    void createScreenshotManager();
    void takeWaitingScreenshot();
    void createReportDialogs();
    void handReportDialogsGameSession();
    // The operating system's description, in TGameClientSystemSurvey.cpp.
    void startOperatingSystemSurvey();
    void handOperatingSystemDescription();
    // The options dialog, in TGameClientOptionsMenu.cpp; it follows every session.
    void createOptionsMenuDialog();
    void handOptionsMenuDialogGameSession();
    // The options dialog shows the frame rate the player sees; it follows every frame.
    void showFrameRateInOptionsMenuDialog();
    void createCyclopediaDialog();
    void handCyclopediaGameSession();
    // The highscores dialog and the team finder's two pages, in
    // TGameClientHighscoresAndTeamFinder.cpp; they follow every session. The
    // pages are tabs of the social dialog, which owns them and is made first.
    void createHighscoresAndTeamFinderViews();
    void handHighscoresAndTeamFinderGameSession();
    std::array<teamfinder::TTeamFinderPageBase *, 2> teamFinderPages() const;
    // The prey dialog, in TGameClientPrey.cpp; it follows every session.
    void createPreyDialog();
    void handPreyGameSession();
    // The social dialog (TGameClientSocial.cpp).
    void createSocialDialog();
    void handSocialGameSession();
    // The imbuing dialog, in TGameClientImbuing.cpp.
    void createImbuingDialog();
    void handImbuingGameSession();
    // The exaltation forge, in TGameClientExaltation.cpp.
    void createExaltationForgeDialog();
    void handExaltationForgeGameSession();
    // The skill-wheel dialog (TGameClientSkillWheel.cpp).
    void createSkillWheelDialog();
    void handSkillWheelGameSession();
    // Copied texts go to the clipboard through the game actions, links only
    // after the player's confirmation; configured web pages open in the browser.
    void createTextCopyHandlers();
    // The offer to return to the character selection and the warning about
    // the operating system.
    void createReturnAndWarningDialogs();
    // Swaps the player's options for the tutorial's and back, and lays the
    // sidebars out again from the options in force.
    void createClientOptionsModeSwitcher();
    void connectClientOptionsModeSwitcherToSidebars();
    // The client-level producers and handlers of game actions made outside
    // the feature steps: the login, the clipboard chain, the interface sounds.
    void connectClientLevelGameActions();
    void publishStartSoundTrigger();
    // Not on a first start, which offers a new account instead.
    void showOperatingSystemWarningOnLaterStarts();

    QQuickItem *m_pPlaceholderItem;
    QQuickItem *m_pDialogPlaceholderItem = nullptr;
    // Made before the dialogs below, so the stack outlives every dialog on it.
    std::shared_ptr<gamewindow::IEventFilterModes> m_pEventFilterModes;
    std::unique_ptr<gamewindow::TDialogStackController> m_pDialogStackController;
    std::shared_ptr<gamewindow::TMouseCursorController> m_pMouseCursorController;
    std::unique_ptr<gamewindow::TContextMenuController> m_pContextMenuController;
    std::shared_ptr<gamewindow::TGameWindowController> m_pGameWindowController;
    std::shared_ptr<gamewindow::TMapWindowController> m_pMapWindowController;
    std::shared_ptr<tutorial::TTutorialOverlayController> m_pTutorialOverlayController;
    std::shared_ptr<tutorial::TTutorialHintDialogController> m_pTutorialHintDialogController;
    std::shared_ptr<reporting::TCrashReportDialogController> m_pCrashReportDialogController;
    std::shared_ptr<reporting::TReportViolationController> m_pReportViolationController;
    std::shared_ptr<reporting::TBugReportDialogController> m_pBugReportDialogController;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    // Owns the reconnection back-off and whether a logout reconnects.
    std::shared_ptr<authentication::TGameSessionDisconnectReactionController>
        m_pGameSessionDisconnectReactionController;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConnectingDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pExitConfirmationDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfigurationInvalidDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pLoginAdviceDialog;
    // Where a web page is that no browser opened.
    std::unique_ptr<gamewindow::TMessageDialogController> m_pWebPageNotOpenedDialog;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    bool m_PackageIsUpToDate = false;
    bool m_AssetErrorHandled = false;
    bool m_UserInterfaceComplete = false;
    int m_StartMode = 0;
    QString m_PendingStartupError;
    std::shared_ptr<game::IGameSession> m_pCurrentGameSession;
    std::shared_ptr<screenshot::TScreenshotManager> m_pScreenshotManager;
    QFutureWatcher<QString> m_OperatingSystemSurvey;
    std::deque<std::shared_ptr<game::TGameSessionMetaInfo>> m_QueuedGameSessionMetaInfos;
    // The current session's signals to the client, cut when it is detached.
    ::shared::TQtConnectionManager m_GameSessionConnections;
    ::shared::TQtConnectionWrapper m_GameSessionConnectedWrapper;
    ::shared::TQtConnectionWrapper m_GameSessionLoginSuccessfulWrapper;
    ::shared::TQtConnectionWrapper m_GameSessionDisconnectedWrapper;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
    std::shared_ptr<::shared::TCrashReportSender> m_pCrashReportSender;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pRingBufferStopWatch;
    QMutex m_StopWatchMutex;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    std::shared_ptr<systemsurvey::TFrameRateTracking> m_pFrameRateTracking;
    std::shared_ptr<worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    // The names the player ignores, kept across sessions.
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<input::TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<input::TPlayerMovementInputInterpreter> m_pPlayerMovementInputInterpreter;
    std::shared_ptr<input::TKeyboardInputToGameActionConverter> m_pKeyboardInputToGameActionConverter;
    std::unique_ptr<TFramePacer> m_pFramePacer;
    // Until the user interface is built.
    std::unique_ptr<TQmlPreloader> m_pStartScreenQml;
    QTimer m_WatchdogTimer;
    QTimer m_NetworkTickTimer;
    static constexpr ::shared::TMilliseconds LateNetworkTickMilliseconds = 5000;
    ::shared::TMilliseconds m_LastNetworkTick = 0;
    QTimer m_UserInterfaceTimer;
    std::shared_ptr<news::TStartScreenController> m_pStartScreenController;
    std::shared_ptr<game::TStatusBarController> m_pStatusBarController;
    std::unique_ptr<container::TPlayerInventoryAndStatusController> m_pStatusBarPlayerStates;
    std::shared_ptr<game::TCooldownBarController> m_pCooldownBarController;
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    std::shared_ptr<container::TContainerStorageController> m_pContainerStorageController;
    std::shared_ptr<gamewindow::TSidebarWidgetsManager> m_pSidebarWidgetsManager;
    std::shared_ptr<gamewindow::TSidebarPanelsManager> m_pSidebarPanelsManager;
    // Panels the panels manager owns.
    container::TPlayerInventoryAndStatusController *m_pInventoryPanel = nullptr;
    gamewindow::TButtonBarController *m_pButtonBar = nullptr;
    std::shared_ptr<container::TSelectObjectAmountDialogController> m_pSelectObjectAmountDialog;
    std::shared_ptr<minimap::TEditMinimapMarkerDialogController> m_pEditMinimapMarkerDialog;
    std::shared_ptr<container::TConfirmMoveObjectToStashDialogController> m_pConfirmMoveObjectToStashDialog;
    std::shared_ptr<container::TStashDialogController> m_pStashDialog;
    std::shared_ptr<container::TManageLootContainerDialogController> m_pManageLootContainerDialog;
    std::shared_ptr<game::TServerModalDialogController> m_pServerModalDialog;
    std::shared_ptr<game::TSelectOutfitDialogController> m_pSelectOutfitDialog;
    std::shared_ptr<game::TConfigureCreaturePodiumDialogController> m_pConfigureCreaturePodiumDialog;
    std::shared_ptr<game::THirelingNameChangeController> m_pHirelingNameChange;
    std::shared_ptr<game::TOutfitMemorialDialogController> m_pOutfitMemorialDialog;
    // Bottom, left, right.
    std::array<std::shared_ptr<input::TActionBarManager>, 3> m_actionBarManagers;
    std::shared_ptr<chat::TChatController> m_pChatController;
    std::shared_ptr<chat::TWhiteBlacklistDialogController> m_pWhiteBlacklistDialogController;
    std::shared_ptr<qmlcomponents::TLenshelpManager> m_pLenshelpManager;
    bool m_FirstStart = false;
    std::shared_ptr<authentication::TCreateAccountDialogController> m_pCreateAccountDialogController;
    std::shared_ptr<systemsurvey::TFPSLatencyIndicatorController> m_pFPSLatencyIndicatorController;
    std::shared_ptr<game::TEditTextController> m_pEditTextController;
    std::shared_ptr<game::TDeathDialogController> m_pDeathDialog;
    std::shared_ptr<questlog::TQuestLogController> m_pQuestLogDialog;
    std::shared_ptr<news::TNewsDiskIO> m_pNewsDiskIO;
    std::shared_ptr<news::TNewsDialogController> m_pNewsDialog;
    std::shared_ptr<news::TEventsUploader> m_pEventsUploader;
    std::shared_ptr<news::TEventsStorage> m_pEventsStorage;
    std::shared_ptr<news::TCalendarDialogController> m_pCalendarDialog;
    std::shared_ptr<dailyreward::TRewardWallDialogController> m_pRewardWallDialog;
    std::shared_ptr<locateoptions::TLocateOptionsDialogController> m_pLocateOptionsDialog;
    std::shared_ptr<options::TOptionsMenuDialogController> m_pOptionsMenuDialog;
    std::shared_ptr<TAboutDialogController> m_pAboutDialog;
    std::shared_ptr<game::TBlessingsDialogController> m_pBlessingsDialog;
    std::shared_ptr<game::TInspectObjectDialogController> m_pInspectObjectDialog;
    std::shared_ptr<market::TMarketController> m_pMarketDialog;
    std::shared_ptr<highscores::THighscoresDialogController> m_pHighscoresDialogController;
    // Owned by the social dialog.
    teamfinder::TTeamJoinPageController *m_pTeamJoinPage = nullptr;
    teamfinder::TTeamAssemblePageController *m_pTeamAssemblePage = nullptr;
    std::shared_ptr<prey::TPreyDialogController> m_pPreyDialog;
    std::shared_ptr<trade::TCharacterTradeDialogController> m_pCharacterTradeDialog;
    std::shared_ptr<game::TInspectPlayerDialogController> m_pInspectPlayerDialog;
    std::shared_ptr<gamewindow::TLinkCopyWarningDialogController> m_pLinkCopyWarningDialogController;
    std::shared_ptr<store::TStoreDialogController> m_pStoreDialogController;
    std::shared_ptr<store::TStoreAndResourceBalanceHelperController> m_pStoreAndResourceBalanceHelper;
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pStoreImageManager;
    std::shared_ptr<cyclopedia::TCyclopediaDialogController> m_pCyclopediaDialogController;
    std::shared_ptr<friends::TSocialDialogController> m_pSocialDialogController;
    std::shared_ptr<imbuing::TImbuingDialogController> m_pImbuingDialogController;
    std::shared_ptr<exaltation::TExaltationForgeDialogController> m_pExaltationForgeDialogController;
    std::shared_ptr<::skillwheel::TSkillWheelDialogController> m_pSkillWheelDialogController;
    std::shared_ptr<gamewindow::TTextCopyController> m_pTextCopyController;
    std::shared_ptr<input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    std::shared_ptr<input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    std::shared_ptr<minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pReturnToCharacterSelectionDialog;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pOperatingSystemWarningDialog;
    std::shared_ptr<config::TClientOptionsModeSwitcher> m_pClientOptionsModeSwitcher;
};

} // namespace dravo::client
