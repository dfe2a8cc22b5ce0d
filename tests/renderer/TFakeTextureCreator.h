/*
 * Stands in for texture upload without touching the GPU: both creation calls raise one shared
 * counter and return a texture that knows just its size and whether it claims to lie in an atlas.
 */
#pragma once

#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QImage>
#include <QSGTexture>

namespace dravo::testsupport {

class TFakeTexture : public QSGTexture {
public:
    TFakeTexture(QSize size, bool atlas)
        : m_Size(size)
        , m_Atlas(atlas)
    {
    }
    // The same id for each fake, so tell textures apart by pointer or size.
    int textureId() const override { return 1; }
    QSize textureSize() const override { return m_Size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return m_Atlas; }
    void bind() override { }

private:
    QSize m_Size;
    bool m_Atlas;
};

// Hands out textures of the image's size, in the atlas until told otherwise.
class TFakeTextureCreator : public sprites::TQtTextureAtlasTextureCreator {
public:
    TFakeTextureCreator()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
    std::shared_ptr<QSGTexture> createTextureFromImage(const QImage &image) override
    {
        ++m_Uploads;
        return std::make_shared<TFakeTexture>(image.size(), m_AtlasFull == false);
    }
    std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage &image) override
    {
        ++m_Uploads;
        return std::make_shared<TFakeTexture>(image.size(), false);
    }
    int m_Uploads = 0;
    // Read at each atlas request, so setting it changes later textures and leaves those handed out
    // as they were.
    bool m_AtlasFull = false;
};

} // namespace dravo::testsupport
