#pragma once

#include <vector>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::assets {

// Takes the object types that non-player characters trade, which the asset
// handler reads from the appearances once they are loaded; the player's
// trader storage implements it.
class ITraderDataConsumer {
public:
    virtual ~ITraderDataConsumer() = default;
    virtual void addTraders(const std::vector<appearances::TAppearanceType> &appearanceTypes) = 0;
};

} // namespace dravo::assets
