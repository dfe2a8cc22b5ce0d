/*
 * Turns sprite identifiers into sprites, either directly through resolve() or as queued game
 * actions that are answered by a signal. resolve() picks a method by the identifier's kind, and
 * layered infos and effect wrappers go back through the dispatch for their parts. Sheets are
 * fetched through spritesheet(), which raises a wait flag when one is not there yet.
 * processPendingRequests() clears that flag before each request and reads it afterwards to decide
 * whether an unresolved request stays queued or is dropped. Queued requests are walked again when
 * a new one comes in or after a sheet has become available.
 */
#include "appearances/spriteresolver/TSpriteResolver.h"

#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "appearances/spriteresolver/IMinimapTileImageProvider.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/identifiers/TImageResourceSpriteIdentifier.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/sprite/TSingleSprite.h"
#include "sprites/sprite/TSpriteInSpritesheet.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>
#include <vector>

namespace dravo::sprites {

namespace appearances = dravo::appearances;

namespace {

// Side in pixels of a creature mark image and of one cell in the highlight strip.
constexpr int FieldSide = 32;
constexpr int PlaceholderSide = 256;
// Modes compared with getMode() in resolveEffectWrapper; any other value leaves the wrapped
// image's pixels as they are.
constexpr int EffectTint = 0;
constexpr int EffectFill = 1;

// Mask colours: yellow, red, green and blue select head, torso, legs and detail.
constexpr std::array<QRgb, 4> MaskColors { 0xFFFFFF00U, 0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU };

// Lets an empty sprite through, so a resolver's result can be wrapped without a test. The flag is
// written to the sprite itself, not to a copy, so other holders of the same pointer see it too.
std::shared_ptr<TSprite> flagged(std::shared_ptr<TSprite> sprite, bool trim)
{
    if (sprite)
        sprite->m_TrimTransparentBorder = trim;
    return sprite;
}

// Multiplies each base pixel by the colour its mask pixel selects and keeps the base's alpha.
// White stands for "unchanged": a base red of 200 under a chosen red of 128 gives 200 * 128 / 255
// = 100, under 255 it stays 200.
QImage colorize(const QImage &base, const QImage &mask, const std::array<QColor, 4> &colors)
{
    QImage chosen(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb maskPixel = mask.pixel(x, y);
            QRgb color = 0xFFFFFFFFU;
            for (std::size_t i = 0; i < MaskColors.size(); ++i) {
                // The whole word is compared, alpha included, so a blended or half-transparent
                // mask pixel matches nothing and stays white. The index ties colors to MaskColors:
                // both must keep the same order.
                if (maskPixel == MaskColors[i])
                    color = colors[i].rgb();
            }
            chosen.setPixel(x, y, color);
        }
    }
    // The result has the base's size; a mask larger than the base is cut off.
    QImage result(base.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const QRgb o = base.pixel(x, y);
            // A mask smaller than its base leaves the rest of the base white-lit.
            const QRgb p = chosen.valid(x, y) ? chosen.pixel(x, y) : 0xFFFFFFFFU;
            result.setPixel(x, y,
                qRgba(qRed(o) * qRed(p) / 255, qGreen(o) * qGreen(p) / 255, qBlue(o) * qBlue(p) / 255,
                    qAlpha(o)));
        }
    }
    return result;
}

// Mixes the image about half and half with the colour and scales its alpha by the colour's alpha.
// For red 200 and a tint red of 100 the result is 300 * 127 / 255 = 149.
QImage tinted(QImage image, const QColor &color)
{
    // The loop reads each line as 32-bit words, so the format has to be fixed first.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = static_cast<int>(qAlpha(p) * color.alphaF());
            // A pixel whose alpha falls to zero is cleared completely; otherwise the mix below
            // would still put the tint's colour into it.
            if (a <= 0) {
                line[x] = 0;
                continue;
            }
            // The largest sum, 510, gives 254, so each channel fits its byte in the word built
            // below without clamping.
            const int red = (qRed(p) + color.red()) * 127 / 255;
            const int green = (qGreen(p) + color.green()) * 127 / 255;
            const int blue = (qBlue(p) + color.blue()) * 127 / 255;
            line[x] = static_cast<QRgb>(a) << 24 | static_cast<QRgb>(red) << 16 |
                static_cast<QRgb>(green) << 8 | static_cast<QRgb>(blue);
        }
    }
    return image;
}

// Replaces every pixel's colour and keeps only the shape: the new alpha is the pixel's alpha times
// the colour's alpha, so soft edges stay soft.
QImage filled(QImage image, const QColor &color)
{
    // Works on plain ARGB, where the full colour can be written beside any alpha; the conversion
    // at the end does the premultiplying.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const float alphaF = static_cast<float>(color.alphaF());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = static_cast<int>((static_cast<float>(qAlpha(line[x])) / 255.0f) * alphaF * 255.0f);
            line[x] = qRgba(color.red(), color.green(), color.blue(), a);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<IMinimapTileImageProvider> pMinimapTileImageProvider)
    : m_PlaceholderImage(PlaceholderSide, PlaceholderSide, QImage::Format_ARGB32_Premultiplied)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pMinimapTileImageProvider(std::move(pMinimapTileImageProvider))
{
    m_PlaceholderImage.fill(Qt::black);
    // A zero interval fires when control is back in the event loop, and single shot means that
    // each walk from the timer needs a new start() from onSpritesheetAvailable.
    m_RetryTimer.setSingleShot(true);
    m_RetryTimer.setInterval(0);
    connect(&m_RetryTimer, &QTimer::timeout, this, &TSpriteResolver::processPendingRequests);
    connect(m_pSpritesheetManager.get(), &TSpritesheetManager::spritesheetAvailable, this,
        &TSpriteResolver::onSpritesheetAvailable);
}

// Defined here because destroying the pending set deletes identifiers, which the header only
// declares.
TSpriteResolver::~TSpriteResolver() = default;

// Queues a copy of the identifier and walks the queue at once, so a sprite that can be made now is
// answered before this call returns. The walk covers older requests as well, not just the new one.
void TSpriteResolver::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type test is what makes the static_cast below valid; other actions are ignored.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionResolveSprite::ActionType)
        return;
    const auto &request = static_cast<const input::TGameActionResolveSprite &>(*pGameAction);
    if (!request.getIdentifier())
        return;
    // The set orders its entries by pointer, and every clone has its own address, so equal
    // identifiers do not merge and answers need not follow the order of the requests.
    m_PendingRequests.insert(request.getIdentifier()->clone());
    processPendingRequests();
}

void TSpriteResolver::processPendingRequests()
{
    // Answers go out after the walk, so a receiver that asks again at once
    // cannot change the set under it.
    std::vector<std::shared_ptr<input::IGameAction>> answers;
    for (auto it = m_PendingRequests.begin(); it != m_PendingRequests.end();) {
        // Cleared for each request, so that one request's missing sheet does not keep another,
        // unresolvable one in the queue. A request dropped this way gets no answer.
        m_bWaitsForSpritesheet = false;
        std::shared_ptr<TSprite> pSprite = resolve(**it);
        if (!pSprite) {
            // Nothing but a sheet still on its way can make it resolvable later.
            it = m_bWaitsForSpritesheet ? std::next(it) : m_PendingRequests.erase(it);
            continue;
        }
        // Copied before the erase, which destroys the queued identifier; the answer carries its
        // own.
        std::shared_ptr<const ISpriteIdentifier> pIdentifier = (*it)->clone();
        it = m_PendingRequests.erase(it);
        answers.push_back(
            std::make_shared<input::TGameActionSpriteResolved>(std::move(pIdentifier), std::move(pSprite)));
    }
    for (const auto &pAnswer : answers)
        emit publishGameAction(pAnswer);
}

void TSpriteResolver::onSpritesheetAvailable()
{
    // The sheet may arrive while others are still being decoded: one retry in
    // the next turn serves them all.
    if (!m_PendingRequests.empty())
        m_RetryTimer.start();
}

// Gives the sheet, or nothing. Only a valid ID whose sheet the manager does not have yet raises
// the wait flag; an empty or invalid ID leaves it down, so a queued request for it is dropped
// rather than retried.
TSpritesheetPointer TSpriteResolver::spritesheet(const TSpritesheetID &spritesheetID)
{
    // Without a sprite-sheet manager there are no sheets to give.
    if (!m_pSpritesheetManager || spritesheetID.isEmpty() ||
        spritesheetID == TSpritesheetMetadata::invalid().m_SpritesheetID)
        return {};
    TSpritesheetPointer sheet = m_pSpritesheetManager->getSpritesheet(spritesheetID);
    if (!sheet)
        m_bWaitsForSpritesheet = true;
    return sheet;
}

// The kind decides which static_cast is valid, so a new identifier class needs a kind of its own
// and a case here. An empty result from a direct call is not queued; only handleGameAction does
// that.
std::shared_ptr<TSprite> TSpriteResolver::resolve(const ISpriteIdentifier &identifier)
{
    switch (identifier.kind()) {
    case TImageResourceSpriteIdentifier::Kind: {
        const auto &resource = static_cast<const TImageResourceSpriteIdentifier &>(identifier);
        if (resource.resourceKind() != IResourceSpriteIdentifier::ImageResourceKind)
            return {};
        return flagged(resolveImageResource(resource), true);
    }
    case appearances::IAppearanceInstanceSpriteInfo::Kind:
        // Trimming is set here and not in the method called, so a caller that goes straight to
        // resolveAppearanceInstanceSpriteInfo gets the sprite without this step.
        return flagged(resolveAppearanceInstanceSpriteInfo(
                           static_cast<const appearances::IAppearanceInstanceSpriteInfo &>(identifier)),
            true);
    case TAssetSpritesheetIdentifier::Kind:
        return resolveAssetSpritesheet(static_cast<const TAssetSpritesheetIdentifier &>(identifier));
    case TMinimapTileSpritesheetIdentifier::Kind:
        return resolveMinimapTile(static_cast<const TMinimapTileSpritesheetIdentifier &>(identifier));
    case TEffectWrapperSpritesheetIdentifier::Kind:
        return resolveEffectWrapper(static_cast<const TEffectWrapperSpritesheetIdentifier &>(identifier));
    default:
        return {};
    }
}

// Second dispatch, by the info's own kind. Layers come back through here one by one, so a layer
// may itself be masked or layered.
std::shared_ptr<TSprite> TSpriteResolver::resolveAppearanceInstanceSpriteInfo(
    const appearances::IAppearanceInstanceSpriteInfo &info)
{
    switch (info.getSpriteInfoKind()) {
    case appearances::SPRITE_INFO_SPRITESHEET:
        return resolveSpritesheetSpriteInfo(
            static_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo &>(info));
    case appearances::SPRITE_INFO_MASKED:
        return resolveMaskedSpriteInfo(
            static_cast<const appearances::TMaskedAppearanceInstanceSpriteInfo &>(info));
    case appearances::SPRITE_INFO_LAYERED:
        return resolveLayeredSpriteInfo(
            static_cast<const appearances::TLayeredAppearanceInstanceSpriteInfo &>(info));
    case appearances::SPRITE_INFO_CREATURE_MARK:
        return resolveCreatureMarkSpriteInfo(
            static_cast<const appearances::TCreatureMarkAppearanceInstanceSpriteInfo &>(info));
    case appearances::SPRITE_INFO_WORLDMAP_HIGHLIGHT_BASEPLATE:
        return resolveHighlightBaseplateSpriteInfo(
            static_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo &>(info));
    default:
        return {};
    }
}

std::shared_ptr<TSprite> TSpriteResolver::resolveSpritesheetSpriteInfo(
    const appearances::TSpritesheetAppearanceInstanceSpriteInfo &info)
{
    const auto &record = info.getSprite();
    if (!record)
        return {};
    TSpritesheetPointer sheet = spritesheet(record->m_SpritesheetFile);
    if (!sheet)
        return {};
    // Only the corner is taken from the source rectangle; the size comes from the record's width
    // and height.
    return std::make_shared<TSpriteInSpritesheet>(std::move(sheet),
        QRect(record->m_SourceRect.topLeft(),
            QSize(static_cast<int>(record->m_Width), static_cast<int>(record->m_Height))),
        record->m_IsOpaque);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveMaskedSpriteInfo(
    const appearances::TMaskedAppearanceInstanceSpriteInfo &info)
{
    const auto &baseRecord = info.getSprite();
    const auto &maskRecord = info.getMaskSprite();
    if (!baseRecord || !maskRecord)
        return {};
    // Both sheets are asked for before either is tested, so a missing base does not delay the
    // request for the mask.
    TSpritesheetPointer baseSheet = spritesheet(baseRecord->m_SpritesheetFile);
    TSpritesheetPointer maskSheet = spritesheet(maskRecord->m_SpritesheetFile);
    if (!baseSheet || !maskSheet)
        return {};
    const auto cellOf = [](const TSpritesheetPointer &sheet, const auto &record) {
        return TSpriteInSpritesheet(sheet,
            QRect(record->m_SourceRect.topLeft(),
                QSize(static_cast<int>(record->m_Width), static_cast<int>(record->m_Height))),
            false)
            .image()
            // Decoded sheets are premultiplied already; the colouring works on
            // premultiplied words, which stay valid when scaled down channel by channel.
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    return std::make_shared<TSingleSprite>(
        colorize(cellOf(baseSheet, baseRecord), cellOf(maskSheet, maskRecord), info.getColors()));
}

// Stacks the layers from first to last into one image. It is all or nothing: one layer that cannot
// be made gives an empty result, and if its sheet was the reason, the wait flag is already up.
std::shared_ptr<TSprite> TSpriteResolver::resolveLayeredSpriteInfo(
    const appearances::TLayeredAppearanceInstanceSpriteInfo &info)
{
    const auto &layers = info.getLayers();
    if (layers.empty())
        return {};
    std::vector<std::shared_ptr<TSprite>> sprites;
    for (const auto &layer : layers) {
        std::shared_ptr<TSprite> sprite = layer ? resolveAppearanceInstanceSpriteInfo(*layer) : nullptr;
        if (!sprite)
            return {};
        sprites.push_back(std::move(sprite));
    }
    // A single layer is returned as it is, without a new image.
    std::shared_ptr<TSprite> result = sprites.front();
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        // The image may still share its pixels with the layer's sprite; QPainter detaches it on
        // begin, so that sprite is not painted over.
        QImage image = result->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage top = sprites[i]->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // The target is the bottom layer's whole area, so a layer of another size is stretched
            // to it: 32 by 32 over 64 by 64 is drawn twice as large.
            painter.drawImage(image.rect(), top);
        }
        result = std::make_shared<TSingleSprite>(image);
    }
    return result;
}

// Draws one square frame per colour, each inside the one before, on a transparent field. It paints
// on a QPixmap, so it belongs on the GUI thread.
std::shared_ptr<TSprite> TSpriteResolver::resolveCreatureMarkSpriteInfo(
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo &info)
{
    QPixmap pixmap(FieldSide, FieldSide);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QPen pen;
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        // A pen two pixels wide is centred on the frame's edge, so inset 1 covers pixels 0 and 1,
        // and the step of 2 puts the next frame right beside it at pixels 2 and 3. Eight colours
        // reach the middle of the field.
        int inset = 1;
        for (const QColor &color : info.getMarkColors()) {
            pen.setColor(color);
            painter.setPen(pen);
            const QRect frame(QPoint(inset, inset), QPoint(FieldSide - 1 - inset, FieldSide - 1 - inset));
            painter.drawRects(&frame, 1);
            inset += 2;
        }
    }
    return std::make_shared<TSingleSprite>(pixmap.toImage());
}

std::shared_ptr<TSprite> TSpriteResolver::resolveHighlightBaseplateSpriteInfo(
    const appearances::TWorldmapHighlightBaseplateSpriteInfo &info)
{
    // Shared by all resolvers and kept until the program ends; callers receive the same sprite for
    // the same cell.
    static std::map<int, std::shared_ptr<TSprite>> frames;
    const QPixmap strip(QStringLiteral(":/cursors/highlight-baseplate.png"));
    // Without the strip there is no frame to cut (and no width to wrap around).
    if (strip.width() <= 0)
        return {};
    // Frame numbers wrap around the strip: if it were 96 pixels wide, frame 4 would give 128 % 96
    // = 32, the second cell. Cuts fall on cell borders only while the width is a multiple of 32.
    const int x = (info.getFrame() * FieldSide) % strip.width();
    auto &frame = frames[x];
    if (!frame)
        frame = std::make_shared<TSingleSprite>(strip.copy(QRect(x, 0, FieldSide, FieldSide)).toImage());
    return frame;
}

std::shared_ptr<TSprite> TSpriteResolver::resolveImageResource(
    const TImageResourceSpriteIdentifier &identifier)
{
    // A null source rectangle copies the whole image. A path that cannot be read gives a null
    // image but still a sprite, so the request counts as answered.
    const QImage image = QImage(identifier.getResourcePath())
                             .copy(identifier.getSourceRect())
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_shared<TSingleSprite>(image);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveAssetSpritesheet(
    const TAssetSpritesheetIdentifier &identifier)
{
    const TSpritesheetPointer sheet = spritesheet(identifier.getSpritesheetID());
    if (!sheet)
        return {};
    auto sprite = std::make_shared<TSingleSprite>(sheet->copy(), identifier.getScale());
    // Set on the sprite for a whole sheet; resolveEffectWrapper carries it over when such a sheet
    // is wrapped.
    sprite->m_CanUseAtlas = false;
    return sprite;
}

// The provider is used without a test, so a resolver that gets tile requests must be built with
// one. As the placeholder counts as a result, a queued tile request is answered on its first walk
// and not retried here.
std::shared_ptr<TSprite> TSpriteResolver::resolveMinimapTile(
    const TMinimapTileSpritesheetIdentifier &identifier)
{
    // Never empty: a tile still on its way shows the placeholder, and the
    // minimap drops that texture once the tile has arrived.
    const std::optional<QImage> image = m_pMinimapTileImageProvider->getMinimapTileImage(
        identifier.getTileCoordinate(), identifier.getLayer());
    return std::make_shared<TSingleSprite>(image.value_or(m_PlaceholderImage), identifier.getScale());
}

// Resolves the wrapped identifier first and recolours its image, so nested wrappers apply from the
// inside out. A sheet missing further down raises the wait flag as usual and keeps the whole
// request queued.
std::shared_ptr<TSprite> TSpriteResolver::resolveEffectWrapper(
    const TEffectWrapperSpritesheetIdentifier &identifier)
{
    const std::shared_ptr<TSprite> base = resolve(identifier.getWrappedIdentifier());
    if (!base)
        return {};
    QImage image = base->image();
    if (identifier.getMode() == EffectTint)
        image = tinted(std::move(image), identifier.getColor());
    else if (identifier.getMode() == EffectFill)
        image = filled(std::move(image), identifier.getColor());
    // The effect makes a new sprite, so scale and flags have to be copied from the wrapped one. A
    // flag added to TSprite needs a line here as well, or it is lost under an effect.
    auto sprite = std::make_shared<TSingleSprite>(image, base->scale());
    sprite->m_CanUseAtlas = base->m_CanUseAtlas;
    sprite->m_TrimTransparentBorder = base->m_TrimTransparentBorder;
    sprite->m_IsMipmapped = base->m_IsMipmapped;
    return sprite;
}

} // namespace dravo::sprites
