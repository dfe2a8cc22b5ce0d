/*
 * Builds a client on a temporary directory and checks what its set-up wires together. Before
 * initialize() the getters of members it creates throw a logic_error naming the member; afterwards
 * the tests compare the created objects with what QML and the other parts hold. From there they
 * follow data through the client: markers and tiles to the disk object, sprite requests over the
 * internal router, a configured delay into missiles, and generated catalogs into the static
 * tables.
 */
#include "AppearancesWriter.h"
#include "TAssetGenerator.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "assets/loading/TAssetManager.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "client/gameclient/TGameClient.h"
#include "client/gameclient/TGameClientBase.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/trader/TTraderStorage.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "renderer/minimap/TMinimapManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::client::TGameClientBase;

// Gives a test a look into the middle of initialize(): the hook runs before the base class creates
// the core managers, when the router and the asset manager do not exist yet.
class TRecordingGameClient : public TGameClientBase {
public:
    using TGameClientBase::TGameClientBase;

    std::function<void()> m_onCoreManagers;

protected:
    void createCoreManagers() override
    {
        if (m_onCoreManagers)
            m_onCoreManagers();
        TGameClientBase::createCoreManagers();
    }
};

// Members are built in the order of their declaration and destroyed in reverse. The config file's
// path comes from m_directory, and the client is given the engine, the options and the config, so
// the client stands last and is the first to go, while the directory is removed after all of them.
class GameClientBaseTest : public ::testing::Test {
protected:
    GameClientBaseTest()
        : m_pConfig(std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
              m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)))
        , m_pOptions(std::make_shared<dravo::config::TClientOptions>())
        , m_client(&m_engine, nullptr, m_pOptions, m_pConfig)
    {
    }

    ~GameClientBaseTest() override
    {
        // The asset loader is released on the event loop, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::config::TDravoConfig> m_pConfig;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    TRecordingGameClient m_client;
};

TEST_F(GameClientBaseTest, GettersOfStepsThatHaveNotRunThrowNamingTheirMember)
{
    // The messages are kept here and compared after initialize() has returned. A getter that did
    // not throw in the hook would leave its string empty and fail that comparison.
    std::string routerMessage;
    std::string assetManagerMessage;
    m_client.m_onCoreManagers = [this, &routerMessage, &assetManagerMessage] {
        try {
            m_client.getGameActionRouter();
        } catch (const std::logic_error &error) {
            routerMessage = error.what();
        }
        try {
            m_client.getAssetManager();
        } catch (const std::logic_error &error) {
            assetManagerMessage = error.what();
        }
    };
    EXPECT_THROW(
        {
            try {
                m_client.getTraderStorage();
            } catch (const std::logic_error &error) {
                EXPECT_STREQ(error.what(), "m_pTraderStorage was not initialized yet");
                // Rethrown so that the enclosing EXPECT_THROW sees the exception too; the inner
                // catch is only there to read its text.
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(m_client.getDravoFileSystemHelper(), std::logic_error);
    try {
        m_client.getCyclopediaMapStaticDataStorage();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "m_pCyclopediaMapStaticDataStorage was not initialized yet");
    }

    // The spy has to exist before initialize() runs, since it records only what is emitted after
    // it was made.
    QSignalSpy initialized(&m_client, &TGameClientBase::initialized);
    m_client.initialize();
    EXPECT_EQ(routerMessage, "m_pGameActionRouter was not initialized yet");
    EXPECT_EQ(assetManagerMessage, "m_pAssetManager was not initialized yet");
    EXPECT_NE(m_client.getAssetManager(), nullptr);
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_NE(m_client.getGameActionRouter(), nullptr);
    EXPECT_NE(m_client.getTraderStorage(), nullptr);
    EXPECT_NE(m_client.getCyclopediaMapStaticDataStorage(), nullptr);
}

TEST_F(GameClientBaseTest, TheMinimapStoragesAreWiredToTheirDiskObject)
{
    // Runs a getter and turns its exception into the text to compare; an empty string means that
    // it did not throw.
    const auto message = [](const std::function<void()> &get) {
        try {
            get();
        } catch (const std::logic_error &error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([this] { m_client.getMinimapTileStorage(); }),
        "m_pMinimapTileStorage was not initialized yet");
    EXPECT_EQ(message([this] { m_client.getMinimapMarkerStorage(); }),
        "m_pMinimapMarkerStorage was not initialized yet");
    EXPECT_EQ(
        message([this] { m_client.getMinimapTileDiskIO(); }), "m_pMinimapTileDiskIO was not initialized yet");
    m_client.initialize();

    // Null if the property is missing, holds no QObject or one of another type, so the assertion
    // below stops the test before the pointer is used.
    auto *pManager = qobject_cast<dravo::minimap::TMinimapManager *>(
        m_engine.rootContext()->contextProperty(QStringLiteral("MinimapManager")).value<QObject *>());
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager->getCyclopediaMapStaticDataStorage(), m_client.getCyclopediaMapStaticDataStorage());

    // Changes of one turn of the event loop are written once.
    const auto pMarkers = m_client.getMinimapMarkerStorage();
    QSignalSpy writes(
        pMarkers.get(), &dravo::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
    for (int x = 0; x < 3; ++x)
        pMarkers->setMarker({ dravo::worldmap::TWorldMapCoordinate(x, 0, 7), 1, QStringLiteral("m"), {} });
    // wait() returns at the first write; processing the events afterwards gives a second one the
    // chance to show up before the count is checked.
    ASSERT_TRUE(writes.wait());
    QCoreApplication::processEvents();
    EXPECT_EQ(writes.count(), 1);

    // A tile's read is answered to the storage; without files it may be saved.
    const auto pTiles = m_client.getMinimapTileStorage();
    pTiles->requestTile(dravo::worldmap::TWorldMapCoordinate(0, 0, 7));
    // Waits for the disk object to finish instead of for a fixed time, so the check does not
    // depend on the disk's speed.
    m_client.getMinimapTileDiskIO()->waitUntilIdle();
    EXPECT_TRUE(pTiles->getTiles().at(dravo::worldmap::TWorldMapCoordinate(0, 0, 7))->isDiskLoadFinished());
}

TEST_F(GameClientBaseTest, TheStaticMapDataFindsThePlayersMinimapMarkers)
{
    m_client.initialize();
    const dravo::worldmap::TWorldMapCoordinate well(500, 500, 7);
    m_client.getMinimapMarkerStorage()->setMarker({ well, 4, QStringLiteral("Well"), {} });

    // The rectangle starts at 498 and is 5 wide and high, so it covers 498 to 502 with the marker
    // in its middle.
    const auto found = m_client.getCyclopediaMapStaticDataStorage()->getMarkerAreasInRect(
        dravo::worldmap::TWorldMapCuboid(dravo::worldmap::TWorldMapCoordinate(498, 498, 7), 5, 5));
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.front().first.origin(), well);
    EXPECT_EQ(boost::get<dravo::worldmap::TMinimapMarkerWorldMapAreaData>(found.front().second).text,
        QStringLiteral("Well"));
}

TEST_F(GameClientBaseTest, AppearanceSideIsBuiltAndPublishedToQml)
{
    EXPECT_THROW(m_client.getAppearanceInstanceFactory(), std::logic_error);
    m_client.initialize();

    EXPECT_NE(m_client.getAppearanceInstanceFactory()->getAppearanceInstanceTracker(), nullptr);
    // QML has to see the very object that the C++ side uses, hence the comparison of pointers.
    EXPECT_EQ(
        m_engine.rootContext()->contextProperty("AppearanceInstanceGenericStorageManager").value<QObject *>(),
        m_client.getAppearanceInstanceGenericStoragesManager().get());
    EXPECT_EQ(m_engine.rootContext()->contextProperty("ResourceSpritesManager").value<QObject *>(),
        m_client.getResourceSpritesManager().get());
    EXPECT_EQ(m_client.getResourceSpritesManager()->getStaticImage(9).resourcePath,
        ":images/icon-map-house-status.png");
}

// A sprite request published on the client's router comes back on it as the answer.
TEST_F(GameClientBaseTest, SpriteRequestsTravelThroughTheClientRouter)
{
    using dravo::input::IGameAction;
    // The spy stores each argument in a QVariant, which needs the pointer type to be known to the
    // meta-type system.
    qRegisterMetaType<std::shared_ptr<IGameAction>>();
    m_client.initialize();
    QQuickWindow window;
    m_client.setMainWindow(&window);
    auto *pRouter = m_client.getGameActionRouter()->getInternalRouter().get();
    // Connected after the client's own receivers. Qt calls receivers in the order of connection,
    // so an answer published from inside one of them is recorded first and the request that caused
    // it second.
    QSignalSpy actions(pRouter, &dravo::game::TInternalGameActionRouter::publishGameActionInternal);

    pRouter->handleGameActionInternal(std::make_shared<dravo::input::TGameActionResolveSprite>(
        std::make_shared<dravo::sprites::TMinimapTileSpritesheetIdentifier>(
            dravo::worldmap::TWorldMapCoordinate(256, 512, 7), 0, 1.0f)));

    // The answer goes out while the request is still being delivered.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::TGameActionSpriteResolved::ActionType);
    EXPECT_EQ(actions.at(1).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::TGameActionResolveSprite::ActionType);
}

// A missile over a distance of 5 fields flies twice the configured delay.
struct MissileDelayCase {
    const char *name;
    const char *configuredDelay; // nullptr: not in config.ini
    ::shared::TMilliseconds flightTime;
};

class GameClientMissileDelayTest : public GameClientBaseTest,
                                   public ::testing::WithParamInterface<MissileDelayCase> { };

TEST_P(GameClientMissileDelayTest, FactoryFliesMissilesWithTheConfiguredDelay)
{
    // A null delay leaves the key out of the file, so the client has to fall back to its default.
    // The key is written before initialize(), the step that builds the factory.
    if (GetParam().configuredDelay != nullptr) {
        QSettings settings(m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("GRAPHICS/missileFlyDelayMsec"), GetParam().configuredDelay);
    }
    m_client.initialize();
    // The fields are 3 and 4 apart, so the distance is 5. The flight starts at 1000: with a delay
    // of 200 the missile is still flying at 1399 and finished at 1400.
    const auto pMissile = m_client.getAppearanceInstanceFactory()->createMissileEffectInstance(1,
        dravo::worldmap::TWorldMapCoordinate(100, 100, 7), 0,
        dravo::worldmap::TWorldMapCoordinate(103, 104, 7), 0, dravo::appearances::TAnimationInfo { 1000 });
    pMissile->updateAnimation(1000 + GetParam().flightTime - 1);
    EXPECT_FALSE(pMissile->isFinished());
    pMissile->updateAnimation(1000 + GetParam().flightTime);
    EXPECT_TRUE(pMissile->isFinished());
}

// The default case expects 300, which means a delay of 150 when none is configured.
INSTANTIATE_TEST_SUITE_P(Delays, GameClientMissileDelayTest,
    ::testing::Values(
        MissileDelayCase { "Default", nullptr, 300 }, MissileDelayCase { "Configured", "200", 400 }),
    [](const ::testing::TestParamInfo<MissileDelayCase> &info) { return std::string(info.param.name); });

TEST_F(GameClientBaseTest, NullMainWindowIsStoredWithoutFinishingTheSetUp)
{
    QSignalSpy mainWindowInitialized(&m_client, &TGameClientBase::mainWindowInitialized);
    // The getter then returns null rather than throwing, unlike the getters of the members that
    // initialize() creates.
    m_client.setMainWindow(nullptr);
    EXPECT_EQ(m_client.getMainWindow(), nullptr);
    EXPECT_EQ(mainWindowInitialized.count(), 0);
}

TEST_F(GameClientBaseTest, HighlightPulseFollowsTheFrameTimestamp)
{
    // The pulse starts at its middle value of 0.4875 and rises by 0.1125 to its peak of 0.6. The
    // factor is a variable outside the client, so its value outlasts this test.
    m_client.onUpdateWithTimestamp(0);
    EXPECT_FLOAT_EQ(dravo::client::highlightPulseFactor, 0.4875f);
    // A quarter period later the pulse is at its peak.
    m_client.onUpdateWithTimestamp(157);
    EXPECT_NEAR(dravo::client::highlightPulseFactor, 0.6f, 1e-4);
}

// The client's own wiring from the catalogs on disk to the static data tables.
class GameClientAssetsTest : public ::testing::TestWithParam<bool> {
protected:
    // Unlike the fixture above, this one hands the client a file system helper rooted in the
    // temporary directory, so that it reads the files the generator writes there.
    GameClientAssetsTest()
        : m_pConfig(std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
              m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)))
        , m_client(&m_engine,
              std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                  QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
              std::make_shared<dravo::config::TClientOptions>(), m_pConfig)
    {
    }

    ~GameClientAssetsTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    std::shared_ptr<dravo::config::TDravoConfig> m_pConfig;
    TRecordingGameClient m_client;
};

TEST_P(GameClientAssetsTest, GeneratedCatalogsLoadToCompletionAndFillTheStaticTables)
{
    // True has the generator damage some of the files; the contents checked at the end must be the
    // same either way.
    const bool damaged = GetParam();
    dravo::assetgenerator::TAssetGenerator generator(m_directory.path());
    generator.writeCompleteAssets(damaged);
    // The tables are shared by the whole program. They are emptied first so that the counts below
    // cannot come from an earlier run with the other parameter.
    dravo::cyclopedia::installStaticDataTables({});
    dravo::cyclopedia::installHouseMapAreas({});
    m_client.initialize();

    const auto pAssetManager = m_client.getAssetManager();
    QSignalSpy complete(pAssetManager.get(), &dravo::assets::TAssetManager::assetsComplete);
    QSignalSpy errors(pAssetManager.get(), &dravo::assets::TAssetManager::error);
    pAssetManager->loadCatalogs();
    // The checks below need the loaded data, so the test stops here if loading does not complete
    // within ten seconds.
    ASSERT_TRUE(complete.wait(10000));

    // On the test programs' silent audio driver the client has sound, so the
    // damaged sounds files are read and reported as well.
    EXPECT_EQ(errors.count(), damaged ? static_cast<int>(generator.getDamagedStaticData().size()) : 0);
    EXPECT_EQ(dravo::cyclopedia::getMonsterRaces().size(), 3u);
    EXPECT_EQ(dravo::cyclopedia::getHouseMapAreas().size(), 3u);
    EXPECT_EQ(dravo::cyclopedia::findHouseMapAreaById(12).m_BottomRight.x, 110);
    EXPECT_TRUE(m_client.getAppearancesManager()->hasAppearanceType(
        0, dravo::assetgenerator::generatedappearances::Bag));
    EXPECT_EQ(m_client.getCyclopediaMapStaticDataStorage()->getAreaName(1), "Harbour Town");
    EXPECT_EQ(m_client.getTraderStorage()->getObjectsBoughtBy("Brom").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, GameClientAssetsTest, ::testing::Bool());

} // namespace
