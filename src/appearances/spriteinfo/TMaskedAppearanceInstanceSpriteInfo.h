/*
 * Pairs an outfit sprite with a mask and four colours, and leaves the colouring itself to whoever
 * reads them through the getters. Nothing here changes the members after construction, which is
 * what lets the colour hash be stored once.
 */
#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"

#include <QColor>

#include <array>
#include <memory>

namespace dravo::appearances {

// An outfit sprite coloured through its mask: yellow marks the head, red the
// torso, green the legs and blue the detail.
class TMaskedAppearanceInstanceSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TMaskedAppearanceInstanceSpriteInfo, SPRITE_INFO_MASKED> {
public:
    // These values index the colour array, both in the constructor argument and in getColors, so
    // callers must fill it in the order head, torso, legs, detail.
    enum EColor {
        COLOR_HEAD = 0,
        COLOR_TORSO = 1,
        COLOR_LEGS = 2,
        COLOR_DETAIL = 3,
    };

    TMaskedAppearanceInstanceSpriteInfo(std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pSprite,
        std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pMaskSprite, const std::array<QColor, 4> &colors,
        const QRect &boundingRect);

    bool equalsSameKind(const TMaskedAppearanceInstanceSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;

    const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &getSprite() const { return m_pSprite; }
    const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &getMaskSprite() const
    {
        return m_pMaskSprite;
    }
    const std::array<QColor, 4> &getColors() const { return m_Colors; }

private:
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> m_pSprite;
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> m_pMaskSprite;
    std::array<QColor, 4> m_Colors;
    // Derived from m_Colors in the constructor; code that changed the colours later would have to
    // recompute it, or equal infos could hash differently.
    std::uint32_t m_ColorsHash;
    QRect m_BoundingRect;
};

} // namespace dravo::appearances
