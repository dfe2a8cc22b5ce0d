/*
 * Sends real HTTP and HTTPS logins from the uploader to a local test service and checks which
 * outcome signal each answer raises. The fixture starts the service with one account, and a test
 * builds an uploader, attaches spies to its eight signals and uploads credentials. The service
 * answers from the account unless a reply was scripted for the next request. Tests then wait in
 * the event loop for exactly one signal and read back the uploader's lists and session data.
 * Because the spies add up, one must be cleared before the next request is awaited.
 */
#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "authentication/login/TLoginCredentials.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "config/clientoptions/TClientOptions.h"
#include "httptestserver/TTestCertificateAuthority.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"
#include "shared/clock/TClockService.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TAuthenticationJsonDocumentHelper;
using dravo::authentication::TLoginCredentials;
using dravo::authentication::TLoginRequestUploader;
using httptest::TScriptedReply;
using logintest::TLoginServiceTestServer;

// An upper limit only: the waits end as soon as their condition holds, so the full ten seconds
// pass only when something fails.
constexpr int replyWaitMs = 10000;

// The smallest account that gives a full login: one world with id 1 and one character on it. The
// success test reads these values back, among them level 42, port 7172 and the premium flag.
TLoginServiceTestServer::TAccount testAccount()
{
    TLoginServiceTestServer::TAccount account;
    account.worlds = { TLoginServiceTestServer::world(
        1, QStringLiteral("Aurora"), QStringLiteral("127.0.0.1"), 7172) };
    account.characters = { TLoginServiceTestServer::character(
        QStringLiteral("Knight One"), 1, 42, QStringLiteral("Elite Knight")) };
    account.session = TLoginServiceTestServer::session(QStringLiteral("session-key"), true);
    return account;
}

// Every outcome signal of the uploader, so each case can say which one fired.
struct UploaderSpies {
    explicit UploaderSpies(TLoginRequestUploader *uploader)
        : successful(uploader, &TLoginRequestUploader::loginSuccessful)
        , failed(uploader, &TLoginRequestUploader::loginFailed)
        , missingToken(uploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken)
        , missingCode(uploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode)
        , invalidReply(uploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse)
        , tooManyCodes(uploader, &TLoginRequestUploader::tooManyEmailCodeRequests)
        , codeRecently(uploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently)
        , codeSent(uploader, &TLoginRequestUploader::emailCodeRequestSuccessful)
    {
    }

    // The order is fixed by FailureCase::expectedSpy, which indexes it: 1 is failed, 4 is
    // invalidReply. The spies are declared further down and not yet constructed here, which is
    // fine because only their addresses are taken. The pointers refer to this very object, so it
    // must not be copied.
    QSignalSpy *all[8] = { &successful, &failed, &missingToken, &missingCode, &invalidReply, &tooManyCodes,
        &codeRecently, &codeSent };
    int total() const
    {
        int count = 0;
        for (const QSignalSpy *spy : all)
            count += spy->count();
        return count;
    }
    // True only if exactly one signal has been counted when the wait ends; none within the limit
    // or two at once give false. A signal left over from an earlier request would satisfy it
    // immediately, hence the clear() calls between uploads.
    bool waitForOne()
    {
        return QTest::qWaitFor([this] { return total() > 0; }, replyWaitMs) && total() == 1;
    }

    QSignalSpy successful, failed, missingToken, missingCode, invalidReply, tooManyCodes, codeRecently,
        codeSent;
};

class LoginUploaderFixture {
protected:
    // The result of start() is stored because an ASSERT cannot be used in a constructor; tests
    // that need the service check m_started first.
    explicit LoginUploaderFixture(bool https = false)
        : m_service(https)
    {
        m_service.setAccount(testAccount());
        m_started = m_service.start();
    }

    // Each uploader gets its own sender, document helper, clock and options, so two uploaders in
    // one test share no state through them.
    std::unique_ptr<TLoginRequestUploader> makeUploader(const QUrl &url)
    {
        return std::make_unique<TLoginRequestUploader>(
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), url,
            std::make_shared<TAuthenticationJsonDocumentHelper>(), std::make_shared<shared::TClockService>(0),
            std::make_shared<dravo::config::TClientOptions>());
    }

    // Leaves the two-factor token, the e-mail code and the stay-logged-in flag alone; tests that
    // need them set them afterwards.
    void fillCredentials(const QString &password = QStringLiteral("correct horse"))
    {
        m_credentials.m_EMailAddress = QStringLiteral("player@example.org");
        m_credentials.setPassword(password);
    }

    TLoginServiceTestServer m_service;
    bool m_started = false;
    TLoginCredentials m_credentials;
};

// One scripted answer and the one signal it must raise.
struct FailureCase {
    // Used as the test's suffix and as its printed form, so letters and digits only.
    const char *name;
    TScriptedReply reply;
    int expectedSpy; // index into UploaderSpies::all
    QString failureText;
    bool resendButton = false;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of dumping the struct's bytes.
void PrintTo(const FailureCase &row, std::ostream *out)
{
    *out << row.name;
}

class LoginFailureTest : public LoginUploaderFixture, public ::testing::TestWithParam<FailureCase> { };

// Runs two logins on one uploader: a good one that fills characters, worlds and session data, then
// the scripted answer. Without the first login the emptiness checks at the end would hold even if
// a failure cleared nothing.
TEST_P(LoginFailureTest, RaisesItsSignalAndLeavesNoCharacters)
{
    ASSERT_TRUE(m_started);
    const FailureCase &row = GetParam();
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();

    // A good login first, so the failure has lists to clear.
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    ASSERT_EQ(spies.successful.count(), 1);
    // Otherwise the second wait would start with a total of one and return before the scripted
    // answer came in.
    spies.successful.clear();

    // Replaces the answer to one request only, which is why it is set after the good login.
    m_service.scriptNextReply(row.reply);
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.all[row.expectedSpy]->count(), 1);
    if (!row.failureText.isEmpty()) {
        EXPECT_EQ(spies.failed.at(0).at(0).toString(), row.failureText);
    }
    // Compared in every row, so an answer without the flag must also give false.
    EXPECT_EQ(uploader->showResendButton(), row.resendButton);
    EXPECT_TRUE(uploader->characters().empty());
    EXPECT_TRUE(uploader->worlds().empty());
    EXPECT_TRUE(uploader->playSessionData().sessionKey.isEmpty());
}

// Codes 6, 8, 9 and 10 have signals of their own, while 3 and the unknown 77 both end in the
// general failure with the server's text, markup included. An answer that is not JSON or lacks its
// play data or session goes to index 4. An HTML body with status 500 goes to index 1 instead, so
// the HTTP status outranks the content.
INSTANTIATE_TEST_SUITE_P(Replies, LoginFailureTest,
    ::testing::Values(FailureCase { "WrongPassword",
                          TLoginServiceTestServer::error(3, QStringLiteral("Password is <b>wrong</b>.")), 1,
                          QStringLiteral("Password is <b>wrong</b>.") },
        FailureCase { "UnknownErrorCode", TLoginServiceTestServer::error(77, QStringLiteral("Try later.")), 1,
            QStringLiteral("Try later.") },
        FailureCase {
            "TwoFactorToken", TLoginServiceTestServer::error(6, QStringLiteral("token")), 2, QString() },
        FailureCase { "EMailCodeWithResend",
            TLoginServiceTestServer::error(8, QStringLiteral("code"), { { "showresendbutton", true } }), 3,
            QString(), true },
        FailureCase { "EMailCodeWithoutResend", TLoginServiceTestServer::error(8, QStringLiteral("code")), 3,
            QString() },
        FailureCase {
            "TooManyCodes", TLoginServiceTestServer::error(9, QStringLiteral("many")), 5, QString() },
        FailureCase {
            "CodeRecently", TLoginServiceTestServer::error(10, QStringLiteral("recent")), 6, QString() },
        FailureCase {
            "NotJson", TScriptedReply::html(QStringLiteral("<html>maintenance</html>")), 4, QString() },
        FailureCase { "NoPlayData",
            TScriptedReply::json(QJsonDocument(
                QJsonObject { { "session", TLoginServiceTestServer::session(QStringLiteral("k"), false) } })),
            4, QString() },
        FailureCase { "NoSession",
            TScriptedReply::json(QJsonDocument::fromJson(R"({"playdata":{"characters":[],"worlds":[]}})")), 4,
            QString() },
        FailureCase { "ServerError", TScriptedReply::html(QStringLiteral("oops"), 500), 1, QString() }),
    [](const auto &info) { return std::string(info.param.name); });

class LoginUploaderTest : public LoginUploaderFixture, public ::testing::Test { };

// Checks both directions: what the uploader makes of the answer, and the exact bytes it posted.
TEST_F(LoginUploaderTest, SuccessfulLoginPostsTheDocumentAndListsTheAccount)
{
    ASSERT_TRUE(m_started);
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();
    m_credentials.m_StayLoggedIn = true;

    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    ASSERT_EQ(spies.successful.count(), 1);
    ASSERT_EQ(uploader->characters().size(), 1u);
    EXPECT_EQ(uploader->characters()[0].name, QStringLiteral("Knight One"));
    EXPECT_EQ(uploader->characters()[0].level, 42);
    // Worlds are looked up by their id, here 1, not by position.
    EXPECT_EQ(uploader->worlds().at(1).externalPortUnprotected, 7172);
    EXPECT_EQ(uploader->playSessionData().sessionKey, QStringLiteral("session-key"));
    EXPECT_TRUE(uploader->playSessionData().isPremium);
    EXPECT_GT(uploader->lastReplyTime(), 0);

    const auto request = m_service.http().requests().constFirst();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(request.header("Content-Disposition"), QByteArray("form-data; name=\"metadata\""));
    // A byte comparison works because QJsonObject keeps its keys sorted, so email, password,
    // stayloggedin and type come in a fixed order. The unset token and code do not appear in the
    // document at all.
    EXPECT_EQ(request.body,
        QByteArray(R"({"email":"player@example.org","password":"correct horse",)"
                   R"("stayloggedin":true,"type":"login"})"));
}

// Two characters share one name, and clearing must reach both, not stop at the first match. The
// lower-case call shows that the name is matched case-sensitively.
TEST_F(LoginUploaderTest, TutorialFlagClearsForEveryCharacterOfThatName)
{
    ASSERT_TRUE(m_started);
    auto account = testAccount();
    QJsonObject twin = TLoginServiceTestServer::character(QStringLiteral("Twin"), 1, 1, QString());
    twin.insert(QStringLiteral("tutorial"), true);
    account.characters = { twin, twin, account.characters.at(0) };
    m_service.setAccount(account);
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());

    uploader->clearTutorialFlag(QStringLiteral("twin"));
    EXPECT_TRUE(uploader->characters()[0].tutorial);
    uploader->clearTutorialFlag(QStringLiteral("Twin"));
    EXPECT_FALSE(uploader->characters()[0].tutorial);
    EXPECT_FALSE(uploader->characters()[1].tutorial);
}

// Goes through upload() with a code request document instead of uploadLoginRequest(), so no
// credentials check or list filling may follow.
TEST_F(LoginUploaderTest, EMailCodeRequestAnswersWithoutLoggingIn)
{
    ASSERT_TRUE(m_started);
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();
    const TAuthenticationJsonDocumentHelper helper;

    // A refusal in the reply still raises the same signal as a success; the difference is only in
    // its bool argument.
    m_service.scriptNextReply(
        TScriptedReply::json(QJsonDocument(QJsonObject { { "emailcoderequestsuccessful", false } })));
    uploader->upload(uploader->loginServiceUrl(), helper.createEMailCodeRequestDocument(m_credentials));
    ASSERT_TRUE(spies.waitForOne());
    ASSERT_EQ(spies.codeSent.count(), 1);
    EXPECT_FALSE(spies.codeSent.at(0).at(0).toBool());
    EXPECT_TRUE(uploader->characters().empty());

    // With a limit of one, the next request is granted and the one after it is answered with the
    // too-many-codes signal.
    m_service.setEMailCodeRequestLimit(1);
    spies.codeSent.clear();
    uploader->upload(uploader->loginServiceUrl(), helper.createEMailCodeRequestDocument(m_credentials));
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_TRUE(spies.codeSent.at(0).at(0).toBool());
    spies.codeSent.clear();
    uploader->upload(uploader->loginServiceUrl(), helper.createEMailCodeRequestDocument(m_credentials));
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.tooManyCodes.count(), 1);
}

// Walks through three rounds with the same credentials object: nothing extra, then the token, then
// token and code. The service asks for the token first, and the values already entered must be
// sent again each time, or the login would fall back a step.
TEST_F(LoginUploaderTest, TwoFactorRoadsAskUntilTheRightValuesArrive)
{
    ASSERT_TRUE(m_started);
    auto account = testAccount();
    account.twoFactorToken = QStringLiteral("424242");
    account.eMailCode = QStringLiteral("XK3Q");
    m_service.setAccount(account);
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();

    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.missingToken.count(), 1);
    spies.missingToken.clear();

    m_credentials.m_TwoFactorToken = QStringLiteral("424242");
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.missingCode.count(), 1);
    EXPECT_TRUE(uploader->showResendButton());
    spies.missingCode.clear();

    m_credentials.m_EMailCode = QStringLiteral("XK3Q");
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.successful.count(), 1);
}

// The reply is held at the service until the test releases it, which makes the waiting state
// observable without relying on timing.
TEST_F(LoginUploaderTest, LateReplyIsWaitedFor)
{
    ASSERT_TRUE(m_started);
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    fillCredentials();
    TScriptedReply late = TLoginServiceTestServer::error(3, QStringLiteral("late"));
    m_service.scriptNextReply(late.heldBack());

    uploader->uploadLoginRequest(m_credentials);
    // Waiting for the held request proves that it has arrived; only then does a total of zero mean
    // that the uploader is waiting rather than not yet started.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_service.http().heldCount() == 1; }, replyWaitMs));
    EXPECT_EQ(spies.total(), 0);
    ASSERT_TRUE(m_service.http().releaseHeld(QLatin1String(TLoginServiceTestServer::Path)));
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.failed.at(0).at(0).toString(), QStringLiteral("late"));
}

// The refusal comes synchronously: the count is checked right after the call, with no event loop
// wait between. The service is not needed, so m_started is not asserted.
TEST_F(LoginUploaderTest, PlainHttpToARemoteHostIsRefusedUnsent)
{
    auto uploader = makeUploader(QUrl(QStringLiteral("http://login.example.org/login")));
    UploaderSpies spies(uploader.get());
    fillCredentials();
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_EQ(spies.failed.count(), 1);
    EXPECT_EQ(spies.failed.at(0).at(0).toString(),
        QStringLiteral("The login service address must be an https address."));
    EXPECT_TRUE(m_service.http().requests().isEmpty());
}

class LoginUploaderHttpsTest : public LoginUploaderFixture, public ::testing::Test {
protected:
    LoginUploaderHttpsTest()
        : LoginUploaderFixture(true)
    {
    }
};

// The same login is tried twice and only the certificate authority changes. In the first round the
// connection must fail before the HTTP request, so the service sees no request and the password is
// not sent.
TEST_F(LoginUploaderHttpsTest, TrustedCertificateLogsInAndAnUntrustedOneIsNeverIgnored)
{
    ASSERT_TRUE(m_started);
    fillCredentials();
    {
        auto uploader = makeUploader(m_service.url());
        UploaderSpies spies(uploader.get());
        uploader->uploadLoginRequest(m_credentials);
        ASSERT_TRUE(spies.waitForOne());
        EXPECT_EQ(spies.failed.count(), 1);
        EXPECT_TRUE(m_service.http().requests().isEmpty());
    }
    // A named local lives until the end of the test and so covers the whole second upload; an
    // unnamed temporary would be gone after this statement.
    httptest::TTrustedAuthorityScope trusted(httptest::TTestCertificateAuthority::instance());
    auto uploader = makeUploader(m_service.url());
    UploaderSpies spies(uploader.get());
    uploader->uploadLoginRequest(m_credentials);
    ASSERT_TRUE(spies.waitForOne());
    EXPECT_EQ(spies.successful.count(), 1);
}

} // namespace
