#pragma once

#include <QImage>

#include <cstdint>
#include <optional>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::sprites {

// The images of the minimap's tiles, as the sprite resolver draws them. The
// minimap's tile manager provides them, so that the resolver needs nothing of
// the minimap above it.
class IMinimapTileImageProvider {
public:
    virtual ~IMinimapTileImageProvider() = default;

    // The image of one layer of the tile with that origin: nothing while the
    // tile is not at hand, an empty image for a layer that tiles do not have.
    virtual std::optional<QImage> getMinimapTileImage(
        const worldmap::TWorldMapCoordinate &tileOrigin, std::int32_t layer) = 0;
};

} // namespace dravo::sprites
