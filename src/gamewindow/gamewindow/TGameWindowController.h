#pragma once

#include "config/clientoptions/EClientOption.h"
#include "gamewindow/startscreen/StartScreenHints.h"
#include "news/events/TEventInformation.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace shared {
class IClockService;
class TDownloadPool;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::game {
class TBoostedCreatureRequestUploader;
class TLiveInformationRequestUploader;
} // namespace dravo::game

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::gamewindow {

class IEventFilterModes;
class TDragAndDropController;
class TMessageDialogController;
class TStatusBarController;
class TTargetSelectionController;

// The controller of the game window item that fills the client window. The
// item shows the start screen with the login form, or the game screen; the
// controller switches between them and turns the start screen's buttons into
// requests for the game client.
class TGameWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString gameWindowState READ gameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    Q_PROPERTY(QString initialLoginEmail READ initialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(bool rememberEmail READ rememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool showEmailAsPlainText READ showEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY
            showEmailChanged)
    Q_PROPERTY(bool createAccountEnabled READ createAccountEnabled CONSTANT)
    Q_PROPERTY(
        bool showCreateAccountOption READ showCreateAccountOption NOTIFY showCreateAccountOptionChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(QString hintAreaTitle READ hintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ hintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QList<QObject *> eventsScheduleCurrent READ eventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(
        QList<QObject *> eventsScheduleUpcoming READ eventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ newEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ eventsScheduleCurrentSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ eventsScheduleUpcomingSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(
        QString eventsScheduleCurrentTooltip READ eventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(
        QString eventsScheduleUpcomingTooltip READ eventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(int onlinePlayerCount READ onlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ twitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ twitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ youTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ youTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QObject *statusBarController READ statusBarController CONSTANT)
    Q_PROPERTY(QString dragonLogoSource READ dragonLogoSource CONSTANT)
    Q_PROPERTY(bool statusBarVisible READ statusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(bool anthemMuted READ anthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(uint upperPaneHeight READ upperPaneHeight WRITE setUpperPaneHeight NOTIFY layoutChanged)
    Q_PROPERTY(uint lowerPaneHeight READ lowerPaneHeight WRITE setLowerPaneHeight NOTIFY layoutChanged)
    // 0 prefers the map window, 1 the chat, 2 both.
    Q_PROPERTY(int resizingMode READ resizingMode WRITE setResizingMode NOTIFY layoutChanged)
    Q_PROPERTY(QString operatingSystemWarningMessage READ operatingSystemWarningMessage CONSTANT)

public:
    static const QString InGameState;

    TGameWindowController(QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
        QQuickItem *pContainerItem);
    ~TGameWindowController() override;

    // Both are read by initialize: the screens switch the game keys through
    // the filters, and drag icons are built with the factory.
    void setEventFilterModes(std::shared_ptr<IEventFilterModes> pEventFilterModes);
    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    // Where the start screen's hints come from, and the clock that decides
    // when they are fetched again, which one shows and when the server day
    // turns. Without a pool no hints are fetched.
    void setStartScreenServices(const QUrl &hintsUrl,
        std::shared_ptr<::shared::TDownloadPool> pHintDownloadPool,
        std::shared_ptr<::shared::IClockService> pClock);

    // Where the start screen's live numbers and boosted creature come from;
    // they are asked for whenever the start screen is shown, the live
    // numbers every ten minutes after.
    void setLiveInformationServices(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClock, const QUrl &clientWebServiceUrl);
    std::shared_ptr<game::TLiveInformationRequestUploader> liveInformationRequest() const
    {
        return m_pLiveInformationRequest;
    }
    int onlinePlayerCount() const;
    int twitchStreamCount() const;
    int twitchViewerCount() const;
    int youTubeStreamCount() const;
    int youTubeViewerCount() const;
    int boostedCreatureRace() const;
    int boostedBossRace() const;
    // The races' names from the static data, every word capitalised; empty
    // for a race the data does not know.
    QString boostedCreatureName() const;
    QString boostedBossName() const;
    QObject *statusBarController() const;

    // Builds the game window item below the container item, with the drag and
    // drop and the target selection of its items; throws std::runtime_error
    // when the item cannot be made.
    void initialize();
    // Null before initialize. The game client connects the router's internal
    // publication to the target selection's handleGameAction; its own actions
    // leave through this controller's publishGameAction.
    TDragAndDropController *dragAndDropController() const;
    TTargetSelectionController *targetSelectionController() const;
    QQuickItem *getGameWindowItem() const { return m_pGameWindowItem; }
    // The item's descendant named "mapWindowPane", or null.
    QQuickItem *findMapWindowPaneItem() const;

    void showStartScreen();
    void showGameScreen();

    QString gameWindowState() const { return m_GameWindowState; }
    bool isAuthenticated() const { return m_IsAuthenticated; }
    QString initialLoginEmail() const;
    bool rememberEmail() const;
    void setRememberEmail(bool remember);
    bool showEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool show);
    bool createAccountEnabled() const { return true; }
    bool showCreateAccountOption() const { return m_ShowCreateAccountOption; }
    bool isCapsLockActive() const { return m_IsCapsLockActive; }
    // Sets the warning of the login form's password field; a key release on
    // the start screen clears it.
    void setCapsLockActive(bool active);

    QString dragonLogoSource() const;
    bool statusBarVisible() const { return m_StatusBarVisible; }
    bool anthemMuted() const;
    bool musicMuted() const;
    uint upperPaneHeight() const;
    void setUpperPaneHeight(uint height);
    uint lowerPaneHeight() const;
    void setLowerPaneHeight(uint height);
    int resizingMode() const;
    void setResizingMode(int mode);
    QString operatingSystemWarningMessage() const;

    QString hintAreaTitle() const { return m_HintAreaTitle; }
    QString hintAreaRichText() const { return m_HintAreaRichText; }
    QList<QObject *> eventsScheduleCurrent() const { return m_CurrentEvents; }
    QList<QObject *> eventsScheduleUpcoming() const { return m_UpcomingEvents; }
    bool newEventToday() const { return m_NewEventToday; }
    QString eventsScheduleCurrentSeasonalTooltip() const { return m_CurrentSeasonalTooltip; }
    QString eventsScheduleUpcomingSeasonalTooltip() const { return m_UpcomingSeasonalTooltip; }
    QString eventsScheduleCurrentTooltip() const { return m_CurrentTooltip; }
    QString eventsScheduleUpcomingTooltip() const { return m_UpcomingTooltip; }
    void clearEventSchedule();

    // Installed on the application while the start screen is shown; never consumes.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    // Switched on after the account service offered account creation on a first start.
    void setShowCreateAccountOption(bool show);

    // Takes the question whether to keep the renderer chosen before the
    // restart (a child of this controller). YES stores `rendererIndex` again;
    // any button closes and releases the dialog.
    void setRendererConfirmationDialog(TMessageDialogController *pDialog, int rendererIndex);
    TMessageDialogController *getRendererConfirmationDialog() const;

    Q_INVOKABLE void handleCreateNewAccount();
    Q_INVOKABLE void loginPressed(const QString &EMailAddress, const QString &Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void linkClicked(const QString &Url);
    Q_INVOKABLE void goToLogin();
    Q_INVOKABLE void goToCreateNewAccount();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void veltrakLogoPressed();
    Q_INVOKABLE void dravoLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void requestOpenCalendar();

signals:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void liveInformationChanged();
    void boostedCreatureRaceChanged();
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void authenticatedStateChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void createAccountRequested();
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void showCreateAccountOptionChanged();
    void isCapsLockActiveChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void eventScheduleChanged();
    void statusBarVisibilityChanged();
    void anthemEnabledChanged();
    void layoutChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onAuthenticatedChanged(bool HasAuthenticated);
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(const QUrl &Url, QNetworkReply::NetworkError Code, const QString &ErrorString);
    void onHintDownloadSuccess(const QUrl &Url, const QByteArray &Data);
    void onEventScheduleUpdated(const dravo::news::EventList &EventList);
    void onEventsSchedulePreviewUpdateTimerTimeout();
    void onOptionChanged(dravo::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // Background smoothing and the cooldown bar follow the options once the game window exists.
    void onClientOptionsChangedAfterShowGameWindows();

private:
    void setHintTexts(const QString &title, const QString &richText);
    void publishScreenSoundTrigger(bool startScreen);
    void publishSimpleAction(int actionType);
    void setLayoutOption(config::EClientOption option, int value);
    std::int64_t currentSeconds() const;
    QDateTime currentServerTime() const;
    void setGameWindowState(const QString &state, bool backgroundImageVisible, const QColor &windowColor);

    QQmlEngine *m_pEngine;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pContainerItem;
    QString m_GameWindowState;
    QPointer<TMessageDialogController> m_pRendererConfirmationDialog;
    bool m_IsAuthenticated = false;
    bool m_StatusBarVisible = false;
    std::unique_ptr<TStatusBarController> m_pStatusBarController;
    QQuickItem *m_pGameWindowItem = nullptr;
    bool m_ShowCreateAccountOption = false;
    bool m_IsCapsLockActive = false;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    QPointer<TTargetSelectionController> m_pTargetSelectionController;
    QString m_HintAreaTitle;
    QString m_HintAreaRichText;
    QUrl m_HintsUrl;
    std::shared_ptr<::shared::TDownloadPool> m_pHintDownloadPool;
    QList<::shared::THint> m_HintCache;
    std::int32_t m_LastHintDownloadTime = 0;
    std::shared_ptr<::shared::IClockService> m_pClock;
    news::EventList m_Events;
    QList<QObject *> m_CurrentEvents;
    QList<QObject *> m_UpcomingEvents;
    bool m_NewEventToday = false;
    QString m_CurrentSeasonalTooltip;
    QString m_UpcomingSeasonalTooltip;
    QString m_CurrentTooltip;
    QString m_UpcomingTooltip;
    QTimer m_PreviewTimer;
    bool m_BeforeServerSave = true;
    std::shared_ptr<game::TLiveInformationRequestUploader> m_pLiveInformationRequest;
    std::shared_ptr<game::TBoostedCreatureRequestUploader> m_pBoostedCreatureRequest;
};

} // namespace dravo::gamewindow
