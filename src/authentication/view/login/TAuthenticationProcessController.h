#pragma once

#include "authentication/login/TCharacterLoginData.h"
#include "authentication/login/TLoginCredentials.h"
#include "authentication/view/disconnect/ILoginFlow.h"
#include "authentication/view/login/TEmergencyDialogController.h"
#include "authentication/view/login/TReturnerRewardDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "systemsurvey/view/TSurveyInvitationDialogController.h"
#include "trade/view/TCharacterTradeDuePaymentDialogController.h"

#include <QStateMachine>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}
namespace dravo::assets {
class TAssetManager;
}
namespace dravo::config {
class TClientOptions;
}
namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game
namespace dravo::input {
class IGameAction;
}
namespace dravo::news {
class TNewsStorage;
}
namespace dravo::gamewindow {
class TGenericEnterTextDialogController;
}

namespace dravo::authentication {
class TCharacterSelectionController;
class TTwoFactorEMailCodeEnterTextDialogController;
} // namespace dravo::authentication

namespace dravo::authentication {

class TLoginRequestUploader;

// Leads the player from the login mask to a chosen character: the login
// request and its waiting dialog, a failed login, two-factor token or e-mail
// code, the notices after a login, the character selection and, when the
// game files are not loaded yet, the wait for them. Each step is a state
// whose entry and exit show and close its dialog.
//
// The password lives in one credentials object and is wiped as soon as the
// login service has accepted it or the login is given up; the game session
// then logs in with the session key.
class TAuthenticationProcessController : public QStateMachine, public authentication::ILoginFlow {
    Q_OBJECT

public:
    TAuthenticationProcessController(const QUrl &loginServiceUrl,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
        std::shared_ptr<news::TNewsStorage> pNewsStorage,
        std::shared_ptr<assets::TAssetManager> pAssetManager,
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine *pEngine,
        QQuickItem *pDialogParentItem);
    ~TAuthenticationProcessController() override;

    // Stops the machine, closes every dialog of the flow and wipes the password.
    virtual void stopLoginProcess();

    // What the login mask hands over; starts or restarts the flow at the login request.
    void requestLoginWithCredentials(const QString &EMailAddress, const QString &Password);
    // Back to the character selection after a logout, a failed game-server
    // connection or a disconnect, keeping the session key.
    void goToCharacterSelection() override;
    void resetAuthenticationData() override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    bool isAuthenticated() const override { return m_IsAuthenticated; }
    const QString &eMailAddress() const { return m_Credentials.m_EMailAddress; }
    const QString &twoFactorToken() const { return m_Credentials.m_TwoFactorToken; }
    const QString &eMailCode() const { return m_Credentials.m_EMailCode; }
    bool stayLoggedIn() const { return m_Credentials.m_StayLoggedIn; }
    bool holdsPassword() const { return !m_Credentials.password().isEmpty(); }
    const QString &sessionKey() const { return m_SessionKey; }
    const std::vector<TCharacterLoginData> &selectedCharacters() const { return m_SelectedCharacters; }

    TLoginRequestUploader &loginRequestUploader() const { return *m_pLoginRequestUploader; }
    authentication::TCharacterSelectionController &characterSelection() const
    {
        return *m_pCharacterSelectionController;
    }
    gamewindow::TGenericEnterTextDialogController &twoFactorTokenDialog() const
    {
        return *m_pTwoFactorTokenDialog;
    }
    authentication::TTwoFactorEMailCodeEnterTextDialogController &twoFactorEMailCodeDialog() const
    {
        return *m_pTwoFactorEMailCodeDialog;
    }
    gamewindow::TMessageDialogController &messageDialog() { return m_MessageDialog; }
    authentication::TReturnerRewardDialogController &returnerRewardDialog() { return m_ReturnerRewardDialog; }
    authentication::TEmergencyDialogController &emergencyDialog() { return m_EmergencyDialog; }
    trade::TCharacterTradeDuePaymentDialogController &characterTradeDuePaymentDialog()
    {
        return m_CharacterTradeDuePaymentDialog;
    }
    systemsurvey::TSurveyInvitationDialogController &surveyInvitationDialog()
    {
        return m_SurveyInvitationDialog;
    }

signals:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);

public slots:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCodeClicked();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void buildStates();
    void startMachineWith(void (TAuthenticationProcessController::*startedSlot)());
    void showAdditionalEMailCodeInfo(const char *textId);
    void closeFlow();
    void setAuthenticated(bool authenticated);
    bool isAssetLoadingFarEnoughForLogin() const;
    // The played character's entry of the list takes the outfit the session shows it in.
    void refreshPlayedCharacterEntry();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<authentication::TCharacterSelectionController> m_pCharacterSelectionController;
    std::shared_ptr<TLoginRequestUploader> m_pLoginRequestUploader;
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<gamewindow::TGenericEnterTextDialogController> m_pTwoFactorTokenDialog;
    std::shared_ptr<authentication::TTwoFactorEMailCodeEnterTextDialogController> m_pTwoFactorEMailCodeDialog;
    gamewindow::TMessageDialogController m_MessageDialog;
    systemsurvey::TSurveyInvitationDialogController m_SurveyInvitationDialog;
    authentication::TReturnerRewardDialogController m_ReturnerRewardDialog;
    authentication::TEmergencyDialogController m_EmergencyDialog;
    trade::TCharacterTradeDuePaymentDialogController m_CharacterTradeDuePaymentDialog;
    TLoginCredentials m_Credentials;
    QString m_SessionKey;
    std::vector<TCharacterLoginData> m_SelectedCharacters;
    bool m_IsAuthenticated = false;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::authentication
