#include "sprites/sprite/TSpriteInSpritesheet.h"

namespace dravo::sprites {

TSpriteInSpritesheet::TSpriteInSpritesheet(
    TSpritesheetPointer pSpritesheet, const QRect &sourceRect, bool isOpaque)
    : TSprite(sourceRect.size(), 1.0)
    , m_pSpritesheet(std::move(pSpritesheet))
    , m_SourceRect(sourceRect)
    , m_PartRect(QPoint(0, 0), sourceRect.size())
    , m_IsOpaque(isOpaque)
{
}

QImage TSpriteInSpritesheet::image() const
{
    // QImage::copy fills what lies outside the sheet with transparency rather
    // than reading beyond it.
    const QImage cell = m_pSpritesheet->copy(m_PartRect.translated(m_SourceRect.topLeft()));
    return m_IsOpaque ? cell.convertToFormat(QImage::Format_RGB32) : cell;
}

} // namespace dravo::sprites
