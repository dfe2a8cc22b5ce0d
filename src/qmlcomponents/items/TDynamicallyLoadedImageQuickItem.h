#pragma once

#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

namespace dravo::qmlcomponents {

// Paints a picture the client downloads by key, in one of the three sizes the
// image service keeps. A loading picture shows when the answer takes long,
// an error picture when there is none.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged)
    Q_PROPERTY(QObject *dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
            setDynamicallyLoadedImageManager NOTIFY propertyChanged)
    Q_PROPERTY(int sourceImageSize READ sourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged)
    Q_PROPERTY(bool scaleUp READ scaleUp WRITE setScaleUp NOTIFY propertyChanged)
    Q_PROPERTY(int tinySize13 READ tinySize13 CONSTANT)
    Q_PROPERTY(int smallSize32 READ smallSize32 CONSTANT)
    Q_PROPERTY(int bigSize64 READ bigSize64 CONSTANT)

public:
    static constexpr int LoadingDelayMilliseconds = 250;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem *pParent = nullptr);
    ~TDynamicallyLoadedImageQuickItem() override;

    QString imageKey() const { return m_ImageKey; }
    void setImageKey(const QString &key);
    QObject *dynamicallyLoadedImageManager() const;
    // Every write reconnects and asks again, even for the manager already set.
    void setDynamicallyLoadedImageManager(QObject *pManager);
    // The item's width when no size was set.
    int sourceImageSize() const;
    void setSourceImageSize(int size);
    bool scaleUp() const { return m_ScaleUp; }
    void setScaleUp(bool scaleUp);
    int tinySize13() const { return 13; }
    int smallSize32() const { return 32; }
    int bigSize64() const { return 64; }

    const QImage &image() const { return m_Image; }
    bool isLoadingDelayRunning() const { return m_LoadingDelayTimer.isActive(); }

    void paint(QPainter *pPainter) override;

signals:
    void propertyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void onImageReady(dravo::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(dravo::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

private:
    void requestImage();
    void showImage(const QImage &image);

    QPointer<store::TDynamicallyLoadedImageManager> m_pManager;
    int m_SourceImageSize = -1;
    QString m_ImageKey;
    store::TImageRequest m_PendingImageRequest;
    QTimer m_LoadingDelayTimer;
    bool m_ScaleUp = false;
    QImage m_Image;
    QImage m_ScaledImageCache;
};

} // namespace dravo::qmlcomponents
