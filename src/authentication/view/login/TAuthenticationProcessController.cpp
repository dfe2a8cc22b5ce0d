#include "authentication/view/login/TAuthenticationProcessController.h"

#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "assets/loading/TAssetManager.h"
#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "authentication/view/characterselection/TCharacterSelectionController.h"
#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionFinishedTutorialForCharacter.h"
#include "input/gameactions/TGameActionRefreshCompendiumNews.h"
#include "news/storage/TNewsStorage.h"
#include "shared/clock/IClockService.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QDateTime>
#include <QFinalState>
#include <QState>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace dravo::authentication {

namespace {

constexpr std::uint32_t TwoFactorTokenMaxLength = 8;

using authentication::TCharacterSelectionController;
using authentication::TTwoFactorEMailCodeEnterTextDialogController;
using gamewindow::TGenericEnterTextDialogController;

template<typename TPointer>
TPointer required(TPointer pointer, const char *what)
{
    if (!pointer)
        throw std::invalid_argument(std::string("the authentication process needs ") + what);
    return pointer;
}

} // namespace

TAuthenticationProcessController::TAuthenticationProcessController(const QUrl &loginServiceUrl,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<news::TNewsStorage> pNewsStorage, std::shared_ptr<assets::TAssetManager> pAssetManager,
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem)
    : m_pClientOptions(required(std::move(pClientOptions), "the client options"))
    , m_pPremiumTimeStorage(required(std::move(pPremiumTimeStorage), "the premium time storage"))
    , m_pNewsStorage(required(std::move(pNewsStorage), "the news storage"))
    , m_pClockService(required(std::move(pClockService), "a clock service"))
    , m_pCharacterSelectionController(
          std::make_shared<TCharacterSelectionController>(m_pClientOptions, pEngine, pDialogParentItem))
    , m_pLoginRequestUploader(std::make_shared<TLoginRequestUploader>(
          std::make_shared<::shared::TJsonDocumentHttpPostSender>(), loginServiceUrl,
          std::make_shared<TAuthenticationJsonDocumentHelper>(), m_pClockService, m_pClientOptions))
    , m_pAssetManager(required(std::move(pAssetManager), "the asset manager"))
    , m_pTwoFactorTokenDialog(std::make_shared<gamewindow::TGenericEnterTextDialogController>(
          qtTrId("request_two_factor_token_caption"), qtTrId("request_two_factor_token_text"),
          TwoFactorTokenMaxLength, pEngine, pDialogParentItem))
    , m_pTwoFactorEMailCodeDialog(
          std::make_shared<TTwoFactorEMailCodeEnterTextDialogController>(pEngine, pDialogParentItem,
              qtTrId("request_two_factor_email_code_caption"), qtTrId("request_two_factor_email_code_text"),
              qtTrId("request_two_factor_email_code_request_new_code_button_text")))
    , m_MessageDialog(pEngine, pDialogParentItem)
    , m_SurveyInvitationDialog(pEngine, pDialogParentItem, m_pClientOptions)
    , m_ReturnerRewardDialog(pEngine, pDialogParentItem)
    , m_EmergencyDialog(pEngine, pDialogParentItem, m_pClientOptions)
    , m_CharacterTradeDuePaymentDialog(pEngine, pDialogParentItem, m_pClientOptions)
{
    connect(m_pCharacterSelectionController.get(), &TCharacterSelectionController::publishGameAction, this,
        &TAuthenticationProcessController::publishGameAction);
    connect(&m_SurveyInvitationDialog, &systemsurvey::TSurveyInvitationDialogController::publishGameAction,
        this, &TAuthenticationProcessController::publishGameAction);
    connect(m_pTwoFactorEMailCodeDialog.get(), &TTwoFactorEMailCodeEnterTextDialogController::buttonClicked,
        this, &TAuthenticationProcessController::onRequestNewEMailCodeClicked);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests, this,
        &TAuthenticationProcessController::onTooManyEMailCodeRequests);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
        &TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful, this,
        &TAuthenticationProcessController::onEMailCodeRequestSuccessful);
    // Once the service has accepted the password, the session key stands in for it.
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::loginSuccessful, this,
        [this] { m_Credentials.wipePassword(); });
    buildStates();
}

TAuthenticationProcessController::~TAuthenticationProcessController() = default;

void TAuthenticationProcessController::buildStates()
{
    auto *pIdle = new QState(this);
    auto *pShowLoginWaitingDialog = new QState(this);
    auto *pLoginFailed = new QState(this);
    auto *pShowTwoFactorTokenInput = new QState(this);
    auto *pShowTwoFactorEMailInput = new QState(this);
    auto *pPostLoginMessages = new QState(this);
    auto *pShowReturnerReward = new QState(pPostLoginMessages);
    auto *pShowEmergencyDialog = new QState(pPostLoginMessages);
    auto *pShowCharacterTradeDuePayment = new QState(pPostLoginMessages);
    auto *pShowSurveyInvitation = new QState(pPostLoginMessages);
    auto *pPostLoginMessagesDone = new QFinalState(pPostLoginMessages);
    auto *pShowCharacterSelection = new QState(this);
    auto *pStartGameServerLogin = new QState(this);
    auto *pWaitForAssetsCompletion = new QState(this);
    auto *pLoginFinishedSuccessfully = new QFinalState(this);
    auto *pLoginAborted = new QFinalState(this);
    setInitialState(pIdle);
    pPostLoginMessages->setInitialState(pShowReturnerReward);

    using TSelf = TAuthenticationProcessController;
    const TLoginRequestUploader *pUploader = m_pLoginRequestUploader.get();
    const gamewindow::TMessageDialogController *pMessageDialog = &m_MessageDialog;

    pIdle->addTransition(this, &TSelf::advanceStateMachineToLoginUpload, pShowLoginWaitingDialog);
    pIdle->addTransition(
        this, &TSelf::advanceStateMachineDirectlyToCharacterSelection, pShowCharacterSelection);

    pShowLoginWaitingDialog->addTransition(
        pUploader, &TLoginRequestUploader::loginSuccessful, pPostLoginMessages);
    pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailed, pLoginFailed);
    pShowLoginWaitingDialog->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse, pLoginFailed);
    pShowLoginWaitingDialog->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken, pShowTwoFactorTokenInput);
    pShowLoginWaitingDialog->addTransition(
        pUploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode, pShowTwoFactorEMailInput);
    pShowLoginWaitingDialog->addTransition(
        pMessageDialog, &gamewindow::TMessageDialogController::discardClicked, pLoginAborted);

    pLoginFailed->addTransition(
        pMessageDialog, &gamewindow::TMessageDialogController::acceptClicked, pLoginAborted);

    pShowTwoFactorTokenInput->addTransition(m_pTwoFactorTokenDialog.get(),
        &gamewindow::TGenericEnterTextDialogController::textEntered, pShowLoginWaitingDialog);
    pShowTwoFactorTokenInput->addTransition(
        m_pTwoFactorTokenDialog.get(), &gamewindow::TGenericEnterTextDialogController::abort, pLoginAborted);
    pShowTwoFactorEMailInput->addTransition(m_pTwoFactorEMailCodeDialog.get(),
        &TTwoFactorEMailCodeEnterTextDialogController::textEntered, pShowLoginWaitingDialog);
    pShowTwoFactorEMailInput->addTransition(m_pTwoFactorEMailCodeDialog.get(),
        &TTwoFactorEMailCodeEnterTextDialogController::abort, pLoginAborted);

    pPostLoginMessages->addTransition(pPostLoginMessages, &QState::finished, pShowCharacterSelection);
    // Each notice goes on when its dialog closes or when it has nothing to show.
    const std::vector<std::pair<QState *, gamewindow::TDialogControllerBase *>> notices {
        { pShowReturnerReward, &m_ReturnerRewardDialog },
        { pShowEmergencyDialog, &m_EmergencyDialog },
        { pShowCharacterTradeDuePayment, &m_CharacterTradeDuePaymentDialog },
        { pShowSurveyInvitation, &m_SurveyInvitationDialog },
    };
    const std::vector<QAbstractState *> nextNotices { pShowEmergencyDialog, pShowCharacterTradeDuePayment,
        pShowSurveyInvitation, pPostLoginMessagesDone };
    for (std::size_t i = 0; i < notices.size(); ++i) {
        notices[i].first->addTransition(
            notices[i].second, &gamewindow::TDialogControllerBase::dialogClosed, nextNotices[i]);
        notices[i].first->addTransition(this, &TSelf::advanceStateMachine, nextNotices[i]);
    }

    pShowCharacterSelection->addTransition(m_pCharacterSelectionController.get(),
        &TCharacterSelectionController::requestCharacterLogin, pStartGameServerLogin);
    pShowCharacterSelection->addTransition(
        m_pCharacterSelectionController.get(), &TCharacterSelectionController::abort, pLoginAborted);
    pShowCharacterSelection->addTransition(
        this, &TSelf::advanceStateMachineToLoginUpload, pStartGameServerLogin);

    pStartGameServerLogin->addTransition(
        this, &TSelf::advanceStateMachineToWaitForAssetCompletion, pWaitForAssetsCompletion);
    pStartGameServerLogin->addTransition(this, &TSelf::advanceStateMachine, pLoginFinishedSuccessfully);

    pWaitForAssetsCompletion->addTransition(
        m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, pStartGameServerLogin);
    pWaitForAssetsCompletion->addTransition(
        pMessageDialog, &gamewindow::TMessageDialogController::discardClicked, pShowCharacterSelection);

    const std::vector<std::tuple<QAbstractState *, void (TSelf::*)(), void (TSelf::*)()>> stateSlots {
        { pShowLoginWaitingDialog, &TSelf::onShowLoginWaitingDialogStateEntered,
            &TSelf::onShowLoginWaitingDialogStateLeft },
        { pLoginFailed, &TSelf::onLoginFailedStateEntered, &TSelf::onLoginFailedStateLeft },
        { pShowTwoFactorTokenInput, &TSelf::onShowTwoFactorTokenInputStateEntered,
            &TSelf::onShowTwoFactorTokenInputStateLeft },
        { pShowTwoFactorEMailInput, &TSelf::onShowTwoFactorEMailInputStateEntered,
            &TSelf::onShowTwoFactorEMailInputStateLeft },
        { pShowCharacterSelection, &TSelf::onShowCharacterSelectionStateEntered,
            &TSelf::onShowCharacterSelectionStateLeft },
        { pStartGameServerLogin, &TSelf::onStartGameServerLoginStateEntered, nullptr },
        { pWaitForAssetsCompletion, &TSelf::onWaitForAssetsCompletionEntered,
            &TSelf::onWaitForAssetsCompletionLeft },
        { pLoginFinishedSuccessfully, &TSelf::onLoginFinishedSuccessfullyEntered, nullptr },
        { pLoginAborted, &TSelf::onLoginAbortedStateEntered, nullptr },
        { pShowReturnerReward, &TSelf::onShowReturnerRewardStateEntered, nullptr },
        { pShowEmergencyDialog, &TSelf::onShowEmergencyDialogEntered, nullptr },
        { pShowCharacterTradeDuePayment, &TSelf::onShowCharacterTradeDuePaymentEntered, nullptr },
        { pShowSurveyInvitation, &TSelf::onShowSurveyInvitationStateEntered, nullptr },
    };
    for (const auto &[pState, entered, left] : stateSlots) {
        connect(pState, &QAbstractState::entered, this, entered);
        if (left)
            connect(pState, &QAbstractState::exited, this, left);
    }
}

void TAuthenticationProcessController::stopLoginProcess()
{
    stop();
    closeFlow();
    // A stop gives the login up as well: a request still on its way must not
    // leave the password behind. A later start brings its own.
    m_Credentials.wipePassword();
}

void TAuthenticationProcessController::requestLoginWithCredentials(
    const QString &EMailAddress, const QString &Password)
{
    m_Credentials.m_EMailAddress = EMailAddress;
    m_Credentials.setPassword(Password);
    m_Credentials.m_StayLoggedIn =
        m_pClientOptions->getBoolOption(config::EClientOption::sessionRemainLoggedIn);
    m_Credentials.m_TwoFactorToken.clear();
    m_Credentials.m_EMailCode.clear();
    const bool remember = m_pClientOptions->getBoolOption(config::EClientOption::rememberLoginEmail);
    m_pClientOptions->setStringOption(
        config::EClientOption::loginEmailAddress, remember ? EMailAddress : QString());
    if (isRunning())
        emit advanceStateMachineToLoginUpload();
    else
        startMachineWith(&TAuthenticationProcessController::onLoginStateMachineStarted);
}

void TAuthenticationProcessController::goToCharacterSelection()
{
    refreshPlayedCharacterEntry();
    if (isRunning())
        emit advanceStateMachineDirectlyToCharacterSelection();
    else
        startMachineWith(
            &TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
}

void TAuthenticationProcessController::startMachineWith(
    void (TAuthenticationProcessController::*startedSlot)())
{
    connect(this, &QStateMachine::started, this, startedSlot, Qt::UniqueConnection);
    start();
}

void TAuthenticationProcessController::resetAuthenticationData()
{
    m_Credentials.m_EMailAddress.clear();
    m_Credentials.wipePassword();
    m_SessionKey.clear();
    m_pCharacterSelectionController->setCharacterData({}, {});
    m_pCharacterSelectionController->setLastSelectedCharacterName(QString());
    setAuthenticated(false);
    m_pPremiumTimeStorage->resetPremiumData();
}

void TAuthenticationProcessController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The session let go takes what its character wore with it.
    refreshPlayedCharacterEntry();
    m_pGameSession = std::move(pGameSession);
}

void TAuthenticationProcessController::refreshPlayedCharacterEntry()
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock();
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit =
        pPlayer ? pPlayer->getOutfitAppearanceInstance() : nullptr;
    if (!pOutfit)
        return;
    TCharacterListEntry worn;
    worn.name = pPlayer->getName();
    worn.outfitId = pOutfit->getAppearanceType().m_ID;
    if (const auto *pCustomizable =
            dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance *>(pOutfit.get())) {
        const appearances::TOutfitConfiguration &outfit = pCustomizable->getOutfitConfiguration();
        worn.headColor = outfit.m_HeadColor;
        worn.torsoColor = outfit.m_TorsoColor;
        worn.legsColor = outfit.m_LegsColor;
        worn.detailColor = outfit.m_DetailColor;
        worn.firstAddOn = outfit.m_HasFirstAddOn != 0;
        worn.secondAddOn = outfit.m_HasSecondAddOn != 0;
    }
    m_pLoginRequestUploader->setCharacterOutfit(worn);
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    disconnect(this, &QStateMachine::started, this,
        &TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
    emit advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    disconnect(
        this, &QStateMachine::started, this, &TAuthenticationProcessController::onLoginStateMachineStarted);
    emit advanceStateMachineToLoginUpload();
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    m_MessageDialog.setupMessageDialog(
        qtTrId("loginwait_caption"), qtTrId("loginwait_text"), gamewindow::makeCancelButton());
    m_pLoginRequestUploader->uploadLoginRequest(m_Credentials);
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    m_MessageDialog.closeDialog();
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    // The service's own words, shown as plain text like every message dialog text.
    const bool unreadable =
        m_pLoginRequestUploader->errorCode() == ::shared::TJsonDocumentUploaderBase::ReplyNotJsonErrorCode;
    const QString message =
        unreadable ? qtTrId("login_failed_error_message") : m_pLoginRequestUploader->errorMessage();
    m_MessageDialog.setupMessageDialog(qtTrId("loginerror_caption"), message, gamewindow::makeOkButton());
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    m_MessageDialog.closeDialog();
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    m_pTwoFactorTokenDialog->showDialogWithText(QString());
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    // Exit runs before the waiting state's entry, so the repeated request carries the token.
    m_Credentials.m_TwoFactorToken = m_pTwoFactorTokenDialog->enteredText();
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    m_pTwoFactorEMailCodeDialog->setAdditionalInfoTextVisible(false);
    m_pTwoFactorEMailCodeDialog->setButtonVisible(m_pLoginRequestUploader->showResendButton());
    m_pTwoFactorEMailCodeDialog->showWithText(QString());
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_Credentials.m_EMailCode = m_pTwoFactorEMailCodeDialog->enteredText();
}

void TAuthenticationProcessController::onRequestNewEMailCodeClicked()
{
    m_pLoginRequestUploader->uploadEMailCodeRequest(m_Credentials);
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    m_pTwoFactorEMailCodeDialog->setButtonVisible(false);
    showAdditionalEMailCodeInfo(
        QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_too_many_requests"));
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    showAdditionalEMailCodeInfo(
        QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_already_requested_recently"));
}

void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    showAdditionalEMailCodeInfo(Value
            ? QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_success")
            : QT_TRID_NOOP("request_two_factor_email_code_new_request_reply_fail"));
}

void TAuthenticationProcessController::showAdditionalEMailCodeInfo(const char *textId)
{
    m_pTwoFactorEMailCodeDialog->setAdditionalInfo(qtTrId(textId));
    m_pTwoFactorEMailCodeDialog->setAdditionalInfoTextVisible(true);
}

void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    if (!m_pLoginRequestUploader->showReturnerNotification()) {
        emit advanceStateMachine();
        return;
    }
    m_ReturnerRewardDialog.createDialog();
    m_ReturnerRewardDialog.showDialog();
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    if (!m_pLoginRequestUploader->showEmergencyDialog()) {
        emit advanceStateMachine();
        return;
    }
    m_EmergencyDialog.createDialog();
    m_EmergencyDialog.showDialog();
}

void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    const auto &payments = m_pLoginRequestUploader->characterTradePayments();
    if (payments.empty()) {
        emit advanceStateMachine();
        return;
    }
    m_CharacterTradeDuePaymentDialog.duePaymentModel().setElements(payments);
    // Both are Unix seconds compared as unsigned 32-bit numbers, as the option stores them.
    const auto remindAgain = static_cast<std::uint32_t>(
        m_pClientOptions->getIntOption(config::EClientOption::charTradePaymentRemindAgain));
    const auto now = static_cast<std::uint32_t>(m_pClockService->getCurrentDateTime().toSecsSinceEpoch());
    if (remindAgain >= now) {
        emit advanceStateMachine();
        return;
    }
    m_CharacterTradeDuePaymentDialog.createDialog();
    m_CharacterTradeDuePaymentDialog.showDialog();
}

void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    const std::optional<TSurveyInvitationData> &survey = m_pLoginRequestUploader->surveyInvitation();
    if (!survey) {
        emit advanceStateMachine();
        return;
    }
    m_SurveyInvitationDialog.setInvitation(
        survey->surveyId, survey->invitationText, survey->invitationToken, survey->endTime);
    config::TSurveyInvitationOptions stored = m_pClientOptions->getSurveyInvitationOptions();
    if (stored.id != survey->surveyId) {
        stored = { survey->surveyId, systemsurvey::TSurveyInvitationDialogController::NotYetShown };
        m_pClientOptions->setSurveyInvitationOptions(stored);
    }
    m_SurveyInvitationDialog.setShowAskLater(
        stored.status == systemsurvey::TSurveyInvitationDialogController::NotYetShown);
    if (stored.status == systemsurvey::TSurveyInvitationDialogController::Answered) {
        emit advanceStateMachine();
        return;
    }
    m_SurveyInvitationDialog.storeInvitationAnswer(
        systemsurvey::TSurveyInvitationDialogController::AskAgainLater);
    m_SurveyInvitationDialog.createDialog();
    m_SurveyInvitationDialog.showDialog();
}

void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    const TCharacterList characters = m_pLoginRequestUploader->characters();
    const TPlaySessionData &session = m_pLoginRequestUploader->playSessionData();
    m_SessionKey = session.sessionKey;
    // A negative end from the login reply is no end at all.
    m_pPremiumTimeStorage->setPremiumData(
        session.isPremium, static_cast<std::uint32_t>(std::max<std::int32_t>(0, session.premiumUntil)));
    m_pNewsStorage->setReturnerFlags(session.isReturner, session.showRewardNews);
    if (session.isReturner)
        emit publishGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    setAuthenticated(true);
    m_pCharacterSelectionController->setPremiumStatus(
        m_pPremiumTimeStorage->getPremiumState(), m_pPremiumTimeStorage->getRemainingPremiumDays());
    m_pCharacterSelectionController->setAccountStatus(session.status);
    m_pCharacterSelectionController->setCharacterData(characters, m_pLoginRequestUploader->worlds());
    m_pCharacterSelectionController->setRecoverySetupComplete(session.recoverySetupComplete);
    emit fpsTrackingActiveChanged(session.fpsTracking);
    emit optionsTrackingActiveChanged(session.optionTracking);
    if (characters.size() == 1 && characters.front().tutorial)
        m_pCharacterSelectionController->loginCharacterByName(characters.front().name);
    else
        m_pCharacterSelectionController->showCharacterSelection();
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    m_pCharacterSelectionController->closeCharacterSelection();
}

void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    m_SelectedCharacters = m_pCharacterSelectionController->pendingCharacterLogins();
    if (!m_SelectedCharacters.empty())
        m_pCharacterSelectionController->setLastSelectedCharacterName(
            m_SelectedCharacters.front().characterName);
    if (!isAssetLoadingFarEnoughForLogin()) {
        emit advanceStateMachineToWaitForAssetCompletion();
        return;
    }
    emit requestCharacterGameserverLogin();
    emit advanceStateMachine();
}

bool TAuthenticationProcessController::isAssetLoadingFarEnoughForLogin() const
{
    const assets::EAssetManagerState state = m_pAssetManager->getState();
    if (state == assets::COMPLETE)
        return true;
    // Quick login enters the world as soon as the appearances are there.
    return m_pClientOptions->getBoolOption(config::EClientOption::quickLogin) &&
        state == assets::LOADING_ASSETS;
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    m_MessageDialog.setupMessageDialog(
        qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"), gamewindow::makeCancelButton());
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    m_MessageDialog.closeDialog();
}

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    closeFlow();
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    closeFlow();
    m_Credentials.wipePassword();
    if (!m_pGameSession)
        resetAuthenticationData();
    stop();
    emit abort();
}

void TAuthenticationProcessController::closeFlow()
{
    m_pCharacterSelectionController->closeCharacterSelection();
    // Only open dialogs are closed: a notice's close signal would otherwise
    // count as the player's answer.
    for (gamewindow::TDialogControllerBase *pDialog :
        std::initializer_list<gamewindow::TDialogControllerBase *> { m_pTwoFactorTokenDialog.get(),
            m_pTwoFactorEMailCodeDialog.get(), &m_ReturnerRewardDialog, &m_EmergencyDialog,
            &m_CharacterTradeDuePaymentDialog, &m_SurveyInvitationDialog }) {
        if (pDialog->dialogItem())
            pDialog->closeDialog();
    }
    m_MessageDialog.closeDialog();
}

void TAuthenticationProcessController::setAuthenticated(bool authenticated)
{
    if (m_IsAuthenticated == authenticated)
        return;
    m_IsAuthenticated = authenticated;
    emit authenticatedChanged(m_IsAuthenticated);
}

void TAuthenticationProcessController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // What the world says of the daily reward holds for the character in
    // play, also in the list the player returns to.
    const auto type = pGameAction->getActionType();
    if ((type == input::EGameActionType::DailyRewardReady ||
            type == input::EGameActionType::DailyRewardNotReady) &&
        !m_SelectedCharacters.empty()) {
        m_pLoginRequestUploader->setDailyRewardCollected(
            m_SelectedCharacters.front().characterName, type == input::EGameActionType::DailyRewardNotReady);
        return;
    }
    if (type != input::TGameActionFinishedTutorialForCharacter::ActionType)
        return;
    const auto *pFinished =
        dynamic_cast<const input::TGameActionFinishedTutorialForCharacter *>(pGameAction.get());
    if (!pFinished)
        return;
    m_pCharacterSelectionController->clearTutorialFlag(pFinished->getValue());
    m_pLoginRequestUploader->clearTutorialFlag(pFinished->getValue());
    m_SelectedCharacters = m_pCharacterSelectionController->pendingCharacterLogins();
}

} // namespace dravo::authentication
