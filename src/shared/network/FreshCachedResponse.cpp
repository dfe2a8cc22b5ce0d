#include "shared/network/FreshCachedResponse.h"

#include <QAbstractNetworkCache>
#include <QDateTime>
#include <QIODevice>
#include <QNetworkRequest>

#include <memory>

namespace shared {

namespace {

constexpr int HttpOk = 200;

bool asksForRevalidation(const QNetworkCacheMetaData &metaData)
{
    for (const QNetworkCacheMetaData::RawHeader &header : metaData.rawHeaders()) {
        if (header.first.compare("Cache-Control", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &directive : header.second.split(',')) {
            const QByteArray name = directive.split('=').constFirst().trimmed().toLower();
            if (name == "no-cache" || name == "must-revalidate")
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<QByteArray> freshCachedResponseBody(QAbstractNetworkCache &cache, const QUrl &url)
{
    // The body first: a disk cache reads an entry's file once for both when
    // the meta data are asked for right after.
    const std::unique_ptr<QIODevice> pBody(cache.data(url));
    if (!pBody)
        return std::nullopt;
    const QNetworkCacheMetaData metaData = cache.metaData(url);
    if (!metaData.isValid() || !metaData.saveToDisk() || asksForRevalidation(metaData))
        return std::nullopt;
    // A stored status below 100 is read as 200, as the network access reads it.
    const int status = metaData.attributes().value(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 100 && status != HttpOk)
        return std::nullopt;
    // Without an expiration date the freshness is a guess from the headers;
    // that is left to the network access.
    const QDateTime expiration = metaData.expirationDate();
    if (!expiration.isValid() || QDateTime::currentDateTimeUtc().secsTo(expiration) < 0)
        return std::nullopt;
    return pBody->readAll();
}

} // namespace shared
