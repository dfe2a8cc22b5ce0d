/*
 * Resolves a sprite id into the sheet that holds it and its pixel cell there; width and height are
 * taken from that cell, so both are 0 when the sheet reports an empty rectangle.
 */
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

namespace dravo::sprites {

TSpriteFromSpritesheetInfo TSpriteFromSpritesheetInfo::locate(
    TSpritesheetsMetadataManager &metadata, std::uint32_t spriteID, bool isOpaque)
{
    const TSpritesheetMetadata sheet = metadata.getSpritesheetMetadata(spriteID);
    const QRect cell = sheet.getSpriteRect(spriteID);
    return TSpriteFromSpritesheetInfo { spriteID, sheet.m_SpritesheetID, cell,
        static_cast<std::uint32_t>(cell.width()), static_cast<std::uint32_t>(cell.height()), isOpaque };
}

} // namespace dravo::sprites
