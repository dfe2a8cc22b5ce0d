/*
 * Tests the storage that decides which minimap icons are drawn and which places lie under a
 * coordinate. Camera, markers, static map data and the symbol filter feed it; a change to one of
 * them makes it emit a signal, and the next query rebuilds its lists. Each test places markers
 * inside the camera's view, then asks for the draw list or for the places at a field. Places are
 * compared by the index of their variant type, so the tests do not depend on the contents of the
 * entries.
 */
#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace dravo::worldmap;
using dravo::minimap::TMinimapMarkerStorage;
using dravo::minimap::TMinimapRenderInfoStorage;

// The camera shows 20 x 15 fields of floor 7 from (32000, 32100): the docks
// of the generated map, whose sub-area covers 32000..32039 x 32100..32129.
class MinimapRenderInfoStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sprites are registered by path, so the icon has to exist as a real file; the temporary
        // directory keeps it for the length of the test.
        const QString icon = m_Directory.filePath(QStringLiteral("marker.png"));
        QImage(12, 12, QImage::Format_ARGB32).save(icon);
        m_pSprites->registerResourceImage(2, icon);
        // Camera positions count 32 sub-fields to a field, and 640 x 480 pixels at 32 per field
        // show 20 x 15 fields.
        m_pCamera->setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, 7));
        m_pCamera->setViewportSize(QSize(640, 480));
        m_pStaticData->loadStaticMapData(dravo::assetgenerator::serialize(dravo::assetgenerator::makeMap()));
        m_Storage.setStaticDataStorage(m_pStaticData);
        m_Storage.setResourceSpritesManager(m_pSprites);
        // The filter is indexed by symbol: only index 3 is on, so symbol 3 is shown and symbol 4,
        // past the end of the list, is not.
        m_Storage.setMinimapMarkersFilter({ false, false, false, true });
    }

    void mark(const TWorldMapCoordinate &field, std::uint8_t symbol)
    {
        m_pMarkers->setMarker({ field, symbol, QStringLiteral("marker"), {} });
    }

    // The kinds of the places found, icons before sub-areas.
    static std::vector<int> kindsOf(const std::vector<TWorldMapAreaEntry> &entries)
    {
        std::vector<int> kinds;
        for (const TWorldMapAreaEntry &entry : entries)
            kinds.push_back(entry.second.which());
        // Descending order puts kind 4 before kind 1, which makes the comparison independent of
        // the order in which the storage finds places.
        std::sort(kinds.begin(), kinds.end(), std::greater<>());
        return kinds;
    }

    // These are the positions of the alternatives within the entry's variant, as which() reports
    // them. Reordering the variant's types means changing them here.
    static constexpr int MarkerKind = 4;
    static constexpr int SubAreaKind = 1;

    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::sprites::TResourceSpritesManager> m_pSprites =
        std::make_shared<dravo::sprites::TResourceSpritesManager>();
    std::shared_ptr<dravo::renderer::TWorldMapCamera> m_pCamera =
        std::make_shared<dravo::renderer::TWorldMapCamera>();
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkers = std::make_shared<TMinimapMarkerStorage>();
    // Members are initialised in the order of declaration: the markers must stand before this line
    // and the camera before m_Storage, as both are passed to constructors.
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    TMinimapRenderInfoStorage m_Storage { m_pCamera };
};

TEST_F(MinimapRenderInfoStorageTest, OnlyMarkersOfTheChosenSymbolsAreDrawnOrFound)
{
    const TWorldMapCoordinate shown(32005, 32105, 7);
    const TWorldMapCoordinate hidden(32010, 32110, 7);
    mark(shown, 3);
    mark(hidden, 4);

    const auto drawn = m_Storage.updateRenderInfos();
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn.front().first.origin(), shown);
    // The NPC in view is not drawn: no sub-area is known to be explored.
    EXPECT_EQ(kindsOf(m_Storage.getAreasAtCoordinate(shown)), (std::vector<int> { MarkerKind, SubAreaKind }));
    // The filter applies to lookups too: the hidden marker is not found, only the sub-area around
    // it.
    EXPECT_EQ(kindsOf(m_Storage.getAreasAtCoordinate(hidden)), std::vector<int> { SubAreaKind });
}

TEST_F(MinimapRenderInfoStorageTest, OverlappingIconsAreAllFoundAndNothingFarOutside)
{
    mark(TWorldMapCoordinate(32005, 32105, 7), 3);
    mark(TWorldMapCoordinate(32006, 32105, 7), 3);
    // The second marker stands on the next field but is found here as well, so a lookup goes by
    // the area an icon covers. updateRenderInfos is not called first; the lookup refreshes the
    // lists itself.
    EXPECT_EQ(kindsOf(m_Storage.getAreasAtCoordinate(TWorldMapCoordinate(32005, 32105, 7))),
        (std::vector<int> { MarkerKind, MarkerKind, SubAreaKind }));
    EXPECT_TRUE(m_Storage.getAreasAtCoordinate(TWorldMapCoordinate(32200, 32300, 7)).empty());
}

TEST_F(MinimapRenderInfoStorageTest, ChangesMarkTheListsStaleAndTheNextCallRebuildsThem)
{
    // Created after SetUp, so the changes made there are not counted.
    QSignalSpy changed(&m_Storage, &TMinimapRenderInfoStorage::renderInfosChanged);
    mark(TWorldMapCoordinate(32005, 32105, 7), 3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_Storage.updateRenderInfos().size(), 1U);

    // Moving the camera away leaves the marker out of view.
    m_pCamera->setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(33000 * 32, 32100 * 32, 7));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_Storage.updateRenderInfos().empty());
    // The field still belongs to the sub-area, but it is out of view now, and lookups cover only
    // what the camera shows.
    EXPECT_TRUE(m_Storage.getAreasAtCoordinate(TWorldMapCoordinate(32005, 32105, 7)).empty());

    m_Storage.setMinimapMarkersFilter({});
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
