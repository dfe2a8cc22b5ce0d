/*
 * Identifies a minimap tile image by coordinate, layer and scale. Unlike in
 * TAssetSpritesheetIdentifier, the scale is part of the identity here, so the same tile at 0.5 and
 * at 1.0 makes two keys. equals and hash must keep covering the same fields.
 */
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::sprites {

TMinimapTileSpritesheetIdentifier::TMinimapTileSpritesheetIdentifier(
    const worldmap::TWorldMapCoordinate &tileCoordinate, std::int32_t layer, float scale)
    : m_TileCoordinate(tileCoordinate)
    , m_Layer(layer)
    , m_Scale(scale)
{
}

int TMinimapTileSpritesheetIdentifier::kind() const
{
    return Kind;
}

std::unique_ptr<ISpriteIdentifier> TMinimapTileSpritesheetIdentifier::clone() const
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
}

bool TMinimapTileSpritesheetIdentifier::equals(const ISpriteIdentifier &other) const
{
    if (other.kind() != Kind)
        return false;
    const auto &that = static_cast<const TMinimapTileSpritesheetIdentifier &>(other);
    return m_TileCoordinate.x == that.m_TileCoordinate.x && m_TileCoordinate.y == that.m_TileCoordinate.y &&
        m_TileCoordinate.z == that.m_TileCoordinate.z && m_Layer == that.m_Layer && m_Scale == that.m_Scale;
}

std::uint64_t TMinimapTileSpritesheetIdentifier::hash() const
{
    // Unsigned arithmetic: the products wrap like the 32-bit integers they stand for.
    const auto x = static_cast<std::uint32_t>(m_TileCoordinate.x);
    const auto y = static_cast<std::uint32_t>(m_TileCoordinate.y);
    const auto z = static_cast<std::uint32_t>(m_TileCoordinate.z);
    // Packs the coordinate into 32 bits, so tiles may collide: on z 0, both x 1033, y 0 and x 0, y
    // 1 give 1033. equals then tells them apart.
    const std::uint32_t tileHash = (z * 1000037U) ^ (y * 1033U) ^ x;

    std::uint64_t seed = hashCombine(0, hashValue(tileHash));
    // Scales 0.0 and -0.0 are equal under ==, and hashValue gives both the same bits, so hash
    // agrees with equals.
    seed = hashCombine(seed, hashValue(m_Scale));
    return hashCombine(seed, hashValue(m_Layer));
}

} // namespace dravo::sprites
