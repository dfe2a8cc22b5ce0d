#pragma once

#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <memory>
#include <set>
#include <vector>

namespace dravo::sprites {

// The sprite-id ranges of every sheet of the content catalog. Filled while the
// catalog is read, read-only afterwards.
class TSpritesheetsMetadataManager {
public:
    TSpritesheetsMetadataManager();
    virtual ~TSpritesheetsMetadataManager();

    // Throws std::invalid_argument when the id was added before, when first is
    // above last, or when the range shares a sprite id with a sheet added before:
    // such a catalog would give one sprite two pictures.
    virtual void addSpritesheet(const TSpritesheetID &id, std::uint32_t firstSpriteID,
        std::uint32_t lastSpriteID, std::int32_t spriteType);
    // Ordered by first sprite id.
    virtual std::vector<TSpritesheetID> getSpritesheetIDs() const;
    virtual TSpritesheetID getSpritesheetIDForSpriteID(std::uint32_t spriteID);
    // The sheet holding spriteID, or the invalid metadata when no sheet does
    // (also for an id in a gap between two sheets).
    virtual TSpritesheetMetadata getSpritesheetMetadata(std::uint32_t spriteID);

private:
    std::set<TSpritesheetID> m_SpritesheetIDs;
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_Spritesheets;
    // Consecutive look-ups mostly fall into the same sheet.
    TSpritesheetMetadata m_LastLookup;
};

} // namespace dravo::sprites
