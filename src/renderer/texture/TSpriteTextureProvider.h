#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QRect>

#include <memory>

class QImage;

namespace dravo::sprites {
class ISpriteIdentifier;
class TQtTextureAtlasTextureCreator;
class TSpriteResolver;
} // namespace dravo::sprites

namespace dravo::renderer {

struct TSpriteTexture;
class TSpriteTextureCache;

// Resolves sprite identifiers to uploaded textures for the scene-graph items
// and keeps them, so that a sprite drawn in many frames is uploaded once.
class TSpriteTextureProvider : public QObject {
    Q_OBJECT

public:
    TSpriteTextureProvider(std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator,
        std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver);
    ~TSpriteTextureProvider() override;

    // Empty when the sprite cannot be had yet. Runs while the scene graph syncs.
    std::shared_ptr<TSpriteTexture> createSpriteTextureEntry(const sprites::ISpriteIdentifier &identifier);
    const TSpriteTextureCache &cache() const { return *m_pCache; }

public slots:
    void onBeforeRenderNewFrame();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> m_pTextureCreator;
    std::shared_ptr<TSpriteTextureCache> m_pCache;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
};

// The bounding box of the visible pixels inside the image; the right edge is
// never moved left of the starting rectangle's.
QRect trimTransparentBorder(const QImage &image, const QRect &rect);

} // namespace dravo::renderer
