#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// A packed piece of furniture that names the object it unpacks into.
class TDecoItemKitAppearanceInstance : public TObjectAppearanceInstance {
public:
    TDecoItemKitAppearanceInstance(
        const TAppearanceType &type, std::uint16_t decorationObjectID, const TAnimationInfo &animationInfo);

    std::uint16_t getDecorationObjectID() const { return m_DecorationObjectID; }

private:
    std::uint16_t m_DecorationObjectID;
};

} // namespace dravo::appearances
