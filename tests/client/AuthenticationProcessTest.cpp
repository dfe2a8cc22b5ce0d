/*
 * Drives the login controller through complete runs, from submitted credentials to a chosen
 * character, a cancel or an abort, and checks its dialogs, signals and stored options. Tests first
 * shape the next server reply through the account or a scripted reply, then start the login, then
 * act on dialogs by calling their handler methods directly. Because replies and state changes
 * arrive through the Qt event loop, nearly every step waits for a condition before the next
 * expectation is read. The fixture's server, options, storages and controller are built anew for
 * each test, and two parameterised suites reuse them for unusable replies and for stopping at
 * different steps.
 */
#include "AssetLoading.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "authentication/view/characterselection/TCharacterSelectionController.h"
#include "authentication/view/login/TAuthenticationProcessController.h"
#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "client/ClientResources.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/TGameActionFinishedTutorialForCharacter.h"
#include "input/gameactions/TGameActionRefreshCompendiumNews.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "news/storage/TNewsStorage.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/clock/TClockService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::authentication::TAuthenticationProcessController;
using dravo::config::EClientOption;
using dravo::gamewindow::TDialogControllerBase;
using logintest::TLoginServiceTestServer;

// Milliseconds, as qWaitFor and QSignalSpy::wait expect. Waits end as soon as their condition
// holds, so only a failing test spends the full ten seconds.
constexpr int Timeout = 10000;

const QString EMail = QStringLiteral("player@example.org");
const QString Password = QStringLiteral("correct horse");

// A dialog can be absent in two ways: it has no item at all, or its item exists but is hidden. The
// null check has to come first.
bool isShown(const TDialogControllerBase &dialog)
{
    return dialog.dialogItem() && dialog.dialogItem()->isVisible();
}

// A body that is not a JSON object yields an empty object, so a later value(...).toString() gives
// an empty string and the expectation fails instead of crashing.
QJsonObject loginBody(const httptest::TRecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The whole login flow against the stand-in login service on 127.0.0.1, with
// the real dialogs in a QML engine and a real asset manager over generated files.
class AuthenticationProcessTest : public ::testing::Test {
public:
    // A failed ASSERT here makes googletest skip the test body but still run TearDown, which copes
    // with a controller that was never created.
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        // The server has to be running before the controller is built, because the controller is
        // given its url below.
        ASSERT_TRUE(m_Server.start());
        TLoginServiceTestServer::TAccount account;
        account.characters = QJsonArray { TLoginServiceTestServer::character(
                                              QStringLiteral("Aldo"), 1, 20, QStringLiteral("Knight")),
            TLoginServiceTestServer::character(QStringLiteral("Bera"), 1, 8, QStringLiteral("Druid")) };
        account.worlds = QJsonArray { TLoginServiceTestServer::world(
            1, QStringLiteral("Antica"), QStringLiteral("127.0.0.1"), 7172) };
        account.session = TLoginServiceTestServer::session(QStringLiteral("key-1"), true);
        // This account is the starting point for every test. Tests that need something else copy
        // it with account(), change a field and set it again.
        m_Server.setAccount(account);
        // The asset files are only written here, not loaded. Until a test calls loadAssets(),
        // confirming a character leads to the wait for game files.
        m_Assets.m_Generator.writeCompleteAssets(false);
        // The engine and the dialog parent are passed as plain pointers to fixture members, so the
        // controller has to be gone before they are.
        m_pController = std::make_unique<TAuthenticationProcessController>(m_Server.url(), m_pOptions,
            m_pPremium, m_pNews, m_Assets.m_pManager, m_pClock, &m_Engine, &m_DialogParent);
    }

    void TearDown() override
    {
        // Destroy the controller while the engine, parent item and server it was built with are
        // still alive.
        m_pController.reset();
        // Objects released with deleteLater() go away only when their event is delivered. No event
        // loop runs between tests, so the deferred deletes are flushed explicitly, before the
        // engine is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Processes events while polling the condition. A timeout only returns false, so callers have
    // to wrap the call in ASSERT_TRUE for it to count as a failure.
    bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, Timeout); }

    // The ASSERT inside leaves only this helper. After a failed load the calling test is marked as
    // failed but carries on with its next line.
    void loadAssets()
    {
        m_Assets.m_pManager->loadCatalogs();
        ASSERT_TRUE(m_Assets.m_Complete.wait(Timeout)) << m_Assets.errors();
    }

    void startLogin(const QString &password = Password)
    {
        m_pController->requestLoginWithCredentials(EMail, password);
    }

    // Waits for the selection to become visible, so it can be used right after startLogin() or a
    // dialog handler.
    bool characterSelectionShown()
    {
        return waitFor([&] { return isShown(m_pController->characterSelection()); });
    }

    // The login wait, the login error and the wait for game files all use the same message dialog,
    // so visibility alone does not tell them apart and the caption is compared too. Both strings
    // come from the running translation setup: without a loaded translation qtTrId returns the id
    // itself.
    bool messageShown(const char *captionId)
    {
        return waitFor([&] {
            return isShown(m_pController->messageDialog()) &&
                m_pController->messageDialog().caption() == qtTrId(captionId);
        });
    }

    // Every dialog the flow can open.
    std::vector<const TDialogControllerBase *> allDialogs()
    {
        // noDialogShown() sees just what is listed here. A dialog added to the flow but not to
        // this list could stay open unnoticed by the tests that expect everything closed.
        return { &m_pController->characterSelection(), &m_pController->twoFactorTokenDialog(),
            &m_pController->twoFactorEMailCodeDialog(), &m_pController->messageDialog(),
            &m_pController->returnerRewardDialog(), &m_pController->emergencyDialog(),
            &m_pController->characterTradeDuePaymentDialog(), &m_pController->surveyInvitationDialog() };
    }

    // Stricter than negating isShown(): a dialog that is merely hidden still has an item and makes
    // this false. It looks once and does not wait, so call it after the flow has settled.
    bool noDialogShown()
    {
        const auto dialogs = allDialogs();
        return std::none_of(
            dialogs.begin(), dialogs.end(), [](auto *pDialog) { return pDialog->dialogItem(); });
    }

    // A full login reply with the given additions to the reply and to its session.
    void scriptLoginReply(const QJsonObject &replyExtras, const QJsonObject &sessionExtras = {})
    {
        // Works on a copy of the account's session. An extra with a new key is added and one with
        // an existing key replaces the value, so passing returnernotification keeps the session
        // key "key-1".
        QJsonObject session = m_Server.account().session;
        for (auto it = sessionExtras.begin(); it != sessionExtras.end(); ++it)
            session.insert(it.key(), it.value());
        // The playdata and session entries are inserted after the extras and therefore win over
        // extras of the same name. Session changes have to go through sessionExtras.
        QJsonObject reply = replyExtras;
        reply.insert(QStringLiteral("playdata"),
            QJsonObject {
                { "characters", m_Server.account().characters }, { "worlds", m_Server.account().worlds } });
        reply.insert(QStringLiteral("session"), session);
        m_Server.scriptNextReply(httptest::TScriptedReply::json(QJsonDocument(reply)));
    }

    TLoginServiceTestServer m_Server;
    dravo::assets::AssetLoading m_Assets { 1 };
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Declared before the premium and news storages because their initialisers below read it.
    // Members are initialised in declaration order, so moving it down would hand them an empty
    // pointer.
    std::shared_ptr<::shared::IClockService> m_pClock = std::make_shared<::shared::TClockService>(0);
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<dravo::news::TNewsStorage> m_pNews =
        std::make_shared<dravo::news::TNewsStorage>(m_pClock);
    QQmlEngine m_Engine;
    QQuickItem m_DialogParent;
    // Declared last so that it would be destroyed first even without the reset in TearDown, ahead
    // of the engine and the parent item it points to.
    std::unique_ptr<TAuthenticationProcessController> m_pController;
};

TEST_F(AuthenticationProcessTest, LoginWithoutNoticesGoesStraightToTheCharacterSelection)
{
    // The spy is attached before the login starts, so it counts every emission of the run.
    QSignalSpy authenticated(m_pController.get(), &TAuthenticationProcessController::authenticatedChanged);
    m_pOptions->setBoolOption(EClientOption::rememberLoginEmail, true);
    startLogin();
    ASSERT_TRUE(messageShown("loginwait_caption"));
    ASSERT_TRUE(characterSelectionShown());

    // The wait message has to be gone entirely, not just hidden behind the selection.
    EXPECT_FALSE(m_pController->messageDialog().dialogItem());
    EXPECT_EQ(m_pController->characterSelection().characterList().size(), 2);
    EXPECT_EQ(m_pController->sessionKey(), QStringLiteral("key-1"));
    EXPECT_FALSE(m_pController->holdsPassword());
    EXPECT_EQ(m_pPremium->getPremiumState(), dravo::game::TPremiumTimeStorage::PremiumWithoutEndTime);
    // Goes with rememberLoginEmail being switched on before the login.
    EXPECT_EQ(m_pOptions->getStringOption(EClientOption::loginEmailAddress), EMail);
    // An ASSERT because the next line reads the first recorded emission, which does not exist if
    // the count is zero.
    ASSERT_EQ(authenticated.count(), 1);
    EXPECT_TRUE(authenticated.front().front().toBool());

    const QJsonObject request = loginBody(m_Server.http().requests().front());
    EXPECT_EQ(request.value("type").toString(), QStringLiteral("login"));
    EXPECT_EQ(request.value("password").toString(), Password);
    EXPECT_TRUE(request.value("stayloggedin").toBool());
    // Without a two-factor step the key must be missing from the request altogether; an empty
    // token would fail here.
    EXPECT_FALSE(request.contains("token"));
}

TEST_F(AuthenticationProcessTest, ARefusedLoginShowsTheServiceTextAsPlainTextAndOkGivesUp)
{
    QSignalSpy aborted(m_pController.get(), &TAuthenticationProcessController::abort);
    // The text carries markup on purpose. It has to reach the dialog with its tags intact and be
    // marked as plain text, so that the tags are displayed and not interpreted.
    m_Server.scriptNextError(
        TLoginServiceTestServer::WrongCredentials, QStringLiteral("<b>Wrong</b> password"));
    startLogin();
    ASSERT_TRUE(messageShown("loginerror_caption"));
    EXPECT_EQ(m_pController->messageDialog().message(), QStringLiteral("<b>Wrong</b> password"));
    EXPECT_EQ(m_pController->messageDialog().messageDialogTextFormat(),
        dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);

    m_pController->messageDialog().onDialogReturnKeyPressed();

    // The machine stops through the event loop, so the expectations about the aborted state have
    // to wait for it.
    ASSERT_TRUE(waitFor([&] { return !m_pController->isRunning(); }));
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_TRUE(noDialogShown());
    EXPECT_FALSE(m_pController->holdsPassword());
    // Giving up clears the e-mail address as well as the password.
    EXPECT_TRUE(m_pController->eMailAddress().isEmpty());
    EXPECT_FALSE(m_pController->isAuthenticated());
}

// One row of the table below. The name serves only to identify the row in test output.
struct UnusableReplyCase {
    const char *name;
    httptest::TScriptedReply reply;
};

// Found by googletest through argument-dependent lookup, so it has to stay in the same namespace
// as the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const UnusableReplyCase &row, std::ostream *out)
{
    *out << row.name;
}

// Adds nothing but the parameter, so each row gets the full fixture with a fresh server and
// controller.
class UnusableLoginReplyTest : public AuthenticationProcessTest,
                               public ::testing::WithParamInterface<UnusableReplyCase> { };

// A reply that cannot be read, or one that names no session to play, is a failed login.
TEST_P(UnusableLoginReplyTest, ShowsTheGenericFailure)
{
    m_Server.scriptNextReply(GetParam().reply);
    startLogin();
    ASSERT_TRUE(messageShown("loginerror_caption"));
    EXPECT_EQ(m_pController->messageDialog().message(), qtTrId("login_failed_error_message"));
    EXPECT_FALSE(m_pController->isAuthenticated());
}

// The first row fails at parsing. The second is valid JSON with playdata but lacks the session
// object, so it covers a reply that parses and is still unusable.
INSTANTIATE_TEST_SUITE_P(Replies, UnusableLoginReplyTest,
    ::testing::Values(
        UnusableReplyCase { "NotJson", httptest::TScriptedReply::bytes("<html>busy</html>", "text/html") },
        UnusableReplyCase { "NoSession",
            httptest::TScriptedReply::json(QJsonDocument(QJsonObject { { "playdata",
                QJsonObject { { "characters", QJsonArray {} }, { "worlds", QJsonArray {} } } } })) }));

TEST_F(AuthenticationProcessTest, ATwoFactorTokenIsAskedForAndSentWithTheNextRequest)
{
    // Setting the token on the account makes the server itself ask for it, so the same account
    // setting also has to accept the token in the second request.
    TLoginServiceTestServer::TAccount account = m_Server.account();
    account.twoFactorToken = QStringLiteral("123456");
    m_Server.setAccount(account);
    startLogin();
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->twoFactorTokenDialog()); }));
    EXPECT_FALSE(m_pController->messageDialog().dialogItem());

    m_pController->twoFactorTokenDialog().onOkClicked(QStringLiteral("123456"));

    ASSERT_TRUE(characterSelectionShown());
    const auto requests = m_Server.http().requests();
    // The first request was answered with the demand for a token, the second carries it. The size
    // is asserted before at(1) is read.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(loginBody(requests.at(1)).value("token").toString(), QStringLiteral("123456"));
}

TEST_F(AuthenticationProcessTest, AnEmptyTokenGivesTheLoginUp)
{
    QSignalSpy aborted(m_pController.get(), &TAuthenticationProcessController::abort);
    // A scripted error is enough here, since no token is going to be sent back for the server to
    // check.
    m_Server.scriptNextError(TLoginServiceTestServer::MissingTwoFactorToken, QStringLiteral("token"));
    startLogin();
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->twoFactorTokenDialog()); }));

    m_pController->twoFactorTokenDialog().onOkClicked(QString());

    ASSERT_TRUE(waitFor([&] { return aborted.count() == 1; }));
    // Still the one original request: an empty token aborts without asking the service again.
    EXPECT_EQ(m_Server.http().requests().size(), 1);
    EXPECT_FALSE(m_pController->holdsPassword());
}

TEST_F(AuthenticationProcessTest, TheEMailCodeDialogReportsNewCodeRequestsAndSendsTheCode)
{
    TLoginServiceTestServer::TAccount account = m_Server.account();
    account.eMailCode = QStringLiteral("C0DE");
    m_Server.setAccount(account);
    // With a limit of 1 the first click below is granted and the second is refused, which covers
    // both replies in one run.
    m_Server.setEMailCodeRequestLimit(1);
    auto &dialog = m_pController->twoFactorEMailCodeDialog();
    startLogin();
    ASSERT_TRUE(waitFor([&] { return isShown(dialog); }));
    EXPECT_TRUE(dialog.buttonVisible());
    EXPECT_FALSE(dialog.additionalInfoTextVisible());

    dialog.onButtonClicked();
    ASSERT_TRUE(waitFor([&] { return dialog.additionalInfoTextVisible(); }));
    EXPECT_EQ(dialog.additionalInfo(), qtTrId("request_two_factor_email_code_new_request_reply_success"));
    // Request 0 was the login, so the request for a new code is number 1.
    EXPECT_EQ(loginBody(m_Server.http().requests().at(1)).value("type").toString(),
        QStringLiteral("emailcoderequest"));

    dialog.onButtonClicked();
    // Once the service refuses further codes the button disappears, but the dialog stays open so
    // that a code already received can still be entered.
    ASSERT_TRUE(waitFor([&] { return !dialog.buttonVisible(); }));
    EXPECT_EQ(
        dialog.additionalInfo(), qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"));
    EXPECT_TRUE(isShown(dialog));

    dialog.onOkClicked(QStringLiteral("C0DE"));
    ASSERT_TRUE(characterSelectionShown());
    // The login is repeated after the code requests, so the code is looked for in the last request
    // and not at a fixed position.
    EXPECT_EQ(
        loginBody(m_Server.http().requests().back()).value("emailcode").toString(), QStringLiteral("C0DE"));
}

TEST_F(AuthenticationProcessTest, NoticesAreShownOneAfterAnotherBeforeTheCharacterSelection)
{
    QSignalSpy published(m_pController.get(), &TAuthenticationProcessController::publishGameAction);
    // The first argument holds the notices that sit beside the session in the reply, the second
    // the flags inside the session. Together they trigger three notices in one login.
    scriptLoginReply({ { "charactertradepayments",
                           QJsonArray { QJsonObject {
                               { "name", "Aldo" }, { "dueamount", 250 }, { "duetimestamp", 1700000000 } } } },
                         { "survey",
                             QJsonObject { { "id", 4 }, { "invitationtext", "Tell us" },
                                 { "invitationtoken", "t" }, { "endtimestamp", 1900000000 } } } },
        { { "returnernotification", true }, { "isreturner", true } });
    startLogin();

    // Each notice blocks the flow until it is answered. The order is returner reward, due trade
    // payments, survey, and then the character selection.
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->returnerRewardDialog()); }));
    m_pController->returnerRewardDialog().onContinueClicked();
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->characterTradeDuePaymentDialog()); }));
    EXPECT_EQ(m_pController->characterTradeDuePaymentDialog().duePayments()->rowCount(), 1);
    m_pController->characterTradeDuePaymentDialog().onClosePressed(false);
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->surveyInvitationDialog()); }));
    EXPECT_TRUE(m_pController->surveyInvitationDialog().showAskLater());
    // The status is already stored while the invitation is open, before any button has been
    // pressed.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 1);
    EXPECT_FALSE(isShown(m_pController->characterSelection()));
    m_pController->surveyInvitationDialog().onAskLaterClicked();

    ASSERT_TRUE(characterSelectionShown());
    EXPECT_TRUE(m_pNews->isReturner());
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.front().front().value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::TGameActionRefreshCompendiumNews::ActionType);
}

TEST_F(AuthenticationProcessTest, NoticesThatAreNotDueAreSkipped)
{
    // Seconds since the epoch, narrowed to int because the option is stored as an int.
    const auto now = static_cast<int>(QDateTime::currentSecsSinceEpoch());
    // The next reminder is an hour ahead, so the payment notice is not due although the reply
    // lists a payment.
    m_pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, now + 3600);
    // Id 4 matches the survey in the reply below and status 2 keeps it from being shown. The next
    // test stores the same status with id 3, and there survey 4 is offered.
    m_pOptions->setSurveyInvitationOptions({ 4, 2 });
    scriptLoginReply({ { "charactertradepayments",
                           QJsonArray { QJsonObject { { "name", "Aldo" }, { "dueamount", 250 } } } },
        { "survey", QJsonObject { { "id", 4 }, { "invitationtext", "Tell us" } } } });
    startLogin();

    // An open notice would hold the flow back, so reaching the selection without a click already
    // shows that both were passed over.
    ASSERT_TRUE(characterSelectionShown());
    EXPECT_FALSE(m_pController->characterTradeDuePaymentDialog().dialogItem());
    EXPECT_FALSE(m_pController->surveyInvitationDialog().dialogItem());
}

TEST_F(AuthenticationProcessTest, ANewSurveyIsOfferedAgainWithAskLater)
{
    m_pOptions->setSurveyInvitationOptions({ 3, 2 });
    scriptLoginReply({ { "survey", QJsonObject { { "id", 4 }, { "invitationtext", "New" } } } });
    startLogin();
    ASSERT_TRUE(waitFor([&] { return isShown(m_pController->surveyInvitationDialog()); }));
    EXPECT_TRUE(m_pController->surveyInvitationDialog().showAskLater());
    // The stored id moves from 3 to 4 when the new survey is offered, so the old status no longer
    // applies to it.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().id, 4u);
}

TEST_F(AuthenticationProcessTest, ASingleTutorialCharacterIsLoggedInWithoutTheSelection)
{
    // Loaded before the login so that the flow has no game files to wait for and can run to its
    // end without input.
    loadAssets();
    TLoginServiceTestServer::TAccount account = m_Server.account();
    QJsonObject tutorial =
        TLoginServiceTestServer::character(QStringLiteral("Rookie"), 1, 1, QStringLiteral("None"));
    tutorial.insert(QStringLiteral("tutorial"), true);
    account.characters = QJsonArray { tutorial };
    m_Server.setAccount(account);
    QSignalSpy gameLogin(
        m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    // Created before the login, since wait() below reports only an emission that arrives while it
    // is waiting.
    QSignalSpy finished(m_pController.get(), &QStateMachine::finished);
    startLogin();

    ASSERT_TRUE(finished.wait(Timeout));
    EXPECT_EQ(gameLogin.count(), 1);
    ASSERT_EQ(m_pController->selectedCharacters().size(), 1u);
    EXPECT_EQ(m_pController->selectedCharacters().front().characterName, QStringLiteral("Rookie"));
    EXPECT_TRUE(noDialogShown());

    // The machine has finished by now, yet the controller must still react. The tutorial flag is
    // kept both in the selected characters and in the uploader's list, and both have to be
    // cleared.
    m_pController->handleGameAction(
        std::make_shared<dravo::input::TGameActionFinishedTutorialForCharacter>(QStringLiteral("Rookie")));
    EXPECT_FALSE(m_pController->selectedCharacters().front().tutorial);
    EXPECT_FALSE(m_pController->loginRequestUploader().characters().front().tutorial);
}

TEST_F(AuthenticationProcessTest, ChoosingACharacterWaitsForTheGameFilesThenLogsIn)
{
    m_pOptions->setBoolOption(EClientOption::quickLogin, false);
    QSignalSpy gameLogin(
        m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
    startLogin();
    ASSERT_TRUE(characterSelectionShown());

    // No assets are loaded at this point, so the choice is accepted but the game login is held
    // back behind the wait message.
    m_pController->characterSelection().onCharacterSelectionConfirmed({ 1 });
    ASSERT_TRUE(messageShown("login_wait_please_wait"));
    EXPECT_EQ(gameLogin.count(), 0);
    EXPECT_FALSE(isShown(m_pController->characterSelection()));

    // Finishing the load is what releases the flow; nothing is clicked between here and the game
    // login.
    loadAssets();
    ASSERT_TRUE(waitFor([&] { return gameLogin.count() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_pController->isRunning(); }));
    EXPECT_TRUE(noDialogShown());
    EXPECT_EQ(m_pController->sessionKey(), QStringLiteral("key-1"));
}

TEST_F(AuthenticationProcessTest, CancellingTheGameFilesWaitReturnsToTheSelection)
{
    startLogin();
    ASSERT_TRUE(characterSelectionShown());
    m_pController->characterSelection().onCharacterSelectionConfirmed({ 0 });
    ASSERT_TRUE(messageShown("login_wait_please_wait"));

    // Escape here leads back one step and keeps the session. During the wait for the login service
    // the same key aborts the whole process, as the next test shows.
    m_pController->messageDialog().onDialogEscapeKeyPressed();

    ASSERT_TRUE(characterSelectionShown());
    EXPECT_FALSE(m_pController->messageDialog().dialogItem());
    EXPECT_TRUE(m_pController->isAuthenticated());
}

TEST_F(AuthenticationProcessTest, AReplyAfterCancellingTheWaitMovesNothing)
{
    // Same content as a regular successful reply, delayed by 300 ms so that the wait message can
    // be cancelled while the request is still pending.
    m_Server.scriptNextReply(httptest::TScriptedReply::json(
        QJsonDocument(QJsonObject { { "playdata",
                                        QJsonObject { { "characters", m_Server.account().characters },
                                            { "worlds", m_Server.account().worlds } } },
            { "session", m_Server.account().session } }))
                                 .withDelay(300));
    QSignalSpy aborted(m_pController.get(), &TAuthenticationProcessController::abort);
    // Watches the uploader and not the controller, because the late reply is still processed there
    // after the controller has stopped.
    QSignalSpy loginSuccessful(&m_pController->loginRequestUploader(),
        &dravo::authentication::TLoginRequestUploader::loginSuccessful);
    startLogin();
    ASSERT_TRUE(messageShown("loginwait_caption"));

    m_pController->messageDialog().onDialogEscapeKeyPressed();
    ASSERT_TRUE(waitFor([&] { return !m_pController->isRunning(); }));
    // The expectations below mean something only once the late reply has arrived; checked earlier
    // they would hold trivially.
    ASSERT_TRUE(loginSuccessful.wait(Timeout));

    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(m_pController->isRunning());
    EXPECT_FALSE(m_pController->isAuthenticated());
    EXPECT_TRUE(noDialogShown());
}

// Where the game client may stop the flow: at every step every dialog goes away.
struct StopCase {
    const char *name;
    // Runs before the login starts and scripts the reply that brings the flow to the wanted step.
    // It receives the fixture too, for rows that use scriptLoginReply().
    std::function<void(AuthenticationProcessTest &, TLoginServiceTestServer &)> prepare;
    // Returns a reference into the controller. The lambdas below spell out their return type
    // because a plain auto return would drop the reference and try to copy the dialog.
    std::function<const TDialogControllerBase &(TAuthenticationProcessController &)> openDialog;
};

void PrintTo(const StopCase &row, std::ostream *out)
{
    *out << row.name;
}

class StopLoginProcessTest : public AuthenticationProcessTest,
                             public ::testing::WithParamInterface<StopCase> { };

TEST_P(StopLoginProcessTest, ClosesEveryDialogAndWipesThePassword)
{
    GetParam().prepare(*this, m_Server);
    startLogin();
    const TDialogControllerBase &open = GetParam().openDialog(*m_pController);
    // The stop has to hit exactly the step named by the row, so its dialog must be open first.
    ASSERT_TRUE(waitFor([&] { return isShown(open); }));

    m_pController->stopLoginProcess();

    // Stopping takes effect through the event loop; the dialogs and the password are checked only
    // after the machine has left its running state.
    ASSERT_TRUE(waitFor([&] { return !m_pController->isRunning(); }));
    EXPECT_TRUE(noDialogShown());
    EXPECT_FALSE(m_pController->holdsPassword());
}

INSTANTIATE_TEST_SUITE_P(Steps, StopLoginProcessTest,
    ::testing::Values(
        StopCase { "WaitingForTheService",
            [](auto &, auto &server) {
                // The two-second delay keeps the request pending while the wait message is open
                // and the process is stopped. The empty content is not meant to be reached.
                server.scriptNextReply(
                    httptest::TScriptedReply::json(QJsonDocument(QJsonObject())).withDelay(2000));
            },
            [](auto &controller) -> const TDialogControllerBase & { return controller.messageDialog(); } },
        StopCase { "TwoFactorToken",
            [](auto &, auto &server) {
                server.scriptNextError(TLoginServiceTestServer::MissingTwoFactorToken, QStringLiteral("t"));
            },
            [](auto &controller) -> const TDialogControllerBase & {
                return controller.twoFactorTokenDialog();
            } },
        StopCase { "EMailCode",
            [](auto &, auto &server) {
                server.scriptNextError(TLoginServiceTestServer::MissingEMailCode, QStringLiteral("c"));
            },
            [](auto &controller) -> const TDialogControllerBase & {
                return controller.twoFactorEMailCodeDialog();
            } },
        StopCase { "ReturnerNotice",
            [](auto &test, auto &) {
                // No extras for the reply itself, just the session flag that opens the returner
                // notice.
                test.scriptLoginReply({}, { { "returnernotification", true } });
            },
            [](auto &controller) -> const TDialogControllerBase & {
                return controller.returnerRewardDialog();
            } },
        StopCase { "CharacterSelection", [](auto &, auto &) {},
            [](auto &controller) -> const TDialogControllerBase & {
                // Needs no preparation: the default account has no notices and two characters, so
                // the login goes straight to the selection.
                return controller.characterSelection();
            } }));

TEST_F(AuthenticationProcessTest, GoingBackToTheSelectionRestartsAStoppedMachineOnly)
{
    QSignalSpy authenticated(m_pController.get(), &TAuthenticationProcessController::authenticatedChanged);
    startLogin();
    ASSERT_TRUE(characterSelectionShown());
    // Attached after the first start, so it counts restarts only.
    QSignalSpy started(m_pController.get(), &QStateMachine::started);

    m_pController->goToCharacterSelection();
    // A started signal would be delivered through the event loop. Processing events gives a wrong
    // restart the chance to show up before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 0);

    m_pController->stopLoginProcess();
    ASSERT_TRUE(waitFor([&] { return !m_pController->isRunning(); }));
    ASSERT_FALSE(isShown(m_pController->characterSelection()));

    m_pController->goToCharacterSelection();
    ASSERT_TRUE(characterSelectionShown());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(m_pController->sessionKey(), QStringLiteral("key-1"));
    // The restarted machine reuses the existing session: the request count stays at the one
    // original login.
    EXPECT_EQ(m_Server.http().requests().size(), 1);
    // Entering the selection again while authenticated announces nothing new.
    EXPECT_EQ(authenticated.count(), 1);
}

} // namespace
