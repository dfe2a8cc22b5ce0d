/*
 * Builds one frame's light as a row-by-row grid of colours, with a second, larger grid of cloud
 * factors beside it. reset sizes both and fills the colours with ambient light; setAmbientAt then
 * refines single fields, addLightSource brightens the cells around a light, and toImage turns the
 * result into pixels. With clouds on, computeCloudGrid has to run after reset and before
 * setAmbientAt reads an outdoor field. dimAllCells darkens what has been gathered so far, so its
 * place among the calls decides which light it weakens.
 */
#include "renderer/light/TLightMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravo::worldmap {

namespace {

constexpr int LastSurfaceFloor = 7;
// The light map shows one cloud cell more on every side than a floor-7 view needs.
constexpr int CloudMargin = 8;
// The least common multiple of the wave periods below, 500 * 31 * 43 * 67, so the three phases
// start over together when the time wraps. A changed wave period needs a new value here.
constexpr std::int64_t CloudPeriodMilliseconds = 44655500;

struct TCloudWave {
    std::int64_t periodMilliseconds;
    float kx;
    float ky;
    float amplitude;
};
constexpr TCloudWave CloudWaves[] = {
    { 15500, 0.5f, 1.0f, 0.25f },
    { 21500, 0.25f, -0.25f, 0.5f },
    { 33500, 0.125f, 0.25f, 1.0f },
};

// The result is opaque whatever alpha went in. A factor of 0.8 turns a channel of 200 into 160.
QColor scaled(const QColor &color, float factor)
{
    return QColor::fromRgbF(color.redF() * factor, color.greenF() * factor, color.blueF() * factor, 1.0);
}

} // namespace

TLightMap::TLightMap(
    const TWorldMapCoordinate &origin, int width, int height, const TLightMapSettings &settings)
{
    reset(origin, width, height, settings);
}

void TLightMap::reset(
    const TWorldMapCoordinate &origin, int width, int height, const TLightMapSettings &settings)
{
    m_Origin = origin;
    m_SubfieldOrigin =
        TWorldMapSubfieldCoordinate(SubfieldsPerField * origin.x, SubfieldsPerField * origin.y, origin.z);
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_CloudWidth = m_Width + CloudMargin;
    m_CloudHeight = m_Height + CloudMargin;
    // The floor-7 field that cellIndex projects onto cell (0, 0). For an origin on floor 5 that
    // lies two fields before the origin in x and y.
    m_CloudOriginX = origin.x + origin.z - LastSurfaceFloor;
    m_CloudOriginY = origin.y + origin.z - LastSurfaceFloor;
    // Clamped before scaling so that it fits the byte, then truncated: 0.25 gives 31.
    m_AmbientLevel = static_cast<std::uint8_t>(std::clamp(settings.ambientLevel, 0.0f, 1.0f) * 127);
    m_DefaultColor = origin.z <= LastSurfaceFloor ? QColor(200, 200, 255) : QColor(255, 255, 255);
    m_LevelSeparatorFactor = settings.levelSeparatorFactor;
    m_CloudFactor = settings.cloudFactor;
    m_IndoorFactor = settings.cloudFactor * settings.cloudFactor;
    m_ServerAmbientColor = settings.serverAmbientColor;
    m_AboveGround = origin.z <= LastSurfaceFloor;
    // The factors are NaN until computeCloudGrid has run; read earlier, they would reach the cell
    // colours through setAmbientAt.
    m_CloudFactors.assign(static_cast<std::size_t>(m_CloudWidth) * static_cast<std::size_t>(m_CloudHeight),
        std::numeric_limits<float>::quiet_NaN());
    // ambientColor reads the ambient level, default colour and server colour, so those members
    // have to be set before this point.
    m_AmbientColors[0] = ambientColor(false);
    m_AmbientColors[1] = ambientColor(true);
    m_Cells.assign(
        static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), ambientColor(m_AboveGround));
}

TLightMap::~TLightMap() = default;

TWorldMapCoordinate TLightMap::origin() const
{
    return m_Origin;
}

// A field moves by one column and one row per floor of difference. With the origin at (100, 200,
// 7), field (101, 201, 6) lands on cell (0, 0). Fields outside the grid give -1.
int TLightMap::cellIndex(const TWorldMapCoordinate &c) const
{
    const int i = c.x + (c.z - m_Origin.z) - m_Origin.x;
    const int j = c.y + (c.z - m_Origin.z) - m_Origin.y;
    if (i < 0 || i >= m_Width || j < 0 || j >= m_Height)
        return -1;
    return j * m_Width + i;
}

// The floor is left out, so fields above one another share a cloud factor. A field of floor f seen
// at cell (0, 0) falls on column 7 - f, which CloudMargin covers for floors 0 to 7.
int TLightMap::cloudCellIndex(const TWorldMapCoordinate &c) const
{
    const int col = c.x - m_CloudOriginX;
    const int row = c.y - m_CloudOriginY;
    if (col < 0 || col >= m_CloudWidth || row < 0 || row >= m_CloudHeight)
        return -1;
    return row * m_CloudWidth + col;
}

QColor *TLightMap::cellAt(const TWorldMapCoordinate &coordinate)
{
    const int index = cellIndex(coordinate);
    return index < 0 ? nullptr : &m_Cells[static_cast<std::size_t>(index)];
}

const QColor *TLightMap::cellAt(const TWorldMapCoordinate &coordinate) const
{
    const int index = cellIndex(coordinate);
    return index < 0 ? nullptr : &m_Cells[static_cast<std::size_t>(index)];
}

float TLightMap::cloudFactorAt(const TWorldMapCoordinate &coordinate) const
{
    const int index = cloudCellIndex(coordinate);
    return index < 0 ? 0.0f : m_CloudFactors[static_cast<std::size_t>(index)];
}

// A field outside the map counts as dark here, while colorAt answers white for it.
int TLightMap::lightnessAt(const TWorldMapCoordinate &coordinate) const
{
    const QColor *pCell = cellAt(coordinate);
    return pCell == nullptr ? 0 : pCell->lightness();
}

int TLightMap::lightnessAtSubfield(const TWorldMapSubfieldCoordinate &p) const
{
    const int c = p.x / SubfieldsPerField;
    const int r = p.y / SubfieldsPerField;
    // The weights stay below 1 only if SubfieldsPerField is 32. An offset of 8 gives 0.25, so
    // neighbours of lightness 100 and 200 blend to 125. A neighbour outside the map enters as 0
    // and darkens the edge.
    const double e = (p.x % SubfieldsPerField) / 32.0;
    const double f = (p.y % SubfieldsPerField) / 32.0;
    const auto at = [&](int a, int b) { return lightnessAt(TWorldMapCoordinate(a, b, p.z)); };
    return static_cast<int>((1 - e) * (1 - f) * at(c, r) + e * (1 - f) * at(c + 1, r) +
        (1 - e) * f * at(c, r + 1) + e * f * at(c + 1, r + 1));
}

QColor TLightMap::colorAt(const TWorldMapCoordinate &coordinate) const
{
    const QColor *pCell = cellAt(coordinate);
    return pCell == nullptr ? QColor(Qt::white) : *pCell;
}

void TLightMap::setColorAt(const TWorldMapCoordinate &coordinate, const QColor &color)
{
    if (QColor *pCell = cellAt(coordinate))
        *pCell = color;
}

void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate &p, const TLightDescription &light,
    const std::function<bool(const TWorldMapCoordinate &)> &hasGround)
{
    const int n = light.intensity;
    if (n == 0)
        return;
    // The floor difference moves the source by one pixel per floor, not one field: only shading changes.
    const int rx = p.x + (p.z - m_Origin.z) - m_SubfieldOrigin.x;
    const int ry = p.y + (p.z - m_Origin.z) - m_SubfieldOrigin.y;
    const int radius = SubfieldsPerField * n;
    // The square of cells around the light, cut to the grid so that the index below needs no check
    // of its own.
    const int rowBegin = std::max(0, ry / SubfieldsPerField - n);
    const int rowEnd = std::min(ry / SubfieldsPerField + n, m_Height - 1);
    const int columnBegin = std::max(0, rx / SubfieldsPerField - n);
    const int columnEnd = std::min(rx / SubfieldsPerField + n, m_Width - 1);
    for (int j = rowBegin; j <= rowEnd; ++j) {
        for (int i = columnBegin; i <= columnEnd; ++i) {
            const int dx = SubfieldsPerField * i - rx;
            const int dy = SubfieldsPerField * j - ry;
            const int squared = dx * dx + dy * dy;
            // Drops the corners of the square outside the circle, before the root is taken.
            if (squared >= radius * radius)
                continue;
            const float distance = std::sqrt(static_cast<float>(squared));
            // Light is full until five fields from its rim, then fades linearly. With 32 subfields
            // to a field, intensity 8 is full up to 3 fields from the source and 0.4 at 6 fields;
            // intensity 3 reaches just 0.6 at its centre.
            float factor = std::clamp((static_cast<float>(radius) - distance) * 0.03125f / 5.0f, 0.0f, 1.0f);
            if (!hasGround(TWorldMapCoordinate(m_Origin.x + i, m_Origin.y + j, p.z)))
                factor *= m_LevelSeparatorFactor;
            const QColor contribution = scaled(light.color, factor);
            QColor &cell = m_Cells[static_cast<std::size_t>(j * m_Width + i)];
            // Taking the maximum means overlapping lights do not add up, and the order in which
            // neighbouring lights are added does not matter.
            cell.setRgb(std::max(cell.red(), contribution.red()),
                std::max(cell.green(), contribution.green()), std::max(cell.blue(), contribution.blue()),
                cell.alpha());
        }
    }
}

// Repeated calls multiply: with a factor of 0.8, two of them leave 0.64 of the first light.
void TLightMap::dimAllCells()
{
    for (QColor &cell : m_Cells)
        cell = scaled(cell, m_LevelSeparatorFactor);
}

QColor TLightMap::ambientColor(bool fromServer) const
{
    const QColor base = fromServer ? m_ServerAmbientColor : QColor(Qt::black);
    // The red channel decides the ambient step for all three.
    const int k = (255 - base.red()) * m_AmbientLevel / 255;
    const auto channel = [k](int baseValue, int defaultValue) {
        return std::min(255, baseValue + k * defaultValue / 255);
    };
    return QColor(channel(base.red(), m_DefaultColor.red()), channel(base.green(), m_DefaultColor.green()),
        channel(base.blue(), m_DefaultColor.blue()));
}

void TLightMap::setAmbientAt(const TWorldMapCoordinate &coordinate, bool outdoor)
{
    setAmbientAt(coordinate, m_AboveGround, outdoor);
}

void TLightMap::setAmbientAt(const TWorldMapCoordinate &coordinate, bool key, bool outdoor)
{
    QColor color = m_AmbientColors[key ? 1 : 0];
    // The indoor factor is the square of the cloud factor, so 1 means shading is off and the
    // lookup is skipped. The colour for a false key is not shaded at all.
    if (m_IndoorFactor != 1.0f && key)
        color = scaled(color, attenuationAt(coordinate, outdoor));
    setColorAt(coordinate, color);
}

float TLightMap::attenuationAt(const TWorldMapCoordinate &coordinate, bool outdoor) const
{
    if (!outdoor)
        return m_IndoorFactor;
    // With clouds off the grid is not read, so it may stay uncomputed.
    return m_CloudFactor == 1.0f ? 1.0f : cloudFactorAt(coordinate);
}

QImage TLightMap::toImage() const
{
    // Pixels are written as plain rgba, which equals the premultiplied form for opaque colours.
    // ambientColor and scaled produce such colours; callers of setColorAt and cellAt have to keep
    // to that.
    QImage image(m_Width, m_Height, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < m_Height; ++j) {
        auto *pLine = reinterpret_cast<QRgb *>(image.scanLine(j));
        for (int i = 0; i < m_Width; ++i)
            pLine[i] = m_Cells[static_cast<std::size_t>(j * m_Width + i)].rgba();
    }
    return image;
}

void TLightMap::copySecondColumnToFirst()
{
    if (m_Width < 2)
        return;
    for (int j = 0; j < m_Height; ++j)
        m_Cells[static_cast<std::size_t>(j * m_Width)] = m_Cells[static_cast<std::size_t>(j * m_Width + 1)];
}

void TLightMap::copySecondRowToFirst()
{
    if (m_Height < 2)
        return;
    std::copy(m_Cells.begin() + m_Width, m_Cells.begin() + 2 * m_Width, m_Cells.begin());
}

void TLightMap::computeCloudGrid(std::int64_t nowMilliseconds)
{
    // The second remainder brings negative times into range: -1 becomes 44655499.
    const std::int64_t t =
        ((nowMilliseconds % CloudPeriodMilliseconds) + CloudPeriodMilliseconds) % CloudPeriodMilliseconds;
    const float tf = static_cast<float>(t);
    const float s = tf * 0.001f;
    const float wobble = std::sin((s / 60.0f) * 0.5f);
    const float a = m_CloudFactor;
    for (int row = 0; row < m_CloudHeight; ++row) {
        for (int col = 0; col < m_CloudWidth; ++col) {
            // World coordinates, not cell numbers, feed the waves, so the pattern stays in place
            // on the map when the view moves; the time terms make it drift.
            const float u = static_cast<float>(m_CloudOriginX + col) + 0.5f * s + tf / -950.0f;
            const float v = static_cast<float>(m_CloudOriginY + row) + 120.0f * wobble + tf / -10000.0f;
            float sum = 0.0f;
            for (const TCloudWave &wave : CloudWaves) {
                // The remainder is taken on integers because a float cannot hold every millisecond
                // of the long period exactly.
                const float phase = 2.0f * 3.14f * static_cast<float>(t % wave.periodMilliseconds) /
                    static_cast<float>(wave.periodMilliseconds);
                sum += std::sin(phase + wave.kx * u + wave.ky * v) * wave.amplitude;
            }
            // A sum of 0 or more gives full light, and one of -2/3 or less gives the cloud factor
            // itself. With a factor of 0.75, a sum of -0.4 makes q -0.6 and the result 0.85.
            const float q = std::clamp(1.5f * sum, -1.0f, 0.0f);
            m_CloudFactors[static_cast<std::size_t>(row * m_CloudWidth + col)] = a + (q + 1.0f) * (1.0f - a);
        }
    }
}

} // namespace dravo::worldmap
