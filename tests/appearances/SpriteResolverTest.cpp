#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TDummyAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "appearances/types/TAppearanceType.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/tiles/TMinimapTileManager.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/sprite/TSprite.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using namespace dravo::sprites;

// Side of a sprite in pixels. A sheet of 384 pixels has room for 12 such cells in a row.
constexpr int Cell = 32;

// Describes a cell in the top row of a sheet: column 1 starts at pixel 32. Only the description is
// made, so the named sheet need not exist, which the tests for missing sheets rely on.
std::shared_ptr<TSpriteFromSpritesheetInfo> cell(
    const QString &sheet, int column, std::uint32_t id, bool opaque = false)
{
    auto record = std::make_shared<TSpriteFromSpritesheetInfo>();
    record->m_SpriteID = id;
    record->m_SpritesheetFile = sheet;
    record->m_SourceRect = QRect(column * Cell, 0, Cell, Cell);
    record->m_Width = Cell;
    record->m_Height = Cell;
    record->m_IsOpaque = opaque;
    return record;
}

// Remembers the tiles asked for; the test answers in their place.
class TRecordingMinimapDiskIO : public dravo::minimap::TMinimapDiskIO {
public:
    TRecordingMinimapDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }

    // Sends no signal back, so a tile stays in the state of being read until a test emits the
    // answer itself.
    void loadTileFromFileSystemIfItExists(const dravo::minimap::TMinimapTileID &origin) override
    {
        requests.push_back(origin);
    }
    void saveTileToFileSystemIfPossible(std::shared_ptr<dravo::minimap::TMinimapTile>) override { }
    void loadMinimapMarkerFileContentFromDiskIfPossible() override { }
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent>) override
    {
    }
    void waitUntilIdle() override { }
    // Nothing is ever under way here, so the follow-up runs at once; leaving it out would mean
    // that it never runs.
    void whenIdle(std::function<void()> then) override { then(); }

    // Kept in the order of asking and with duplicates, so the size tells how many reads were
    // started.
    std::vector<dravo::minimap::TMinimapTileID> requests;
};

// Cell 0 of "outfit.png" is a base picture with a gradient and a transparent
// corner; cell 1 its mask, painted in bands of the four mask colours and one
// colour that selects nothing. "other.png" is never decoded.
class SpriteResolverTest : public ::testing::Test {
protected:
    // The sheet is stored before the resolver is made, so for the tests it is simply there and no
    // arrival has to be waited for.
    void SetUp() override
    {
        m_pManager = std::make_shared<TSpritesheetManager>(
            std::make_shared<TSpritesheetDecompressorSynchronous>(QSize(384, 384)),
            std::make_shared<TSpritesheetCache>(4));
        // Painted without premultiplied alpha so that setPixel can take plain colour values; the
        // conversion follows when the picture is complete.
        auto sheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32);
        // A new QImage has undefined contents, and only two cells are painted afterwards.
        sheet->fill(Qt::transparent);
        for (int y = 0; y < Cell; ++y) {
            for (int x = 0; x < Cell; ++x) {
                // The upper left 4 x 4 pixels are fully transparent; elsewhere alpha grows with x
                // from 200 to 231. Partly transparent pixels show whether alpha is carried through
                // the colouring.
                const int alpha = (x < 4 && y < 4) ? 0 : 200 + x;
                // Red rises with x and green with y, so a picture that is shifted or mirrored does
                // not match.
                sheet->setPixel(x, y, qRgba(x * 8, y * 8, 255 - x * 4, alpha));
                // The mask goes into the cell on the right. Its colours are opaque and so survive
                // the conversion unchanged, which lets tests compare with maskPixel directly.
                sheet->setPixel(Cell + x, y, maskPixel(y));
            }
        }
        // Decoded sheets are premultiplied.
        m_pManager->storeDecompressedSpritesheet(QStringLiteral("outfit.png"),
            std::make_shared<QImage>(sheet->convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        // Kept by the fixture as well, because the tests read its requests and emit its signals to
        // deliver a tile.
        m_pDiskIO = std::make_shared<TRecordingMinimapDiskIO>();
        m_pMinimapTileManager = std::make_shared<dravo::minimap::TMinimapTileManager>(m_pDiskIO, nullptr);
        m_pResolver = std::make_unique<TSpriteResolver>(m_pManager, m_pMinimapTileManager);
    }

    // Bands of seven rows: 0 to 6 yellow, 7 to 13 red, 14 to 20 green, 21 to 27 blue, and 28 to 31
    // the fifth colour. Within a cell y / 7 is at most 4, so the bands do not start over.
    static QRgb maskPixel(int y)
    {
        static const QRgb bands[] = { 0xFFFFFF00U, 0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFF123456U };
        return bands[(y / 7) % 5];
    }

    // Members are destroyed from the last to the first, so the resolver goes before the managers
    // it works with.
    std::shared_ptr<TSpritesheetManager> m_pManager;
    std::shared_ptr<TRecordingMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<dravo::minimap::TMinimapTileManager> m_pMinimapTileManager;
    std::unique_ptr<TSpriteResolver> m_pResolver;
};

TEST_F(SpriteResolverTest, OutfitIsColouredThroughItsMaskPixelByPixel)
{
    // The four colours belong to the yellow, red, green and blue bands in this order.
    const std::array<QColor, 4> colors { QColor(200, 100, 50), QColor(10, 20, 30), QColor(255, 255, 255),
        QColor(0, 128, 255) };
    const TMaskedAppearanceInstanceSpriteInfo info(
        cell("outfit.png", 0, 1), cell("outfit.png", 1, 2), colors, QRect());
    const std::shared_ptr<TSprite> sprite = m_pResolver->resolve(info);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->m_CanUseAtlas);
    EXPECT_TRUE(sprite->m_TrimTransparentBorder);
    const QImage image = sprite->image();
    ASSERT_EQ(image.size(), QSize(Cell, Cell));
    // Read from the stored sheet and not from the painted one, so the expected values start from
    // the same premultiplied pixels as the resolver.
    const QImage base = m_pManager->getSpritesheet(QStringLiteral("outfit.png"))->copy(0, 0, Cell, Cell);
    for (int y = 0; y < Cell; ++y) {
        const int band = (y / 7) % 5;
        // Where the mask has none of the four colours, white is used: multiplying by 255 / 255
        // leaves the base as it is.
        const QColor chosen = band < 4 ? colors[static_cast<std::size_t>(band)] : QColor(Qt::white);
        for (int x = 0; x < Cell; ++x) {
            const QRgb o = base.pixel(x, y);
            // Each channel is scaled by the chosen colour with the fraction cut off: 100 under red
            // 200 gives 100 * 200 / 255 = 78. Alpha is taken over from the base.
            const QRgb expected = qRgba(qRed(o) * chosen.red() / 255, qGreen(o) * chosen.green() / 255,
                qBlue(o) * chosen.blue() / 255, qAlpha(o));
            // The comparison is exact, so rounding up instead of cutting off would already fail.
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(SpriteResolverTest, MissingRecordOrSheetGivesNothingYet)
{
    // Default colours will do, since none of these requests gets as far as painting.
    const std::array<QColor, 4> colors {};
    // First the mask has no record at all, then it has one whose sheet was not decoded. In both
    // the base alone is not enough to give a sprite.
    EXPECT_FALSE(m_pResolver->resolve(
        TMaskedAppearanceInstanceSpriteInfo(cell("outfit.png", 0, 1), nullptr, colors, {})));
    EXPECT_FALSE(m_pResolver->resolve(
        TMaskedAppearanceInstanceSpriteInfo(cell("outfit.png", 0, 1), cell("other.png", 0, 9), colors, {})));
    EXPECT_FALSE(m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(nullptr, {})));
    EXPECT_FALSE(m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(cell("other.png", 0, 9), {})));
    EXPECT_FALSE(m_pResolver->resolve(TDummyAppearanceInstanceSpriteInfo()));
    // A stack without layers gives null and not an empty picture.
    EXPECT_FALSE(m_pResolver->resolve(TLayeredAppearanceInstanceSpriteInfo({}, {})));
    // One layer that cannot be made empties the whole stack.
    EXPECT_FALSE(m_pResolver->resolve(TLayeredAppearanceInstanceSpriteInfo(
        { std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(cell("outfit.png", 0, 1), QRect()),
            std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(cell("other.png", 0, 9), QRect()) },
        {})));
}

TEST_F(SpriteResolverTest, SheetCellAndOpaqueCell)
{
    // Takes column 1, so a resolver that ignored the source rectangle would return the base
    // picture from column 0.
    const auto sprite =
        m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(cell("outfit.png", 1, 2), {}));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), QSize(Cell, Cell));
    EXPECT_EQ(sprite->image().size(), QSize(Cell, Cell));
    // Row 8 lies in the red band; the next check takes the last pixel of the cell, which belongs
    // to the fifth band and catches a cut that is one pixel off.
    EXPECT_EQ(sprite->image().pixel(5, 8), maskPixel(8));
    EXPECT_EQ(sprite->image().pixel(Cell - 1, Cell - 1), maskPixel(Cell - 1));

    // The same cell as the base picture, now marked opaque.
    const auto opaque =
        m_pResolver->resolve(TSpritesheetAppearanceInstanceSpriteInfo(cell("outfit.png", 0, 1, true), {}));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->image().format(), QImage::Format_RGB32);
    // Pixel (0, 0) is in the transparent corner, yet reports 255, since a format without alpha has
    // nothing else to report.
    EXPECT_EQ(qAlpha(opaque->image().pixel(0, 0)), 255);
}

TEST_F(SpriteResolverTest, LayersArePaintedBottomFirst)
{
    // Mask cell over the base cell: the opaque mask covers it entirely.
    const TLayeredAppearanceInstanceSpriteInfo info(
        { std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(cell("outfit.png", 0, 1), QRect()),
            std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(cell("outfit.png", 1, 2), QRect()) },
        {});
    // The mask is listed second and must therefore be on top; painted the other way round, the
    // half transparent base would alter its colours.
    const auto sprite = m_pResolver->resolve(info);
    ASSERT_TRUE(sprite);
    // One row from each of the five bands.
    for (const int y : { 0, 8, 15, 22, 30 })
        EXPECT_EQ(sprite->image().pixel(3, y), maskPixel(y)) << y;
}

TEST_F(SpriteResolverTest, CreatureMarksAreNestedSquares)
{
    // The first colour is the outermost frame, the second lies inside it.
    const TCreatureMarkAppearanceInstanceSpriteInfo info({ QColor(Qt::red), QColor(Qt::blue) });
    const auto sprite = m_pResolver->resolve(info);
    ASSERT_TRUE(sprite);
    const QImage image = sprite->image();
    EXPECT_EQ(image.size(), QSize(Cell, Cell));
    // Row 16 crosses the frames in the middle: pixel 1 is in the red one, pixel 3 in the blue one,
    // and the centre stays transparent so that the creature is not covered.
    EXPECT_EQ(image.pixelColor(1, 16), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(3, 16), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(16, 16).alpha(), 0);
}

TEST_F(SpriteResolverTest, WholeSheetAndEffects)
{
    // A whole sheet is kept out of the atlas. The scale is only carried along: with 2.0 the size
    // is still 384 x 384.
    const auto whole = m_pResolver->resolve(TAssetSpritesheetIdentifier(QStringLiteral("outfit.png"), 2.0f));
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->m_CanUseAtlas);
    EXPECT_EQ(whole->scale(), 2.0);
    EXPECT_EQ(whole->size(), QSize(384, 384));
    EXPECT_FALSE(m_pResolver->resolve(TAssetSpritesheetIdentifier(QStringLiteral("other.png"), 1.0f)));

    // The info is a local object, while the wrapper takes a shared pointer, so it is given a
    // clone.
    const TSpritesheetAppearanceInstanceSpriteInfo base(cell("outfit.png", 1, 2), {});
    // Kind 1 replaces the colour of the picture: the yellow pixel at (0, 0) loses its red entirely
    // and takes on the alpha of the fill.
    const auto fill =
        m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(base.clone(), 1, QColor(0, 255, 0, 128)));
    ASSERT_TRUE(fill);
    EXPECT_TRUE(fill->m_TrimTransparentBorder); // copied from the base
    const QColor filledPixel = fill->image().pixelColor(0, 0);
    EXPECT_EQ(filledPixel.green(), 255);
    EXPECT_EQ(filledPixel.red(), 0);
    // Going through premultiplied values can shift alpha by one step, hence the tolerance.
    EXPECT_NEAR(filledPixel.alpha(), 128, 1);

    // Kind 0 mixes the colour with the picture and does not replace it; the mask is opaque, so
    // alpha stays 255.
    const auto tint =
        m_pResolver->resolve(TEffectWrapperSpritesheetIdentifier(base.clone(), 0, QColor(255, 255, 255)));
    ASSERT_TRUE(tint);
    // Yellow mask band under white: (255 + 255) * 127 / 255 and (0 + 255) * 127 / 255.
    EXPECT_EQ(tint->image().pixel(0, 0), qRgba(254, 254, 127, 255));
}

TEST(AppearanceTypeSpritesheetMappingTest, RecordsTheSheetsOfEveryGroup)
{
    TAppearanceType type;
    type.m_Category = APPEARANCE_CATEGORY_OUTFIT;
    type.m_ID = 12;
    // The sheet b.png appears in both groups but only once in the result, which is a set. The
    // placeholder id in the second group must not be listed as a sheet.
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE].m_Sprites = { cell("a.png", 0, 1), cell("b.png", 0, 2) };
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_MOVING].m_Sprites = { cell("b.png", 1, 3),
        cell("invalid_spritesheet_id", 0, 4) };
    TAppearanceTypeSpritesheetMapping mapping;
    // A type that was not added yet gives an empty set and no error.
    EXPECT_TRUE(mapping.getSpritesheetIDsForAppearanceType(type).empty());
    TSpritesheetsMetadataManager metadata;
    mapping.addAppearanceType(metadata, type);
    EXPECT_EQ(
        mapping.getSpritesheetIDsForAppearanceType(type), (std::set<TSpritesheetID> { "a.png", "b.png" }));

    // An unknown category, on the other hand, throws, even though the id 12 has been recorded
    // under the outfit category.
    type.m_Category = static_cast<EAppearanceCategory>(4);
    EXPECT_THROW(mapping.getSpritesheetIDsForAppearanceType(type), std::out_of_range);
}

// Requests through game actions: what can be made is answered at once, the rest
// waits for its sheet and is answered on the event-loop turn after it arrived.
// Minimap tile images as the files hold them: 8-bit indexed with a colour table.
QImage indexedTileImage(int step)
{
    // With this format a pixel holds a table index and no colour, so setPixel below is given a
    // number from 0 to 255.
    QImage image(256, 256, QImage::Format_Indexed8);
    QVector<QRgb> table;
    // The 256 entries all differ in red, so two different indices cannot look alike. The step
    // changes both the blue values and the pattern, which makes images with different steps
    // distinguishable.
    for (int i = 0; i < 256; ++i)
        table.push_back(qRgb(i, 255 - i, (i * step) % 256));
    image.setColorTable(table);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, static_cast<uint>((x * step + y) % 256));
    }
    return image;
}

TEST_F(SpriteResolverTest, MinimapTileShowsThePlaceholderUntilItsImagesArrive)
{
    // Both x and y are multiples of 256, the side of a tile: 124 * 256 and 125 * 256.
    const dravo::worldmap::TWorldMapCoordinate origin(31744, 32000, 7);
    const TMinimapTileSpritesheetIdentifier color(origin, 0, 0.03125F);
    // In contrast to a missing sheet, a missing tile gives a sprite at once, an opaque black one
    // in full tile size, and starts the reading.
    const std::shared_ptr<TSprite> placeholder = m_pResolver->resolve(color);
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->m_CanUseAtlas);
    // 0.03125 is 1/32 and exact in float, so it can be compared as a double without a tolerance.
    EXPECT_DOUBLE_EQ(placeholder->scale(), 0.03125);
    const QImage black = placeholder->image();
    ASSERT_EQ(black.size(), QSize(256, 256));
    EXPECT_EQ(black.pixel(0, 0), 0xFF000000U);
    EXPECT_EQ(black.pixel(255, 255), 0xFF000000U);
    // Asking again while the tile is read does not read it twice.
    EXPECT_TRUE(m_pResolver->resolve(TMinimapTileSpritesheetIdentifier(origin, 1, 0.03125F)));
    // Both layers belong to one tile, so the request for layer 1 joins the reading that layer 0
    // began.
    ASSERT_EQ(m_pDiskIO->requests.size(), 1U);
    EXPECT_EQ(m_pDiskIO->requests[0].x, origin.x);

    const QImage colorImage = indexedTileImage(1);
    const QImage waypointCostImage = indexedTileImage(3);
    dravo::minimap::TMinimapTile tile(origin, colorImage, waypointCostImage);
    // Plays the part of the disk. The tile is resolved right after this without running the event
    // loop, so the signal has to be handled directly.
    emit m_pDiskIO->loadingMinimapTileSucceeded(tile);
    // The second kind is the mask of the fields not seen yet.
    const QImage unexploredMask = tile.getUnexploredMaskImage();

    struct LayerCase {
        std::int32_t layer;
        QImage expected;
    };
    // Layer 0 is the colour image and layer 1 the mask. The scale differs from that of the first
    // request, so the tile must be found by its origin whatever scale is asked for.
    for (const LayerCase &row : { LayerCase { 0, colorImage }, LayerCase { 1, unexploredMask } }) {
        const std::shared_ptr<TSprite> sprite =
            m_pResolver->resolve(TMinimapTileSpritesheetIdentifier(origin, row.layer, 0.5F));
        ASSERT_TRUE(sprite);
        EXPECT_DOUBLE_EQ(sprite->scale(), 0.5);
        const QImage image = sprite->image();
        ASSERT_EQ(image.size(), QSize(256, 256));
        // Two corners and two inner points; comparing through pixel gives colours, so the formats
        // of the two images need not agree.
        for (const QPoint point : { QPoint(0, 0), QPoint(7, 3), QPoint(200, 100), QPoint(255, 255) })
            EXPECT_EQ(image.pixel(point), row.expected.pixel(point)) << row.layer << point.x() << point.y();
    }
    // Makes sure that the layers differ at a point that was compared above; otherwise one picture
    // for both could have passed.
    EXPECT_NE(m_pResolver->resolve(color)->image().pixel(7, 3),
        m_pResolver->resolve(TMinimapTileSpritesheetIdentifier(origin, 1, 0.03125F))->image().pixel(7, 3));
    // A layer number that does not exist gives a sprite with a null image, not a null sprite, so a
    // caller has to test the image as well.
    const std::shared_ptr<TSprite> unknownLayer =
        m_pResolver->resolve(TMinimapTileSpritesheetIdentifier(origin, 2, 1.0F));
    ASSERT_TRUE(unknownLayer);
    EXPECT_TRUE(unknownLayer->image().isNull());
    // None of the later calls read the tile from disk again.
    EXPECT_EQ(m_pDiskIO->requests.size(), 1U);
}

TEST_F(SpriteResolverTest, GameActionRequestsAreAnsweredOnceTheirSheetArrives)
{
    using dravo::input::IGameAction;
    using dravo::input::TGameActionResolveSprite;
    using dravo::input::TGameActionSpriteResolved;
    // The spy stores signal arguments as QVariant, for which the pointer type has to be registered
    // first.
    qRegisterMetaType<std::shared_ptr<IGameAction>>();
    // Set up before the first request, because an answer given at once would otherwise be missed.
    QSignalSpy answers(m_pResolver.get(), &TSpriteResolver::publishGameAction);
    const auto ready = std::make_shared<TAssetSpritesheetIdentifier>(QStringLiteral("outfit.png"), 1.0f);
    const auto later = std::make_shared<TAssetSpritesheetIdentifier>(QStringLiteral("later.png"), 2.0f);

    // An action of another kind must be passed over without an answer; the count of 1 after the
    // next call proves it.
    m_pResolver->handleGameAction(std::make_shared<dravo::input::TGameActionSetTactics>(0, false, false, 0));
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(ready));
    ASSERT_EQ(answers.count(), 1);
    // The same identifier twice counts as two requests, as each sender expects its own answer.
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(later));
    m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(later));
    EXPECT_EQ(answers.count(), 1);
    EXPECT_EQ(m_pResolver->getPendingRequestCount(), 2U);

    // First emission, first argument. The static cast does not check anything, so the action type
    // is compared straight after it.
    auto first = std::static_pointer_cast<TGameActionSpriteResolved>(
        answers.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_EQ(first->getActionType(), TGameActionSpriteResolved::ActionType);
    EXPECT_TRUE(first->getIdentifier()->equals(*ready));
    // The answer holds an equal identifier but not the object that was passed in, so it must be
    // matched with equals and not by pointer.
    EXPECT_NE(first->getIdentifier().get(), ready.get());
    EXPECT_EQ(first->getSprite()->size(), QSize(384, 384));

    auto sheet = std::make_shared<QImage>(64, 64, QImage::Format_ARGB32_Premultiplied);
    sheet->fill(Qt::red);
    // Storing the sheet is what sets off the new attempt, but the answers come only when the event
    // loop runs, which wait takes care of.
    m_pManager->storeDecompressedSpritesheet(QStringLiteral("later.png"), sheet);
    ASSERT_TRUE(answers.wait(1000));
    // One wait is enough for both answers, since they are sent in the same turn: 1 + 2 = 3.
    ASSERT_EQ(answers.count(), 3);
    EXPECT_EQ(m_pResolver->getPendingRequestCount(), 0U);
    // Starts at 1, because entry 0 is the immediate answer from before.
    for (int i = 1; i < 3; ++i) {
        auto answer = std::static_pointer_cast<TGameActionSpriteResolved>(
            answers.at(i).at(0).value<std::shared_ptr<IGameAction>>());
        EXPECT_TRUE(answer->getIdentifier()->equals(*later));
        EXPECT_DOUBLE_EQ(answer->getSprite()->scale(), 2.0);
    }
}

// Counts how often a whole sheet is asked for, to see when pending requests are tried again.
class TCountingSpriteResolver : public TSpriteResolver {
public:
    using TSpriteResolver::TSpriteResolver;

    // Called by the resolver through the virtual function, so each attempt is counted before the
    // normal work is done, including those that return null.
    std::shared_ptr<TSprite> resolveAssetSpritesheet(const TAssetSpritesheetIdentifier &identifier) override
    {
        ++attempts;
        return TSpriteResolver::resolveAssetSpritesheet(identifier);
    }

    int attempts = 0;
};

TEST_F(SpriteResolverTest, RequestsThatCanNeverBeAnsweredAreDropped)
{
    using dravo::input::TGameActionResolveSprite;
    QSignalSpy answers(m_pResolver.get(), &TSpriteResolver::publishGameAction);
    const std::array<QColor, 4> colors {};
    // Each of these lacks something that no arriving sheet can supply: a dummy has no picture, an
    // empty stack no layers, one record names no real sheet, and one mask has no record. Left
    // waiting, they would be tried again at each arrival without end.
    const std::shared_ptr<dravo::sprites::ISpriteIdentifier> never[] = {
        std::make_shared<TDummyAppearanceInstanceSpriteInfo>(),
        std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
            std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> {}, QRect()),
        std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(
            cell("invalid_spritesheet_id", 0, 9), QRect()),
        std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
            cell("outfit.png", 0, 1), nullptr, colors, QRect()),
        // A stack whose sheets are all there but one layer of which is a dummy.
        std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
            std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> {
                std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(cell("outfit.png", 0, 1), QRect()),
                std::make_shared<TDummyAppearanceInstanceSpriteInfo>() },
            QRect()),
    };
    for (const auto &pIdentifier : never)
        m_pResolver->handleGameAction(std::make_shared<TGameActionResolveSprite>(pIdentifier));

    EXPECT_EQ(m_pResolver->getPendingRequestCount(), 0U);
    // Gives a delayed answer the chance to appear before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.count(), 0);
}

TEST_F(SpriteResolverTest, APendingRequestIsTriedAgainOnlyWhenASheetArrives)
{
    using dravo::input::TGameActionResolveSprite;
    // Works on the managers of the fixture, so sheets stored there reach this resolver as well.
    TCountingSpriteResolver resolver(m_pManager, m_pMinimapTileManager);
    QSignalSpy answers(&resolver, &TSpriteResolver::publishGameAction);
    resolver.handleGameAction(std::make_shared<TGameActionResolveSprite>(
        std::make_shared<TAssetSpritesheetIdentifier>(QStringLiteral("later.png"), 1.0f)));
    // The request is tried once on arrival and then waits, since later.png is not there.
    ASSERT_EQ(resolver.attempts, 1);

    // Five turns of the event loop without a new sheet; a resolver that kept asking would raise
    // the count.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(resolver.attempts, 1) << "nothing arrived, so nothing is tried again";

    // Another sheet arriving tries once more; the request still waits.
    auto sheet = std::make_shared<QImage>(64, 64, QImage::Format_ARGB32_Premultiplied);
    sheet->fill(Qt::red);
    m_pManager->storeDecompressedSpritesheet(QStringLiteral("elsewhere.png"), sheet);
    // The attempt is made in a later turn, so the loop has to run until the count reaches 2. No
    // answer is sent this time, so waiting for the signal would not do.
    ASSERT_TRUE(QTest::qWaitFor([&resolver] { return resolver.attempts == 2; }));
    EXPECT_EQ(resolver.getPendingRequestCount(), 1U);

    // The picture is the same one as before; what matters is the name under which it is stored.
    m_pManager->storeDecompressedSpritesheet(QStringLiteral("later.png"), sheet);
    ASSERT_TRUE(answers.wait(1000));
    EXPECT_EQ(resolver.getPendingRequestCount(), 0U);
}

} // namespace
