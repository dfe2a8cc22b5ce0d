#pragma once

#include "config/clientoptions/EClientOption.h"
#include "input/gameactions/GameActionTypeFwd.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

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
    Q_PROPERTY(QObject *startScreenController READ startScreenController NOTIFY startScreenControllerChanged)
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
    // The QML document of the game window.
    static QUrl documentUrl();

    TGameWindowController(QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
        QQuickItem *pContainerItem);
    ~TGameWindowController() override;

    // Both are read by initialize: the screens switch the game keys through
    // the filters, and drag icons are built with the factory.
    void setEventFilterModes(std::shared_ptr<IEventFilterModes> pEventFilterModes);
    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    void setStatusBarController(QObject *pStatusBarController);
    // The status bar under the map is placed by the game window's QML, read
    // by initialize; what the start screen shows beside the login form is
    // placed as it is handed over, which may come after initialize. Both are
    // owned by the caller.
    void setStartScreenController(QObject *pStartScreenController);
    QObject *startScreenController() const;
    QObject *statusBarController() const;

    // Builds the game window item below the container item, with the drag and
    // drop and the target selection of its items; throws std::runtime_error
    // when the item cannot be made.
    void initialize();
    // Makes the game window's items only the game screen shows (the frames
    // of the action bars and of the sidebars' buttons), so that they can be
    // found by name; once, before the game screen's parts are made.
    void buildGameScreenItems();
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
    void startScreenControllerChanged();
    void gameScreenNowDisplayed();
    void showCreateAccountOptionChanged();
    void isCapsLockActiveChanged();
    void statusBarVisibilityChanged();
    void anthemEnabledChanged();
    void layoutChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(dravo::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // Background smoothing and the cooldown bar follow the options once the game window exists.
    void onClientOptionsChangedAfterShowGameWindows();

private:
    void publishScreenSoundTrigger(bool startScreen);
    void publishSimpleAction(input::EGameActionType actionType);
    void setLayoutOption(config::EClientOption option, int value);
    void setGameWindowState(const QString &state, bool backgroundImageVisible, const QColor &windowColor);

    QQmlEngine *m_pEngine;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pContainerItem;
    QString m_GameWindowState;
    QPointer<TMessageDialogController> m_pRendererConfirmationDialog;
    bool m_IsAuthenticated = false;
    bool m_StatusBarVisible = false;
    QPointer<QObject> m_pStartScreenController;
    QPointer<QObject> m_pStatusBarController;
    QQuickItem *m_pGameWindowItem = nullptr;
    bool m_ShowCreateAccountOption = false;
    bool m_IsCapsLockActive = false;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QPointer<TDragAndDropController> m_pDragAndDropController;
    QPointer<TTargetSelectionController> m_pTargetSelectionController;
};

} // namespace dravo::gamewindow
