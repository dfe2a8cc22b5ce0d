#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "sprites/identifiers/ISpriteIdentifier.h"

namespace dravo::sprites {

// One image of a minimap tile: layer 0 is its colour image, layer 1 its waypoint-cost image.
class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier {
public:
    static constexpr int Kind = 4;

    TMinimapTileSpritesheetIdentifier(
        const worldmap::TWorldMapCoordinate &tileCoordinate, std::int32_t layer, float scale);

    int kind() const override;
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    // Scales compare as floats, so a NaN scale is never equal to anything.
    bool equals(const ISpriteIdentifier &other) const override;
    std::uint64_t hash() const override;

    const worldmap::TWorldMapCoordinate &getTileCoordinate() const { return m_TileCoordinate; }
    std::int32_t getLayer() const { return m_Layer; }
    float getScale() const { return m_Scale; }

private:
    worldmap::TWorldMapCoordinate m_TileCoordinate;
    std::int32_t m_Layer;
    float m_Scale;
};

} // namespace dravo::sprites
