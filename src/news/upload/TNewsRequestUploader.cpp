/*
 * Sends queries to the news service as JSON and turns the replies into news data for the storage.
 * requestNews limits repeats and chooses between the disk cache and the network; an answer from
 * either source ends in onFinished. From there the reply is parsed on the reading pool, and
 * takeNewsData carries on with the result, comparing it with the shared storage before announcing
 * it. A second, much smaller uploader reports single entries as viewed.
 */
#include "news/upload/TNewsRequestUploader.h"

#include "news/cache/NewsDataJson.h"
#include "news/cache/TNewsDiskIO.h"
#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "news/storage/TNewsStorage.h"
#include "shared/clock/IClockService.h"
#include "shared/qtconnection/WorkOnPool.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QFutureWatcher>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QThread>
#include <QThreadPool>

#include <utility>

namespace dravo::news {
namespace {

Q_LOGGING_CATEGORY(newsRequestLog, "dravo.news.request")

constexpr std::int32_t MaximumSends = 3;

} // namespace

TNewsRequestUploader::TNewsRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
    std::shared_ptr<TNewsDiskIO> pDiskIO, std::shared_ptr<::shared::IClockService> pClock, QUrl url,
    std::shared_ptr<TNewsStorage> pStorage)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_pReadingPool(std::make_shared<QThreadPool>())
    , m_pDiskIO(std::move(pDiskIO))
    , m_pClock(std::move(pClock))
    , m_Url(std::move(url))
    , m_pStorage(std::move(pStorage))
{
    // Replies are read off the interface's thread, one at a time: a reply of
    // a thousand news takes seconds to read.
    m_pReadingPool->setMaxThreadCount(1);
    readRepliesOn(m_pReadingPool);
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

TNewsRequestUploader::~TNewsRequestUploader() = default;

// The first request for a set of parameters creates its counter at 0, so calls one to three pass
// and the fourth finds 3 and is dropped. Failures do not give a send back; the counters go only
// when takeNewsData sees a different maximum edit date. An answer from the cache counts as a send
// too.
void TNewsRequestUploader::requestNews(const TNewsQueryParameters &parameters)
{
    std::int32_t &sends = m_RetryCounter[parameters];
    // Only the counts query with both flags off is exempt from the limit; with either flag set it
    // is counted out like a page query.
    const bool neverRefused =
        parameters.asksOnlyForCounts() && !parameters.isreturner && !parameters.showrewardnews;
    if (sends >= MaximumSends && !neverRefused) {
        qCWarning(newsRequestLog).nospace()
            << "Didn't send news query with params (" << parameters.offset << ", " << parameters.count
            << ") (URL:" << m_Url.toString() << ") due to too many retries.";
        return;
    }
    ++sends;
    if (parameters.asksOnlyForCounts() && m_pDiskIO)
        answerCountsFromCacheOrPost(parameters);
    else
        post(parameters);
}

void TNewsRequestUploader::answerCountsFromCacheOrPost(const TNewsQueryParameters &parameters)
{
    auto *pWatcher = new QFutureWatcher<QJsonDocument>(this);
    // Connected before setFuture, so that a read that is already done is still noticed. The
    // parameters are captured by value because the lambda runs after this method has returned.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, parameters] {
        pWatcher->deleteLater();
        // A cancelled future holds no result to fetch, so an empty document stands in for it.
        const QJsonDocument cache = pWatcher->isCanceled() ? QJsonDocument() : pWatcher->result();
        // Without a clock the age of the cache cannot be judged, and the query is posted.
        if (m_pClock && !::shared::isJsonOutdatedSinceServerSave(cache, m_pClock->getCurrentDateTime()))
            onFinished(true, cache);
        else
            post(parameters);
    });
    pWatcher->setFuture(m_pDiskIO->readNewsDocument());
}

void TNewsRequestUploader::post(const TNewsQueryParameters &parameters)
{
    upload(m_Url,
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("news") },
            { QStringLiteral("offset"), parameters.offset }, { QStringLiteral("count"), parameters.count },
            { QStringLiteral("isreturner"), parameters.isreturner },
            { QStringLiteral("showrewardnews"), parameters.showrewardnews } }));
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful) {
        emit newsQueryFailed(m_errorMessage);
        return;
    }
    ::shared::runOnPoolThen(
        *m_pReadingPool, this,
        [reply = ReplyFromServerJD, pThread = thread()] {
            const std::shared_ptr<TNewsData> pData = parseNewsData(reply);
            // A QObject can only be pushed to another thread from the one it lives in, so the
            // entries are handed over here, on the pool thread that created them.
            for (const auto &pEntry : pData->entries)
                pEntry->moveToThread(pThread);
            return pData;
        },
        [this](const std::shared_ptr<TNewsData> &pData) { takeNewsData(pData); });
}

// The order matters: the read flags and the edit date are worked out against the storage as it was
// before this reply, then the signal lets receivers merge it, and the save comes last.
void TNewsRequestUploader::takeNewsData(const std::shared_ptr<TNewsData> &pData)
{
    if (m_pClock)
        pData->lastUpdateTimestamp = m_pClock->getCurrentDateTime().toSecsSinceEpoch();
    takeReadFlags(*pData);
    if (m_pStorage->maxEditDate() != pData->maxEditDate)
        m_RetryCounter.clear();
    emit receivedNewsEntries(pData);
    m_pStorage->saveToDisk();
}

// An entry counts as read when the player has read up to its id and it was
// published on the date the storage last saw for it.
void TNewsRequestUploader::takeReadFlags(const TNewsData &data) const
{
    const auto &publishDates = m_pStorage->publishDates();
    for (const auto &pEntry : data.entries) {
        bool read = false;
        if (pEntry->id() <= m_pStorage->idOfNewestReadEntry()) {
            const auto recorded = publishDates.find(pEntry->id());
            // An entry with no recorded date is compared with the epoch, so a low id alone does
            // not make it read. With 50 as the newest read id, entry 40 is read only if its date
            // is unchanged, and entry 51 is unread.
            const QDateTime seen =
                recorded == publishDates.end() ? QDateTime::fromSecsSinceEpoch(0, Qt::UTC) : recorded->second;
            read = seen == pEntry->displayFrom();
        }
        pEntry->setRead(read);
    }
}

TNewsViewsUploader::TNewsViewsUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl url)
    : TJsonDocumentUploaderBase(std::move(pSender))
    , m_Url(std::move(url))
{
}

TNewsViewsUploader::~TNewsViewsUploader() = default;

void TNewsViewsUploader::uploadNewsViewed(TNewsEntryID id)
{
    // QJsonValue has no constructor for unsigned integers, hence the cast.
    upload(m_Url,
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("newsviewed") },
            { QStringLiteral("viewedid"), static_cast<qint64>(id) } }));
}

} // namespace dravo::news
