// Web replies are read on a pool thread and their result handed to the
// object that asked, on its own thread, later. That object may be gone by
// then, at any point of the read: the result must then go nowhere. A
// delivery to it would write into freed memory, which the sanitized suite
// (scripts/sanitize.sh) reports; the count of deliveries shows it elsewhere.
#include "shared/qtconnection/WorkOnPool.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const QByteArray ReplyBytes = QByteArrayLiteral(R"({"errorCode": 0, "news": [1, 2, 3]})");

// What asked for the reply; what it is given is kept in memory of its own.
class TReplyReceiver : public QObject {
public:
    std::vector<QJsonDocument> taken;
};

enum class EDeleted { Never, BeforeTheReadStarts, WhileThePoolThreadReads, BeforeTheResultIsDelivered };

void PrintTo(EDeleted deleted, std::ostream *pOut)
{
    static const char *const names[] = { "never", "before the read starts", "while the pool thread reads",
        "before the result is delivered" };
    *pOut << names[static_cast<int>(deleted)];
}

class ReplyReceiverLifetimeTest : public ::testing::TestWithParam<EDeleted> { };

TEST_P(ReplyReceiverLifetimeTest, AReceiverGoneAtAnyPointOfTheReadIsGivenNothing)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore poolFree;
    QSemaphore readStarted;
    QSemaphore readMayEnd;
    // Holds the pool's one thread, so that the read waits behind it.
    pool.start([&poolFree] { poolFree.acquire(); });
    auto pReceiver = std::make_unique<TReplyReceiver>();
    int deliveries = 0;
    ::shared::runOnPoolThen(
        pool, pReceiver.get(),
        [&readStarted, &readMayEnd] {
            readStarted.release();
            readMayEnd.acquire();
            return QJsonDocument::fromJson(ReplyBytes);
        },
        [pTaker = pReceiver.get(), &deliveries](const QJsonDocument &document) {
            pTaker->taken.push_back(document);
            ++deliveries;
        });

    if (GetParam() == EDeleted::BeforeTheReadStarts)
        pReceiver.reset();
    poolFree.release();
    readStarted.acquire();
    if (GetParam() == EDeleted::WhileThePoolThreadReads)
        pReceiver.reset();
    readMayEnd.release();
    pool.waitForDone();
    if (GetParam() == EDeleted::BeforeTheResultIsDelivered)
        pReceiver.reset();
    QCoreApplication::sendPostedEvents();

    if (GetParam() != EDeleted::Never) {
        EXPECT_EQ(deliveries, 0);
        return;
    }
    EXPECT_EQ(deliveries, 1);
    ASSERT_EQ(pReceiver->taken.size(), 1u);
    EXPECT_EQ(pReceiver->taken.front(), QJsonDocument::fromJson(ReplyBytes));
}

INSTANTIATE_TEST_SUITE_P(Points, ReplyReceiverLifetimeTest,
    ::testing::Values(EDeleted::Never, EDeleted::BeforeTheReadStarts, EDeleted::WhileThePoolThreadReads,
        EDeleted::BeforeTheResultIsDelivered));

// The services' uploaders read their replies on a pool of their own; this
// one reads them on the test's, which goes on after the uploader.
class TPooledUploader : public ::shared::TJsonDocumentUploaderBase {
public:
    explicit TPooledUploader(std::shared_ptr<QThreadPool> pPool)
        : TJsonDocumentUploaderBase(nullptr)
    {
        readRepliesOn(std::move(pPool));
    }
};

class PooledUploaderLifetimeTest : public ::testing::TestWithParam<EDeleted> { };

TEST_P(PooledUploaderLifetimeTest, AnUploaderGoneBeforeItsReplyIsReadReportsNothing)
{
    auto pPool = std::make_shared<QThreadPool>();
    pPool->setMaxThreadCount(1);
    QSemaphore poolFree;
    pPool->start([&poolFree] { poolFree.acquire(); });
    auto pUploader = std::make_unique<TPooledUploader>(pPool);
    int outcomes = 0;
    QObject::connect(pUploader.get(), &TPooledUploader::finished, [&outcomes] { ++outcomes; });
    pUploader->onFinished(QNetworkReply::NoError, QString(), ReplyBytes);

    if (GetParam() == EDeleted::BeforeTheReadStarts)
        pUploader.reset();
    poolFree.release();
    pPool->waitForDone();
    if (GetParam() == EDeleted::BeforeTheResultIsDelivered)
        pUploader.reset();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(outcomes, GetParam() == EDeleted::Never ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Points, PooledUploaderLifetimeTest,
    ::testing::Values(EDeleted::Never, EDeleted::BeforeTheReadStarts, EDeleted::BeforeTheResultIsDelivered));

} // namespace
