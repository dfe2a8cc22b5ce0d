/*
 * Holds an ordered stack of other sprite infos and presents it as a single one, so a layer may
 * itself be masked, plain or layered.
 */
#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"

#include <memory>
#include <vector>

namespace dravo::appearances {

// Sprites drawn over each other, bottom layer first (an outfit with add-ons).
class TLayeredAppearanceInstanceSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TLayeredAppearanceInstanceSpriteInfo, SPRITE_INFO_LAYERED> {
public:
    TLayeredAppearanceInstanceSpriteInfo(
        std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> layers, const QRect &boundingRect);

    bool equalsSameKind(const TLayeredAppearanceInstanceSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;

    const std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> &getLayers() const { return m_Layers; }

private:
    // Shared ownership: clone copies the pointers, so the copy refers to the same layer objects.
    std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> m_Layers;
    // Kept as given to the constructor, not computed from the layers.
    QRect m_BoundingRect;
};

} // namespace dravo::appearances
