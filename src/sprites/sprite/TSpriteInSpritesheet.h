#pragma once

#include "sprites/sprite/TSprite.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QRect>

namespace dravo::sprites {

// A view of one cell of a decoded sheet; the cell is copied only when its
// picture is asked for.
class TSpriteInSpritesheet : public TSprite {
public:
    TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect &sourceRect, bool isOpaque);

    QImage image() const override;

private:
    TSpritesheetPointer m_pSpritesheet;
    QRect m_SourceRect;
    QRect m_PartRect;
    bool m_IsOpaque;
};

} // namespace dravo::sprites
