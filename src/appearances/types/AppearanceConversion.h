#pragma once

#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"

#include <memory>

namespace dravo::protobuf::appearances {
class Appearance;
}

namespace dravo::sprites {
class TSpritesheetsMetadataManager;
}

namespace dravo::appearances {

// One record of the appearances file as the client keeps it. Throws
// std::runtime_error "unhandled enum value" for a market category or vocation
// the client does not know.
TAppearanceType convertAppearance(const protobuf::appearances::Appearance &appearance,
    EAppearanceCategory category, const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &metadata);

// Gives every type a drawable group and every outfit both an idle and a
// moving group.
TAppearanceType completeFrameGroups(TAppearanceType &&type);

} // namespace dravo::appearances
