/*
 * Extends the outfit instance with a stored configuration that its overrides reapply when
 * directions change.
 */
#pragma once

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitConfiguration.h"

namespace dravo::appearances {

// An outfit in the player's chosen colours and add-ons.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance {
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType &type, std::uint8_t direction,
        const TOutfitConfiguration &configuration, const TAnimationInfo &animationInfo);

    void setDirections(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t mountPattern,
        bool force) override;
    // Needs m_Configuration and the idle sequence in place, so the constructor calls it again once
    // the members are initialised.
    void updatePreviewSprite() override;
    virtual const TOutfitConfiguration &getOutfitConfiguration() const;

private:
    // A copy made at construction, so the caller's object need not outlive the instance.
    TOutfitConfiguration m_Configuration;
};

} // namespace dravo::appearances
