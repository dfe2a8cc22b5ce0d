/*
 * Runs the sender and the uploader against a real HTTP server inside the test process, so headers,
 * errors and timing pass through Qt's network code. A test scripts the server's answer, uploads a
 * document and waits for the uploader's one outcome, then compares success, error code, message
 * and document. Where the raw network result matters, it listens to the sender instead. The TLS
 * tests at the end repeat the upload with and without trust in the certificate's issuer.
 */
#include "httptestserver/THttpTestServer.h"
#include "httptestserver/TTestCertificateAuthority.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"
#include "support/TestText.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using httptest::THttpTestServer;
using httptest::TScriptedReply;
using shared::TJsonDocumentHttpPostSender;
using shared::TJsonDocumentUploaderBase;

// An upper bound only: a wait returns as soon as its signal arrives, so just a failing test takes
// this long.
constexpr int postingWaitMs = 10000;

// The derived uploaders of the features read these two fields; so does the test.
class TProbeUploader : public TJsonDocumentUploaderBase {
public:
    using TJsonDocumentUploaderBase::TJsonDocumentUploaderBase;
    const QString &errorMessage() const { return m_errorMessage; }
    int errorCode() const { return m_errorCode; }
};

// Text that does not parse gives a null document without any message, so callers must pass valid
// JSON. Broken replies are scripted as raw bytes instead.
QJsonDocument parseDocument(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json));
}

// Not derived from a GoogleTest class, so that it can be combined with both Test and TestWithParam
// without a second Test base.
class JsonPostingFixture {
protected:
    JsonPostingFixture()
        : m_pSender(std::make_shared<TJsonDocumentHttpPostSender>())
        , m_uploader(m_pSender)
        , m_finished(&m_uploader, &TJsonDocumentUploaderBase::finished)
    {
        // The spies that the tests create store signal arguments as QVariant, which needs these
        // types registered with Qt's meta-type system.
        qRegisterMetaType<QNetworkReply::NetworkError>();
        qRegisterMetaType<QAuthenticator *>();
        qRegisterMetaType<QNetworkReply *>();
    }

    // Uploads to `url` and waits for the one outcome.
    bool uploadAndWait(const QUrl &url, const QJsonDocument &document = parseDocument("{}"))
    {
        m_uploader.upload(url, document);
        // The wait counts only signals that arrive while it runs. The size check rejects a second
        // outcome, and also one left over from an earlier upload, so a test that uploads twice
        // must clear the spy in between.
        return m_finished.wait(postingWaitMs) && m_finished.size() == 1;
    }
    // This accessor and the next read the first recorded signal, so they may be called only after
    // uploadAndWait has returned true; on an empty spy at(0) is invalid.
    bool succeeded() const { return m_finished.at(0).at(0).toBool(); }
    QJsonDocument replyDocument() const { return m_finished.at(0).at(1).value<QJsonDocument>(); }

    THttpTestServer m_server;
    std::shared_ptr<TJsonDocumentHttpPostSender> m_pSender;
    // Members are built in the order of declaration: the uploader needs the sender, and the spy
    // needs the uploader's address. Destruction runs the other way, so the spy goes first.
    TProbeUploader m_uploader;
    QSignalSpy m_finished;
};

// One row: what the service answers and how the uploader must judge it.
struct ReplyCase {
    const char *name;
    TScriptedReply reply;
    bool success;
    int errorCode;
    QString errorMessage; // "%1" stands for the requested URL
    bool documentHandedOn;
    // Rows that leave this out run with the default limit; only the two rows about size set their
    // own.
    qint64 maximumReplySize = shared::TNetworkReplyLimits().maximumReplySize;
};

class JsonUploaderReplyTest : public JsonPostingFixture, public ::testing::TestWithParam<ReplyCase> { };

TEST_P(JsonUploaderReplyTest, JudgesReplyByNetworkCodeParserAndErrorCode)
{
    const ReplyCase &c = GetParam();
    ASSERT_TRUE(m_server.start());
    m_server.setReply(QStringLiteral("/service"), c.reply);
    shared::TNetworkReplyLimits limits;
    limits.maximumReplySize = c.maximumReplySize;
    // Set before the upload, so that the limit is in force when the request is made.
    m_pSender->setReplyLimits(limits);
    const QUrl url = m_server.url(QStringLiteral("/service"));

    ASSERT_TRUE(uploadAndWait(url));
    EXPECT_EQ(succeeded(), c.success);
    EXPECT_EQ(m_uploader.errorCode(), c.errorCode);
    // The address is known only once the server is running, so the table holds a placeholder. It
    // is filled only where present, because arg() warns about a text without one.
    const QString expectedMessage =
        c.errorMessage.contains(QLatin1String("%1")) ? c.errorMessage.arg(url.toString()) : c.errorMessage;
    // Compared as std::string so that GoogleTest prints both texts readably when they differ.
    EXPECT_EQ(m_uploader.errorMessage().toStdString(), expectedMessage.toStdString());
    const QJsonDocument expected =
        c.documentHandedOn ? QJsonDocument::fromJson(c.reply.body) : QJsonDocument();
    EXPECT_EQ(replyDocument(), expected);
}

// 12 characters before the padding, 65,536 of padding and 2 after it make 65,550 bytes, far above
// the 1,024 of the row that must fail.
const QByteArray bigJson = "{\"padding\":\"" + QByteArray(64 * 1024, 'x') + "\"}";

// An error code counts only if it is a whole number: "3" as text and 2.5 are passed over and the
// reply succeeds. A service error still hands on its document. A body that is not JSON gives -100
// with the parser's own message. Failures below that level, such as status 500 or an oversized
// reply, leave the code at 0, so a code of 0 alone does not mean success. A reply exactly as long
// as the limit is accepted.
INSTANTIATE_TEST_SUITE_P(Replies, JsonUploaderReplyTest,
    ::testing::Values(ReplyCase { "errorCodeZero",
                          TScriptedReply::json(parseDocument(R"({"errorCode":0,"session":{"key":"k"}})")),
                          true, 0, QString(), true },
        ReplyCase { "noErrorCode", TScriptedReply::json(parseDocument(R"({"session":{}})")), true, 0,
            QString(), true },
        ReplyCase { "array", TScriptedReply::json(parseDocument(R"([1,2])")), true, 0, QString(), true },
        ReplyCase { "serviceError",
            TScriptedReply::json(parseDocument(R"({"errorCode":3,"errorMessage":"Account disabled"})")),
            false, 3, QStringLiteral("Account disabled"), true },
        ReplyCase { "serviceErrorMessageNotText",
            TScriptedReply::json(parseDocument(R"({"errorCode":-7,"errorMessage":5})")), false, -7, QString(),
            true },
        ReplyCase { "errorCodeAsString",
            TScriptedReply::json(parseDocument(R"({"errorCode":"3","errorMessage":"x"})")), true, 0,
            QString(), true },
        ReplyCase { "errorCodeFraction", TScriptedReply::json(parseDocument(R"({"errorCode":2.5})")), true, 0,
            QString(), true },
        ReplyCase { "htmlPage", TScriptedReply::html(QStringLiteral("<html><body>Maintenance</body></html>")),
            false, -100, QStringLiteral("illegal value"), false },
        ReplyCase { "emptyBody", TScriptedReply::bytes(QByteArray(), "application/json"), false, -100,
            QStringLiteral("illegal value"), false },
        ReplyCase { "truncatedJson", TScriptedReply::bytes(R"({"errorCode":0,"a":[1,)", "application/json"),
            false, -100, QStringLiteral("unterminated array"), false },
        ReplyCase { "httpErrorStatus", TScriptedReply::json(parseDocument(R"({"errorCode":0})"), 500), false,
            0, QStringLiteral("Error transferring %1 - server replied: Internal Server Error"), false },
        ReplyCase { "replyAtSizeLimit", TScriptedReply::bytes(bigJson, "application/json"), true, 0,
            QString(), true, bigJson.size() },
        ReplyCase { "replyBeyondSizeLimit", TScriptedReply::bytes(bigJson, "application/json"), false, 0,
            QStringLiteral("Reply larger than 1024 bytes"), false, 1024 }),
    [](const ::testing::TestParamInfo<ReplyCase> &info) { return std::string(info.param.name); });

class JsonPostingTest : public JsonPostingFixture, public ::testing::Test { };

TEST_F(JsonPostingTest, EmptyObjectIsPostedAsTwoBracesWithBothHeaders)
{
    ASSERT_TRUE(m_server.start());
    m_server.setReply(QStringLiteral("/login"), TScriptedReply::json(parseDocument("{}")));

    ASSERT_TRUE(uploadAndWait(m_server.url(QStringLiteral("/login"))));
    // Checked with ASSERT because constFirst() below needs a list that is not empty.
    ASSERT_EQ(m_server.requests().size(), 1);
    const auto request = m_server.requests().constFirst();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/login");
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Content-Disposition"), "form-data; name=\"metadata\"");
}

TEST_F(JsonPostingTest, DocumentIsSentCompactInUtf8)
{
    ASSERT_TRUE(m_server.start());
    m_server.setReply(QStringLiteral("/news"), TScriptedReply::json(parseDocument("{}")));
    const QJsonDocument document =
        parseDocument(R"({ "type" : "news",  "list" : [ 1, 2 ], "name": "Grüße" })");

    ASSERT_TRUE(uploadAndWait(m_server.url(QStringLiteral("/news")), document));
    ASSERT_EQ(m_server.requests().size(), 1);
    // The keys come out as list, name, type although they were written in another order, because
    // QJsonObject keeps them sorted. The spaces are gone, and the umlauts are sent as UTF-8 bytes
    // and not as escapes.
    EXPECT_EQ(
        m_server.requests().constFirst().body, QByteArray(R"({"list":[1,2],"name":"Grüße","type":"news"})"));
}

TEST_F(JsonPostingTest, ConnectionRefusedIsNetworkFailureWithCodeZero)
{
    ASSERT_TRUE(m_server.start());
    const QUrl url = m_server.url(QStringLiteral("/login"));
    // Starting the server and closing it again yields an address with a port on which nobody
    // listens any more.
    m_server.close();

    ASSERT_TRUE(uploadAndWait(url));
    EXPECT_FALSE(succeeded());
    EXPECT_EQ(m_uploader.errorCode(), 0);
    EXPECT_EQ(m_uploader.errorMessage().toStdString(), "Connection refused");
    EXPECT_TRUE(replyDocument().isNull());
}

TEST_F(JsonPostingTest, SilentServerEndsInTransferTimeout)
{
    ASSERT_TRUE(m_server.start());
    // The server takes the request but holds its answer back, so no data flows and the transfer
    // timeout has to end the upload.
    m_server.setReply(QStringLiteral("/login"), TScriptedReply::json(parseDocument("{}")).heldBack());
    shared::TNetworkReplyLimits limits;
    // Short against the ten seconds that uploadAndWait allows, so the failure comes from this
    // limit and not from the test's own wait.
    limits.transferTimeout = std::chrono::milliseconds(200);
    m_pSender->setReplyLimits(limits);
    // The uploader reports only success and document; the kind of network error is visible on the
    // sender's signal alone.
    QSignalSpy raw(m_pSender.get(), &TJsonDocumentHttpPostSender::finished);

    ASSERT_TRUE(uploadAndWait(m_server.url(QStringLiteral("/login"))));
    EXPECT_FALSE(succeeded());
    EXPECT_EQ(m_uploader.errorMessage().toStdString(), "No data transferred for 200 ms");
    ASSERT_EQ(raw.size(), 1);
    EXPECT_EQ(raw.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
}

TEST_F(JsonPostingTest, LastOutcomeResetsErrorFields)
{
    ASSERT_TRUE(m_server.start());
    // The first request gets the error and the second the success, so the uploader has stale
    // fields to reset.
    m_server.setReplies(QStringLiteral("/service"),
        { TScriptedReply::json(parseDocument(R"({"errorCode":4,"errorMessage":"Busy"})")),
            TScriptedReply::json(parseDocument(R"({"errorCode":0})")) });
    const QUrl url = m_server.url(QStringLiteral("/service"));

    ASSERT_TRUE(uploadAndWait(url));
    EXPECT_EQ(m_uploader.errorCode(), 4);
    // Without this the spy would hold two outcomes, uploadAndWait would return false and the
    // accessors would still read the first.
    m_finished.clear();
    ASSERT_TRUE(uploadAndWait(url));
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(m_uploader.errorCode(), 0);
    EXPECT_TRUE(m_uploader.errorMessage().isEmpty());
}

TEST_F(JsonPostingTest, TwoPostsReportInOrderOfCompletion)
{
    ASSERT_TRUE(m_server.start());
    m_server.setReply(
        QStringLiteral("/slow"), TScriptedReply::json(parseDocument(R"({"which":"slow"})")).heldBack());
    m_server.setReply(QStringLiteral("/fast"), TScriptedReply::json(parseDocument(R"({"which":"fast"})")));
    QSignalSpy requests(&m_server, &THttpTestServer::requestReceived);
    QSignalSpy raw(m_pSender.get(), &TJsonDocumentHttpPostSender::finished);

    m_pSender->post(m_server.url(QStringLiteral("/slow")), parseDocument("{}"));
    // The second post waits until the first has reached the server. The slow request is then
    // surely the older one, and the order of the results cannot be mere chance.
    ASSERT_TRUE(requests.wait(postingWaitMs));
    m_pSender->post(m_server.url(QStringLiteral("/fast")), parseDocument("{}"));
    // Only the fast reply can arrive here, since the slow one is held until it is released below.
    ASSERT_TRUE(raw.wait(postingWaitMs));
    ASSERT_TRUE(m_server.releaseHeld(QStringLiteral("/slow")));
    ASSERT_TRUE(raw.wait(postingWaitMs));

    ASSERT_EQ(raw.size(), 2);
    // Argument 2 of the sender's signal is the body as received, which tells the two replies
    // apart.
    EXPECT_EQ(raw.at(0).at(2).toByteArray(), R"({"which":"fast"})");
    EXPECT_EQ(raw.at(1).at(2).toByteArray(), R"({"which":"slow"})");
}

TEST_F(JsonPostingTest, UnansweredAuthenticationIsPassedOnAndFails)
{
    ASSERT_TRUE(m_server.start());
    m_server.setReply(QStringLiteral("/login"), TScriptedReply::authenticationChallenge());
    // The spy only records the signal and fills in no user name or password, so the request
    // remains unanswered and has to fail by itself, after asking exactly once.
    QSignalSpy authentication(&m_uploader, &TJsonDocumentUploaderBase::authenticationRequired);

    ASSERT_TRUE(uploadAndWait(m_server.url(QStringLiteral("/login"))));
    EXPECT_EQ(authentication.size(), 1);
    EXPECT_FALSE(succeeded());
    EXPECT_EQ(m_uploader.errorCode(), 0);
    EXPECT_EQ(m_uploader.errorMessage().toStdString(), "Host requires authentication");
}

TEST_F(JsonPostingTest, ReplyOfAnotherManagerIsReportedAsItCame)
{
    ASSERT_TRUE(m_server.start());
    m_server.setReply(QStringLiteral("/events"), TScriptedReply::json(parseDocument(R"({"events":[]})")));
    QNetworkAccessManager otherManager;
    QNetworkReply *reply = otherManager.get(QNetworkRequest(m_server.url(QStringLiteral("/events"))));
    QSignalSpy replyFinished(reply, &QNetworkReply::finished);
    // The reply must be complete before it is handed over, since the sender is expected to report
    // its error state and whole body at once.
    ASSERT_TRUE(replyFinished.wait(postingWaitMs));
    QSignalSpy raw(m_pSender.get(), &TJsonDocumentHttpPostSender::finished);

    m_pSender->onFinished(reply);
    // A null reply must be ignored without a signal, so the count below stays at 1. No wait is
    // needed before that check, as the signal is sent during the call.
    m_pSender->onFinished(nullptr);

    ASSERT_EQ(raw.size(), 1);
    EXPECT_EQ(raw.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
    EXPECT_EQ(raw.at(0).at(2).toByteArray(), R"({"events":[]})");
}

TEST_F(JsonPostingTest, UploaderWithoutSenderRefusesToUpload)
{
    // Built outside the checked call: a missing sender is accepted here and complained about only
    // when something is uploaded.
    TProbeUploader uploader(nullptr);
    EXPECT_EQ(dravo::test::errorOf(
                  [&] { uploader.upload(QUrl(QStringLiteral("http://127.0.0.1/")), parseDocument("{}")); }),
        "m_pSender was not initialized yet");
}

// HTTPS: the client trusts the test authority only inside a trust scope.
class JsonPostingTlsTest : public JsonPostingFixture, public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto &authority = httptest::TTestCertificateAuthority::instance();
        // Without a valid authority there is no certificate to give the server, so the set-up
        // stops here and reports the reason.
        ASSERT_TRUE(authority.isValid()) << authority.errorText().toStdString();
        m_pTlsServer =
            std::make_unique<THttpTestServer>(authority.serverCertificate(), authority.serverKey());
        // This server is separate from the plain one of the fixture, which these tests never
        // start.
        ASSERT_TRUE(m_pTlsServer->start());
        m_pTlsServer->setReply(
            QStringLiteral("/login"), TScriptedReply::json(parseDocument(R"({"errorCode":0})")));
    }

    std::unique_ptr<THttpTestServer> m_pTlsServer;
};

TEST_F(JsonPostingTlsTest, TrustedAuthoritySucceeds)
{
    // Must exist before the upload opens its connection and stay until the outcome is in; as a
    // local variable it lasts to the end of the test.
    httptest::TTrustedAuthorityScope trust(httptest::TTestCertificateAuthority::instance());
    ASSERT_TRUE(uploadAndWait(m_pTlsServer->url(QStringLiteral("/login"))));
    EXPECT_TRUE(succeeded()) << m_uploader.errorMessage().toStdString();
    ASSERT_EQ(m_pTlsServer->requests().size(), 1);
    EXPECT_EQ(m_pTlsServer->requests().constFirst().body, "{}");
}

TEST_F(JsonPostingTlsTest, UntrustedCertificateFailsBeforeAnyRequest)
{
    // The same upload without a trust scope. It also shows that trust granted in another test does
    // not carry over.
    ASSERT_TRUE(uploadAndWait(m_pTlsServer->url(QStringLiteral("/login"))));
    EXPECT_FALSE(succeeded());
    EXPECT_EQ(m_uploader.errorCode(), 0);
    EXPECT_EQ(m_uploader.errorMessage().toStdString(), "SSL handshake failed");
    // The handshake fails before HTTP begins, so the document never reaches a server whose
    // certificate was not accepted.
    EXPECT_TRUE(m_pTlsServer->requests().isEmpty());
}

} // namespace
