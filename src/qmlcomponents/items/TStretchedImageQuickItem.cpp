/*
 * Loads a picture when the source is set, keeps it as a QImage and turns it into a scene graph
 * node when Qt next asks for one. Setting the source leaves a changed flag behind, and
 * updatePaintNode takes that flag, drops a node that no longer fits and passes what is left to one
 * of two node builders. Which builder runs hangs on smoothing and on the graphics API, so the node
 * kind can change while the item lives.
 */
#include "qmlcomponents/items/TStretchedImageQuickItem.h"

#include "qmlcomponents/nodes/TStretchedImageBandsNode.h"

#include <QLoggingCategory>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <utility>

namespace dravo::qmlcomponents {

namespace {

Q_LOGGING_CATEGORY(stretchedImageLog, "dravo.qmlcomponents.stretchedimage")

// The picture an image provider of the engine serves for `source`.
QImage requestImage(const QUrl &source, QQmlEngine *pEngine)
{
    auto *pProvider = pEngine != nullptr
        ? dynamic_cast<QQuickImageProvider *>(pEngine->imageProvider(source.host()))
        : nullptr;
    if (pProvider == nullptr || pProvider->imageType() != QQmlImageProviderBase::Image) {
        qCWarning(stretchedImageLog) << "no image provider serves" << source;
        return {};
    }
    QSize size;
    const QImage image = pProvider->requestImage(source.path().mid(1), &size, QSize());
    if (image.isNull())
        qCWarning(stretchedImageLog) << "the image provider has no picture" << source;
    return image;
}

// The picture at `source`, from the pixmap cache when it was read before.
QImage readImage(const QUrl &source, QQmlEngine *pEngine)
{
    if (source.scheme() == QLatin1String("image"))
        return requestImage(source, pEngine);
    const QString path = QQmlFile::urlToLocalFileOrQrc(source);
    if (path.isEmpty()) {
        qCWarning(stretchedImageLog) << "not a local picture:" << source;
        return {};
    }
    QPixmap pixmap;
    // Only a picture that loaded goes into the cache, so a failed path is tried again the next
    // time it is set.
    if (!QPixmapCache::find(path, &pixmap)) {
        if (!pixmap.load(path)) {
            qCWarning(stretchedImageLog) << "cannot read the picture" << source;
            return {};
        }
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap.toImage();
}

} // namespace

TStretchedImageQuickItem::TStretchedImageQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    // Both the filter and the node kind follow smooth, so a change must bring on another
    // updatePaintNode.
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

void TStretchedImageQuickItem::setSource(const QUrl &source)
{
    if (source == m_Source)
        return;
    m_Source = source;
    m_Image = source.isEmpty() ? QImage() : readImage(source, qmlEngine(this));
    m_ImageChanged = true;
    update();
    emit sourceChanged();
}

bool TStretchedImageQuickItem::drawsBands() const
{
    return !smooth() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode *TStretchedImageQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    const bool imageChanged = std::exchange(m_ImageChanged, false);
    const bool wantsBands = drawsBands();
    // The node type tells the two kinds apart, which is what makes the static casts in the
    // builders valid.
    const bool hasBands = pOldNode != nullptr && pOldNode->type() == QSGNode::RenderNodeType;
    if (pOldNode != nullptr && (imageChanged || wantsBands != hasBands)) {
        delete pOldNode;
        pOldNode = nullptr;
    }
    if (m_Image.isNull() || width() <= 0 || height() <= 0) {
        delete pOldNode;
        return nullptr;
    }
    return wantsBands ? updateBandsNode(pOldNode) : updateImageNode(pOldNode);
}

QSGNode *TStretchedImageQuickItem::updateBandsNode(QSGNode *pOldNode)
{
    auto *pNode = static_cast<TStretchedImageBandsNode *>(pOldNode);
    if (pNode == nullptr)
        pNode = new TStretchedImageBandsNode(window());
    // The bands get whole pixels: a width of 100.6 becomes 101.
    pNode->setImage(m_Image, size().toSize());
    return pNode;
}

QSGNode *TStretchedImageQuickItem::updateImageNode(QSGNode *pOldNode)
{
    auto *pNode = static_cast<QSGImageNode *>(pOldNode);
    if (pNode == nullptr) {
        pNode = window()->createImageNode();
        // The texture is made once per node, so a new picture shows only because updatePaintNode
        // deletes the old node first. Owning the texture lets it go with the node.
        pNode->setTexture(window()->createTextureFromImage(m_Image));
        pNode->setOwnsTexture(true);
        pNode->setSourceRect(QRectF(QPointF(), m_Image.size()));
    }
    pNode->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    pNode->setRect(boundingRect());
    return pNode;
}

} // namespace dravo::qmlcomponents
