#pragma once

#include <QBrush>
#include <QImage>
#include <QSGRenderNode>
#include <QSize>

#include <vector>

class QQuickWindow;

namespace dravo::qmlcomponents {

// A picture stretched unsmoothed over a rectangle at the origin, drawn with
// the software scene graph's painter. Each row of the picture covers a band
// of whole rows: the row is stretched across once, and the band is filled
// with it, so that drawing costs about as much as a fill instead of the
// raster engine's per-pixel scale. Pixels are sampled at their centres.
class TStretchedImageBandsNode final : public QSGRenderNode {
public:
    explicit TStretchedImageBandsNode(QQuickWindow *pWindow);

    // Rebuilds the bands when the picture or the size changed.
    void setImage(const QImage &image, const QSize &size);

    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;
    void render(const RenderState *pState) override;

private:
    struct TBand {
        int top;
        int height;
        QBrush row;
    };

    QQuickWindow *m_pWindow;
    qint64 m_ImageKey = 0;
    QSize m_Size;
    bool m_Opaque = true;
    std::vector<TBand> m_Bands;
};

} // namespace dravo::qmlcomponents
