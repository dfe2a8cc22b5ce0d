#pragma once

#include "input/gameactions/IGameAction.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <memory>
#include <set>

namespace dravo::appearances {
class IAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
} // namespace dravo::appearances

namespace dravo::sprites {

class IMinimapTileImageProvider;
class ISpriteIdentifier;
class TAssetSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TSprite;
class TSpritesheetManager;

// Turns sprite identifiers into sprites: sheet cells, coloured outfits,
// stacked layers, marks, resource images, whole sheets and colour effects.
// An empty result means the sprite cannot be made yet (its sheet is still
// being decoded) or never (an identifier it does not know). Requests that
// arrive as game actions stay pending and are tried again on every turn of
// the event loop until their sprite can be made.
class TSpriteResolver : public QObject {
    Q_OBJECT

public:
    TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
        std::shared_ptr<IMinimapTileImageProvider> pMinimapTileImageProvider);
    ~TSpriteResolver() override;

    virtual std::shared_ptr<TSprite> resolve(const ISpriteIdentifier &identifier);
    virtual std::shared_ptr<TSprite> resolveAppearanceInstanceSpriteInfo(
        const appearances::IAppearanceInstanceSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveSpritesheetSpriteInfo(
        const appearances::TSpritesheetAppearanceInstanceSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveMaskedSpriteInfo(
        const appearances::TMaskedAppearanceInstanceSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveLayeredSpriteInfo(
        const appearances::TLayeredAppearanceInstanceSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveCreatureMarkSpriteInfo(
        const appearances::TCreatureMarkAppearanceInstanceSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveHighlightBaseplateSpriteInfo(
        const appearances::TWorldmapHighlightBaseplateSpriteInfo &info);
    virtual std::shared_ptr<TSprite> resolveImageResource(const TImageResourceSpriteIdentifier &identifier);
    virtual std::shared_ptr<TSprite> resolveAssetSpritesheet(const TAssetSpritesheetIdentifier &identifier);
    virtual std::shared_ptr<TSprite> resolveMinimapTile(const TMinimapTileSpritesheetIdentifier &identifier);
    virtual std::shared_ptr<TSprite> resolveEffectWrapper(
        const TEffectWrapperSpritesheetIdentifier &identifier);

    std::size_t getPendingRequestCount() const { return m_PendingRequests.size(); }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void processPendingRequests();

    QImage m_PlaceholderImage;
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileImageProvider> m_pMinimapTileImageProvider;
    QTimer m_RetryTimer;
    // Two requests for the same sprite are two entries, each answered.
    std::set<std::unique_ptr<ISpriteIdentifier>> m_PendingRequests;
};

} // namespace dravo::sprites
