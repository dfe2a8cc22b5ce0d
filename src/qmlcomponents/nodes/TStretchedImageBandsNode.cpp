#include "qmlcomponents/nodes/TStretchedImageBandsNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <vector>

namespace dravo::qmlcomponents {

namespace {

// A run of target pixels that show one pixel of the picture.
struct TRun {
    int source;
    int end;
};

// The runs of target pixels along one axis, in order: which pixel of a
// picture `sourceLength` long each of `targetLength` target pixels shows, as
// the raster engine's own unsmoothed stretch picks it, which is what an Image
// draws. A line of the picture's indices is stretched the same way.
std::vector<TRun> runsAlong(Qt::Orientation axis, int targetLength, int sourceLength)
{
    const bool horizontal = axis == Qt::Horizontal;
    QImage indices(horizontal ? sourceLength : 1, horizontal ? 1 : sourceLength, QImage::Format_RGB32);
    for (int index = 0; index < sourceLength; ++index)
        indices.setPixel(horizontal ? index : 0, horizontal ? 0 : index, QRgb(index));
    QImage stretched(horizontal ? targetLength : 1, horizontal ? 1 : targetLength, QImage::Format_RGB32);
    {
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(stretched.rect()), indices, QRectF(indices.rect()));
    }
    std::vector<TRun> runs;
    for (int target = 0; target < targetLength; ++target) {
        const int source =
            std::clamp(int(stretched.pixel(horizontal ? target : 0, horizontal ? 0 : target) & 0xffffff), 0,
                sourceLength - 1);
        if (runs.empty() || runs.back().source != source)
            runs.push_back({ source, target + 1 });
        else
            runs.back().end = target + 1;
    }
    return runs;
}

// Row `row` of `image` stretched along `columns`, which end at `width`.
QImage stretchedRow(const QImage &image, int row, const std::vector<TRun> &columns, int width)
{
    QImage stretched(width, 1, image.format());
    if (stretched.isNull())
        return stretched;
    const auto *pSource = reinterpret_cast<const QRgb *>(image.constScanLine(row));
    auto *pTarget = reinterpret_cast<QRgb *>(stretched.scanLine(0));
    int begin = 0;
    for (const TRun &run : columns) {
        std::fill(pTarget + begin, pTarget + run.end, pSource[run.source]);
        begin = run.end;
    }
    return stretched;
}

} // namespace

TStretchedImageBandsNode::TStretchedImageBandsNode(QQuickWindow *pWindow)
    : m_pWindow(pWindow)
{
}

void TStretchedImageBandsNode::setImage(const QImage &image, const QSize &size)
{
    if (image.cacheKey() == m_ImageKey && size == m_Size)
        return;
    m_ImageKey = image.cacheKey();
    m_Size = size;
    m_Opaque = !image.hasAlphaChannel();
    m_Bands.clear();
    if (image.isNull() || size.isEmpty())
        return;
    // Rows are copied as 32-bit pixels, in the format the raster engine
    // draws without converting.
    const QImage converted =
        image.convertToFormat(m_Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const std::vector<TRun> columns = runsAlong(Qt::Horizontal, size.width(), converted.width());
    int top = 0;
    for (const TRun &rows : runsAlong(Qt::Vertical, size.height(), converted.height())) {
        m_Bands.push_back(
            { top, rows.end - top, QBrush(stretchedRow(converted, rows.source, columns, size.width())) });
        top = rows.end;
    }
    markDirty(DirtyMaterial);
}

QSGRenderNode::StateFlags TStretchedImageBandsNode::changedStates() const
{
    return {};
}

QSGRenderNode::RenderingFlags TStretchedImageBandsNode::flags() const
{
    RenderingFlags flags = BoundedRectRendering;
    if (m_Opaque)
        flags |= OpaqueRendering;
    return flags;
}

QRectF TStretchedImageBandsNode::rect() const
{
    return QRectF(QPointF(), m_Size);
}

void TStretchedImageBandsNode::render(const RenderState *pState)
{
    auto *pPainter = static_cast<QPainter *>(
        m_pWindow->rendererInterface()->getResource(m_pWindow, QSGRendererInterface::PainterResource));
    if (pPainter == nullptr)
        return;
    // The clip is in window coordinates, so it is set before the transform.
    if (const QRegion *pClip = pState->clipRegion(); pClip != nullptr && !pClip->isEmpty())
        pPainter->setClipRegion(*pClip, Qt::ReplaceClip);
    pPainter->setTransform(matrix()->toTransform());
    pPainter->setOpacity(inheritedOpacity());
    for (const TBand &band : m_Bands)
        pPainter->fillRect(QRect(0, band.top, m_Size.width(), band.height), band.row);
}

} // namespace dravo::qmlcomponents
