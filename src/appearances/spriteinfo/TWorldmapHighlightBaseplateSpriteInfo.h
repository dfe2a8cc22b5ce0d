/*
 * Carries just a frame number, leaving it to the code that draws the plate to find the matching
 * picture through getFrame.
 */
#pragma once

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"

namespace dravo::appearances {

// One frame of the world-map highlight base plate strip.
class TWorldmapHighlightBaseplateSpriteInfo
    : public TAppearanceInstanceSpriteInfoBase<TWorldmapHighlightBaseplateSpriteInfo,
          SPRITE_INFO_WORLDMAP_HIGHLIGHT_BASEPLATE> {
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(std::uint8_t frame);

    bool equalsSameKind(const TWorldmapHighlightBaseplateSpriteInfo &other) const;
    std::uint64_t hash() const override;
    QRect getBoundingRect() const override;
    QSize getSpriteSize() const override;

    std::uint8_t getFrame() const { return m_Frame; }

private:
    // Not checked against the number of frames in the strip; all values from 0 to 255 are
    // accepted.
    std::uint8_t m_Frame;
};

} // namespace dravo::appearances
