/*
 * Lets QML read and steer a renderer camera and a camera viewport, and converts between stretched
 * pixels and world sub-fields. Both wrappers work without a renderer object: getters then fall
 * back to defaults and setters do nothing. Zooming at a point and moving by pixels work out a new
 * centre in doubles, which withinWorld rounds and limits before the renderer viewport receives it.
 * The setters for size, scale and margins emit viewportChanged on the renderer viewport, from
 * where it returns to this wrapper and reaches other listeners too.
 */
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"

#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCuboidQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace dravo::qmlcomponents {

namespace {

// The last field of the world on either axis.
constexpr int WorldFieldLimit = 0xFFFF;

// Pixels from QML may be anything; a centre stays on the world's sub-fields
// and never overflows.
std::int32_t withinWorld(double subfield, std::int32_t otherwise)
{
    // The upper limit is the first sub-field of field 65535.
    constexpr double Last = WorldFieldLimit * static_cast<double>(worldmap::SubfieldsPerField);
    // The value is limited before the cast because converting a double that does not fit into an
    // int is undefined. Infinity and NaN give the fallback, -3.2 gives 0 and 100.4 gives 100.
    return static_cast<std::int32_t>(
        std::isfinite(subfield) ? std::clamp(std::round(subfield), 0.0, Last) : otherwise);
}

} // namespace

TWorldMapCameraQmlType::TWorldMapCameraQmlType(
    std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject *pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
{
    // Passing this as the receiver ends the connection when the wrapper is destroyed, even if the
    // shared camera lives on.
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
    // NaN fails the greater-than test, so it is ignored like zero and negative factors. The fuzzy
    // comparison drops writes that differ merely by float rounding, such as a binding writing back
    // what it read.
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
    // A default viewport is in place from the start, so size, scale and floors can be set before
    // another one is supplied.
    setViewport(std::make_shared<renderer::TWorldMapCameraViewport>());
}

void TWorldMapCameraViewportQmlType::setViewport(std::shared_ptr<renderer::TWorldMapCameraViewport> pViewport)
{
    // The former viewport may still be shared elsewhere, and without this step its changes would
    // go on being reported here. On the first call there is no connection yet and disconnect has
    // no effect.
    disconnect(m_ViewportConnection);
    m_pViewport = std::move(pViewport);
    if (m_pViewport)
        m_ViewportConnection = connect(m_pViewport.get(), &renderer::TWorldMapCameraViewport::viewportChanged,
            this, &TWorldMapCameraViewportQmlType::onViewportChanged);
    // Emitted for a null viewport as well, because the getters then switch to their defaults.
    emit viewportChanged();
}

TWorldMapCuboidQmlType *TWorldMapCameraViewportQmlType::volume() const
{
    const worldmap::TWorldMapCuboid cuboid =
        m_pViewport ? m_pViewport->visibleExtent() : worldmap::TWorldMapCuboid();
    const auto &origin = cuboid.origin();
    // The far corner is inclusive: an origin of 100 with an extent of 15 ends at 114. An extent of
    // 0 ends at 100 too, as the lower limit of 0 keeps the corner from falling before the origin.
    const auto &extent = cuboid.extent();
    // The lowest floor of the block lies furthest down; its last field is the bottom right.
    const worldmap::TWorldMapCoordinate bottomRight(origin.x + std::max(extent.x - 1, 0),
        origin.y + std::max(extent.y - 1, 0), origin.z + std::max(extent.z - 1, 0));
    // Each read makes a new cuboid without a parent, which the JavaScript garbage collector frees;
    // it does not follow later changes of the viewport.
    auto *pCuboid = new TWorldMapCuboidQmlType(origin, bottomRight, extent);
    QQmlEngine::setObjectOwnership(pCuboid, QQmlEngine::JavaScriptOwnership);
    return pCuboid;
}

QSize TWorldMapCameraViewportQmlType::size() const
{
    return m_pViewport ? m_pViewport->size() : QSize();
}

void TWorldMapCameraViewportQmlType::setSize(const QSize &requested)
{
    // One side below 1 empties the whole size, so 800 x 0 and 0 x 600 both become 0 x 0 and going
    // from one to the other changes nothing.
    const QSize size = requested.width() < 1 || requested.height() < 1 ? QSize(0, 0) : requested;
    if (!m_pViewport || m_pViewport->size() == size)
        return;
    m_pViewport->setSize(size);
    // The transformation is refreshed before the signal, so that listeners which convert pixels in
    // their handler already work with the new size.
    m_pViewport->updateTransformation();
    emit m_pViewport->viewportChanged();
}

float TWorldMapCameraViewportQmlType::scaleFactor() const
{
    return m_pViewport ? m_pViewport->zoomFactor() : 1.0F;
}

void TWorldMapCameraViewportQmlType::setScaleFactor(float factor)
{
    // Written as a negated greater-than so that NaN is turned away too; a test for factor <= 0
    // would let it through.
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

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(
    TWorldMapSubfieldCoordinateQmlType *pCoordinate)
{
    if (!m_pViewport || pCoordinate == nullptr)
        return;
    // The renderer receives a local copy, so the call cannot alter the coordinate object that QML
    // passed in.
    worldmap::TWorldMapSubfieldCoordinate centre = pCoordinate->coordinate();
    m_pViewport->setCenterSubfieldCoordinate(centre);
}

TWorldMapSubfieldCoordinateQmlType *
TWorldMapCameraViewportQmlType::centerLayerTopLeftSubfieldCoordinate() const
{
    // The corner is taken on the centre's floor, because subfieldAtPixel reads the floor from
    // there.
    return convertToWorldMapSubfieldCoordinate(QPoint(0, 0));
}

TWorldMapSubfieldCoordinateQmlType *
TWorldMapCameraViewportQmlType::centerLayerBottomRightSubfieldCoordinate() const
{
    const QSize viewSize = size();
    // This point lies one past the last column and row: a view of 640 x 480 uses (640, 480), while
    // its last pixel is (639, 479).
    return convertToWorldMapSubfieldCoordinate(QPoint(viewSize.width(), viewSize.height()));
}

int TWorldMapCameraViewportQmlType::topLayer() const
{
    // Floor numbers grow downwards, so the top layer is the lowest number and the bottom layer the
    // highest.
    return m_pViewport ? m_pViewport->lowestFloor() : 0;
}

void TWorldMapCameraViewportQmlType::setTopLayer(int layer)
{
    // setFloorRange takes both ends, so the other end is read back and passed on unchanged.
    if (m_pViewport && layer != m_pViewport->lowestFloor())
        m_pViewport->setFloorRange(layer, m_pViewport->highestFloor());
}

int TWorldMapCameraViewportQmlType::bottomLayer() const
{
    return m_pViewport ? m_pViewport->highestFloor() : 0;
}

void TWorldMapCameraViewportQmlType::setBottomLayer(int layer)
{
    if (m_pViewport && layer != m_pViewport->highestFloor())
        m_pViewport->setFloorRange(m_pViewport->lowestFloor(), layer);
}

TWorldMapSubfieldCoordinateQmlType *TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(
    const QPoint &StretchedPixelCoordinate) const
{
    return TWorldMapSubfieldCoordinateQmlType::create(
        m_pViewport ? subfieldAtPixel(StretchedPixelCoordinate) : worldmap::TWorldMapSubfieldCoordinate());
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType *WorldMapCoordinate) const
{
    if (!m_pViewport || WorldMapCoordinate == nullptr)
        return QPoint(-1, -1);
    // Fields beyond the world would overflow as sub-fields.
    const worldmap::TWorldMapCoordinate &field = WorldMapCoordinate->coordinate();
    const auto subfields = [](std::int32_t fields) {
        // A field of 70000 counts as 65535. The result is the field's first sub-field, so the
        // pixel belongs to the field's corner and not to its middle.
        return worldmap::SubfieldsPerField * std::clamp(fields, 0, WorldFieldLimit);
    };
    return m_pViewport->subfieldToPixel(
        worldmap::TWorldMapSubfieldCoordinate(subfields(field.x), subfields(field.y), field.z));
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType *WorldMapSubfieldCoordinate) const
{
    if (!m_pViewport || WorldMapSubfieldCoordinate == nullptr)
        return QPoint(-1, -1);
    return m_pViewport->subfieldToPixel(WorldMapSubfieldCoordinate->coordinate());
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float ScaleFactor, const QPoint &StretchedPixelCoordinate)
{
    if (!m_pViewport || !(ScaleFactor > 0.0F) || !std::isfinite(ScaleFactor))
        return;
    // This must be worked out before setScaleFactor, which rebuilds the transformation; afterwards
    // the old position under the pixel could no longer be found.
    const QPoint underPixel = m_pViewport->transformation().inverted().map(StretchedPixelCoordinate);
    setScaleFactor(ScaleFactor);
    // Where that point lies now, in sub-fields of the new scale.
    const QPoint moved = m_pViewport->transformation().map(underPixel);
    const double scale = m_pViewport->zoomFactor();
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    // Moves the centre by the distance the point has drifted. If it now lies at pixel 130 instead
    // of 100 at scale 2, the centre goes floor(15 + 0.5) = 15 sub-fields to the right, which
    // brings the point back under the pixel. Adding 0.5 before floor rounds halves upwards for
    // negative distances as well.
    setCenterWithin(centre.x + std::floor((moved.x() - StretchedPixelCoordinate.x()) / scale + 0.5),
        centre.y + std::floor((moved.y() - StretchedPixelCoordinate.y()) / scale + 0.5), centre.z);
}

void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType *WorldMapSubfieldCoordinate, const QPoint &PixelCoordinate)
{
    if (!m_pViewport || WorldMapSubfieldCoordinate == nullptr)
        return;
    const worldmap::TWorldMapSubfieldCoordinate &target = WorldMapSubfieldCoordinate->coordinate();
    const worldmap::TWorldMapSubfieldCoordinate underPixel = subfieldAtPixel(PixelCoordinate);
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    // Shifts the centre by the gap between the target and what the pixel shows now: with centre
    // 1000, target 1200 and 1150 under the pixel, the new centre is 1050. The cast to double comes
    // first so that the sum cannot overflow an int. The floor becomes the target's.
    setCenterWithin(static_cast<double>(centre.x) + target.x - underPixel.x,
        static_cast<double>(centre.y) + target.y - underPixel.y, target.z);
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(
    int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom)
{
    if (!m_pViewport)
        return;
    // Margins widen the volume, and no margin reaches past the world.
    const auto margin = [](int fields) { return std::clamp(fields, 0, WorldFieldLimit); };
    m_pViewport->setAdditionalFields(margin(AdditionalColumsLeft), margin(AdditionalColumsRight),
        margin(AdditionalRowsTop), margin(AdditionalRowsBottom));
    emit m_pViewport->viewportChanged();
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
    // One floor corresponds to one field on both axes. Going from floor 7 to floor 5 adds two
    // fields' worth of sub-fields to x and y.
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
    // The sign is turned because the centre moves against the drag: dragging 30 pixels to the
    // right at scale 2 moves it 15 sub-fields to the left.
    moveCenterBy(-dx / scale, -dy / scale);
}

// Zooms while the position under the point stays put, also over a long series of steps. The centre
// is rounded to whole sub-fields, so working from it anew at each step would let the errors add
// up; m_ScaleAnchor therefore keeps the unrounded position between calls.
void TWorldMapCameraViewportQmlType::scaleAtPoint(float factor, const QPointF &point)
{
    if (!m_pViewport || !(factor > 0.0F))
        return;
    const double before = m_pViewport->zoomFactor();
    const QSize &size = m_pViewport->size();
    const double offsetX = point.x() - size.width() / 2.0;
    const double offsetY = point.y() - size.height() / 2.0;
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    // The anchor is taken anew when the point changes or when the centre is no longer where the
    // last step left it, for instance after a drag. In a view 800 wide with centre 1000 and scale
    // 1, point 600 has an offset of 200 and gives anchor 1200.
    if (!m_ScaleAnchor.valid || m_ScaleAnchor.point != point || m_ScaleAnchor.centreX != centre.x ||
        m_ScaleAnchor.centreY != centre.y)
        m_ScaleAnchor = { point, centre.x + offsetX / before, centre.y + offsetY / before, 0, 0, true };
    m_pViewport->setZoomFactor(factor);
    // Solves the anchor equation for the centre at the new scale: anchor 1200 and offset 200 at
    // factor 2 give 1200 - 100 = 1100.
    placeCenter(m_ScaleAnchor.x - offsetX / factor, m_ScaleAnchor.y - offsetY / factor);
    // Read back from the viewport because placeCenter rounds and limits. With the unrounded values
    // the next call would see a moved centre and discard the anchor.
    m_ScaleAnchor.centreX = m_pViewport->centerSubfieldCoordinate().x;
    m_ScaleAnchor.centreY = m_pViewport->centerSubfieldCoordinate().y;
}

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    emit viewportChanged();
}

// Gives the sub-field under a pixel on the centre's floor. Callers must have checked m_pViewport.
worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewportQmlType::subfieldAtPixel(
    const QPoint &pixel) const
{
    const QPoint mapped = m_pViewport->transformation().inverted().map(pixel);
    const std::int32_t floor = m_pViewport->centerSubfieldCoordinate().z;
    // Positions on one line of sight share the same x + SubfieldsPerField * floor, and likewise
    // for y. The inverted transformation yields that sum, so the floor's part is taken off again.
    const std::int32_t shift = worldmap::SubfieldsPerField * floor;
    return worldmap::TWorldMapSubfieldCoordinate(mapped.x() - shift, mapped.y() - shift, floor);
}

void TWorldMapCameraViewportQmlType::moveCenterBy(double subfieldsX, double subfieldsY)
{
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    placeCenter(centre.x + subfieldsX, centre.y + subfieldsY);
}

// Keeps the current floor and replaces x and y; a coordinate that is not finite leaves that axis
// where it was. Needs a viewport, which the callers check.
void TWorldMapCameraViewportQmlType::placeCenter(double x, double y)
{
    const worldmap::TWorldMapSubfieldCoordinate &centre = m_pViewport->centerSubfieldCoordinate();
    m_pViewport->applyCenter(
        worldmap::TWorldMapSubfieldCoordinate(withinWorld(x, centre.x), withinWorld(y, centre.y), centre.z));
}

// Unlike placeCenter, this also takes a floor, which is passed on as given; just x and y are
// limited to the world.
void TWorldMapCameraViewportQmlType::setCenterWithin(double x, double y, int z)
{
    const worldmap::TWorldMapSubfieldCoordinate &current = m_pViewport->centerSubfieldCoordinate();
    worldmap::TWorldMapSubfieldCoordinate centre(withinWorld(x, current.x), withinWorld(y, current.y), z);
    m_pViewport->setCenterSubfieldCoordinate(centre);
}

} // namespace dravo::qmlcomponents
