#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::gamewindow {

class TMessageDialogController;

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

public:
    static const QString InGameState;

    TGameWindowController(QQmlEngine *pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
        QQuickItem *pContainerItem);
    ~TGameWindowController() override;

    // Builds the game window item below the container item; throws
    // std::runtime_error when the item cannot be made.
    void initialize();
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
    Q_INVOKABLE void goToLogin();
    Q_INVOKABLE void goToCreateNewAccount();

signals:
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
    void gameScreenNowDisplayed();
    void showCreateAccountOptionChanged();

public slots:
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onAuthenticatedChanged(bool HasAuthenticated);

private:
    void setGameWindowState(const QString &state, bool backgroundImageVisible, const QColor &windowColor);

    QQmlEngine *m_pEngine;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pContainerItem;
    QString m_GameWindowState;
    QPointer<TMessageDialogController> m_pRendererConfirmationDialog;
    bool m_IsAuthenticated = false;
    QQuickItem *m_pGameWindowItem = nullptr;
    bool m_ShowCreateAccountOption = false;
};

} // namespace dravo::gamewindow
