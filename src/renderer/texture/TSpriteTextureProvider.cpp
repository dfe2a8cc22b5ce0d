/*
 * Turns a sprite identifier into a texture ready to draw, uploading only what the cache lacks. On
 * a miss the sprite is resolved, cropped, uploaded and, if complete, stored for later frames. The
 * cache's frame must be advanced through onBeforeRenderNewFrame before the frame's sprites are
 * requested, and a game action can drop a single sprite whose picture changed.
 */
#include "renderer/texture/TSpriteTextureProvider.h"

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "renderer/texture/TSpriteTexture.h"
#include "renderer/texture/TSpriteTextureCache.h"
#include "sprites/sprite/TSprite.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QSGTexture>

namespace dravo::renderer {

TSpriteTextureProvider::TSpriteTextureProvider(
    std::shared_ptr<sprites::TQtTextureAtlasTextureCreator> pTextureCreator,
    std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver)
    : m_pTextureCreator(std::move(pTextureCreator))
    , m_pCache(std::make_shared<TSpriteTextureCache>())
    , m_pSpriteResolver(std::move(pSpriteResolver))
{
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::createSpriteTextureEntry(
    const sprites::ISpriteIdentifier &identifier)
{
    if (auto pCached = m_pCache->lookup(identifier))
        return pCached;

    const std::shared_ptr<sprites::TSprite> pSprite = m_pSpriteResolver->resolve(identifier);
    if (!pSprite)
        return {};
    QRect rect(QPoint(0, 0), pSprite->size());
    // The kind check is what permits the static_cast: only identifiers of this kind carry their
    // own bounding rectangle.
    if (identifier.kind() == appearances::IAppearanceInstanceSpriteInfo::Kind)
        rect = static_cast<const appearances::IAppearanceInstanceSpriteInfo &>(identifier).getBoundingRect();
    QImage image = pSprite->image();
    // The trim scans the whole image, so it has to come before the crop, while rect and image
    // share coordinates.
    if (pSprite->m_TrimTransparentBorder)
        rect = trimTransparentBorder(image, rect);
    image = image.copy(rect);

    std::shared_ptr<QSGTexture> pTexture = pSprite->m_CanUseAtlas
        ? m_pTextureCreator->createTextureFromImage(image)
        : m_pTextureCreator->createNonAtlasTextureFromImage(image);
    if (!pTexture)
        return {};
    // Asked of the texture itself, as one allowed into the atlas may still end up outside. Flag
    // and size are read here because pTexture is moved away next.
    const bool isAtlasTexture = pTexture->isAtlasTexture();
    const QSize textureSize = pTexture->textureSize();
    auto pEntry =
        std::make_shared<TSpriteTexture>(std::move(pTexture), rect.topLeft(), textureSize, pSprite->scale());
    // An incomplete sprite is shown but not cached, so the next request resolves it again instead
    // of finding the unfinished picture.
    if (pSprite->m_IsIncomplete) {
        pEntry->m_Incomplete = true;
        return pEntry;
    }
    // A node that shows this sprite again keeps the entry by comparing
    // identifiers, without a cache look-up; eviction and removal mark the
    // entry incomplete, which sends the node back to the cache.
    pEntry->m_pIdentifier = identifier.clone();
    m_pCache->insert(identifier, pEntry, isAtlasTexture);
    return pEntry;
}

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    m_pCache->beginFrame();
}

void TSpriteTextureProvider::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type check guards the static_cast below; a null or any other action is ignored.
    if (!pGameAction ||
        pGameAction->getActionType() != input::TGameActionRemoveSpriteIdentifierFromCache::ActionType)
        return;
    const auto &action = static_cast<const input::TGameActionRemoveSpriteIdentifierFromCache &>(*pGameAction);
    if (action.getIdentifier())
        m_pCache->remove(*action.getIdentifier());
}

QRect trimTransparentBorder(const QImage &image, const QRect &rect)
{
    // The minima start one past the rectangle's size so that any visible pixel lowers them. For a
    // 32 x 32 image with its rectangle at the origin and visible pixels in columns 5 to 10 and
    // rows 3 to 8, the result spans columns 5 to 31 and rows 3 to 8. With no visible pixel, 32
    // stays above 31 and the rectangle is empty.
    int minX = rect.right() - rect.left() + 1;
    int maxX = rect.right();
    int minY = rect.bottom() - rect.top() + 1;
    int maxY = rect.bottom();
    for (int y = 0; y < image.height(); ++y) {
        bool rowHasPixel = false;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            rowHasPixel = true;
            maxX = std::max(maxX, x);
            if (x < minX) {
                minX = x;
                x = maxX; // the pixels up to the known right edge change nothing
            }
        }
        if (rowHasPixel) {
            // Assigned rather than maximised: rows come in ascending order, so the last visible
            // one sets the bottom, even above the starting edge.
            maxY = y;
            minY = std::min(minY, y);
        }
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

} // namespace dravo::renderer
