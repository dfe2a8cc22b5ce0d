#include "shared/network/TDownloadPool.h"

#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/QNetworkReplyWrapper.h"

#include <QNetworkRequest>

#include <algorithm>

namespace shared {

TDownloadPool::TDownloadPool(int maximumParallelDownloads,
    std::shared_ptr<QNetworkAccessManagerWrapper> networkAccess, QObject *parent)
    : QObject(parent)
    , m_pNetworkAccess(std::move(networkAccess))
    , m_maximumParallelDownloads(maximumParallelDownloads)
{
    if (m_pNetworkAccess)
        m_pNetworkAccess->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// The replies belong to the network access manager and run to their end.
TDownloadPool::~TDownloadPool() = default;

void TDownloadPool::requestDownload(const QUrl &url)
{
    const QUrl reparsed(url.toString(), QUrl::StrictMode);
    if (!reparsed.isValid() || url.isRelative()) {
        emit failed(url, QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("Invalid URL"));
        return;
    }
    enqueue(url, EQueueEnd::Back);
}

void TDownloadPool::requestDownloadFirst(const QUrl &url)
{
    enqueue(url, EQueueEnd::Front);
}

void TDownloadPool::enqueue(const QUrl &url, EQueueEnd end)
{
    const auto queued = std::find(m_queue.begin(), m_queue.end(), url);
    if (queued != m_queue.end())
        m_queue.erase(queued);
    // A running URL is not fetched twice; its one outcome answers both requests.
    if (m_runningDownloads.contains(url))
        return;
    if (end == EQueueEnd::Back)
        m_queue.push_back(url);
    else
        m_queue.push_front(url);
    processQueue();
}

void TDownloadPool::setMaximumParallelDownloads(int maximum)
{
    m_maximumParallelDownloads = maximum;
    if (maximum > 0)
        processQueue();
}

int TDownloadPool::getMaximumParallelDownloads() const
{
    return m_maximumParallelDownloads;
}

int TDownloadPool::getNumberOfRunningDownloads() const
{
    return m_runningDownloads.size();
}

qint64 TDownloadPool::getNumberOfOpenDownloads() const
{
    return static_cast<qint64>(m_queue.size()) + m_runningDownloads.size();
}

void TDownloadPool::setCache(QAbstractNetworkCache *cache)
{
    if (m_pNetworkAccess)
        m_pNetworkAccess->setCache(cache);
}

QAbstractNetworkCache *TDownloadPool::cache() const
{
    return m_pNetworkAccess ? m_pNetworkAccess->cache() : nullptr;
}

void TDownloadPool::processQueue()
{
    if (!m_pNetworkAccess)
        return;
    while (!m_queue.empty() && getNumberOfRunningDownloads() < getMaximumParallelDownloads()) {
        const QUrl url = m_queue.front();
        m_queue.pop_front();
        QNetworkReplyWrapper *reply = m_pNetworkAccess->get(QNetworkRequest(url));
        connect(reply, &QNetworkReplyWrapper::finished, this, [this, reply] { onReplyFinished(reply); });
        connect(reply, qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error), this,
            [this, reply] { onReplyError(reply); });
        connect(reply, &QNetworkReplyWrapper::progress, this,
            [this, reply](qlonglong received) { emit progress(reply->requestUrl(), received); });
        m_runningDownloads.insert(url, reply);
    }
}

// Only the reply that is running for its URL may end it: after a failure
// the same URL can already run again (requested from a slot of `failed`),
// and the old reply's late `finished` must not end the new download.
bool TDownloadPool::takeRunning(QNetworkReplyWrapper *reply)
{
    const auto running = m_runningDownloads.find(reply->requestUrl());
    if (running == m_runningDownloads.end() || running.value() != reply)
        return false;
    m_runningDownloads.erase(running);
    return true;
}

void TDownloadPool::onReplyFinished(QNetworkReplyWrapper *reply)
{
    if (!takeRunning(reply))
        return;
    const QUrl url = reply->requestUrl();
    if (reply->error() != QNetworkReply::NoError)
        emit failed(url, reply->error(), reply->errorString());
    else
        emit success(url, reply->readAll());
    reply->deleteReplyLater();
    processQueue();
}

void TDownloadPool::onReplyError(QNetworkReplyWrapper *reply)
{
    if (!takeRunning(reply))
        return;
    emit failed(reply->requestUrl(), reply->error(), reply->errorString());
    reply->deleteReplyLater();
    processQueue();
}

} // namespace shared
