#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

#include <QRect>

#include <cstdint>

namespace dravo::sprites {

class TSpritesheetsMetadataManager;

// Where one sprite of an appearance lies: its sheet and its cell there.
struct TSpriteFromSpritesheetInfo {
    std::uint32_t m_SpriteID = 0;
    TSpritesheetID m_SpritesheetFile;
    QRect m_SourceRect;
    std::uint32_t m_Width = 0;
    std::uint32_t m_Height = 0;
    // Opaque sprites are handed out without alpha channel.
    bool m_IsOpaque = false;

    static TSpriteFromSpritesheetInfo locate(
        TSpritesheetsMetadataManager &metadata, std::uint32_t spriteID, bool isOpaque);
};

} // namespace dravo::sprites
