/*
 * Asks the window for textures and wraps them in shared pointers with a custom deleter.
 */
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

namespace dravo::sprites {

namespace {

std::shared_ptr<QSGTexture> owned(QSGTexture *pTexture)
{
    // A null texture gives an empty pointer, so the deleter never sees null.
    if (pTexture == nullptr)
        return {};
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture *pReleased) { pReleased->deleteLater(); });
}

} // namespace

TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow *pWindow)
    : m_pWindow(pWindow)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTextureFromImage(const QImage &image)
{
    // The flag lets Qt place the image in a texture shared with others; the method below leaves it
    // out for callers that need a texture of their own.
    return owned(m_pWindow->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createNonAtlasTextureFromImage(const QImage &image)
{
    return owned(m_pWindow->createTextureFromImage(image));
}

} // namespace dravo::sprites
