#pragma once

#include <QImage>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

namespace shared {
class TDownloadPool;
}

namespace dravo::store {

// One image asked for by key and size.
struct TImageRequest {
    QString key;
    QSize size { -1, -1 };

    friend bool operator==(const TImageRequest &a, const TImageRequest &b)
    {
        return a.key == b.key && a.size == b.size;
    }
    friend bool operator!=(const TImageRequest &a, const TImageRequest &b) { return !(a == b); }
};

// Downloads the pictures of store offers and news by key, in the three sizes
// the image service keeps, each URL once while it is awaited. The service is
// told by the game server, so only HTTPS is trusted, plain HTTP only on the
// loopback; a picture is decoded only when its bytes and size are a
// picture's, not an exhausting mass.
class TDynamicallyLoadedImageManager : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype MaximumImageBytes = 1024 * 1024;
    static constexpr int MaximumImageEdge = 512;

    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QUrl baseUrl);
    ~TDynamicallyLoadedImageManager() override;

    // The base URL, a "/", the edge length and the key as one path segment:
    // a key can never reach another path or a query.
    static QUrl makeImageUrl(const QUrl &baseUrl, int edgeLength, const QString &key);

    // Answered by one of the signals; an invalid base URL or a size other than
    // 13, 32 or 64 square is answered with an error at once, and so is a
    // picture the disk cache holds fresh, with the picture.
    virtual void requestImage(const TImageRequest &request);
    // A base URL of another scheme, or plain HTTP off the loopback, leaves the
    // manager without one. Downloads already running keep their URLs.
    void setImageBaseUrl(const QUrl &baseUrl);
    const QUrl &imageBaseUrl() const { return m_BaseUrl; }

signals:
    void imageReady(dravo::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(dravo::store::TImageRequest ImageRequest);

private:
    void onDownloadSucceeded(const QUrl &url, const QByteArray &data);
    void onDownloadFailed(const QUrl &url);
    void answer(const TImageRequest &request, const QByteArray &data);

    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    QUrl m_BaseUrl;
    std::map<QUrl, TImageRequest> m_WaitingForDownload;
};

} // namespace dravo::store

Q_DECLARE_METATYPE(dravo::store::TImageRequest)
