#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"

#include <cstdint>
#include <memory>

namespace dravo::appearances {

class IAppearanceInstanceSpriteInfo;
struct TAppearanceType;

// One sprite for the render providers to draw.
struct TAppearanceInstanceSpriteDrawCommandInfo {
    const TAppearanceType *m_pAppearanceType = nullptr;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_Field;
    worldmap::TWorldMapSubfieldExtent m_SpriteOffset;
    worldmap::TWorldMapSubfieldExtent m_MovementOffset;
    // 0 the instance itself or creature marks, 1 a mount, 2 the outfit on it.
    std::uint8_t m_Layer = 0;
    bool m_IsOutfit = false;
};

} // namespace dravo::appearances
