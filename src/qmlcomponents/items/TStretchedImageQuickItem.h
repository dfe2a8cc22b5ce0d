#pragma once

#include <QImage>
#include <QQuickItem>
#include <QUrl>

namespace dravo::qmlcomponents {

// A picture stretched over the whole item, as an Image with `Image.Stretch`
// draws it: smoothed or not as the item's `smooth` says. Under the software
// scene graph the unsmoothed stretch is drawn band by band, which a large
// window's background makes worth it; every other way draws an image node.
// The picture is read once a process (Qt's pixmap cache keeps it); a source
// "image://<provider>/<id>" is asked of the engine's image provider.
class TStretchedImageQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)

public:
    explicit TStretchedImageQuickItem(QQuickItem *pParent = nullptr);

    const QUrl &source() const { return m_Source; }
    void setSource(const QUrl &source);

signals:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    bool drawsBands() const;
    QSGNode *updateBandsNode(QSGNode *pOldNode);
    QSGNode *updateImageNode(QSGNode *pOldNode);

    QUrl m_Source;
    QImage m_Image;
    bool m_ImageChanged = false;
};

} // namespace dravo::qmlcomponents
