/*
 * Asks an image manager for one picture and paints it centred in the item. A changed key, size,
 * manager, geometry or visibility leads to requestImage(), which sends a request only when all it
 * needs is there and the same one is not already waiting. m_PendingImageRequest ties answers to
 * this item: the manager's signals reach every connected item, and what does not match is ignored.
 * Answers and the delay timer replace m_Image and clear the scaled copy, which paint() builds
 * again when needed.
 */
#include "qmlcomponents/items/TDynamicallyLoadedImageQuickItem.h"

#include <QPainter>

namespace dravo::qmlcomponents {

namespace loadedimageitem {

// Icons of the graphics resource file, in a normal and a 13 x 13 variant.
const QImage &icon(bool error, bool small)
{
    // Loaded at the first call and kept. The order must fit the index below: loading, small
    // loading, error, small error, so a small error picture is 2 + 1 = 3.
    static const QImage icons[] = {
        QImage(QStringLiteral(":/images/dynamic/dynamic-image-loading.png")),
        QImage(QStringLiteral(":/images/dynamic/dynamic-image-loading_13x13.png")),
        QImage(QStringLiteral(":/images/dynamic/dynamic-image-error.png")),
        QImage(QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png")),
    };
    return icons[(error ? 2 : 0) + (small ? 1 : 0)];
}

bool isServedEdge(int edge)
{
    return edge == 13 || edge == 32 || edge == 64;
}

} // namespace loadedimageitem

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem *pParent)
    : QQuickPaintedItem(pParent)
{
    setFlag(ItemHasContents);
    // Scaling the item leaves its top left corner in place.
    setTransformOrigin(TopLeft);
    m_LoadingDelayTimer.setSingleShot(true);
    m_LoadingDelayTimer.setInterval(LoadingDelayMilliseconds);
    // The loading picture waits for the whole delay after the last reload.
    m_LoadingDelayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_LoadingDelayTimer, &QTimer::timeout, this,
        &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

TDynamicallyLoadedImageQuickItem::~TDynamicallyLoadedImageQuickItem() = default;

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString &key)
{
    if (key == m_ImageKey)
        return;
    m_ImageKey = key;
    emit propertyChanged();
    requestImage();
}

QObject *TDynamicallyLoadedImageQuickItem::dynamicallyLoadedImageManager() const
{
    return m_pManager.data();
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject *pManager)
{
    // Drops all connections from the old manager, so setting the same one again does not deliver
    // each answer twice.
    if (m_pManager)
        disconnect(m_pManager.data(), nullptr, this, nullptr);
    // An object of another class becomes null here, and the item then asks for nothing.
    m_pManager = qobject_cast<store::TDynamicallyLoadedImageManager *>(pManager);
    if (m_pManager) {
        connect(m_pManager.data(), &store::TDynamicallyLoadedImageManager::imageReady, this,
            &TDynamicallyLoadedImageQuickItem::onImageReady);
        connect(m_pManager.data(), &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError, this,
            &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        // A new manager knows nothing of what the old one was asked.
        m_PendingImageRequest = store::TImageRequest();
        requestImage();
    }
}

int TDynamicallyLoadedImageQuickItem::sourceImageSize() const
{
    // A negative size means none was set. The width is cut to whole pixels, so 32.9 counts as 32.
    return m_SourceImageSize >= 0 ? m_SourceImageSize : static_cast<int>(width());
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int size)
{
    if (size == m_SourceImageSize)
        return;
    m_SourceImageSize = size;
    emit propertyChanged();
    requestImage();
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool scaleUp)
{
    if (scaleUp == m_ScaleUp)
        return;
    m_ScaleUp = scaleUp;
    // The scaled copy was made under the old setting.
    m_ScaledImageCache = QImage();
    emit propertyChanged();
    update();
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Hidden items ask for nothing, so the request is made up for when the item appears. On
    // hiding, requestImage() returns at its visibility check.
    if (change == ItemVisibleHasChanged)
        requestImage();
    QQuickPaintedItem::itemChange(change, value);
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Without a size of its own the item takes its width as the picture size, so a resize can call
    // for another picture.
    if (newGeometry != oldGeometry && newGeometry.width() > 0 && newGeometry.height() > 0)
        requestImage();
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
}

void TDynamicallyLoadedImageQuickItem::requestImage()
{
    // The manager is held by a QPointer, which turns null when the manager is destroyed.
    if (m_ImageKey.isEmpty() || !m_pManager || !isVisible())
        return;
    const int edge = sourceImageSize();
    if (!loadedimageitem::isServedEdge(edge))
        return;
    const store::TImageRequest request { m_ImageKey, QSize(edge, edge) };
    // Asked already and not answered yet: the picture shown stays.
    if (request == m_PendingImageRequest)
        return;
    // Both this and the timer start must come before the call, because the manager may answer
    // within it. Noted later, the request would not match its answer; started later, the timer
    // would put the loading picture over the finished one.
    m_PendingImageRequest = request;
    // Only a request that is really sent can keep the player waiting.
    m_LoadingDelayTimer.start();
    m_pManager->requestImage(request);
}

void TDynamicallyLoadedImageQuickItem::showImage(const QImage &image)
{
    // With nothing pending, the same picture can be asked for again, and the default size of -1
    // matches no request that is sent.
    m_PendingImageRequest = store::TImageRequest();
    m_Image = image;
    m_ScaledImageCache = QImage();
    m_LoadingDelayTimer.stop();
    update();
}

void TDynamicallyLoadedImageQuickItem::onImageReady(store::TImageRequest ImageRequest, QImage Image)
{
    // After a change from key A to key B, a late answer for A is dropped here.
    if (ImageRequest == m_PendingImageRequest)
        showImage(Image);
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(store::TImageRequest ImageRequest)
{
    if (ImageRequest == m_PendingImageRequest)
        showImage(loadedimageitem::icon(true, sourceImageSize() < 32));
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    // The request stays pending, so its answer still replaces the loading picture. A key emptied
    // during the delay gives the error picture instead.
    m_Image = loadedimageitem::icon(m_ImageKey.isEmpty(), sourceImageSize() < 32);
    m_ScaledImageCache = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter *pPainter)
{
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    if (w <= 0 || h <= 0 || m_Image.isNull())
        return;
    if (m_ScaledImageCache.isNull()) {
        // A picture too large in either direction is shrunk, a smaller one enlarged only with
        // m_ScaleUp. In an item of 32 x 20 a 64 x 64 picture becomes 20 x 20 and is drawn at x =
        // (32 - 20) / 2 = 6, y = 0.
        m_ScaledImageCache = m_Image.width() > w || m_Image.height() > h || m_ScaleUp
            ? m_Image.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation)
            : m_Image;
    }
    pPainter->drawImage(QPoint((w - m_ScaledImageCache.width()) / 2, (h - m_ScaledImageCache.height()) / 2),
        m_ScaledImageCache);
}

} // namespace dravo::qmlcomponents
