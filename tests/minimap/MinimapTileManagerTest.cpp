/*
 * Exercises the tile manager against real files in a temporary directory. A request for a tile not
 * in memory returns null and starts a read; once both of its pictures have arrived, the manager
 * publishes actions that drop the placeholder sprites, and the next request succeeds. Answers from
 * the disk need the event loop, so the tests wait on a spy before asking again. Tiles the storage
 * already holds, and default tiles from a directory, are handled within the call.
 */
#include "MinimapTileImages.h"
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionValue.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTileManager.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::input::TGameActionRemoveSpriteIdentifierFromCache;
using dravo::minimap::TMinimapDiskIO;
using dravo::minimap::TMinimapTileManager;
using dravo::sprites::TMinimapTileSpritesheetIdentifier;
using dravo::worldmap::TWorldMapCoordinate;

// The corner of a 256-field tile: 32000 = 125 * 256 and 31744 = 124 * 256.
const TWorldMapCoordinate Origin(32000, 31744, 7);

class MinimapTileManagerTest : public testing::Test {
protected:
    // Members are built in the order of their declaration: the directory before the helper that
    // takes its path, the storage before the manager, the spies last because they attach to
    // finished objects. The spy on published actions is thus connected before the loop set up in
    // the body and records an action before the manager gets it back.
    MinimapTileManagerTest()
        : m_pFileSystemHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()))
        , m_pDiskIO(std::make_shared<dravo::minimap::TMinimapDiskIOAsync>(m_pFileSystemHelper))
        , m_Manager(m_pDiskIO, m_pStorage)
        , m_Published(&m_Manager, &TMinimapTileManager::publishGameAction)
        , m_Failed(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed)
    {
        // The client's router hands every action back to its publisher.
        QObject::connect(&m_Manager, &TMinimapTileManager::publishGameAction, &m_Manager,
            &TMinimapTileManager::handleGameAction);
    }

    // Seeds 1 and 3 keep the pictures apart: pixel (10, 2) holds 10 + 1 * 2 = 12 in the colour
    // tile and 10 + 3 * 2 = 16 in the cost tile.
    void writeTile(const TWorldMapCoordinate &origin, bool withWaypointCost = true)
    {
        m_pFileSystemHelper->writeMinimapColorTile(origin, minimapTileImage(1));
        if (withWaypointCost)
            m_pFileSystemHelper->writeMinimapWaypointCostTile(origin, minimapTileImage(3));
    }

    static std::shared_ptr<dravo::input::IGameAction> removal(
        std::shared_ptr<dravo::sprites::ISpriteIdentifier> p)
    {
        return std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(std::move(p));
    }

    // Declared first and so destroyed last: the directory outlives the objects that work in it.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<dravo::minimap::TMinimapDiskIOAsync> m_pDiskIO;
    std::shared_ptr<dravo::minimap::TMinimapTileStorage> m_pStorage =
        std::make_shared<dravo::minimap::TMinimapTileStorage>();
    TMinimapTileManager m_Manager;
    QSignalSpy m_Published;
    QSignalSpy m_Failed;
};

TEST_F(MinimapTileManagerTest, ReadsATileOnceAndDropsThePlaceholdersWhenItArrives)
{
    writeTile(Origin);
    EXPECT_FALSE(m_Manager.getTile(Origin));
    // This request falls while the first is still being read and must not start another. The two
    // actions counted below belong to one arrival, one for each layer.
    EXPECT_FALSE(m_Manager.getTile(Origin));
    ASSERT_TRUE(m_Published.wait());
    ASSERT_EQ(m_Published.count(), 2);

    std::vector<std::int32_t> layers;
    for (const QList<QVariant> &arguments : m_Published) {
        const auto pAction = arguments.at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
        ASSERT_EQ(pAction->getActionType(), TGameActionRemoveSpriteIdentifierFromCache::ActionType);
        const auto &identifier = static_cast<const TMinimapTileSpritesheetIdentifier &>(
            *static_cast<const TGameActionRemoveSpriteIdentifierFromCache &>(*pAction).getIdentifier());
        EXPECT_EQ(identifier.getTileCoordinate().x, Origin.x);
        EXPECT_EQ(identifier.getTileCoordinate().y, Origin.y);
        EXPECT_FLOAT_EQ(identifier.getScale(), 0.03125F);
        layers.push_back(identifier.getLayer());
    }
    EXPECT_EQ(layers, (std::vector<std::int32_t> { 1, 0 }));

    // The manager has by now received its own two removal actions back, and the tile must still be
    // held. A removal that it did not publish evicts the tile, as a later test shows.
    const auto pTile = m_Manager.getTile(Origin);
    ASSERT_TRUE(pTile);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 12);
    EXPECT_EQ(pTile->getWaypointCostImage().pixelIndex(10, 2), 16);
    EXPECT_EQ(m_Failed.count(), 0);
    // The second kind is the mask of what is still unseen: index 0 only.
    const QImage mask = *m_Manager.getMinimapTileImage(Origin, TMinimapTileManager::UnexploredMaskImage);
    // With seed 1, pixel (0, 0) holds index 0 and is opaque in the mask, while pixel (1, 0) holds
    // index 1 and is transparent.
    EXPECT_EQ(qAlpha(mask.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(mask.pixel(1, 0)), 0);
}

TEST_F(MinimapTileManagerTest, TileWithoutBothFilesIsAskedForAgain)
{
    writeTile(Origin, false);
    EXPECT_FALSE(m_Manager.getTile(Origin));
    ASSERT_TRUE(m_Failed.wait());
    // A failed read must not leave the tile marked as pending, or this call would start nothing
    // and the second wait would run out.
    EXPECT_FALSE(m_Manager.getTile(Origin));
    ASSERT_TRUE(m_Failed.wait());
    EXPECT_EQ(m_Published.count(), 0);
}

TEST_F(MinimapTileManagerTest, RemovalOfATileIdentifierEvictsTheTile)
{
    writeTile(Origin);
    m_Manager.getTile(Origin);
    ASSERT_TRUE(m_Published.wait());
    ASSERT_TRUE(m_Manager.getTile(Origin));

    // Other actions and other identifier kinds leave the tile alone.
    m_Manager.handleGameAction(std::make_shared<dravo::input::TGameActionResolveSprite>(
        std::make_shared<TMinimapTileSpritesheetIdentifier>(Origin, 0, 1.0F)));
    m_Manager.handleGameAction(removal(
        std::make_shared<dravo::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("sheet"), 1.0F)));
    EXPECT_TRUE(m_Manager.getTile(Origin));

    // Any layer and scale of the tile evicts it; the next request reads it anew.
    m_Manager.handleGameAction(removal(std::make_shared<TMinimapTileSpritesheetIdentifier>(Origin, 1, 2.0F)));
    // This call finds the tile gone and also starts the new read that the wait below depends on.
    EXPECT_FALSE(m_Manager.getTile(Origin));
    EXPECT_TRUE(m_Published.wait());
    EXPECT_TRUE(m_Manager.getTile(Origin));
}

TEST_F(MinimapTileManagerTest, PaintedTileDropsItsPicturesFromTheCachesOnlyWhenItChanged)
{
    const auto pTile =
        std::make_shared<dravo::minimap::TMinimapTile>(Origin, minimapTileImage(1), minimapTileImage(3));
    // A fresh tile is not marked as changed, so the notification alone publishes nothing; the flag
    // set below makes the difference.
    m_Manager.onMinimapTileChangedInStorage(pTile);
    EXPECT_EQ(m_Published.count(), 0);

    pTile->setChanged(true);
    m_Manager.onMinimapTileChangedInStorage(pTile);
    ASSERT_EQ(m_Published.count(), 2);
    for (const QList<QVariant> &arguments : m_Published) {
        const auto pAction = arguments.at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
        const auto &identifier = static_cast<const TMinimapTileSpritesheetIdentifier &>(
            *static_cast<const TGameActionRemoveSpriteIdentifierFromCache &>(*pAction).getIdentifier());
        EXPECT_EQ(identifier.getTileCoordinate(), Origin);
    }
}

TEST_F(MinimapTileManagerTest, ATileTheStorageHoldsIsDrawnWithoutReadingTheDisk)
{
    // No file is written in this test, so the tile can come from nowhere but the storage.
    m_pStorage->setMinimapDataOfField(
        TWorldMapCoordinate(Origin.x + 3, Origin.y, 7), QColor(255, 255, 255), 1, false, false);
    const auto pTile = m_Manager.getTile(Origin);
    ASSERT_TRUE(pTile);
    // The painted field lies 3 to the right of the corner, hence pixel (3, 0); white is stored as
    // index 215.
    EXPECT_EQ(pTile->getColorImage().pixelIndex(3, 0), 215);
    EXPECT_EQ(m_Published.count(), 2);
    EXPECT_EQ(m_Failed.count(), 0);
}

// Default tiles are shipped for the tutorial; the player's own files are
// merged in under them afterwards, and what the default knows wins.
TEST_F(MinimapTileManagerTest, DefaultTilesComeFromTheDirectoryByTheirNames)
{
    QTemporaryDir defaults;
    const auto save = [&defaults](const char *name, int seed) {
        ASSERT_TRUE(minimapTileImage(seed).save(defaults.filePath(QString::fromLatin1(name)), "PNG"));
    };
    // The one pair that becomes a tile; the files saved after it must add nothing to the storage.
    save("Minimap_Color_32000_31744_7.png", 1);
    save("Minimap_WaypointCost_32000_31744_7.png", 3);
    save("Minimap_Color_32000_31744_15.png", 1); // no partner: skipped
    // x has four digits here instead of five, and the pair after it is named in lower case;
    // neither yields a tile.
    save("Minimap_Color_3200_31744_7.png", 1);
    save("minimap_color_32256_31744_7.png", 1);
    save("Minimap_WaypointCost_32256_31744_7.png", 3);
    save("Minimap_Color_00000_00000_0.png", 1);
    save("Minimap_WaypointCost_00000_00000_0.png", 3);
    // The name fits and the partner exists, but the picture is 8 by 8 instead of 256 by 256.
    QImage(8, 8, QImage::Format_Indexed8)
        .save(defaults.filePath(QStringLiteral("Minimap_Color_32512_31744_7.png")), "PNG");
    save("Minimap_WaypointCost_32512_31744_7.png", 3);

    m_pStorage->setMinimapDataOfField(Origin, QColor(255, 255, 255), 1, false, false);
    // Created after the painting, so a read requested by the painting itself would not be counted;
    // the one request expected below comes from loading the defaults.
    QSignalSpy reading(
        m_pStorage.get(), &dravo::minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    m_Manager.handleGameAction(
        std::make_shared<dravo::input::TGameActionLoadDefaultMinimapTilesFromResources>(defaults.path()));

    ASSERT_EQ(reading.count(), 1);
    EXPECT_EQ(reading.at(0).at(0).value<TWorldMapCoordinate>(), Origin);
    ASSERT_EQ(m_pStorage->getTiles().size(), 1u);
    const auto &pTile = m_pStorage->getTiles().at(Origin);
    EXPECT_EQ(pTile->getColorImage().pixelIndex(10, 2), 12);
    // Pixel (0, 0) of the default is unseen: the field painted before fills it.
    EXPECT_EQ(pTile->getColorImage().pixelIndex(0, 0), 215);
    // The merged tile counts as changed, while its disk load is still open because the read
    // requested above has not been answered.
    EXPECT_TRUE(pTile->isChanged());
    EXPECT_FALSE(pTile->isDiskLoadFinished());
}

} // namespace
