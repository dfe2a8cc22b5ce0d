/*
 * Describes a creature's mark purely by colours, with no sprite record behind it, so whoever draws
 * it reads the colours from getMarkColors.
 */
#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"

#include <QColor>

#include <vector>

namespace dravo::appearances {

// The frames around a marked creature, outermost first.
class TCreatureMarkAppearanceInstanceSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TCreatureMarkAppearanceInstanceSpriteInfo,
          SPRITE_INFO_CREATURE_MARK> {
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> markColors);

    bool equalsSameKind(const TCreatureMarkAppearanceInstanceSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;

    const std::vector<QColor> &getMarkColors() const { return m_MarkColors; }

private:
    // Part of the identity in hash and equality, so it must not change once the info serves as a
    // key.
    std::vector<QColor> m_MarkColors;
};

} // namespace dravo::appearances
