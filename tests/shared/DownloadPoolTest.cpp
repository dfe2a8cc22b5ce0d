/*
 * Runs a download pool against local HTTP and HTTPS servers with scripted replies and compares the
 * signals it emits with the requests the servers recorded. The base fixture builds a chain of
 * manager, wrapper, pool and two signal spies; derived fixtures add parameter rows, a TLS server,
 * or a wrapper that has no manager yet. A test scripts a path, requests its URL, and then lets the
 * event loop run in one of the two wait helpers until the expected requests or outcomes have come
 * in. Held replies let a test decide when a running download ends, which makes limits and queue
 * order observable.
 */
#include "httptestserver/THttpTestServer.h"
#include "httptestserver/TTestCertificateAuthority.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <utility>

namespace {

using httptest::THttpTestServer;
using httptest::TScriptedReply;
using shared::QNetworkAccessManagerWrapper;
using shared::TDownloadPool;

// Upper bound for one wait. The waits return as soon as their condition holds, so a passing test
// does not use it up.
constexpr int downloadWaitMs = 10000;

// The body depends on the path, so a result reported under the wrong URL shows up: "/5" gives
// "content of /5".
QByteArray bodyOf(const QString &path)
{
    return "content of " + path.toUtf8();
}

// A pool with its own manager against a local server; every path "/<name>"
// answers with bodyOf(path) unless a test says otherwise.
class DownloadPoolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered before makePool() creates the spies, which store signal arguments as
        // QVariants and need these types to be known by then.
        qRegisterMetaType<QNetworkReply::NetworkError>();
        qRegisterMetaType<QAuthenticator *>();
        qRegisterMetaType<QNetworkReply *>();
        ASSERT_TRUE(m_server.start());
        // Tests that do not set a limit of their own count on two downloads running at once.
        makePool(2);
    }

    // Builds a new manager and wrapper, so a test can call it again to swap the pool from SetUp()
    // for one with other limits. The server and its scripted replies stay as they are.
    void makePool(int maximum, const shared::TNetworkReplyLimits &limits = {})
    {
        m_pManager = std::make_shared<QNetworkAccessManager>();
        usePool(maximum, std::make_shared<QNetworkAccessManagerWrapper>(m_pManager, limits));
    }

    // Replaces the pool and then both spies. A spy is bound to the one sender it was made with, so
    // spies kept from an earlier pool would record nothing of the new one; new spies also start
    // counting at zero.
    void usePool(int maximum, std::shared_ptr<QNetworkAccessManagerWrapper> pNetworkAccess)
    {
        m_pNetworkAccess = std::move(pNetworkAccess);
        m_pPool = std::make_unique<TDownloadPool>(maximum, m_pNetworkAccess);
        m_pSuccess = std::make_unique<QSignalSpy>(m_pPool.get(), &TDownloadPool::success);
        m_pFailed = std::make_unique<QSignalSpy>(m_pPool.get(), &TDownloadPool::failed);
    }

    // With held set, the server takes the request but answers only after releaseHeld(). Calling
    // this again for the same path replaces its reply.
    void serve(const QString &path, bool held = false)
    {
        TScriptedReply reply = TScriptedReply::bytes(bodyOf(path), "text/plain");
        reply.held = held;
        m_server.setReply(path, reply);
    }

    QUrl url(const QString &path) const { return m_server.url(path); }

    // Waits until the server has seen `count` requests in all.
    bool waitForRequests(int count)
    {
        // requests() grows over the whole test, so count is a running total: after two requests,
        // waiting for the next one means passing 3. qWaitFor also processes events, which the
        // replies need to make progress.
        return QTest::qWaitFor([&] { return m_server.requests().size() >= count; }, downloadWaitMs);
    }

    // Waits until `count` outcomes were reported, and no more.
    bool waitForOutcomes(int count)
    {
        // Both kinds are added up, so an unexpected failure ends the wait at once and is then
        // caught by the test's own checks instead of by a timeout.
        const auto outcomes = [this] { return m_pSuccess->size() + m_pFailed->size(); };
        // The second comparison rejects a surplus: if 3 outcomes have arrived where 2 were
        // awaited, the result is false.
        return QTest::qWaitFor([&] { return outcomes() >= count; }, downloadWaitMs) && outcomes() == count;
    }

    // Keeps the order of emission, so a comparison with a list also checks the order in which
    // downloads ended.
    QList<QUrl> successUrls() const
    {
        QList<QUrl> urls;
        for (const auto &arguments : *m_pSuccess)
            urls.append(arguments.at(0).toUrl());
        return urls;
    }

    // Members are destroyed from the bottom up: the spies, the pool, the fixture's references to
    // wrapper and manager, and the server last, so the server is still there while the pool goes
    // away.
    THttpTestServer m_server;
    std::shared_ptr<QNetworkAccessManager> m_pManager;
    std::shared_ptr<QNetworkAccessManagerWrapper> m_pNetworkAccess;
    std::unique_ptr<TDownloadPool> m_pPool;
    std::unique_ptr<QSignalSpy> m_pSuccess;
    std::unique_ptr<QSignalSpy> m_pFailed;
};

using DownloadPoolTest = DownloadPoolFixture;

TEST_F(DownloadPoolTest, LimitBoundsParallelDownloadsAndOutcomesStartTheNextInOrder)
{
    // Five downloads against a limit of 2 leave three in the queue. Since the replies are held,
    // the first two cannot finish and make room early.
    const QStringList paths { "/1", "/2", "/3", "/4", "/5" };
    for (const QString &path : paths) {
        serve(path, true);
        m_pPool->requestDownload(url(path));
    }
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(m_pPool->getNumberOfRunningDownloads(), 2);
    // Open downloads are the running ones plus the queued ones: 2 + 3.
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 5);

    // Each round ends one download. In the first, "/1" is released, one outcome arrives, 5 - 0 - 1
    // = 4 stay open, and the free place lets "/3" reach the server as request 3.
    for (int answered = 0; answered < paths.size(); ++answered) {
        ASSERT_TRUE(m_server.releaseHeld(paths.at(answered)));
        ASSERT_TRUE(waitForOutcomes(answered + 1));
        EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), paths.size() - answered - 1);
        // An upper bound and not an equality, because the number of running downloads drops below
        // 2 once the queue is empty.
        EXPECT_LE(m_pPool->getNumberOfRunningDownloads(), 2);
        // True while a queued download is left to start: for answered 0, 1 and 2 the waits are for
        // 3, 4 and 5 requests. Waiting makes sure the request has arrived before a later round
        // releases its reply.
        if (answered + 2 < paths.size()) {
            ASSERT_TRUE(waitForRequests(answered + 3));
        }
    }

    // Equality of the whole list also shows that no path was requested twice.
    EXPECT_EQ(m_server.requestedPaths(), paths);
    ASSERT_EQ(m_pSuccess->size(), 5);
    EXPECT_EQ(successUrls(), (QList<QUrl> { url("/1"), url("/2"), url("/3"), url("/4"), url("/5") }));
    EXPECT_EQ(m_pSuccess->at(4).at(1).toByteArray(), bodyOf("/5"));
    EXPECT_TRUE(m_pFailed->isEmpty());
    const auto request = m_server.requests().constFirst();
    EXPECT_EQ(request.method, "GET");
}

TEST_F(DownloadPoolTest, RunningUrlIsFetchedOnceAndAgainAfterItsOutcome)
{
    serve("/hint", true);
    m_pPool->requestDownload(url("/hint"));
    ASSERT_TRUE(waitForRequests(1));
    // Both kinds of request for a URL that is already running are absorbed: the count of open
    // downloads stays at 1.
    m_pPool->requestDownload(url("/hint"));
    m_pPool->requestDownloadFirst(url("/hint"));
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 1);

    ASSERT_TRUE(m_server.releaseHeld("/hint"));
    ASSERT_TRUE(waitForOutcomes(1));
    // Replaces the held reply, so the second fetch is answered without a release.
    serve("/hint");
    m_pPool->requestDownload(url("/hint"));
    ASSERT_TRUE(waitForOutcomes(2));

    // Four calls lead to two fetches: the first three share one, and the call made after the
    // outcome starts the other.
    EXPECT_EQ(m_server.requests().size(), 2);
    EXPECT_EQ(m_pSuccess->size(), 2);
}

// Rows: requests made while nothing may start; the order in which they run
// once one download at a time is allowed.
struct QueueCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char *name;
    QList<QPair<bool, QString>> requests; // first: requestDownloadFirst
    // Holds each distinct URL path once, so its length is also the number of downloads expected to
    // be open.
    QStringList expectedOrder;
};

// Adds just the parameter interface, since the fixture already derives from ::testing::Test and
// TestWithParam would bring that base in a second time.
class DownloadPoolQueueTest : public DownloadPoolFixture, public ::testing::WithParamInterface<QueueCase> { };

TEST_P(DownloadPoolQueueTest, RequestedAgainMovesInTheQueue)
{
    const QueueCase &c = GetParam();
    // A limit of 0 keeps everything in the queue, so the order is settled by the requests alone
    // and not by what has already started.
    m_pPool->setMaximumParallelDownloads(0);
    for (const auto &request : c.requests) {
        serve(request.second);
        if (request.first)
            m_pPool->requestDownloadFirst(url(request.second));
        else
            m_pPool->requestDownload(url(request.second));
    }
    EXPECT_EQ(m_pPool->getNumberOfRunningDownloads(), 0);
    // Counts URLs, not calls: "againMovesToBack" makes four requests but leaves three open
    // downloads.
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), c.expectedOrder.size());

    // One at a time makes the order of arrival at the server equal to the order of the queue.
    m_pPool->setMaximumParallelDownloads(1);
    ASSERT_TRUE(waitForOutcomes(c.expectedOrder.size()));
    EXPECT_EQ(m_server.requestedPaths(), c.expectedOrder);
}

// In "firstMovesToFront" the queue a, b, c becomes b, c, a when "/a" is requested again, and c, b,
// a when "/c" is requested first.
INSTANTIATE_TEST_SUITE_P(Orders, DownloadPoolQueueTest,
    ::testing::Values(QueueCase { "inRequestOrder", { { false, "/a" }, { false, "/b" }, { false, "/c" } },
                          { "/a", "/b", "/c" } },
        QueueCase { "againMovesToBack",
            { { false, "/a" }, { false, "/b" }, { false, "/c" }, { false, "/a" } }, { "/b", "/c", "/a" } },
        QueueCase { "firstMovesToFront",
            { { false, "/a" }, { false, "/b" }, { false, "/c" }, { false, "/a" }, { true, "/c" } },
            { "/c", "/b", "/a" } },
        QueueCase { "firstOfNewUrl", { { false, "/a" }, { true, "/b" } }, { "/b", "/a" } }),
    [](const ::testing::TestParamInfo<QueueCase> &info) { return std::string(info.param.name); });

struct InvalidUrlCase {
    const char *name;
    QUrl url;
};

class DownloadPoolInvalidUrlTest : public DownloadPoolFixture,
                                   public ::testing::WithParamInterface<InvalidUrlCase> { };

TEST_P(DownloadPoolInvalidUrlTest, FailsAtOnceAndLeavesQueueAlone)
{
    const InvalidUrlCase &c = GetParam();
    m_pPool->setMaximumParallelDownloads(0);
    // Stays queued under the limit of 0, so no reply has to be scripted for it. It is there to
    // show that the invalid request leaves it alone.
    m_pPool->requestDownload(url("/queued"));

    m_pPool->requestDownload(c.url);

    // No event loop runs between the request and this check, so the failure has to be emitted
    // inside requestDownload(), even though the limit is 0.
    ASSERT_EQ(m_pFailed->size(), 1);
    EXPECT_EQ(m_pFailed->at(0).at(0).toUrl(), c.url);
    EXPECT_EQ(m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(),
        QNetworkReply::ProtocolInvalidOperationError);
    EXPECT_EQ(m_pFailed->at(0).at(2).toString().toStdString(), "Invalid URL");
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 1);
}

// QUrl itself regards the first two as valid relative references, so isValid() alone would not
// sort them out. The blank in the host and the default-constructed QUrl make the other two
// invalid.
INSTANTIATE_TEST_SUITE_P(Urls, DownloadPoolInvalidUrlTest,
    ::testing::Values(InvalidUrlCase { "relativePath", QUrl("images/hint.png") },
        InvalidUrlCase { "absolutePathWithoutHost", QUrl("/images/hint.png") },
        InvalidUrlCase { "blankInHost", QUrl("http://exa mple.com/a.png") },
        InvalidUrlCase { "empty", QUrl() }),
    [](const ::testing::TestParamInfo<InvalidUrlCase> &info) { return std::string(info.param.name); });

// Rows: how a download goes wrong, and the one failure it must give.
struct FailureCase {
    const char *name;
    TScriptedReply reply;
    QNetworkReply::NetworkError code;
    QString text; // "%1" stands for the requested URL
    // An empty initialiser leaves the defaults of the wrapper's limits in force.
    shared::TNetworkReplyLimits limits;
};

// Takes milliseconds and bytes. Inside the body the local variable hides the function of the same
// name.
shared::TNetworkReplyLimits limits(int timeoutMs, qint64 maximumSize)
{
    shared::TNetworkReplyLimits limits;
    limits.transferTimeout = std::chrono::milliseconds(timeoutMs);
    limits.maximumReplySize = maximumSize;
    return limits;
}

class DownloadPoolFailureTest : public DownloadPoolFixture,
                                public ::testing::WithParamInterface<FailureCase> { };

TEST_P(DownloadPoolFailureTest, ReportsExactlyOneFailure)
{
    const FailureCase &c = GetParam();
    // The limits are handed to the wrapper when it is constructed, so the pool from SetUp() has to
    // be replaced before the first request.
    makePool(2, c.limits);
    m_server.setReply("/broken", c.reply);
    serve("/after");

    m_pPool->requestDownload(url("/broken"));
    ASSERT_TRUE(waitForOutcomes(1));
    // A later download's outcome shows that nothing more came of the first.
    m_pPool->requestDownload(url("/after"));
    // Fails if "/broken" reports a second time before "/after" is done, since that would make
    // three outcomes.
    ASSERT_TRUE(waitForOutcomes(2));

    ASSERT_EQ(m_pFailed->size(), 1);
    EXPECT_EQ(m_pFailed->at(0).at(0).toUrl(), url("/broken"));
    EXPECT_EQ(m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(), c.code);
    // Only rows with a marker get the URL filled in; calling arg() on a text without one makes Qt
    // print a warning.
    const QString text =
        c.text.contains(QLatin1String("%1")) ? c.text.arg(url("/broken").toString()) : c.text;
    EXPECT_EQ(m_pFailed->at(0).at(2).toString().toStdString(), text.toStdString());
    EXPECT_EQ(successUrls(), QList<QUrl> { url("/after") });
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 0);
}

// In "silentServer" the reply is held and not released, so the 200 ms limit ends it. In
// "replyTooLarge" 4096 bytes meet a limit of 1024, and the timeout of 30000 ms lies beyond the
// test's own wait, so it cannot be the cause of the failure.
INSTANTIATE_TEST_SUITE_P(Failures, DownloadPoolFailureTest,
    ::testing::Values(
        FailureCase { "notFound", TScriptedReply::html("<html>gone</html>", 404),
            QNetworkReply::ContentNotFoundError, "Error transferring %1 - server replied: Not Found", {} },
        FailureCase { "serverError", TScriptedReply::html("<html>oops</html>", 500),
            QNetworkReply::InternalServerError,
            "Error transferring %1 - server replied: Internal Server Error", {} },
        FailureCase { "authenticationUnanswered", TScriptedReply::authenticationChallenge(),
            QNetworkReply::AuthenticationRequiredError, "Host requires authentication", {} },
        FailureCase { "silentServer", TScriptedReply::bytes("late", "text/plain").heldBack(),
            QNetworkReply::TimeoutError, "No data transferred for 200 ms", limits(200, 1024) },
        FailureCase { "replyTooLarge", TScriptedReply::bytes(QByteArray(4096, 'x'), "text/plain"),
            QNetworkReply::UnknownContentError, "Reply larger than 1024 bytes", limits(30000, 1024) }),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_F(DownloadPoolTest, ConnectionRefusedFailsOnce)
{
    // A second server supplies a port that was just in use and on which nothing listens after
    // close(). The URL is taken while it is still running.
    THttpTestServer closed;
    ASSERT_TRUE(closed.start());
    const QUrl refused = closed.url("/hint");
    closed.close();

    m_pPool->requestDownload(refused);
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(m_pFailed->size(), 1);
    EXPECT_EQ(
        m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(m_pFailed->at(0).at(2).toString().toStdString(), "Connection refused");
}

TEST_F(DownloadPoolTest, UrlRequestedAgainFromFailedSlotIsFetchedAndReportedOnce)
{
    m_server.setReplies("/flaky",
        { TScriptedReply::html("<html>busy</html>", 503),
            TScriptedReply::bytes(bodyOf("/flaky"), "text/plain") });
    bool retried = false;
    // The slot runs directly inside the emission of failed, so the pool must have let go of the
    // URL by then; otherwise the new request would be absorbed as one for a running download.
    QObject::connect(
        m_pPool.get(), &TDownloadPool::failed, m_pPool.get(), [this, &retried](const QUrl &failedUrl) {
            // exchange() returns the old value: false on the first failure, which requests again,
            // and true later, so a repeated failure cannot loop.
            if (!std::exchange(retried, true))
                m_pPool->requestDownload(failedUrl);
        });

    m_pPool->requestDownload(url("/flaky"));
    ASSERT_TRUE(waitForOutcomes(2));

    EXPECT_EQ(m_pFailed->size(), 1);
    ASSERT_EQ(m_pSuccess->size(), 1);
    EXPECT_EQ(m_pSuccess->at(0).at(1).toByteArray(), bodyOf("/flaky"));
    EXPECT_EQ(m_server.requests().size(), 2);
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 0);
}

TEST_F(DownloadPoolTest, LoweringLimitToZeroLetsRunningFinishAndRaisingStartsQueued)
{
    const QStringList paths { "/1", "/2", "/3", "/4", "/5" };
    for (const QString &path : paths) {
        serve(path, true);
        m_pPool->requestDownload(url(path));
    }
    ASSERT_TRUE(waitForRequests(2));

    // Downloads already running are not aborted; the lower limit takes effect as they end, and no
    // queued one replaces them.
    m_pPool->setMaximumParallelDownloads(0);
    ASSERT_TRUE(m_server.releaseHeld("/1"));
    ASSERT_TRUE(m_server.releaseHeld("/2"));
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(m_pPool->getNumberOfRunningDownloads(), 0);
    EXPECT_EQ(m_pPool->getNumberOfOpenDownloads(), 3);

    m_pPool->setMaximumParallelDownloads(3);
    // Checked before any event is processed, so raising the limit must start the three queued
    // downloads within the call itself.
    EXPECT_EQ(m_pPool->getNumberOfRunningDownloads(), 3);
    // The total includes the two that finished before: 2 + 3.
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_EQ(m_server.requestedPaths(), paths);
}

TEST_F(DownloadPoolTest, ProgressCarriesRequestedUrlUpToWholeBody)
{
    QSignalSpy progress(m_pPool.get(), &TDownloadPool::progress);
    const QByteArray body(100 * 1024, 'p');
    m_server.setReply("/big", TScriptedReply::bytes(body, "application/octet-stream"));

    m_pPool->requestDownload(url("/big"));
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.constLast().at(0).toUrl(), url("/big"));
    // The last progress signal must reach all 102400 bytes. How many signals precede it is left
    // open, as that depends on how the data arrives.
    EXPECT_EQ(progress.constLast().at(1).toLongLong(), body.size());
    EXPECT_EQ(m_pSuccess->at(0).at(1).toByteArray(), body);
}

TEST_F(DownloadPoolTest, AuthenticationRequestIsPassedOnUnanswered)
{
    // Watches the wrapper, not the pool. No slot here fills in credentials, so the challenge is
    // announced once and the download then fails.
    QSignalSpy authentication(m_pNetworkAccess.get(), &QNetworkAccessManagerWrapper::authenticationRequired);
    m_server.setReply("/private", TScriptedReply::authenticationChallenge());

    m_pPool->requestDownload(url("/private"));
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(authentication.size(), 1);
    EXPECT_EQ(m_pFailed->size(), 1);
}

TEST_F(DownloadPoolTest, DestroyedPoolLeavesRunningReplyToFinish)
{
    serve("/hint", true);
    // The pool's signals end with the pool, so the end of the reply is observed on the manager,
    // which the fixture keeps alive.
    QSignalSpy managerFinished(m_pManager.get(), &QNetworkAccessManager::finished);
    ASSERT_TRUE(managerFinished.isValid());
    m_pPool->requestDownload(url("/hint"));
    // Makes sure the download is really under way before the pool is destroyed.
    ASSERT_TRUE(waitForRequests(1));

    m_pPool.reset();
    ASSERT_TRUE(m_server.releaseHeld("/hint"));
    ASSERT_TRUE(managerFinished.wait(downloadWaitMs));
    const auto *reply = managerFinished.at(0).at(0).value<QNetworkReply *>();
    // An aborted reply would carry OperationCanceledError instead.
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(m_pSuccess->size() + m_pFailed->size(), 0);
}

TEST(DownloadPoolWithoutNetworkTest, KeepsRequestsQueuedAndStartsNothing)
{
    // Without a wrapper even a limit of 2 starts nothing, and both URLs remain counted as open.
    TDownloadPool pool(2, nullptr);
    pool.requestDownload(QUrl(QStringLiteral("http://127.0.0.1:1/hint.json")));
    pool.requestDownloadFirst(QUrl(QStringLiteral("http://127.0.0.1:1/other.json")));
    EXPECT_EQ(pool.getNumberOfRunningDownloads(), 0);
    EXPECT_EQ(pool.getNumberOfOpenDownloads(), 2);
}

TEST(QNetworkAccessManagerWrapperTest, RefusesMissingManager)
{
    // A null manager passed in is an error, unlike the default constructor, which leaves the
    // manager to be made on the first request.
    EXPECT_THROW(QNetworkAccessManagerWrapper(nullptr), std::invalid_argument);
}

// Redirects: followed within HTTPS and reported under the requested URL;
// never from HTTPS down to HTTP.
class DownloadPoolRedirectTest : public DownloadPoolFixture {
protected:
    void SetUp() override
    {
        DownloadPoolFixture::SetUp();
        const auto &authority = httptest::TTestCertificateAuthority::instance();
        ASSERT_TRUE(authority.isValid()) << authority.errorText().toStdString();
        // The test certificate is trusted for as long as this object lives; a test can drop it to
        // get a failing handshake.
        m_pTrust = std::make_unique<httptest::TTrustedAuthorityScope>(authority);
        m_pTlsServer =
            std::make_unique<THttpTestServer>(authority.serverCertificate(), authority.serverKey());
        ASSERT_TRUE(m_pTlsServer->start());
        m_pTlsServer->setReply("/target", TScriptedReply::bytes("secure content", "text/plain"));
        // The plain HTTP server offers the same path, so a redirect down to it would succeed if it
        // were followed. The bodies differ: "secure content" here, "content of /target" there.
        serve("/target");
    }

    std::unique_ptr<httptest::TTrustedAuthorityScope> m_pTrust;
    std::unique_ptr<THttpTestServer> m_pTlsServer;
};

TEST_F(DownloadPoolRedirectTest, WithinHttpsSucceedsUnderRequestedUrl)
{
    m_pTlsServer->setReply("/moved", TScriptedReply::redirect(m_pTlsServer->url("/target")));

    m_pPool->requestDownload(m_pTlsServer->url("/moved"));
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(m_pSuccess->size(), 1);
    EXPECT_EQ(m_pSuccess->at(0).at(0).toUrl(), m_pTlsServer->url("/moved"));
    EXPECT_EQ(m_pSuccess->at(0).at(1).toByteArray(), "secure content");
}

TEST_F(DownloadPoolRedirectTest, FromHttpsToHttpFails)
{
    // url() belongs to the plain HTTP server, so this redirect leads from HTTPS to HTTP.
    m_pTlsServer->setReply("/moved", TScriptedReply::redirect(url("/target")));

    m_pPool->requestDownload(m_pTlsServer->url("/moved"));
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(m_pFailed->size(), 1);
    EXPECT_EQ(m_pFailed->at(0).at(0).toUrl(), m_pTlsServer->url("/moved"));
    EXPECT_EQ(
        m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::InsecureRedirectError);
    // Shows that the target was not even contacted, beyond the error being reported.
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(DownloadPoolRedirectTest, UntrustedCertificateFails)
{
    // Must come before the first connection to the TLS server. The handshake then fails before any
    // HTTP is exchanged, which is why no request is recorded.
    m_pTrust.reset();
    m_pPool->requestDownload(m_pTlsServer->url("/target"));
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(m_pFailed->size(), 1);
    EXPECT_EQ(
        m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(m_pTlsServer->requests().isEmpty());
}

// A wrapper that makes its manager on the first request keeps what was set
// before it: the pool's redirect policy and a cache.
class DownloadPoolLazyManagerTest : public DownloadPoolRedirectTest {
protected:
    void SetUp() override
    {
        DownloadPoolRedirectTest::SetUp();
        // Drops the manager made by the base SetUp(), so m_pManager is null in these tests; the
        // wrapper below makes its own.
        m_pManager.reset();
        usePool(2, std::make_shared<QNetworkAccessManagerWrapper>());
    }
};

TEST_F(DownloadPoolLazyManagerTest, FirstRequestUsesPolicyAndCacheSetBefore)
{
    QTemporaryDir cacheDirectory;
    auto *pCache = new QNetworkDiskCache;
    pCache->setCacheDirectory(cacheDirectory.path());
    m_pPool->setCache(pCache);
    // The cache can be read back although no request has been made yet.
    EXPECT_EQ(m_pNetworkAccess->cache(), pCache);
    m_pTlsServer->setReply("/moved", TScriptedReply::redirect(url("/target")));

    m_pPool->requestDownload(m_pTlsServer->url("/moved"));
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(m_pFailed->size(), 1);
    // This error on the very first request shows that the redirect policy reached the newly made
    // manager.
    EXPECT_EQ(
        m_pFailed->at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::InsecureRedirectError);
    EXPECT_EQ(m_pNetworkAccess->cache(), pCache);
    // The manager has become the cache's parent and so owns it, which is why the test does not
    // delete it.
    EXPECT_NE(qobject_cast<QNetworkAccessManager *>(pCache->parent()), nullptr);

    serve("/plain");
    m_pPool->requestDownload(url("/plain"));
    ASSERT_TRUE(waitForOutcomes(2));
    ASSERT_EQ(successUrls(), QList<QUrl> { url("/plain") });
    EXPECT_EQ(m_pSuccess->at(0).at(1).toByteArray(), bodyOf("/plain"));
}

TEST(QNetworkAccessManagerWrapperTest, CacheSetBeforeAnyRequestIsReplacedAndReleasedAsByAManager)
{
    // A QPointer turns null when its object is deleted, which makes the release of each cache
    // visible.
    QPointer<QNetworkDiskCache> pFirst = new QNetworkDiskCache;
    QPointer<QNetworkDiskCache> pSecond = new QNetworkDiskCache;
    {
        QNetworkAccessManagerWrapper networkAccess;
        networkAccess.setCache(pFirst);
        // Setting the same cache again must not delete it as if it were being replaced.
        networkAccess.setCache(pFirst);
        EXPECT_FALSE(pFirst.isNull());
        // Replacing deletes the earlier cache at once, as QNetworkAccessManager does.
        networkAccess.setCache(pSecond);
        EXPECT_TRUE(pFirst.isNull());
        EXPECT_EQ(networkAccess.cache(), pSecond.data());
    }
    // The wrapper also deletes a cache it still holds when it goes away.
    EXPECT_TRUE(pSecond.isNull());
}

} // namespace
