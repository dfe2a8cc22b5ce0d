#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"

#include "shared/network/TDownloadPool.h"

namespace dravo::store {

namespace loadedimages {

bool isServedSize(const QSize &size)
{
    return size == QSize(13, 13) || size == QSize(32, 32) || size == QSize(64, 64);
}

} // namespace loadedimages

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QUrl baseUrl)
    : m_pDownloadPool(std::move(pDownloadPool))
    , m_BaseUrl(std::move(baseUrl))
{
    qRegisterMetaType<TImageRequest>("dravo::store::TImageRequest");
    if (m_pDownloadPool) {
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSucceeded);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            [this](const QUrl &url, QNetworkReply::NetworkError, const QString &) { onDownloadFailed(url); });
    }
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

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
    const QImage image = QImage::fromData(data);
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
