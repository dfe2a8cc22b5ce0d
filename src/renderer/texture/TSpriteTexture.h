#pragma once

#include "sprites/identifiers/ISpriteIdentifier.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <typeinfo>

class QSGTexture;

namespace dravo::renderer {

// Same class and equal. Every identifier class answers one kind, so the class
// decides the kind too; identifiers of other classes never reach equals,
// which may cast. A sprite node asks this of every sprite in every frame.
inline bool isSameSpriteTextureIdentifier(
    const sprites::ISpriteIdentifier &a, const sprites::ISpriteIdentifier &b)
{
    const std::type_info &typeA = typeid(a);
    const std::type_info &typeB = typeid(b);
    return (&typeA == &typeB || typeA == typeB) && a.equals(b);
}

// A sprite uploaded as a scene-graph texture, shared by the cache and the
// nodes that draw it.
struct TSpriteTexture {
    TSpriteTexture(
        std::shared_ptr<QSGTexture> pTexture, const QPoint &offset, const QSize &textureSize, double scale);
    ~TSpriteTexture();

    // Pixels, as the cache budget counts them.
    std::uint32_t size() const;

    std::shared_ptr<QSGTexture> m_pTexture;
    // Whoever holds an incomplete entry asks for a new one next frame.
    bool m_Incomplete = false;
    // The cut-out part's corner within the sprite image.
    QPoint m_Offset;
    double m_Scale = 1.0;
    QRect m_SourceRect;
    // The source rectangle in drawn pixels, relative to the sprite's target corner.
    QRect m_TargetRect;
    // What the texture shows, so that a node drawing the same sprite again
    // can keep the entry it holds without a lookup.
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
};

} // namespace dravo::renderer
