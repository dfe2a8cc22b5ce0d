#include "renderer/texture/TSpriteTexture.h"

#include <QSGTexture>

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

std::uint32_t TSpriteTexture::size() const
{
    // Counted in full: a picture of 256 x 256 pixels or more must not shrink
    // to its size modulo 65,536 in the budget.
    return static_cast<std::uint32_t>(m_SourceRect.width()) *
        static_cast<std::uint32_t>(m_SourceRect.height());
}

} // namespace dravo::renderer
