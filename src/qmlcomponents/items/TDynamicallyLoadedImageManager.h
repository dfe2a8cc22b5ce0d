#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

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

namespace dravo::sprites {
class TSpritesheetDecompressor;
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
// the image service keeps, each URL once while it is downloaded or decoded.
// The service is told by the game server, so only HTTPS is trusted, plain
// HTTP only on the loopback; a picture is decoded only when its bytes and
// size are a picture's, not an exhausting mass.
class TDynamicallyLoadedImageManager : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype MaximumImageBytes = 1024 * 1024;
    static constexpr int MaximumImageEdge = 512;

    // Without a decoder of its own the manager decodes synchronously, within
    // the call that brought the bytes. A decoder given must refuse pictures
    // larger than MaximumImageEdge.
    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QUrl baseUrl,
        std::shared_ptr<sprites::TSpritesheetDecompressor> pImageDecoder = nullptr);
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
    // The base URL taken, empty when there is none.
    void imageBaseUrlChanged(const QUrl &BaseUrl);

private:
    void onDownloadSucceeded(const QUrl &url, const QByteArray &data);
    void onDownloadFailed(const QUrl &url);
    void onImageDecompressionFinished(
        const sprites::TSpritesheetID &fullImageUrl, const sprites::TSpritesheetPointer &pImage);
    void decode(const QUrl &url, const TImageRequest &request, const QByteArray &data);

    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<sprites::TSpritesheetDecompressor> m_pImageDecoder;
    QUrl m_BaseUrl;
    std::map<QUrl, TImageRequest> m_PendingDownloads;
    // Keyed by the full image URL as text, the decoder's identifier.
    std::map<QString, TImageRequest> m_PendingDecodings;
};

} // namespace dravo::store

Q_DECLARE_METATYPE(dravo::store::TImageRequest)
