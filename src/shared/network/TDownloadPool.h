#pragma once

#include "shared/network/TNetworkAccessManagerAuthenticationHandler.h"

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <deque>
#include <memory>

class QAbstractNetworkCache;

namespace shared {

class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;

// Fetches URLs with at most a given number of downloads at once, in request
// order, and reports each outcome once under the URL as it was requested.
class TDownloadPool : public QObject {
    Q_OBJECT

public:
    TDownloadPool(int maximumParallelDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> networkAccess,
        QObject *parent = nullptr);
    ~TDownloadPool() override;

    // Queues at the back; a URL already queued moves there. An invalid or
    // relative URL fails at once with "Invalid URL".
    virtual void requestDownload(const QUrl &url);
    // Queues at the front, without the URL check.
    virtual void requestDownloadFirst(const QUrl &url);
    // Running downloads are never stopped; a limit of 0 or below starts nothing.
    virtual void setMaximumParallelDownloads(int maximum);
    virtual int getMaximumParallelDownloads() const;
    virtual int getNumberOfRunningDownloads() const;
    // Queued plus running.
    virtual qint64 getNumberOfOpenDownloads() const;
    virtual void setCache(QAbstractNetworkCache *cache);
    // None without a network access.
    virtual QAbstractNetworkCache *cache() const;

signals:
    void success(const QUrl &url, const QByteArray &data);
    void failed(const QUrl &url, QNetworkReply::NetworkError code, const QString &errorString);
    void progress(const QUrl &url, qlonglong bytesReceived);

private:
    enum class EQueueEnd { Back, Front };

    void enqueue(const QUrl &url, EQueueEnd end);
    void processQueue();
    bool takeRunning(QNetworkReplyWrapper *reply);
    void onReplyFinished(QNetworkReplyWrapper *reply);
    void onReplyError(QNetworkReplyWrapper *reply);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pNetworkAccess;
    QMap<QUrl, QNetworkReplyWrapper *> m_runningDownloads;
    int m_maximumParallelDownloads;
    std::deque<QUrl> m_queue;
    TNetworkAccessManagerAuthenticationHandler m_authenticationHandler;
};

} // namespace shared
