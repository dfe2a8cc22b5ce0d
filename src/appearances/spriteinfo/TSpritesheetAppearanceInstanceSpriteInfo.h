#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <memory>

namespace dravo::appearances {

// One sprite as it lies in its sheet. A missing record counts as sprite id 0.
class TSpritesheetAppearanceInstanceSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TSpritesheetAppearanceInstanceSpriteInfo,
          SPRITE_INFO_SPRITESHEET> {
public:
    TSpritesheetAppearanceInstanceSpriteInfo(
        std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pSprite, const QRect &boundingRect);

    bool equalsSameKind(const TSpritesheetAppearanceInstanceSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;

    std::uint32_t getSpriteID() const;
    const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &getSprite() const { return m_pSprite; }

private:
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> m_pSprite;
    QRect m_BoundingRect;
};

// The sprite id of a record that may be missing.
std::uint32_t spriteIDOf(const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &pSprite);
QSize spriteSizeOf(const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &pSprite);

} // namespace dravo::appearances
