/*
 * Stores the size and scale of a sprite, while derived classes supply the picture through image().
 */
#include "sprites/sprite/TSprite.h"

namespace dravo::sprites {

TSprite::TSprite(const QSize &size, double scale)
    : m_Size(size)
    , m_Scale(scale)
{
}

TSprite::~TSprite() = default;

const QSize &TSprite::size() const
{
    return m_Size;
}

double TSprite::scale() const
{
    return m_Scale;
}

} // namespace dravo::sprites
