#include "renderer/texture/TSpriteTexture.h"

#include "sprites/identifiers/ISpriteIdentifier.h"
#include "sprites/identifiers/SpriteIdentifierHash.h"

#include <QSGTexture>

#include <typeinfo>

namespace dravo::renderer {

TSpriteTexture::TSpriteTexture(
    std::shared_ptr<QSGTexture> pTexture, const QPoint &offset, const QSize &textureSize, double scale)
    : m_pTexture(std::move(pTexture))
    , m_Offset(offset)
    , m_Scale(scale)
    , m_SourceRect(offset, textureSize)
    , m_TargetRect(qRound(offset.x() / scale), qRound(offset.y() / scale),
          qRound(textureSize.width() / scale), qRound(textureSize.height() / scale))
{
}

TSpriteTexture::~TSpriteTexture() = default;

bool isSameSpriteTextureIdentifier(const sprites::ISpriteIdentifier &a, const sprites::ISpriteIdentifier &b)
{
    // Identifiers of one kind but other classes must not reach equals, which may cast.
    const std::type_info &typeA = typeid(a);
    const std::type_info &typeB = typeid(b);
    return (&typeA == &typeB || typeA == typeB) && sprites::isSameSpriteIdentifier(a, b);
}

std::uint32_t TSpriteTexture::size() const
{
    // Counted in full: a picture of 256 x 256 pixels or more must not shrink
    // to its size modulo 65,536 in the budget.
    return static_cast<std::uint32_t>(m_SourceRect.width()) *
        static_cast<std::uint32_t>(m_SourceRect.height());
}

} // namespace dravo::renderer
