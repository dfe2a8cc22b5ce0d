#pragma once

#include "news/storage/NewsTypes.h"
#include "shared/webservice/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

class QThreadPool;

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace dravo::news {

class TNewsDiskIO;
class TNewsStorage;
struct TNewsData;

// One query of the news service: a range of entry positions and the account's flags.
struct TNewsQueryParameters {
    std::int32_t offset = 0;
    std::int32_t count = 0;
    bool isreturner = false;
    bool showrewardnews = false;

    bool asksOnlyForCounts() const { return offset == 0 && count == 0; }
    bool operator<(const TNewsQueryParameters &other) const
    {
        return std::make_tuple(static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(offset),
                   isreturner, showrewardnews) < std::make_tuple(static_cast<std::uint32_t>(other.count),
                                                     static_cast<std::uint32_t>(other.offset),
                                                     other.isreturner, other.showrewardnews);
    }
};

// Fetches news from the client web service. The counts query is answered from
// the cache while it is younger than the last server save; any other query is
// sent at most three times until the service's news set changes. Replies are
// read on a thread of the uploader's own, one after the other.
class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TNewsRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
        std::shared_ptr<TNewsDiskIO> pDiskIO, std::shared_ptr<::shared::IClockService> pClock, QUrl url,
        std::shared_ptr<TNewsStorage> pStorage);
    ~TNewsRequestUploader() override;

    virtual void requestNews(const TNewsQueryParameters &parameters);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

signals:
    void receivedNewsEntries(std::shared_ptr<dravo::news::TNewsData> pNewsData);
    void newsQueryFailed(const QString &ErrorMessage);

private:
    void post(const TNewsQueryParameters &parameters);
    void answerCountsFromCacheOrPost(const TNewsQueryParameters &parameters);
    void takeNewsData(const std::shared_ptr<TNewsData> &pData);
    void takeReadFlags(const TNewsData &data) const;

    std::shared_ptr<QThreadPool> m_pReadingPool;
    std::shared_ptr<TNewsDiskIO> m_pDiskIO;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QUrl m_Url;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::map<TNewsQueryParameters, std::int32_t> m_RetryCounter;
};

// Tells the news service which entry the player opened; the reply is not looked at.
class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT

public:
    TNewsViewsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl url);
    ~TNewsViewsUploader() override;

    virtual void uploadNewsViewed(TNewsEntryID id);

private:
    QUrl m_Url;
};

} // namespace dravo::news
