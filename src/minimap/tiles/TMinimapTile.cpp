#include "minimap/tiles/TMinimapTile.h"

#include "shared/valuetypes/ProtocolValues.h"

#include <algorithm>
#include <tuple>

namespace dravo::minimap {

namespace {

constexpr int TileSize = 256;
constexpr std::uint8_t UnseenColorIndex = 0;
constexpr std::uint8_t UnknownCost = 254;
constexpr std::uint8_t BlockedCost = 255;
constexpr std::uint8_t HighestCost = 250;
constexpr int CubeStep = 51;

// The colours of the tile files, for those who view them.
const QVector<QRgb> &colorTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors;
        for (int index = 0; index < 256; ++index)
            colors.append(dravo::shared::colorFromEightBitIndex(static_cast<std::uint8_t>(index)).rgba());
        return colors;
    }();
    return table;
}

// Grey costs, red for values never written, magenta unknown, yellow blocked.
const QVector<QRgb> &waypointCostTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors;
        for (int value = 0; value <= HighestCost; ++value)
            colors.append(qRgb(value, value, value));
        for (int value = HighestCost + 1; value < UnknownCost; ++value)
            colors.append(qRgb(255, 0, 0));
        colors.append(qRgb(255, 0, 255));
        colors.append(qRgb(255, 255, 0));
        return colors;
    }();
    return table;
}

QImage filledImage(std::uint8_t value, const QVector<QRgb> &table)
{
    QImage image(TileSize, TileSize, QImage::Format_Indexed8);
    image.setColorTable(table);
    image.fill(value);
    return image;
}

std::uint8_t colorIndexOf(const QColor &color)
{
    return static_cast<std::uint8_t>(
        (color.red() / CubeStep) * 36 + (color.green() / CubeStep) * 6 + color.blue() / CubeStep);
}

} // namespace

bool TMinimapTileIDLess::operator()(const TMinimapTileID &a, const TMinimapTileID &b) const
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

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

TMinimapTileID TMinimapTile::getCoordinate() const
{
    return m_Origin;
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointCostImage;
}

void TMinimapTile::setColorAndWaypointCost(
    const worldmap::TWorldMapCoordinate &field, const QColor &color, std::uint8_t cost, bool blocksPath)
{
    const int x = field.x - m_Origin.x;
    const int y = field.y - m_Origin.y;
    if (x < 0 || x >= m_ColorImage.width() || y < 0 || y >= m_ColorImage.height())
        return;
    const auto write = [this, x, y](QImage &image, std::uint8_t value) {
        if (image.constScanLine(y)[x] == value)
            return;
        image.scanLine(y)[x] = value;
        m_Changed = true;
    };
    write(m_ColorImage, colorIndexOf(color));
    write(m_WaypointCostImage, blocksPath ? BlockedCost : std::min(cost, HighestCost));
}

bool TMinimapTile::isChanged() const
{
    return m_Changed;
}

void TMinimapTile::setChanged(bool changed)
{
    m_Changed = changed;
}

} // namespace dravo::minimap
