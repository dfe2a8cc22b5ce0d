/*
 * Passes the picture's own size to TSprite; image() returns an implicitly shared copy, not new
 * pixels.
 */
#include "sprites/sprite/TSingleSprite.h"

namespace dravo::sprites {

TSingleSprite::TSingleSprite(const QImage &image, double scale)
    : TSprite(image.size(), scale)
    , m_Image(image)
{
}

QImage TSingleSprite::image() const
{
    return m_Image;
}

} // namespace dravo::sprites
