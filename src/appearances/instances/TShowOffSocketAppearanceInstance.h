/*
 * Combines an object with two shared outfit instances that are drawn and animated along with it.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

#include <memory>

namespace dravo::appearances {

class TOutfitAppearanceInstance;

// A podium showing a figure, optionally riding a mount.
class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance {
public:
    // pFigure and pMount may each be null; a null part is skipped when updating and drawing.
    TShowOffSocketAppearanceInstance(const TAppearanceType &type, bool isSocketVisible,
        std::shared_ptr<TOutfitAppearanceInstance> pFigure, std::shared_ptr<TOutfitAppearanceInstance> pMount,
        const TAnimationInfo &animationInfo);

    // Stops at the first part that changed: socket, figure, mount.
    bool updateAnimation(::shared::TMilliseconds now) override;
    void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const override;
    // Virtual, so a subclass can place the content differently while the drawing stays the same.
    virtual worldmap::TWorldMapSubfieldExtent getContentOffset() const;

    const std::shared_ptr<TOutfitAppearanceInstance> &getFigure() const { return m_pFigure; }
    const std::shared_ptr<TOutfitAppearanceInstance> &getMount() const { return m_pMount; }

private:
    // False hides the podium's sprite and drops the lift its elevation gives the content.
    bool m_IsSocketVisible;
    std::shared_ptr<TOutfitAppearanceInstance> m_pFigure;
    std::shared_ptr<TOutfitAppearanceInstance> m_pMount;
};

} // namespace dravo::appearances
