#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"

#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCuboidQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace dravo::qmlcomponents {

TWorldMapCameraQmlType::TWorldMapCameraQmlType(
    std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject *pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
{
    if (m_pCamera)
        connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TWorldMapCameraQmlType::cameraViewportChanged);
}

float TWorldMapCameraQmlType::scaleFactor() const
{
    return m_pCamera ? m_pCamera->scaleFactor() : 1.0F;
}

void TWorldMapCameraQmlType::setScaleFactor(float factor)
{
    if (m_pCamera && factor > 0.0F && !qFuzzyCompare(factor, m_pCamera->scaleFactor()))
        m_pCamera->setScaleFactor(factor);
}

QPoint TWorldMapCameraQmlType::referencePoint() const
{
    return m_pCamera ? m_pCamera->referencePoint() : QPoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint &point)
{
    if (m_pCamera && m_pCamera->referencePoint() != point)
        m_pCamera->setReferencePoint(point);
}

TWorldMapSubfieldCoordinateQmlType *TWorldMapCameraQmlType::topLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(
        m_pCamera ? m_pCamera->topLeftSubfieldCoordinate() : worldmap::TWorldMapSubfieldCoordinate());
}

void TWorldMapCameraQmlType::moveSubfieldCoordinateToPoint(
    TWorldMapSubfieldCoordinateQmlType *pCoordinate, const QPoint &point)
{
    if (m_pCamera && pCoordinate != nullptr)
        m_pCamera->moveSubfieldCoordinateToPoint(pCoordinate->coordinate(), point);
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType *pCoordinate)
{
    if (m_pCamera && pCoordinate != nullptr)
        m_pCamera->centerAtSubfieldCoordinate(pCoordinate->coordinate());
}

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject *pParent)
    : QObject(pParent)
{
    setViewport(std::make_shared<renderer::TWorldMapCameraViewport>());
}

void TWorldMapCameraViewportQmlType::setViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pViewport)
{
    disconnect(m_ViewportConnection);
    m_pViewport = std::move(pViewport);
    if (m_pViewport)
        m_ViewportConnection = connect(m_pViewport.get(), &renderer::TWorldMapCameraViewport::viewportChanged,
            this, &TWorldMapCameraViewportQmlType::viewportChanged);
    emit viewportChanged();
}

TWorldMapCuboidQmlType *TWorldMapCameraViewportQmlType::volume() const
{
    const worldmap::TWorldMapCuboid cuboid =
        m_pViewport ? m_pViewport->visibleExtent() : worldmap::TWorldMapCuboid();
    const auto &origin = cuboid.origin();
    const auto &extent = cuboid.extent();
    // The lowest floor of the block lies furthest down; its last field is the bottom right.
    const worldmap::TWorldMapCoordinate bottomRight(origin.x + std::max(extent.x - 1, 0),
        origin.y + std::max(extent.y - 1, 0), origin.z + std::max(extent.z - 1, 0));
    auto *pCuboid = new TWorldMapCuboidQmlType(origin, bottomRight, extent);
    QQmlEngine::setObjectOwnership(pCuboid, QQmlEngine::JavaScriptOwnership);
    return pCuboid;
}

QSize TWorldMapCameraViewportQmlType::size() const
{
    return m_pViewport ? m_pViewport->size() : QSize();
}

void TWorldMapCameraViewportQmlType::setSize(const QSize &size)
{
    if (!m_pViewport || m_pViewport->size() == size)
        return;
    m_pViewport->setSize(size);
    m_pViewport->updateTransformation();
    emit m_pViewport->viewportChanged();
}

float TWorldMapCameraViewportQmlType::scaleFactor() const
{
    return m_pViewport ? m_pViewport->zoomFactor() : 1.0F;
}

void TWorldMapCameraViewportQmlType::setScaleFactor(float factor)
{
    if (!m_pViewport || !(factor > 0.0F) || qFuzzyCompare(factor, m_pViewport->zoomFactor()))
        return;
    m_pViewport->setZoomFactor(factor);
    m_pViewport->updateTransformation();
    emit m_pViewport->viewportChanged();
}

TWorldMapSubfieldCoordinateQmlType *TWorldMapCameraViewportQmlType::centerSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(
        m_pViewport ? m_pViewport->centerSubfieldCoordinate() : worldmap::TWorldMapSubfieldCoordinate());
}

void TWorldMapCameraViewportQmlType::translateToLayer(int NewLayer)
{
    if (!m_pViewport)
        return;
    // The floor is limited to the viewport's range before the shift is
    // worked out, so that the centre stays on the line of sight and no floor
    // from QML, however far out, overflows the shift.
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    const int layer = std::clamp(NewLayer, m_pViewport->lowestFloor(), m_pViewport->highestFloor());
    const int shift = worldmap::SubfieldsPerField * (centre.z - layer);
    worldmap::TWorldMapSubfieldCoordinate translated(centre.x + shift, centre.y + shift, layer);
    m_pViewport->setCenterSubfieldCoordinate(translated);
}

void TWorldMapCameraViewportQmlType::moveByPixels(qreal dx, qreal dy)
{
    if (!m_pViewport)
        return;
    // What lay under a pixel lies under the pixel it was dragged to.
    const double scale = m_pViewport->zoomFactor();
    moveCenterBy(-dx / scale, -dy / scale);
}

void TWorldMapCameraViewportQmlType::scaleAtPoint(float factor, const QPointF &point)
{
    if (!m_pViewport || !(factor > 0.0F))
        return;
    const double before = m_pViewport->zoomFactor();
    const QSize &size = m_pViewport->size();
    const double offsetX = point.x() - size.width() / 2.0;
    const double offsetY = point.y() - size.height() / 2.0;
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    if (!m_ScaleAnchor.valid || m_ScaleAnchor.point != point || m_ScaleAnchor.centreX != centre.x ||
        m_ScaleAnchor.centreY != centre.y)
        m_ScaleAnchor = { point, centre.x + offsetX / before, centre.y + offsetY / before, 0, 0, true };
    m_pViewport->setZoomFactor(factor);
    placeCenter(m_ScaleAnchor.x - offsetX / factor, m_ScaleAnchor.y - offsetY / factor);
    m_ScaleAnchor.centreX = m_pViewport->centerSubfieldCoordinate().x;
    m_ScaleAnchor.centreY = m_pViewport->centerSubfieldCoordinate().y;
}

void TWorldMapCameraViewportQmlType::moveCenterBy(double subfieldsX, double subfieldsY)
{
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    placeCenter(centre.x + subfieldsX, centre.y + subfieldsY);
}

void TWorldMapCameraViewportQmlType::placeCenter(double x, double y)
{
    // Pixels from QML may be anything; the centre stays on the world's
    // sub-fields and never overflows.
    constexpr double Last = 0xFFFF * static_cast<double>(worldmap::SubfieldsPerField);
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    const auto placed = [&](double to, std::int32_t otherwise) {
        return static_cast<std::int32_t>(
            std::isfinite(to) ? std::clamp(std::round(to), 0.0, Last) : otherwise);
    };
    m_pViewport->applyCenter(
        worldmap::TWorldMapSubfieldCoordinate(placed(x, centre.x), placed(y, centre.y), centre.z));
}

} // namespace dravo::qmlcomponents
