#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::sprites {

class TSpritesheetsMetadataManager;

// The sprite sheets each appearance type draws from, so that they can be
// loaded before the first instance of the type is drawn.
class TAppearanceTypeSpritesheetMapping {
public:
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping();

    virtual void addAppearanceType(
        const TSpritesheetsMetadataManager &metadata, const appearances::TAppearanceType &type);
    // Throws std::out_of_range for a category outside 0 to 3.
    virtual const std::set<TSpritesheetID> &getSpritesheetIDsForAppearanceType(
        const appearances::TAppearanceType &type) const;

private:
    // Per category, indexed by type id, null where no type was added: asked
    // whenever a type's first instance is made or its last one ends. The sets
    // handed out stay in place when a list grows.
    std::array<std::vector<std::unique_ptr<std::set<TSpritesheetID>>>, 4> m_Mapping;
};

} // namespace dravo::sprites
