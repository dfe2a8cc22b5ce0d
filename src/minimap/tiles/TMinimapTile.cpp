/*
 * Keeps one minimap tile as two 8-bit indexed images, colours and waypoint costs, and turns world
 * coordinates into their pixels. Single fields are painted through write(), which ignores fields
 * outside the tile and values already present, and otherwise drops the cached mask and marks the
 * tile changed. mergeFrom() fills whole images directly and does that bookkeeping itself. Reads
 * outside the images answer as unseen or unknown instead of failing.
 */
#include "minimap/tiles/TMinimapTile.h"

#include "shared/valuetypes/ProtocolValues.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace dravo::minimap {

namespace {

// Six levels per channel, 0 to 255 in steps of 255 / 5 = 51, give the 216 colours of the cube.
constexpr int CubeStep = 51;

// The colours of the tile files, for those who view them.
const QVector<QRgb> &colorTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors;
        for (int index = 0; index < 256; ++index)
            colors.append(TMinimapTile::colorOfIndex(static_cast<std::uint8_t>(index)).rgba());
        return colors;
    }();
    return table;
}

// Grey costs, red for values never written, magenta unknown, yellow blocked.
const QVector<QRgb> &waypointCostTable()
{
    // The entries must add up to 256 in this order, since a pixel's value is its position in the
    // table: 0 to 250 grey, 251 to 253 red, 254 magenta, 255 yellow.
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors;
        for (int value = 0; value <= TMinimapTile::HighestCost; ++value)
            colors.append(qRgb(value, value, value));
        for (int value = TMinimapTile::HighestCost + 1; value < TMinimapTile::UnknownCost; ++value)
            colors.append(qRgb(255, 0, 0));
        colors.append(qRgb(255, 0, 255));
        colors.append(qRgb(255, 255, 0));
        return colors;
    }();
    return table;
}

QImage filledImage(std::uint8_t value, const QVector<QRgb> &table)
{
    QImage image(TMinimapTile::TileSize, TMinimapTile::TileSize, QImage::Format_Indexed8);
    image.setColorTable(table);
    image.fill(value);
    return image;
}

} // namespace

// Compares x, then y, then z, so that tiles of different floors at the same place stay separate
// keys in sets and maps.
bool TMinimapTileIDLess::operator()(const TMinimapTileID &a, const TMinimapTileID &b) const
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

TMinimapTile::TMinimapTile() = default;

TMinimapTile::TMinimapTile(
    const TMinimapTileID &origin, const QImage &colorImage, const QImage &waypointCostImage)
    : m_Origin(origin)
    , m_ColorImage(colorImage)
    , m_WaypointCostImage(waypointCostImage)
{
}

TMinimapTile::~TMinimapTile() = default;

std::shared_ptr<TMinimapTile> TMinimapTile::createEmpty(const TMinimapTileID &origin)
{
    return std::make_shared<TMinimapTile>(
        origin, filledImage(UnseenColorIndex, colorTable()), filledImage(UnknownCost, waypointCostTable()));
}

TMinimapTileID TMinimapTile::tileOriginOf(const worldmap::TWorldMapCoordinate &field)
{
    // Rounds down also below zero, where integer division would round towards it.
    constexpr std::int32_t Mask = ~(TileSize - 1);
    // The mask clears the low eight bits: x = 32100 gives 32000, and x = -1 gives -256. This works
    // only while TileSize is a power of two.
    return TMinimapTileID(field.x & Mask, field.y & Mask, field.z);
}

bool TMinimapTile::isTileImage(const QImage &image)
{
    return image.format() == QImage::Format_Indexed8 && image.width() == TileSize &&
        image.height() == TileSize;
}

QColor TMinimapTile::colorOfIndex(std::uint8_t index)
{
    return dravo::shared::colorFromEightBitIndex(index);
}

// Each channel is divided down to a level from 0 to 5, so shades between two levels round down:
// (255, 102, 60) becomes 5 * 36 + 2 * 6 + 1 = 193. The highest result is 215, which fits the cast.
// A colour whose channels are all below 51 lands on index 0 and therefore counts as unseen.
std::uint8_t TMinimapTile::indexOfColor(const QColor &color)
{
    // An invalid colour reads as black, the mark of a field not seen.
    return static_cast<std::uint8_t>(
        (color.red() / CubeStep) * 36 + (color.green() / CubeStep) * 6 + color.blue() / CubeStep);
}

TMinimapTileID TMinimapTile::getCoordinate() const
{
    return m_Origin;
}

// Reads through constScanLine(), which does not copy an image shared with other tiles as
// scanLine() would. A field outside the tile gives the black of the unseen index.
QColor TMinimapTile::getColor(const worldmap::TWorldMapCoordinate &field) const
{
    const std::optional<QPoint> pixel = pixelOf(m_ColorImage, field);
    return colorOfIndex(pixel ? m_ColorImage.constScanLine(pixel->y())[pixel->x()] : UnseenColorIndex);
}

void TMinimapTile::setColor(const worldmap::TWorldMapCoordinate &field, const QColor &color)
{
    write(m_ColorImage, field, indexOfColor(color));
}

void TMinimapTile::setColorIndex(const worldmap::TWorldMapCoordinate &field, std::uint8_t index)
{
    write(m_ColorImage, field, index);
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getUnexploredMaskImage()
{
    // A null colour image yields a null mask. Otherwise the mask is rebuilt only after write() or
    // mergeFrom() has reset it.
    if (!m_UnexploredMaskImage.isNull() || m_ColorImage.isNull())
        return m_UnexploredMaskImage;
    QImage mask(m_ColorImage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < m_ColorImage.height(); ++y) {
        const std::uint8_t *pSource = m_ColorImage.constScanLine(y);
        auto *pTarget = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < m_ColorImage.width(); ++x)
            pTarget[x] = pSource[x] == UnseenColorIndex ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
    m_UnexploredMaskImage = mask;
    return m_UnexploredMaskImage;
}

std::uint8_t TMinimapTile::getWaypointCost(const worldmap::TWorldMapCoordinate &field) const
{
    const std::optional<QPoint> pixel = pixelOf(m_WaypointCostImage, field);
    return pixel ? m_WaypointCostImage.constScanLine(pixel->y())[pixel->x()] : UnknownCost;
}

// The limit keeps a high cost from being taken for one of the markers: 254 is stored as 250, not
// as unknown. With blocksPath set, the cost passed in is ignored.
void TMinimapTile::setWaypointCost(
    const worldmap::TWorldMapCoordinate &field, std::uint8_t cost, bool blocksPath)
{
    write(m_WaypointCostImage, field, blocksPath ? BlockedCost : std::min(cost, HighestCost));
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointCostImage;
}

void TMinimapTile::setColorAndWaypointCost(
    const worldmap::TWorldMapCoordinate &field, const QColor &color, std::uint8_t cost, bool blocksPath)
{
    setColor(field, color);
    setWaypointCost(field, cost, blocksPath);
}

bool TMinimapTile::isDiskLoadFinished() const
{
    return m_DiskLoadFinished;
}

void TMinimapTile::setDiskLoadFinished(bool finished)
{
    m_DiskLoadFinished = finished;
}

// Colours and costs are merged independently, each by its own marker: a pixel with colour 40 and
// cost 254 keeps its colour and takes only the other tile's cost. The origins are not compared, so
// the caller must pass a tile of the same place and floor.
void TMinimapTile::mergeFrom(const TMinimapTile &other)
{
    // Both are whole tiles here; the check keeps a foreign image from being
    // read past its end.
    if (isTileImage(m_ColorImage) && isTileImage(other.m_ColorImage)) {
        for (int y = 0; y < TileSize; ++y) {
            const std::uint8_t *pSource = other.m_ColorImage.constScanLine(y);
            std::uint8_t *pTarget = m_ColorImage.scanLine(y);
            for (int x = 0; x < TileSize; ++x) {
                if (pTarget[x] == UnseenColorIndex)
                    pTarget[x] = pSource[x];
            }
        }
    }
    if (isTileImage(m_WaypointCostImage) && isTileImage(other.m_WaypointCostImage)) {
        for (int y = 0; y < TileSize; ++y) {
            const std::uint8_t *pSource = other.m_WaypointCostImage.constScanLine(y);
            std::uint8_t *pTarget = m_WaypointCostImage.scanLine(y);
            for (int x = 0; x < TileSize; ++x) {
                if (pTarget[x] == UnknownCost)
                    pTarget[x] = pSource[x];
            }
        }
    }
    m_UnexploredMaskImage = QImage();
    // The tile counts as changed even when no pixel was filled. A caller that still waits for the
    // tile's files has to clear the finished flag again after merging.
    setChanged(true);
    setDiskLoadFinished(true);
}

bool TMinimapTile::isChanged() const
{
    return m_Changed;
}

void TMinimapTile::setChanged(bool changed)
{
    m_Changed = changed;
}

// The floor is not compared: the caller must already have picked the tile by z as well. A null
// image has width 0, so no field has a pixel in it.
std::optional<QPoint> TMinimapTile::pixelOf(
    const QImage &image, const worldmap::TWorldMapCoordinate &field) const
{
    const QPoint pixel(field.x - m_Origin.x, field.y - m_Origin.y);
    if (pixel.x() < 0 || pixel.x() >= image.width() || pixel.y() < 0 || pixel.y() >= image.height())
        return std::nullopt;
    return pixel;
}

// Comparing first means that repainting a field with the same value neither copies a shared image
// nor causes the tile to be saved again.
void TMinimapTile::write(QImage &image, const worldmap::TWorldMapCoordinate &field, std::uint8_t value)
{
    const std::optional<QPoint> pixel = pixelOf(image, field);
    if (!pixel || image.constScanLine(pixel->y())[pixel->x()] == value)
        return;
    // Only now detach the image from copies that share it.
    image.scanLine(pixel->y())[pixel->x()] = value;
    m_UnexploredMaskImage = QImage();
    setChanged(true);
}

} // namespace dravo::minimap
