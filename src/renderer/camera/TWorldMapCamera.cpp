#include "renderer/camera/TWorldMapCamera.h"

#include <QPoint>

namespace dravo::renderer {

namespace {

constexpr int SubfieldsPerField = worldmap::SubfieldsPerField;

} // namespace

TWorldMapCamera::TWorldMapCamera() = default;

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::setTopLeftSubfieldCoordinate(const worldmap::TWorldMapSubfieldCoordinate &coordinate)
{
    if (coordinate == m_TopLeft)
        return;
    m_TopLeft = coordinate;
    updateTransformation();
}

void TWorldMapCamera::setViewportSize(const QSize &size)
{
    m_ViewportSize = size;
}

void TWorldMapCamera::updateTransformation()
{
    QMatrix4x4 transformation;
    transformation.translate(static_cast<float>(-m_TopLeft.x - SubfieldsPerField * m_TopLeft.z),
        static_cast<float>(-m_TopLeft.y - SubfieldsPerField * m_TopLeft.z));
    if (transformation == m_Transformation)
        return;
    m_Transformation = transformation;
    emit cameraViewportChanged();
}

worldmap::TWorldMapCuboid TWorldMapCamera::visibleFieldExtent() const
{
    const QPoint bottomRight =
        m_Transformation.inverted().map(QPoint(m_ViewportSize.width(), m_ViewportSize.height()));
    const int z = m_TopLeft.z;
    const worldmap::TWorldMapCoordinate origin(
        m_TopLeft.x / SubfieldsPerField, m_TopLeft.y / SubfieldsPerField, z);
    const int endX = (bottomRight.x() - SubfieldsPerField * z) / SubfieldsPerField;
    const int endY = (bottomRight.y() - SubfieldsPerField * z) / SubfieldsPerField;
    return worldmap::TWorldMapCuboid(origin, { endX - origin.x, endY - origin.y, 1 });
}

QRect TWorldMapCamera::extentToPixelRect(const worldmap::TWorldMapCuboid &cuboid) const
{
    const auto corner = [this](const worldmap::TWorldMapCoordinate &field) {
        return m_Transformation.map(
            QPoint(SubfieldsPerField * (field.x + field.z), SubfieldsPerField * (field.y + field.z)));
    };
    const QPoint topLeft = corner(cuboid.origin());
    const QPoint end = corner(cuboid.end());
    return QRect(topLeft, QPoint(end.x() - 1, end.y() - 1));
}

} // namespace dravo::renderer
