/*
 * Turns a centre position, a view size and margins into the cuboid of fields around the view. The
 * centre is kept in subfields, the cuboid as an origin and an extent in whole fields, margins
 * included. setCenterSubfield derives the origin and the floors from the centre and the current
 * extent; setViewSize changes only width and height, which the origin follows at the next
 * centring. Both store their results before emitting worldMapVolumeChanged, so a directly
 * connected slot reads the new volume.
 */
#include "worldmap/viewport/TWorldMapViewport.h"

#include "mapcoordinates/FieldSubfieldConversion.h"

#include <algorithm>

namespace dravo::worldmap {

namespace {

// Both sizes are odd, so the centre field has equally many fields on either side: 7 + 1 + 7 and 5
// + 1 + 5.
constexpr int VisibleWidth = 15;
constexpr int VisibleHeight = 11;
// The centre field's distance from the visible window's west and north edges.
constexpr int CenterColumn = 7;
constexpr int CenterRow = 5;
constexpr int SurfaceFloorCount = GroundFloor + 1;

} // namespace

TWorldMapViewport::TWorldMapViewport() = default;

TWorldMapViewport::~TWorldMapViewport() = default;

void TWorldMapViewport::setCenter(const TWorldMapCoordinate &center)
{
    setCenterSubfield(topLeftSubfieldOf(center));
}

void TWorldMapViewport::setCenterSubfield(const TWorldMapSubfieldCoordinate &center)
{
    m_Center = center;

    int firstFloor = 0;
    int floorCount = SurfaceFloorCount;
    // Below the ground floor the volume reaches UndergroundRange floors up and down, but never
    // into the surface floors or past HighestFloor. The outer minimum keeps the count at one or
    // more even for a centre beyond HighestFloor.
    if (center.z > GroundFloor) {
        firstFloor = std::min(std::max(center.z - UndergroundRange, GroundFloor + 1), HighestFloor);
        floorCount = std::min(center.z + UndergroundRange, HighestFloor) - firstFloor + 1;
    }
    const int fieldsWide = m_VolumeExtent.x - m_LeftMargin - m_RightMargin;
    const int fieldsHigh = m_VolumeExtent.y - m_TopMargin - m_BottomMargin;
    // With 15 fields, a left margin of 1 and the centre in field 100, the origin is 100 - (7 + 1)
    // = 92.
    const TWorldMapCoordinate origin(center.x / SubfieldsPerField - (fieldsWide / 2 + m_LeftMargin),
        center.y / SubfieldsPerField - (fieldsHigh / 2 + m_TopMargin), firstFloor);

    // A move within one field stays silent. The floor count is compared too, as it can change
    // while the first floor is held at its limit.
    const bool changed = origin != m_VolumeOrigin || floorCount != m_VolumeExtent.z;
    m_VolumeOrigin = origin;
    m_VolumeExtent.z = floorCount;
    if (changed)
        emit worldMapVolumeChanged();
}

void TWorldMapViewport::setViewSize(std::uint32_t width, std::uint32_t height)
{
    // Rounds up, so a partly covered field counts as a whole one.
    const auto fields = [](std::uint32_t subfields) {
        return static_cast<int>((subfields + SubfieldsPerField - 1) / SubfieldsPerField);
    };
    const int newWidth = m_LeftMargin + m_RightMargin + fields(width);
    const int newHeight = m_TopMargin + m_BottomMargin + fields(height);
    if (newWidth == m_VolumeExtent.x && newHeight == m_VolumeExtent.y)
        return;
    m_VolumeExtent.x = newWidth;
    m_VolumeExtent.y = newHeight;
    emit worldMapVolumeChanged();
}

TWorldMapCuboid TWorldMapViewport::worldMapVolume() const
{
    return TWorldMapCuboid(m_VolumeOrigin, m_VolumeExtent);
}

// Keeps its fixed size whatever the view size: around field (100, 100) it spans x 93 to 107 and y
// 95 to 105.
TWorldMapCuboid TWorldMapViewport::visibleFloorCuboid() const
{
    const TWorldMapCoordinate center = centerField();
    return TWorldMapCuboid(TWorldMapCoordinate(center.x - CenterColumn, center.y - CenterRow, center.z),
        TWorldMapExtent(VisibleWidth, VisibleHeight, 1));
}

// Right after a centring, x and y equal those of visibleTopLeftSubfield, but z is the volume's
// first floor, not the centre's.
TWorldMapSubfieldCoordinate TWorldMapViewport::volumeTopLeftSubfield() const
{
    // The remainders keep the sign of the centre, as the division truncates.
    return TWorldMapSubfieldCoordinate(
        (m_VolumeOrigin.x + m_LeftMargin) * SubfieldsPerField + m_Center.x % SubfieldsPerField,
        (m_VolumeOrigin.y + m_TopMargin) * SubfieldsPerField + m_Center.y % SubfieldsPerField,
        m_VolumeOrigin.z);
}

TWorldMapSubfieldCoordinate TWorldMapViewport::centerSubfield() const
{
    return m_Center;
}

TWorldMapCoordinate TWorldMapViewport::centerField() const
{
    return fieldOf(m_Center);
}

int TWorldMapViewport::floor() const
{
    return m_Center.z;
}

TWorldMapSubfieldCoordinate TWorldMapViewport::visibleTopLeftSubfield() const
{
    const int fieldsWide = m_VolumeExtent.x - m_LeftMargin - m_RightMargin;
    const int fieldsHigh = m_VolumeExtent.y - m_TopMargin - m_BottomMargin;
    return TWorldMapSubfieldCoordinate(m_Center.x - SubfieldsPerField * (fieldsWide / 2),
        m_Center.y - SubfieldsPerField * (fieldsHigh / 2), m_Center.z);
}

void TWorldMapViewport::setHorizontalMargins(int left, int right)
{
    m_LeftMargin = left;
    m_RightMargin = right;
    updateVisibleFieldArea();
}

void TWorldMapViewport::setVerticalMargins(int top, int bottom)
{
    m_TopMargin = top;
    m_BottomMargin = bottom;
    updateVisibleFieldArea();
}

void TWorldMapViewport::updateVisibleFieldArea()
{
    // Back to the visible window plus margins, on eight floors; a view size set
    // before is lost. Nothing is announced: callers set margins at start only.
    const TWorldMapCoordinate center = centerField();
    m_VolumeExtent = TWorldMapExtent(m_LeftMargin + m_RightMargin + VisibleWidth,
        m_TopMargin + m_BottomMargin + VisibleHeight, SurfaceFloorCount);
    m_VolumeOrigin = TWorldMapCoordinate(
        center.x - CenterColumn - m_LeftMargin, center.y - CenterRow - m_TopMargin, m_VolumeOrigin.z);
}

} // namespace dravo::worldmap
