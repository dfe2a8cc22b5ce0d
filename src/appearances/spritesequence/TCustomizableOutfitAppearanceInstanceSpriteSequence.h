#pragma once

#include "appearances/instances/TOutfitConfiguration.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

namespace dravo::appearances {

// The sequence of an outfit whose colours and add-ons the player chooses:
// each phase is the coloured base outfit, with the add-ons layered over it.
class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence {
public:
    using TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence;

    void setPattern(const TAppearanceInstancePattern &pattern, const TAnimationInfo &animationInfo,
        const TReverseAddonFlags &reverseAddons) override;
    // The caller sets the pattern again afterwards.
    virtual void setOutfitConfiguration(const TOutfitConfiguration &configuration);

private:
    std::shared_ptr<IAppearanceInstanceSpriteInfo> partInfo(
        const TAppearanceInstancePattern &pattern, std::uint64_t phase, const QRect &boundingRect) const;

    TOutfitConfiguration m_Configuration;
};

} // namespace dravo::appearances
