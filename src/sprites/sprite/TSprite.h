#pragma once

#include <QImage>
#include <QSize>

namespace dravo::sprites {

// A picture ready to become a texture, with how the texture is to be made.
class TSprite {
public:
    TSprite(const QSize &size, double scale);
    virtual ~TSprite();

    virtual QImage image() const = 0;
    virtual const QSize &size() const;
    virtual double scale() const;

    // The texture may share the scene graph's atlas.
    bool m_CanUseAtlas = true;
    // Crop to the pixels that are not fully transparent.
    bool m_TrimTransparentBorder = false;
    bool m_IsMipmapped = false;
    // A stand-in picture: drawn now, but not kept, so that the real one is asked for again.
    bool m_IsIncomplete = false;
    QSize m_Size;
    // Pixels per drawing unit.
    double m_Scale = 1.0;
};

} // namespace dravo::sprites
