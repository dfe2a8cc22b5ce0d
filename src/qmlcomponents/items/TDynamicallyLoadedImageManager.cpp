/*
 * Fetches store pictures by key and size and answers through signals. A request passes from
 * requestImage() either by way of the download pool or straight from its disk cache into decode(),
 * and from there through the decoder's signal to imageReady. It waits in one pending map per
 * stage, and those maps are also what keeps a URL from being fetched twice. Each handler takes its
 * entry out before it signals, so a listener may ask for the same picture again from within the
 * answer.
 */
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"

#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "shared/network/FreshCachedResponse.h"
#include "shared/network/ServiceUrlPolicy.h"
#include "shared/network/TDownloadPool.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"

#include <QtDebug>

#include <exception>

namespace dravo::store {

namespace loadedimages {

// Only the width goes into the URL, so a size such as 32 x 64 has to be refused here.
bool isServedSize(const QSize &size)
{
    return size == QSize(13, 13) || size == QSize(32, 32) || size == QSize(64, 64);
}

} // namespace loadedimages

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QUrl baseUrl,
    std::shared_ptr<sprites::TSpritesheetDecompressor> pImageDecoder)
    : m_pDownloadPool(std::move(pDownloadPool))
    , m_pImageDecoder(pImageDecoder
              ? std::move(pImageDecoder)
              : std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(QSize(), MaximumImageEdge))
{
    // No listener can be connected yet, so the first base URL goes unheard; read it from
    // imageBaseUrl().
    setImageBaseUrl(baseUrl);
    // Registration under this name lets the request travel through queued connections.
    qRegisterMetaType<TImageRequest>("dravo::store::TImageRequest");
    connect(m_pImageDecoder.get(), &sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
        &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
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
    // Kept so that the signal tells of real changes only. Refusing a URL while another was set is
    // such a change: listeners get an empty one.
    const QUrl previous = m_BaseUrl;
    if (baseUrl.isEmpty() || ::shared::isAcceptableServiceUrl(baseUrl)) {
        m_BaseUrl = baseUrl;
    } else {
        qWarning().noquote() << QStringLiteral(
            "The store's images are not loaded from %1: only HTTPS is trusted.")
                                    .arg(baseUrl.toDisplayString());
        m_BaseUrl = QUrl();
    }
    if (m_BaseUrl != previous)
        emit imageBaseUrlChanged(m_BaseUrl);
}

// With a base ending in "img", edge 32 and key "a/b?c", the result ends in "img/32/a%2Fb%3Fc": the
// key's slash and question mark are encoded and cannot split the path or start a query.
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
    // The error is emitted before this call returns, so a caller must have noted its request
    // beforehand.
    if (!m_BaseUrl.isValid() || !loadedimages::isServedSize(request.size) || !m_pDownloadPool) {
        emit imageDownloadOrDecodingError(request);
        return;
    }
    const QUrl url = makeImageUrl(m_BaseUrl, request.size.width(), request.key);
    // The download or decoding under way answers this request as well.
    if (m_PendingDownloads.count(url) != 0 || m_PendingDecodings.count(url.toString()) != 0)
        return;
    // A picture the network access would serve from the disk cache anyway is
    // read from there at once: a request through the network stack costs
    // several times the picture's decoding, a page of pictures a frame.
    if (QAbstractNetworkCache *pCache = m_pDownloadPool->cache()) {
        // This path skips m_PendingDownloads, but decode() applies the same limits to cached bytes
        // as to downloaded ones.
        if (const std::optional<QByteArray> cached = ::shared::freshCachedResponseBody(*pCache, url)) {
            decode(url, request, *cached);
            return;
        }
    }
    // Entered before the pool is asked, so that an answer given within the call finds its request.
    m_PendingDownloads.emplace(url, request);
    m_pDownloadPool->requestDownload(url);
}

void TDynamicallyLoadedImageManager::onDownloadSucceeded(const QUrl &url, const QByteArray &data)
{
    // The pool reports every download it makes; URLs not asked for here are passed over.
    const auto pending = m_PendingDownloads.find(url);
    if (pending == m_PendingDownloads.end())
        return;
    // Copied because erasing destroys the entry.
    const TImageRequest request = pending->second;
    m_PendingDownloads.erase(pending);
    decode(url, request, data);
}

void TDynamicallyLoadedImageManager::onDownloadFailed(const QUrl &url)
{
    const auto pending = m_PendingDownloads.find(url);
    if (pending == m_PendingDownloads.end())
        return;
    const TImageRequest request = pending->second;
    m_PendingDownloads.erase(pending);
    emit imageDownloadOrDecodingError(request);
}

// The request waits in the decodings until the decoder reports, which a
// synchronous decoder does before this returns.
void TDynamicallyLoadedImageManager::decode(
    const QUrl &url, const TImageRequest &request, const QByteArray &data)
{
    // Checked before any decoding; exactly 1048576 bytes still pass.
    if (data.isEmpty() || data.size() > MaximumImageBytes) {
        emit imageDownloadOrDecodingError(request);
        return;
    }
    const QString key = url.toString();
    // Has to come before the decoder is called, or a synchronous answer would find no request and
    // be dropped.
    m_PendingDecodings.emplace(key, request);
    try {
        m_pImageDecoder->decompressSpritesheet(key, std::make_shared<::shared::TReadOnlyMemoryBlob>(data));
    } catch (const std::exception &e) {
        // A picture larger than the service's sizes is refused from its header.
        qWarning().noquote() << QStringLiteral("The store's picture %1 is not shown: %2")
                                    .arg(url.toDisplayString(), QString::fromUtf8(e.what()));
        // An entry already gone means the request was answered before the exception came, so it is
        // not answered a second time.
        if (m_PendingDecodings.erase(key) != 0)
            emit imageDownloadOrDecodingError(request);
    }
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(
    const sprites::TSpritesheetID &fullImageUrl, const sprites::TSpritesheetPointer &pImage)
{
    // The identifier is the URL text given to the decoder in decode(); an unknown one belongs to
    // no request here.
    const auto pending = m_PendingDecodings.find(fullImageUrl);
    if (pending == m_PendingDecodings.end())
        return;
    const TImageRequest request = pending->second;
    m_PendingDecodings.erase(pending);
    if (!pImage || pImage->isNull())
        emit imageDownloadOrDecodingError(request);
    else
        emit imageReady(request, *pImage);
}

} // namespace dravo::store
