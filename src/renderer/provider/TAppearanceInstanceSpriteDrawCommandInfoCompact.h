#pragma once

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class IAppearanceInstanceSpriteInfo;
}

namespace dravo::worldmap {

// One sprite of the world map's per-frame draw list, in drawing order once sorted.
struct TAppearanceInstanceSpriteDrawCommandInfoCompact {
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    std::uint64_t m_Key = 0;
    // Top-left corner in projected sub-field pixels (each floor up shifts 32 up-left).
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    std::int32_t m_Floor = 0;
    // 0 none, 1 game-action target, 2 attacked creature, 3 followed creature.
    std::int32_t m_HighlightKind = 0;
    // The sprite's size as its info gave it, kept so that the cover test
    // needs not ask the info again.
    std::int16_t m_Width = 0;
    std::int16_t m_Height = 0;
    bool m_Hidden = false;
};

} // namespace dravo::worldmap
