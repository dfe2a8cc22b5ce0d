/*
 * Keeps the rectangle of map fields that a minimap shows and the matrix that maps those fields to
 * pixels. The pixel size and the zoom level determine the extent, and the top-left field places
 * it. A change of size or zoom goes through recalculateVisibleArea, while scrolling, centring and
 * changing floor go straight to updateTransform. Each of these paths ends by rebuilding the
 * matrix, on which the pixel conversions rely. Zoom steps are also written to the sidebar options,
 * whose change signal leads back into restoreZoomLevelFromOptions.
 */
#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "minimap/tiles/TMinimapTile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dravo::minimap {

TMinimapVisibleArea::TMinimapVisibleArea()
{
    recalculateVisibleArea();
}

TMinimapVisibleArea::~TMinimapVisibleArea()
{
    m_ConnectionManager.disconnectAll();
}

void TMinimapVisibleArea::connectToCharacterConfiguration(
    std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager)
{
    // The old connections go first, so that a replaced configuration can no longer change the
    // zoom. Clearing the options before the null check is what stops later zoom steps from being
    // saved when no configuration is given.
    m_ConnectionManager.disconnectAll();
    m_pSidebarOptions.reset();
    m_pCharacterConfigurationManager = std::move(pCharacterConfigurationManager);
    if (!m_pCharacterConfigurationManager)
        return;
    m_pSidebarOptions = m_pCharacterConfigurationManager->getSidebarOptions();
    if (!m_pSidebarOptions)
        return;
    m_ConnectionManager.add(
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
            &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    // The character's file is read once the player creature is known, after
    // the session came, and loading emits no change of the options: the
    // character's stored zoom applies as soon as it is read.
    m_ConnectionManager.add(connect(m_pCharacterConfigurationManager.get(),
        &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
        &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    // The signals report later changes only, so the level that is already stored is taken over
    // here.
    restoreZoomLevelFromOptions();
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getVisibleAreaPosition() const
{
    return m_TopLeft;
}

worldmap::TWorldMapExtent TMinimapVisibleArea::getVisibleAreaExtent() const
{
    return m_Extent;
}

void TMinimapVisibleArea::setCenterCoordinate(const worldmap::TWorldMapCoordinate &centre)
{
    // The halves are integer divisions, and getCenterCoordinate uses the same ones, so a centre
    // that was set reads back exactly. With a width of 5, centre 100 gives left 98, and 98 + 2 is
    // 100 again.
    m_TopLeft = worldmap::TWorldMapCoordinate(
        centre.x - m_Extent.width() / 2, centre.y - m_Extent.height() / 2, centre.z);
    updateTransform();
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getCenterCoordinate() const
{
    return worldmap::TWorldMapCoordinate(
        m_TopLeft.x + m_Extent.width() / 2, m_TopLeft.y + m_Extent.height() / 2, m_TopLeft.z);
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getTopLeftCoordinate() const
{
    return m_TopLeft;
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::getBottomRightCoordinate() const
{
    return worldmap::TWorldMapCoordinate(
        m_TopLeft.x + m_Extent.width(), m_TopLeft.y + m_Extent.height(), m_TopLeft.z);
}

void TMinimapVisibleArea::setPixelSize(int width, int height)
{
    m_PixelWidth = width;
    m_PixelHeight = height;
    recalculateVisibleArea();
}

bool TMinimapVisibleArea::isTileVisible(const TMinimapTile &tile) const
{
    const worldmap::TWorldMapCoordinate origin = tile.getCoordinate();
    if (origin.z != m_TopLeft.z)
        return false;
    const std::int64_t left = m_TopLeft.x;
    const std::int64_t top = m_TopLeft.y;
    // Two half-open rectangles overlap when each starts before the other ends. A tile whose right
    // end equals the area's left field is therefore not visible. The sums are made in 64 bits, so
    // that fields near the limits of int don't overflow.
    return origin.x < left + m_Extent.width() && left < std::int64_t { origin.x } + TMinimapTile::TileSize &&
        origin.y < top + m_Extent.height() && top < std::int64_t { origin.y } + TMinimapTile::TileSize;
}

bool TMinimapVisibleArea::isCoordinateVisible(const worldmap::TWorldMapCoordinate &coordinate) const
{
    const std::int64_t left = m_TopLeft.x;
    const std::int64_t top = m_TopLeft.y;
    // Both ends are included here, unlike in isTileVisible. With left 100, width 50 and a margin
    // of 5, x from 95 to 155 counts as visible.
    return coordinate.z == m_TopLeft.z && left - MarkerMargin <= coordinate.x &&
        coordinate.x <= left + m_Extent.width() + MarkerMargin && top - MarkerMargin <= coordinate.y &&
        coordinate.y <= top + m_Extent.height() + MarkerMargin;
}

void TMinimapVisibleArea::scrollHorizontally(int delta)
{
    // The sum is 64 bits wide, so a large delta can't overflow before it is limited. An area 100
    // fields wide gets at most left 65435. The lower limit is applied last, so 0 wins when the
    // area is wider than the map and the upper limit is negative.
    const std::int64_t x = std::min<std::int64_t>(
        std::int64_t { m_TopLeft.x } + delta, HighestMapCoordinate - std::int64_t { m_Extent.width() });
    m_TopLeft.x = x <= 0 ? 0 : static_cast<int>(x);
    updateTransform();
}

void TMinimapVisibleArea::scrollVertically(int delta)
{
    const std::int64_t y = std::min<std::int64_t>(
        std::int64_t { m_TopLeft.y } + delta, HighestMapCoordinate - std::int64_t { m_Extent.height() });
    m_TopLeft.y = y <= 0 ? 0 : static_cast<int>(y);
    updateTransform();
}

void TMinimapVisibleArea::changeLayer(int delta)
{
    // The clamp comes before the cast, so the value fits an int whatever the delta is.
    setCurrentLayer(static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t { m_TopLeft.z } + delta, 0, worldmap::HighestFloor)));
}

int TMinimapVisibleArea::getCurrentLayer() const
{
    return m_TopLeft.z;
}

void TMinimapVisibleArea::setCurrentLayer(int layer)
{
    m_TopLeft.z = std::clamp(layer, 0, worldmap::HighestFloor);
    updateTransform();
}

QMatrix4x4 TMinimapVisibleArea::getTransform() const
{
    return m_Transform;
}

void TMinimapVisibleArea::zoomIn()
{
    // Levels move in steps of 1 and stop at the limit. At the highest level the area is still
    // recalculated and the level saved again.
    m_ZoomLevel = std::min(m_ZoomLevel + 1.0F, HighestZoomLevel);
    recalculateVisibleArea();
    saveZoomLevelToOptions();
}

void TMinimapVisibleArea::zoomOut()
{
    m_ZoomLevel = std::max(m_ZoomLevel - 1.0F, LowestZoomLevel);
    recalculateVisibleArea();
    saveZoomLevelToOptions();
}

float TMinimapVisibleArea::getScaleFactor() const
{
    // Levels -1, 0, 1 and 2 give 0.5, 1, 2 and 4 pixels per field.
    return std::pow(2.0F, m_ZoomLevel);
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::pixelToCoordinate(const QPoint &pixel) const
{
    // A plain cast would round towards zero and turn -0.3 into field 0 instead of -1.
    const QPointF field = m_Transform.inverted().map(QPointF(pixel));
    return worldmap::TWorldMapCoordinate(
        static_cast<int>(std::floor(field.x())), static_cast<int>(std::floor(field.y())), m_TopLeft.z);
}

QPoint TMinimapVisibleArea::coordinateToPixel(int x, int y) const
{
    // The added 0.5 aims at the middle of the field. At 4 pixels per field with left 100, field
    // 100 gives (100.5 - 100) * 4, which is pixel 2.
    const QPointF pixel = m_Transform.map(QPointF(x + 0.5, y + 0.5));
    // Halves go up, as they do on screen.
    return QPoint(
        static_cast<int>(std::floor(pixel.x() + 0.5)), static_cast<int>(std::floor(pixel.y() + 0.5)));
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (!m_pSidebarOptions)
        return;
    m_ZoomLevel = m_pSidebarOptions->sidebarPanelsOptions().minimapZoomLevel;
    recalculateVisibleArea();
}

void TMinimapVisibleArea::recalculateVisibleArea()
{
    // The centre is read while the old extent still holds, as it is derived from top-left and
    // extent. Read later, it would shift with each zoom step.
    const worldmap::TWorldMapCoordinate centre = getCenterCoordinate();
    const float scale = getScaleFactor();
    // A panel of 200 x 100 pixels shows 100 x 50 fields at scale 2 and 50 x 25 at scale 4.
    m_Extent =
        worldmap::TWorldMapExtent(static_cast<int>(std::roundf(static_cast<float>(m_PixelWidth) / scale)),
            static_cast<int>(std::roundf(static_cast<float>(m_PixelHeight) / scale)), 1);
    // Moves the top-left field to suit the new extent and rebuilds the matrix with the new scale.
    setCenterCoordinate(centre);
}

void TMinimapVisibleArea::updateTransform()
{
    const float scale = getScaleFactor();
    // Rounds the shift down to a whole number of pixels. At scale 0.5, left 101 would be 50.5
    // pixels; it becomes 50, which is a shift of 100 fields. At scales 1, 2 and 4 a whole field is
    // already a whole number of pixels.
    const float shiftX = std::floor(static_cast<float>(m_TopLeft.x) * scale) / scale;
    const float shiftY = std::floor(static_cast<float>(m_TopLeft.y) * scale) / scale;
    m_Transform.setToIdentity();
    // QMatrix4x4 applies the operation added last to a point first. The point is thus shifted in
    // fields and then scaled, which is why the shift is divided by the scale again above.
    m_Transform.scale(scale);
    m_Transform.translate(-shiftX, -shiftY);
}

void TMinimapVisibleArea::saveZoomLevelToOptions()
{
    if (!m_pSidebarOptions)
        return;
    // The whole set of panel options is read and written back with one field replaced, so that the
    // other settings survive.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->sidebarPanelsOptions();
    options.minimapZoomLevel = m_ZoomLevel;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

} // namespace dravo::minimap
