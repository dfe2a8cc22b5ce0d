#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"

namespace dravo::appearances {

// Stands for nothing to draw; all dummies are equal.
class TDummyAppearanceInstanceSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TDummyAppearanceInstanceSpriteInfo, SPRITE_INFO_DUMMY> {
public:
    bool equalsSameKind(const TDummyAppearanceInstanceSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;
};

} // namespace dravo::appearances
