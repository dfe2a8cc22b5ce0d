#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>

namespace dravo::minimap {

// The origin of a tile: x and y a multiple of 256, z the floor.
using TMinimapTileID = worldmap::TWorldMapCoordinate;

struct TMinimapTileIDLess {
    bool operator()(const TMinimapTileID &a, const TMinimapTileID &b) const;
};

// 256 × 256 fields of one floor as the character has seen them: a colour
// image and a waypoint-cost image, both 8-bit indexed, pixel (i, j) the field
// (origin x + i, origin y + j). Copies share the images until one is painted.
class TMinimapTile {
public:
    static constexpr int TileSize = 256;
    // The colour index of a field nobody has seen.
    static constexpr std::uint8_t UnseenColorIndex = 0;
    static constexpr std::uint8_t HighestCost = 250;
    static constexpr std::uint8_t UnknownCost = 254;
    static constexpr std::uint8_t BlockedCost = 255;

    // A null tile, only for queued signals that carry tiles by value.
    TMinimapTile();
    TMinimapTile(const TMinimapTileID &origin, const QImage &colorImage, const QImage &waypointCostImage);
    virtual ~TMinimapTile();

    TMinimapTile(const TMinimapTile &) = default;
    TMinimapTile &operator=(const TMinimapTile &) = default;

    // A tile of which nothing has been seen: colour index 0 and cost 254 everywhere.
    static std::shared_ptr<TMinimapTile> createEmpty(const TMinimapTileID &origin);
    // The origin of the tile that holds the field, rounded down also for
    // negative coordinates.
    static TMinimapTileID tileOriginOf(const worldmap::TWorldMapCoordinate &field);
    // Only 256 × 256 images of 8-bit indices can be tile images: anything
    // else would be read past its end or misread.
    static bool isTileImage(const QImage &image);
    // The colour of an index: 0 to 215 the 6 × 6 × 6 cube, the rest black.
    static QColor colorOfIndex(std::uint8_t index);
    static std::uint8_t indexOfColor(const QColor &color);

    virtual TMinimapTileID getCoordinate() const;
    virtual QColor getColor(const worldmap::TWorldMapCoordinate &field) const;
    virtual void setColor(const worldmap::TWorldMapCoordinate &field, const QColor &color);
    virtual void setColorIndex(const worldmap::TWorldMapCoordinate &field, std::uint8_t index);
    virtual QImage getColorImage() const;
    // Opaque black where nothing has been seen, transparent elsewhere; built
    // on the first call and kept from then on.
    virtual QImage getUnexploredMaskImage();
    virtual std::uint8_t getWaypointCost(const worldmap::TWorldMapCoordinate &field) const;
    // 255 when the field blocks the path, else at most 250.
    virtual void setWaypointCost(
        const worldmap::TWorldMapCoordinate &field, std::uint8_t cost, bool blocksPath);
    virtual QImage getWaypointCostImage() const;
    // A pixel is only written, and the tile marked changed, when its value differs.
    virtual void setColorAndWaypointCost(
        const worldmap::TWorldMapCoordinate &field, const QColor &color, std::uint8_t cost, bool blocksPath);
    // Until the tile's files are merged in (or known to be missing) it must
    // be neither saved nor dropped.
    virtual bool isDiskLoadFinished() const;
    virtual void setDiskLoadFinished(bool finished);
    // Fills what this tile has not seen from the other one: what was seen in
    // this session wins over what was on disk.
    virtual void mergeFrom(const TMinimapTile &other);
    // Set when a pixel differs from what the tile held when it was made or
    // read: only changed tiles are written.
    virtual bool isChanged() const;
    virtual void setChanged(bool changed = true);

private:
    // The pixel of a field in one of the tile's 8-bit images; none outside the tile.
    std::optional<QPoint> pixelOf(const QImage &image, const worldmap::TWorldMapCoordinate &field) const;
    void write(QImage &image, const worldmap::TWorldMapCoordinate &field, std::uint8_t value);

    TMinimapTileID m_Origin;
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
    QImage m_UnexploredMaskImage;
    bool m_DiskLoadFinished = false;
    bool m_Changed = false;
};

} // namespace dravo::minimap

Q_DECLARE_METATYPE(dravo::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<dravo::minimap::TMinimapTile>)
