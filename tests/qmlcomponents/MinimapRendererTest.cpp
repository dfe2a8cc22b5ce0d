#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "qmlcomponents/TOnDemandIncubation.h"
#include "qmlcomponents/TWorldMapItemHarness.h"
#include "qmlcomponents/items/AreaCaptionColors.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace dravo;
using qmlcomponents::TMinimapRendererQuickItem;
using worldmap::TWorldMapCoordinate;

using dravo::testsupport::TOnDemandIncubation;

const QColor SatelliteBlue(39, 76, 165);
const QColor MinimapBlue(51, 102, 153);

// The large map filling the window over the (empty) world map; the camera
// shows the docks of the generated map, fields 32000..32039 x 32100..32129.
class MinimapRendererTest : public dravo::testsupport::TWorldMapItemHarness {
protected:
    void SetUp() override
    {
        TWorldMapItemHarness::SetUp();
        if (HasFatalFailure())
            return;
        m_Engine.setIncubationController(&m_Incubation);
        QQmlComponent component(&m_Engine);
        component.setData(
            "import com.veltrak.qmlcomponents 1.0\nMinimapRenderer { width: 480; height: 352 }", QUrl());
        m_pMap.reset(qobject_cast<TMinimapRendererQuickItem *>(component.create()));
        ASSERT_TRUE(m_pMap) << qPrintable(component.errorString());
        m_pMap->setParentItem(m_Window.contentItem());
        lookAt(7, 1.0F);
    }

    void lookAt(int floor, float scale)
    {
        const auto &pCamera = m_pMap->worldMapCamera();
        pCamera->setScaleFactor(scale);
        pCamera->setTopLeftSubfieldCoordinate(
            worldmap::TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, floor));
        pCamera->updateTransformation();
    }

    void loadStaticMap()
    {
        m_pStaticData->loadStaticMapData(assetgenerator::serialize(assetgenerator::makeMap()));
        m_pMap->setStaticDataStorage(m_pStaticData);
    }

    // Renders, lets every pending caption be made and renders again.
    QImage mapFrame()
    {
        frame();
        m_Incubation.finishAll();
        return frame();
    }

    static bool near(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
            std::abs(a.blue() - b.blue()) <= 2;
    }

    // Hands the map a session whose character configuration holds the map's part.
    void connectSession()
    {
        auto pManager = std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_SettingsDirectory.path()), std::make_shared<::shared::TFileSystemHelper>()));
        pManager->registerPart(m_pMapConfiguration);
        m_pSession = dravo::test::makeQuietGameSession(nullptr, pManager);
        m_pMap->setGameSession(m_pSession);
    }

    TOnDemandIncubation m_Incubation;
    QTemporaryDir m_SettingsDirectory;
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> m_pMapConfiguration =
        std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    std::shared_ptr<game::IGameSession> m_pSession;
    std::unique_ptr<TMinimapRendererQuickItem> m_pMap;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>();
};

TEST_F(MinimapRendererTest, BackgroundFollowsTheTileTypeAndOtherValuesAreRefused)
{
    EXPECT_EQ(mapFrame().pixelColor(240, 176), SatelliteBlue);
    QSignalSpy changes(m_pMap.get(), &TMinimapRendererQuickItem::propertyChanged);
    m_pMap->setProperty("tileType", TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(mapFrame().pixelColor(240, 176), MinimapBlue);
    m_pMap->setProperty("tileType", 3);
    m_pMap->setProperty("tileType", -1);
    EXPECT_EQ(m_pMap->tileType(), TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(mapFrame().pixelColor(240, 176), MinimapBlue);
    m_pMap->setProperty("tileType", TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_EQ(mapFrame().pixelColor(240, 176), QColor(Qt::black));
}

TEST_F(MinimapRendererTest, FloorsBelowTheViewedOneAreDarkenedByTheLevelSeparator)
{
    connectSession();
    m_pMap->setLevelSeparator(50);
    // Viewed from floor 7 nothing lies below.
    EXPECT_EQ(mapFrame().pixelColor(240, 176), SatelliteBlue);
    // From floor 5 the shades of floors 7 and 6 lie on each other.
    lookAt(5, 1.0F);
    const QColor twice = mapFrame().pixelColor(240, 176);
    EXPECT_TRUE(near(twice, QColor(39 / 4, 76 / 4, 165 / 4))) << qPrintable(twice.name());
    // The player's own tiles show only the viewed floor.
    m_pMap->setTileType(TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_EQ(mapFrame().pixelColor(240, 176), QColor(Qt::black));
    // Below ground only the viewed floor is drawn.
    m_pMap->setTileType(TMinimapRendererQuickItem::Satellite);
    lookAt(9, 1.0F);
    EXPECT_EQ(mapFrame().pixelColor(240, 176), SatelliteBlue);
}

// The map's settings are the character's: without a session they read as off
// and writing them leaves no trace; with one they are stored in the cyclopedia
// map part and announced as the player's change.
TEST_F(MinimapRendererTest, SettingsAreKeptInTheCharactersConfiguration)
{
    QSignalSpy changes(m_pMap.get(), &TMinimapRendererQuickItem::propertyChanged);
    QSignalSpy stored(m_pMapConfiguration.get(),
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    m_pMap->setLevelSeparator(50);
    m_pMap->setShowPassages(true);
    m_pMap->setMinimapMarkersFilter({ true });
    m_pMap->setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(m_pMap->levelSeparator(), 0);
    EXPECT_FALSE(m_pMap->showPassages());
    EXPECT_EQ(m_pMap->minimapMarkersFilter(), QVector<bool>(20, false).toList());
    EXPECT_EQ(m_pMap->userSelectedTileType(), TMinimapRendererQuickItem::Satellite);
    EXPECT_EQ(changes.count(), 0);

    connectSession();
    struct Row {
        int written;
        int read;
        int stores;
    };
    // Bounded to percent; an unchanged value stores nothing and no write
    // announces a property change.
    const Row rows[] = { { 50, 50, 1 }, { 50, 50, 0 }, { 150, 100, 1 }, { -5, 0, 1 }, { 33, 33, 1 } };
    for (const Row &row : rows) {
        stored.clear();
        m_pMap->setProperty("levelSeparator", row.written);
        EXPECT_EQ(m_pMap->property("levelSeparator").toInt(), row.read) << row.written;
        EXPECT_EQ(stored.count(), row.stores) << row.written;
    }
    EXPECT_NEAR(m_pMapConfiguration->saveConfiguration().value(QStringLiteral("shadingValue")).toDouble(),
        0.33, 1e-6);
    EXPECT_EQ(changes.count(), 0);

    stored.clear();
    m_pMap->setShowPassages(true);
    m_pMap->setShowPassages(true);
    m_pMap->setShowHouses(true);
    EXPECT_EQ(stored.count(), 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(m_pMapConfiguration->saveConfiguration().value(QStringLiteral("showPassageMarker")).toBool());

    // Each symbol whose selection changes is stored and announced; one
    // selected already stores nothing.
    changes.clear();
    stored.clear();
    m_pMap->setMinimapMarkersFilter({ true, false, true, false, true });
    EXPECT_EQ(stored.count(), 3);
    m_pMap->setMinimapMarkersFilter({ true, false, false });
    EXPECT_EQ(stored.count(), 4);
    EXPECT_EQ(changes.count(), 2);
    const QList<bool> filter = m_pMap->minimapMarkersFilter();
    ASSERT_EQ(filter.size(), TMinimapRendererQuickItem::MarkerFilterSize);
    EXPECT_TRUE(filter[0]);
    EXPECT_FALSE(filter[2]);
    EXPECT_TRUE(filter[4]);
    // Entries past the last marker symbol change nothing.
    QList<bool> tooLong = filter;
    tooLong.append(true);
    stored.clear();
    m_pMap->setMinimapMarkersFilter(tooLong);
    EXPECT_EQ(m_pMap->minimapMarkersFilter(), filter);

    // Choosing the tile type shown already stores nothing.
    stored.clear();
    m_pMap->setUserSelectedTileType(TMinimapRendererQuickItem::Satellite);
    EXPECT_EQ(stored.count(), 0);
    m_pMap->setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(m_pMap->userSelectedTileType(), TMinimapRendererQuickItem::Minimap);
}

// The fraction is stored as a float, so a percent such as 53 or 59 comes back
// a hair below itself: every percent reads as written, also once the
// character's configuration was saved and loaded again.
TEST_F(MinimapRendererTest, EveryLevelSeparatorReadsBackAsWritten)
{
    connectSession();
    for (int percent = 0; percent <= 100; ++percent) {
        m_pMap->setLevelSeparator(percent);
        EXPECT_EQ(m_pMap->levelSeparator(), percent);
        m_pMapConfiguration->loadConfiguration(m_pMapConfiguration->saveConfiguration());
        EXPECT_EQ(m_pMap->levelSeparator(), percent) << "loaded";
    }
}

TEST_F(MinimapRendererTest, CaptionsNameSubAreasCloseUpAndAreasFromAfar)
{
    loadStaticMap();
    lookAt(7, 0.25F);
    QImage image = mapFrame();
    const auto &captions = m_pMap->areaCaptionControllers();
    ASSERT_EQ(captions.count(12), 1U);
    const auto &pDocks = captions.at(12);
    EXPECT_FALSE(pDocks->areaData().m_bIsArea);
    EXPECT_EQ(pDocks->caption(), QStringLiteral("Docks"));
    EXPECT_EQ(captions.count(1), 0U);
    ASSERT_TRUE(pDocks->item());
    // The docks' 40 x 30 fields fill the top-left of the view at a quarter of the size.
    const QRect docks(0, 0, 320, 240);
    EXPECT_EQ(pDocks->item()->position(), QPointF(docks.topLeft()));
    EXPECT_EQ(pDocks->item()->size(), QSizeF(docks.size()));
    // The name is drawn in its colour in the middle of its area, over the map.
    bool captionDrawn = false;
    const QPoint centre = docks.center();
    for (int dx = -30; dx <= 30 && !captionDrawn; ++dx) {
        for (int dy = -8; dy <= 8 && !captionDrawn; ++dy)
            captionDrawn = image.pixelColor(centre + QPoint(dx, dy)) == QColor(Qt::white);
    }
    EXPECT_TRUE(captionDrawn);
    EXPECT_EQ(image.pixelColor(5, 5), SatelliteBlue);

    QSignalSpy clicks(m_pMap.get(), &TMinimapRendererQuickItem::areaClicked);
    QMetaObject::invokeMethod(pDocks.get(), "onClicked");
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<cyclopedia::TAreaData>().m_AreaID, 12);

    // Between 1/32 and 1/16 the sub-area fades out and the area in.
    lookAt(7, 3.0F / 64.0F);
    mapFrame();
    ASSERT_EQ(captions.count(12), 1U);
    ASSERT_EQ(captions.count(1), 1U);
    EXPECT_NEAR(captions.at(12)->opacity(), 0.5, 1e-4);
    EXPECT_NEAR(captions.at(1)->opacity(), 0.5, 1e-4);
    EXPECT_TRUE(captions.at(1)->areaData().m_bIsArea);
    lookAt(7, 1.0F / 32.0F);
    mapFrame();
    EXPECT_EQ(captions.count(12), 0U);
    EXPECT_EQ(captions.count(1), 1U);

    // Underground nothing is named.
    lookAt(8, 1.0F);
    mapFrame();
    EXPECT_TRUE(captions.empty());
}

TEST_F(MinimapRendererTest, CaptionsGoWithTheSwitchAtTheNextRebuild)
{
    loadStaticMap();
    mapFrame();
    ASSERT_FALSE(m_pMap->areaCaptionControllers().empty());
    m_pMap->setShowAreaCaptions(false);
    mapFrame();
    EXPECT_FALSE(m_pMap->areaCaptionControllers().empty());
    lookAt(7, 0.5F);
    mapFrame();
    EXPECT_TRUE(m_pMap->areaCaptionControllers().empty());
}

TEST(AreaCaptionColorsTest, CaptionsAreColouredByHowFarTheCharacterExplored)
{
    qmlcomponents::TAreaExploration exploration;
    exploration.clickedAreaId = 1;
    exploration.completedAreas = { 1, 2 };
    exploration.areaExplorationValues = { { 3, 0.5 }, { 4, 1.0 }, { 5, 1.5 }, { 6, -1.0 } };
    exploration.completedSubAreas = { 10, 11 };
    exploration.startedSubAreas = { 12, 13 };
    exploration.viewpointSubArea = 13;
    struct TCase {
        bool isArea;
        std::uint16_t id;
        const char *color;
    };
    const TCase cases[] = {
        { true, 1, "#ffd015" }, // selected wins over completed
        { true, 2, "#66ff5e" },
        { true, 3, "#cc3391" },
        { true, 4, "#cc3391" },
        { true, 5, "#8f8f8f" },
        { true, 6, "#ffffff" },
        { true, 7, "#ffffff" }, // nothing known
        { false, 1, "#ffd015" },
        { false, 10, "#66ff5e" },
        { false, 13, "#cc3391" }, // the viewpoint's wins over started
        { false, 12, "#ffffff" },
        { false, 14, "#8f8f8f" },
    };
    for (const TCase &row : cases) {
        const QColor color = row.isArea ? qmlcomponents::areaCaptionColor(row.id, exploration)
                                        : qmlcomponents::subAreaCaptionColor(row.id, exploration);
        EXPECT_EQ(color.name(), QString::fromLatin1(row.color))
            << (row.isArea ? "area " : "sub-area ") << row.id;
    }
}

TEST_F(MinimapRendererTest, WithASessionTheCaptionsTakeTheExplorationColours)
{
    loadStaticMap();
    lookAt(7, 0.25F);
    auto pSession = dravo::test::makeQuietGameSession();
    ON_CALL(*pSession, getCyclopediaMapStorage())
        .WillByDefault(::testing::Return(std::make_shared<cyclopedia::TCyclopediaMapStorage>()));
    m_pMap->setGameSession(pSession);
    mapFrame();
    const auto &captions = m_pMap->areaCaptionControllers();
    ASSERT_EQ(captions.count(12), 1U);
    // Nothing of the docks is explored yet.
    EXPECT_EQ(captions.at(12)->captionColor(), QStringLiteral("#8f8f8f"));
}

} // namespace
