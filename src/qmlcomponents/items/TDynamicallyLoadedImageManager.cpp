#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"

#include "shared/network/FreshCachedResponse.h"
#include "shared/network/TDownloadPool.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImageReader>
#include <QtDebug>

namespace dravo::store {

namespace loadedimages {

bool isServedSize(const QSize &size)
{
    return size == QSize(13, 13) || size == QSize(32, 32) || size == QSize(64, 64);
}

bool isTrustedImageService(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// The picture's size is read from its header before anything is decoded;
// the decoded picture is handed on premultiplied, as the scene graph draws it.
QImage decodeBoundedImage(const QByteArray &data)
{
    using Manager = TDynamicallyLoadedImageManager;
    if (data.size() > Manager::MaximumImageBytes)
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > Manager::MaximumImageEdge ||
        size.height() > Manager::MaximumImageEdge)
        return QImage();
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace loadedimages

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QUrl baseUrl)
    : m_pDownloadPool(std::move(pDownloadPool))
{
    setImageBaseUrl(baseUrl);
    qRegisterMetaType<TImageRequest>("dravo::store::TImageRequest");
    if (m_pDownloadPool) {
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSucceeded);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            [this](const QUrl &url, QNetworkReply::NetworkError, const QString &) { onDownloadFailed(url); });
    }
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

void TDynamicallyLoadedImageManager::setImageBaseUrl(const QUrl &baseUrl)
{
    if (baseUrl.isEmpty() || loadedimages::isTrustedImageService(baseUrl)) {
        m_BaseUrl = baseUrl;
        return;
    }
    qWarning().noquote() << QStringLiteral(
        "The store's images are not loaded from %1: only HTTPS is trusted.")
                                .arg(baseUrl.toDisplayString());
    m_BaseUrl = QUrl();
}

QUrl TDynamicallyLoadedImageManager::makeImageUrl(const QUrl &baseUrl, int edgeLength, const QString &key)
{
    QString text = baseUrl.toString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    text +=
        QString::number(edgeLength) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(key));
    return QUrl(text, QUrl::StrictMode);
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest &request)
{
    if (!m_BaseUrl.isValid() || !loadedimages::isServedSize(request.size) || !m_pDownloadPool) {
        emit imageDownloadOrDecodingError(request);
        return;
    }
    const QUrl url = makeImageUrl(m_BaseUrl, request.size.width(), request.key);
    if (m_WaitingForDownload.count(url) != 0)
        return;
    // A picture the network access would serve from the disk cache anyway is
    // read from there at once: a request through the network stack costs
    // several times the picture's decoding, a page of pictures a frame.
    if (QAbstractNetworkCache *pCache = m_pDownloadPool->cache()) {
        if (const std::optional<QByteArray> cached = ::shared::freshCachedResponseBody(*pCache, url)) {
            answer(request, *cached);
            return;
        }
    }
    m_WaitingForDownload.emplace(url, request);
    m_pDownloadPool->requestDownload(url);
}

void TDynamicallyLoadedImageManager::onDownloadSucceeded(const QUrl &url, const QByteArray &data)
{
    const auto waiting = m_WaitingForDownload.find(url);
    if (waiting == m_WaitingForDownload.end())
        return;
    const TImageRequest request = waiting->second;
    m_WaitingForDownload.erase(waiting);
    answer(request, data);
}

void TDynamicallyLoadedImageManager::answer(const TImageRequest &request, const QByteArray &data)
{
    const QImage image = loadedimages::decodeBoundedImage(data);
    if (image.isNull())
        emit imageDownloadOrDecodingError(request);
    else
        emit imageReady(request, image);
}

void TDynamicallyLoadedImageManager::onDownloadFailed(const QUrl &url)
{
    const auto waiting = m_WaitingForDownload.find(url);
    if (waiting == m_WaitingForDownload.end())
        return;
    const TImageRequest request = waiting->second;
    m_WaitingForDownload.erase(waiting);
    emit imageDownloadOrDecodingError(request);
}

} // namespace dravo::store
