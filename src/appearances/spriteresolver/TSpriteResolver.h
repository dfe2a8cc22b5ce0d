#pragma once

#include "input/gameactions/IGameAction.h"
#include "sprites/spritesheet/TSpritesheetID.h"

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
// being loaded or decoded) or never (an identifier it does not know). Requests
// that arrive as game actions and wait for a sheet stay pending and are tried
// again in the event-loop turn after a sheet arrived; those that can never be
// answered are dropped.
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
    void onSpritesheetAvailable();
    // The decoded sheet, or empty; notes that the resolution waits for a sheet
    // unless the id names no sheet at all.
    TSpritesheetPointer spritesheet(const TSpritesheetID &spritesheetID);

    QImage m_PlaceholderImage;
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<IMinimapTileImageProvider> m_pMinimapTileImageProvider;
    QTimer m_RetryTimer;
    // Two requests for the same sprite are two entries, each answered.
    std::set<std::unique_ptr<ISpriteIdentifier>> m_PendingRequests;
    // Set by a resolution that failed only because a sheet has not arrived yet.
    bool m_bWaitsForSpritesheet = false;
};

} // namespace dravo::sprites
