/*
 * Converts between map sub-fields and pixels with a matrix that each of two cameras derives from
 * its own anchor: the top-left corner in TWorldMapCamera, the centre in TWorldMapCameraViewport.
 * Moving an anchor rebuilds the matrix and signals the change; the queries then map through that
 * matrix or its inverse, so they hold only while matrix and anchor agree. The viewport's zoom and
 * size setters just store their values, and updateTransformation has to follow them.
 */
#include "renderer/camera/TWorldMapCamera.h"

#include <QTimer>

namespace dravo::renderer {

using worldmap::SubfieldsPerField;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldCoordinate;

namespace {

// Each floor is shifted by one field both ways, so (100, 50) on floor 7 lands at (324, 274).
QPoint projected(const TWorldMapSubfieldCoordinate &c)
{
    return QPoint(c.x + SubfieldsPerField * c.z, c.y + SubfieldsPerField * c.z);
}

bool sameElements(const QMatrix4x4 &a, const QMatrix4x4 &b)
{
    const float *pA = a.constData();
    const float *pB = b.constData();
    return std::equal(pA, pA + 16, pB);
}

} // namespace

TWorldMapCamera::TWorldMapCamera() = default;

TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::setTopLeftSubfieldCoordinate(const TWorldMapSubfieldCoordinate &coordinate)
{
    if (coordinate == m_TopLeft)
        return;
    m_TopLeft = coordinate;
    updateTransformation();
}

void TWorldMapCamera::setScaleFactor(float factor)
{
    if (factor == m_ScaleFactor)
        return;
    // The anchor has to be read through the old matrix. Zooming from 1 to 2 on floor 0 with
    // top-left (0, 0) and reference point (100, 100) gives anchor (100, 100); the last call then
    // moves the top-left to (50, 50), which draws the anchor at pixel 100 again.
    const TWorldMapSubfieldCoordinate anchor = subfieldCoordinateAtPoint(m_ReferencePoint);
    m_ScaleFactor = factor;
    updateTransformation();
    moveSubfieldCoordinateToPoint(anchor, m_ReferencePoint);
}

void TWorldMapCamera::updateTransformation()
{
    const float tx = static_cast<float>(-m_TopLeft.x - SubfieldsPerField * m_TopLeft.z);
    const float ty = static_cast<float>(-m_TopLeft.y - SubfieldsPerField * m_TopLeft.z);
    QMatrix4x4 translation;
    translation.translate(tx, ty);
    QMatrix4x4 transformation;
    if (m_ScaleFactor != 1.0f)
        transformation.scale(m_ScaleFactor);
    // QMatrix4x4 multiplies from the right, so a point is translated first and scaled second; the
    // offset stays in sub-fields at each zoom.
    transformation.translate(tx, ty);
    if (sameElements(translation, m_TranslationTransformation) &&
        sameElements(transformation, m_Transformation))
        return;
    m_TranslationTransformation = translation;
    m_Transformation = transformation;
    emit cameraViewportChanged();
}

TWorldMapSubfieldCoordinate TWorldMapCamera::subfieldCoordinateAtPoint(const QPoint &point) const
{
    // Mapping a QPoint rounds to whole numbers, so when zoomed in, neighbouring pixels can share a
    // sub-field.
    const QPoint q = m_Transformation.inverted().map(point);
    return TWorldMapSubfieldCoordinate(
        q.x() - SubfieldsPerField * m_TopLeft.z, q.y() - SubfieldsPerField * m_TopLeft.z, m_TopLeft.z);
}

QPoint TWorldMapCamera::subfieldToPixel(const TWorldMapSubfieldCoordinate &coordinate) const
{
    return m_Transformation.map(projected(coordinate));
}

void TWorldMapCamera::moveSubfieldCoordinateToPoint(
    const TWorldMapSubfieldCoordinate &coordinate, const QPoint &point)
{
    const QPoint q = m_Transformation.inverted().map(point);
    // The point's distance from the top-left in sub-fields, free of the floor shift. With top-left
    // (100, 100, 7), zoom 2 and point (64, 64), q is (356, 356) and both distances are 32;
    // coordinate (500, 500, 6) then gives top-left (468, 468, 6).
    const int ex = q.x() - SubfieldsPerField * m_TopLeft.z - m_TopLeft.x;
    const int ey = q.y() - SubfieldsPerField * m_TopLeft.z - m_TopLeft.y;
    const TWorldMapSubfieldCoordinate topLeft(coordinate.x - ex, coordinate.y - ey, coordinate.z);
    if (topLeft == m_TopLeft)
        return;
    m_TopLeft = topLeft;
    updateTransformation();
}

TWorldMapCuboid TWorldMapCamera::visibleFieldExtent() const
{
    const QPoint b = m_Transformation.inverted().map(QPoint(m_ViewportSize.width(), m_ViewportSize.height()));
    const int z = m_TopLeft.z;
    // Division keeps a partly hidden field at the left but drops one at the right. On floor 0 with
    // top-left x 40 and 480 pixels at zoom 1, origin.x is 1 and endX is 520 / 32 = 16, so columns
    // 1 to 15 are returned.
    const TWorldMapCoordinate origin(m_TopLeft.x / SubfieldsPerField, m_TopLeft.y / SubfieldsPerField, z);
    const int endX = (b.x() - SubfieldsPerField * z) / SubfieldsPerField;
    const int endY = (b.y() - SubfieldsPerField * z) / SubfieldsPerField;
    return TWorldMapCuboid(origin, TWorldMapExtent(endX - origin.x, endY - origin.y, 1));
}

QRect TWorldMapCamera::extentToPixelRect(const TWorldMapCuboid &cuboid) const
{
    const TWorldMapCoordinate &o = cuboid.origin();
    const TWorldMapCoordinate &e = cuboid.end();
    const QPoint p1 =
        m_Transformation.map(QPoint(SubfieldsPerField * (o.x + o.z), SubfieldsPerField * (o.y + o.z)));
    const QPoint p2 =
        m_Transformation.map(QPoint(SubfieldsPerField * (e.x + e.z), SubfieldsPerField * (e.y + e.z)));
    // QRect counts its bottom-right corner as inside, hence the one pixel taken off.
    return QRect(p1, QPoint(p2.x() - 1, p2.y() - 1));
}

void TWorldMapCamera::centerAtSubfieldCoordinate(const TWorldMapSubfieldCoordinate &coordinate)
{
    moveSubfieldCoordinateToPoint(
        coordinate, QPoint(qRound(m_ViewportSize.width() / 2.0), qRound(m_ViewportSize.height() / 2.0)));
}

void TWorldMapCamera::centerAtSubfieldCoordinateLater(const TWorldMapSubfieldCoordinate &coordinate)
{
    // The camera is the timer's context, so a call still waiting when it is destroyed is dropped.
    QTimer::singleShot(0, this, [this, coordinate] { centerAtSubfieldCoordinate(coordinate); });
}

void TWorldMapCamera::setTopLeftSubfieldCoordinateLater(const TWorldMapSubfieldCoordinate &coordinate)
{
    QTimer::singleShot(0, this, [this, coordinate] { setTopLeftSubfieldCoordinate(coordinate); });
}

void TWorldMapCamera::setReferencePoint(const QPoint &point)
{
    m_ReferencePoint = point;
    // A snapshot: later moves and zooms leave it alone, and setScaleFactor looks the point up
    // afresh instead of using it.
    m_ReferenceSubfieldCoordinate = subfieldCoordinateAtPoint(point);
}

void TWorldMapCamera::initializeGeometry(const QSize &size)
{
    m_ViewportSize = size;
    if (m_GeometryInitialized)
        return;
    // Set before the signal, so that a slot already sees the camera as initialised.
    m_GeometryInitialized = true;
    emit geometryIntialized();
}

TWorldMapCameraViewport::TWorldMapCameraViewport() = default;

TWorldMapCameraViewport::~TWorldMapCameraViewport() = default;

void TWorldMapCameraViewport::updateTransformation()
{
    const float s = m_ZoomFactor;
    QMatrix4x4 transformation;
    if (s != 1.0f)
        transformation.scale(s);
    // Half the view in sub-fields puts the centre in the middle: 480 pixels at zoom 2 add 120, and
    // 120 * 2 is pixel 240. The zoom divides here, so it must not be zero.
    transformation.translate(static_cast<float>(-m_Center.x - SubfieldsPerField * m_Center.z) +
            static_cast<float>(m_Size.width()) / (2 * s),
        static_cast<float>(-m_Center.y - SubfieldsPerField * m_Center.z) +
            static_cast<float>(m_Size.height()) / (2 * s));
    m_Transformation = transformation;
}

void TWorldMapCameraViewport::applyCenter(const TWorldMapSubfieldCoordinate &coordinate)
{
    m_Center = coordinate;
    updateTransformation();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate &coordinate)
{
    coordinate.z = std::min(std::max(coordinate.z, m_LowestFloor), m_HighestFloor);
    // Compared after clamping, so asking for a floor beyond the range while already at its edge
    // changes nothing.
    if (coordinate != m_Center)
        applyCenter(coordinate);
}

void TWorldMapCameraViewport::setFloorRange(int lowest, int highest)
{
    m_LowestFloor = std::clamp(lowest, 0, 15);
    // A reversed range collapses onto its lowest floor: (9, 4) becomes 9 to 9.
    if (highest > 15)
        m_HighestFloor = 15;
    else if (highest < m_LowestFloor)
        m_HighestFloor = m_LowestFloor;
    else
        m_HighestFloor = highest;
    const int floor = std::min(std::max(m_Center.z, m_LowestFloor), m_HighestFloor);
    if (floor != m_Center.z)
        applyCenter(TWorldMapSubfieldCoordinate(m_Center.x, m_Center.y, floor));
    emit viewportChanged();
}

TWorldMapCuboid TWorldMapCameraViewport::visibleExtent() const
{
    const QMatrix4x4 inverse = m_Transformation.inverted();
    const QPoint tl = inverse.map(QPoint(0, 0));
    const QPoint br = inverse.map(QPoint(m_Size.width(), m_Size.height()));
    const int l = m_LowestFloor;
    // Rounds up: 40 gives 2 and 64 gives 2. Division already truncates negative numbers upwards,
    // so -40 gives -1 without the extra one.
    const auto ceilFields = [](int n) { return n / SubfieldsPerField + (n % SubfieldsPerField > 0 ? 1 : 0); };
    const TWorldMapCoordinate origin(
        (tl.x() - SubfieldsPerField * l) / SubfieldsPerField - m_AdditionalColumnsLeft,
        (tl.y() - SubfieldsPerField * l) / SubfieldsPerField - m_AdditionalRowsTop, l);
    const int right = ceilFields(br.x() - SubfieldsPerField * l) + m_AdditionalColumnsRight;
    const int bottom = ceilFields(br.y() - SubfieldsPerField * l) + m_AdditionalRowsBottom;
    const TWorldMapCuboid cuboid(
        origin, TWorldMapExtent(right - origin.x, bottom - origin.y, m_HighestFloor - m_LowestFloor + 1));
    return cuboid.isValid() ? cuboid : TWorldMapCuboid();
}

QPoint TWorldMapCameraViewport::subfieldToPixel(const TWorldMapSubfieldCoordinate &coordinate) const
{
    return m_Transformation.map(projected(coordinate));
}

void TWorldMapCameraViewport::setAdditionalFields(
    int columnsLeft, int columnsRight, int rowsTop, int rowsBottom)
{
    m_AdditionalColumnsLeft = columnsLeft;
    m_AdditionalColumnsRight = columnsRight;
    m_AdditionalRowsTop = rowsTop;
    m_AdditionalRowsBottom = rowsBottom;
}

// A sub-field is one pixel here: origin (2, 3, 7) with extent 4 x 1 gives left 288, top 320, width
// 128, height 32.
QRect tilePixelRect(const TWorldMapCuboid &cuboid)
{
    const TWorldMapCoordinate &o = cuboid.origin();
    return QRect(SubfieldsPerField * (o.x + o.z), SubfieldsPerField * (o.y + o.z),
        SubfieldsPerField * cuboid.extent().width(), SubfieldsPerField * cuboid.extent().height());
}

} // namespace dravo::renderer
