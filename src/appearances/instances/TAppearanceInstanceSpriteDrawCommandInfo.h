#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"

#include <cstdint>
#include <memory>

namespace dravo::appearances {

class IAppearanceInstanceSpriteInfo;
struct TAppearanceType;

// Layers of the sprites of one field, drawn in this order: the instance itself
// or creature marks, a mount, the outfit on it.
constexpr std::uint8_t InstanceDrawLayer = 0;
constexpr std::uint8_t MountDrawLayer = 1;
constexpr std::uint8_t OutfitDrawLayer = 2;

// One sprite for the render providers to draw.
struct TAppearanceInstanceSpriteDrawCommandInfo {
    const TAppearanceType *m_pAppearanceType = nullptr;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_Field;
    worldmap::TWorldMapSubfieldExtent m_SpriteOffset;
    worldmap::TWorldMapSubfieldExtent m_MovementOffset;
    // One of the draw layers below.
    std::uint8_t m_Layer = 0;
    bool m_IsOutfit = false;
};

} // namespace dravo::appearances
