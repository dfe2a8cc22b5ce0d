#pragma once

#include <memory>

class QImage;
class QQuickWindow;
class QSGTexture;

namespace dravo::sprites {

// Makes scene-graph textures of sprite images for one window. Runs on the
// scene-graph side; the textures are released through deleteLater so that
// the window's thread destroys them, whoever drops the last reference.
class TQtTextureAtlasTextureCreator {
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow *pWindow);
    virtual ~TQtTextureAtlasTextureCreator();

    // Empty when the window cannot make a texture (no scene graph yet).
    virtual std::shared_ptr<QSGTexture> createTextureFromImage(const QImage &image);
    virtual std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage &image);

private:
    QQuickWindow *m_pWindow;
};

} // namespace dravo::sprites
